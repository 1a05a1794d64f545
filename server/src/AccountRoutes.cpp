// Registration with a one-time code, login, and password recovery.
#include "Limits.h"
#include "Log.h"
#include "Routes.h"
#include "Security.h"

#include <sodium.h>

namespace tovira {

namespace {

// These strings are stored in otps.purpose, which is part of the key together with the phone. One
// number can therefore have a registration code and a reset code waiting at once, and a code sent
// for one purpose is never found for the other.
constexpr const char *kRegister = "register";
constexpr const char *kReset = "reset";

// Returns the error for the caller to throw. verifyOtp uses it both for the guess that spends the
// last try and for guesses after that, so the two cases give the same answer.
HttpError deadCodeError(const std::string &property)
{
    return HttpError::field(429, property, "Too many wrong codes. Please ask for a new one");
}

// Stores a new code for the number and texts `text` (with "%CODE%" replaced by the code) to it. With
// an empty text nothing is texted and the stored code is one nobody knows, so that a number without
// an account behaves, to whoever asks, exactly like one with. A new code starts with a fresh count of
// tries: guesses are bounded per code, and codes per number by claimCodeSend, so nobody can keep the
// owner locked out by spending tries. Run inside a transaction.
void issueOtp(Db &db, const std::string &phone, const char *purpose, const std::string &address,
              const std::string &text)
{
    const int64_t now = nowSeconds();
    // Comes before anything is written, so an exception here leaves the number's current code and
    // its count of tries as they were.
    claimCodeSend(db, phone, address);
    int code = security::newOtp();
    // The choice depends on the placeholder, not on whether the text is empty: a notice without
    // %CODE% is still texted, but the row then holds the hash of a random token. That row expires
    // and counts tries like a real one, while no six-digit guess can match it.
    std::string hash = security::hashSecret(text.find("%CODE%") != std::string::npos ? std::to_string(code)
                                                                                       : security::newToken());
    // There is one row per phone and purpose, so a new code overwrites the old one, which stops
    // working at once even if it had time left.
    db.run("INSERT INTO otps(phone, purpose, code_hash, expires_at, attempts, confirmed_until, tries_since) "
           "VALUES(?, ?, ?, ?, 0, 0, 0) "
           "ON CONFLICT(phone, purpose) DO UPDATE SET code_hash = excluded.code_hash, expires_at = excluded.expires_at, "
           "attempts = 0, tries_since = 0",
           phone, purpose, hash, now + security::kOtpLifetime);
    if (!text.empty()) {
        std::string body = text;
        // Only the first placeholder is replaced; 6 is the length of "%CODE%".
        if (auto at = body.find("%CODE%"); at != std::string::npos)
            body.replace(at, 6, std::to_string(code));
        // The text is a row in the same database, so it belongs to the caller's transaction: the
        // stored code and the message that carries it are committed together or not at all.
        sendText(db, phone, body);
    }
}

// Checks a code and uses it up. Only a live code (sent, not used, not expired) takes tries, so tries
// against a dead one can't lock anybody out. Claiming the try and counting it is one statement, so
// parallel guesses are each counted and none is checked beyond the limit; using the right code is
// one statement too, so parallel right answers get one success.
void verifyOtp(Db &db, const std::string &phone, const char *purpose, const std::string &code,
               const std::string &property)
{
    // Call this outside a transaction. A wrong guess ends in an exception, and if the counted try
    // were part of a transaction that is then given up, the count would be lost and guessing would
    // have no limit.
    const int64_t now = nowSeconds();
    const int max = security::kOtpMaxAttempts;
    int tries = 0;
    std::string storedHash;
    bool live = false;
    {
        // An empty code_hash marks a used code, so it is skipped here just like an expired one.
        // RETURNING gives the count after the increment: the first guess sees 1.
        auto q = db.query("UPDATE otps SET attempts = attempts + 1 "
                          "WHERE phone = ? AND purpose = ? AND code_hash <> '' AND expires_at > ? "
                          "RETURNING attempts, code_hash",
                          phone, purpose, now);
        if (q.next()) {
            live = true;
            tries = q.i32(0);
            storedHash = q.text(1);
            // Reads to the end so that the update's statement finishes instead of staying open
            // with unread rows while the statements below run.
            while (q.next()) {
            }
        }
    }
    // No try was counted here. A missing row or an emptied hash means there is nothing to check
    // (400); a row that still has its hash can only have run out of time (410).
    if (!live) {
        auto q = db.query("SELECT code_hash FROM otps WHERE phone = ? AND purpose = ?", phone, purpose);
        if (!q.next() || q.text(0).empty())
            throw HttpError::field(400, property, "No code was sent to this number. Please ask for a new one");
        throw HttpError::field(410, property, "The code has expired. Please ask for a new one");
    }
    // If the limit were 3, the fourth guess would get tries = 4 and be refused before its code is
    // looked at, so even the right code no longer helps. The third guess is still compared.
    if (tries > max)
        throw deadCodeError(property);
    std::string given = security::hashSecret(code);
    // The sizes are compared first because sodium_memcmp reads the same number of bytes from both
    // buffers. It takes the same time wherever the first difference is, unlike an ordinary string
    // comparison.
    if (given.size() != storedHash.size() || sodium_memcmp(given.data(), storedHash.data(), given.size()) != 0) {
        // With a limit of 3, the first wrong guess reports "2 tries left", the second "1 try
        // left", and the third has none left and gets the 429 answer.
        int left = max - tries;
        if (left <= 0)
            throw deadCodeError(property);
        throw HttpError::field(400, property,
                               "Wrong OTP. " + std::to_string(left) + (left == 1 ? " try" : " tries") + " left");
    }
    // Matching on the hash read above makes this change nothing if another request has used the
    // code, or a new one has replaced it, since the try was claimed. The row stays with an empty
    // hash, which the other queries read as "no code waiting".
    db.run("UPDATE otps SET code_hash = '', attempts = 0 WHERE phone = ? AND purpose = ? AND code_hash = ?", phone,
           purpose, storedHash);
    // Must directly follow the update, since it reports on the latest change. Anything but one row
    // means this request lost the race, and it must not count as confirmed.
    if (db.changes() != 1)
        throw HttpError::field(400, property, "No code was sent to this number. Please ask for a new one");
}

// An id of 0 means that no usable value was given. The accepted range starts at 1, so 0 can't be a
// real choice.
struct Location {
    int64_t division = 0, district = 0, thana = 0;
};

// Checks that the three ids exist and nest. The app resolves a thana by its name in the country-wide
// list, so a name shared by several districts may arrive as another district's thana: the thana of that
// name in the chosen district is meant.
Location checkLocation(Db &db, Fields &f, bool withDivision)
{
    // Problems are collected in f rather than thrown, so the result may be used only after the
    // caller's refuseIfAny has passed. An id that came out as 0 skips its lookup below, so a field
    // already refused doesn't get a second message.
    Location loc;
    if (withDivision)
        loc.division = f.integer("divisionId", "Division", true, 1, INT32_MAX).value_or(0);
    loc.district = f.integer("districtId", "District", true, 1, INT32_MAX).value_or(0);
    loc.thana = f.integer("thanaId", "Thana", true, 1, INT32_MAX).value_or(0);
    if (withDivision && loc.division) {
        auto q = db.query("SELECT 1 FROM divisions WHERE id = ?", loc.division);
        if (!q.next())
            f.errors.add("divisionId", "Choose a division from the list");
    }
    if (loc.district) {
        auto q = db.query("SELECT division_id FROM districts WHERE id = ?", loc.district);
        // Existence is checked first, then nesting. Both messages go to the district field, even
        // though the division may be the one chosen wrongly.
        if (!q.next())
            f.errors.add("districtId", "Choose a district from the list");
        else if (withDivision && loc.division && q.i64(0) != loc.division)
            f.errors.add("districtId", "The district is not in the chosen division");
    }
    if (loc.thana) {
        auto q = db.query("SELECT district_id, name FROM thanas WHERE id = ?", loc.thana);
        if (!q.next()) {
            f.errors.add("thanaId", "Choose a thana from the list");
        } else if (loc.district && q.i64(0) != loc.district) {
            // For example, thana 40 named "Sadar" lies in district 3 but arrives with district 7.
            // If district 7 has its own "Sadar" with id 91, 91 replaces 40; if it has none, the
            // field is refused.
            std::string name = q.text(1);
            auto same = db.query("SELECT id FROM thanas WHERE district_id = ? AND name = ?", loc.district, name);
            if (same.next())
                loc.thana = same.i64(0);
            else
                f.errors.add("thanaId", "The thana is not in the chosen district");
        }
    }
    // The thana may differ from the one in the request, so callers must store and echo this value,
    // not the one from the body.
    return loc;
}

// Matches the exact stored string. The code-sending steps use the result only to choose the text,
// never the reply; the final registration step uses it to refuse a number that is taken.
bool phoneRegistered(Db &db, const std::string &phone)
{
    auto q = db.query("SELECT 1 FROM users WHERE phone = ?", phone);
    return q.next();
}

// Creates no account. It checks the form, parks the result as JSON in pending_registrations and
// sends a code; registerOtpStep later builds the user from that parked record.
void registerFirstStep(Db &db, const json &body, const std::string &address_, httplib::Response &res)
{
    Fields f(body);
    std::string fullName = f.text("fullName", "Name", true, 100);
    std::string phone = f.text("phoneNumber", "Phone Number", true, 64);
    // A blank number is left to the required-field check, so the user sees one message for it, not
    // two. The password and date checks below work the same way.
    if (!phone.empty() && !isPhoneNumber(phone))
        f.errors.add("phoneNumber", "Phone Number must be an 11-digit mobile number starting with 01");
    std::string password = f.secret("password", "Password", true, 128);
    if (!password.empty() && password.size() < 6)
        f.errors.add("password", "Password must be at least 6 characters long");
    std::string address = f.text("address", "Address", true, 250);
    Location loc = checkLocation(db, f, true);
    std::string email = f.text("email", "E-mail", false, 254);
    if (!email.empty()) {
        auto at = email.find('@');
        if (at == std::string::npos || at == 0 || email.find('.', at) == std::string::npos || email.back() == '.' ||
            email.find(' ') != std::string::npos)
            f.errors.add("email", "E-mail address is not valid");
    }
    std::string dobText = f.text("dateOfBirth", "Date of birth", true, 40);
    // Stays empty if the text is blank or can't be parsed. Both cases must be refused by
    // refuseIfAny, because *dob is read further down without another test.
    std::optional<std::string> dob;
    if (!dobText.empty()) {
        dob = parseBirthDate(dobText);
        if (!dob)
            f.errors.add("dateOfBirth", "Not A Valid Date of Birth");
    }
    std::string gender = f.text("gender", "Gender", false, 32);
    bool ambassador = f.boolean("isUnderAmbassadorCampaign", "Ambassador campaign");
    // Everything wrong with the form is reported in one answer, before the campaign lookup, the
    // slow password hash and any write.
    f.refuseIfAny();

    if (ambassador) {
        auto c = db.query("SELECT 1 FROM campaigns WHERE is_active = 1");
        if (!c.next())
            throw HttpError::field(409, "isUnderAmbassadorCampaign", "There is no campaign on going currently");
    }

    // registerOtpStep reads these keys back by name and type, so a key renamed or retyped here
    // must change there too. The password is parked only as a hash, computed before the
    // transaction opens so that the slow work doesn't hold it open.
    json pending{{"fullName", fullName}, {"phoneNumber", phone}, {"passwordHash", security::hashPassword(password)},
                 {"address", address}, {"divisionId", loc.division}, {"districtId", loc.district},
                 {"thanaId", loc.thana}, {"email", email}, {"dateOfBirth", *dob}, {"gender", gender},
                 {"isUnderAmbassadorCampaign", ambassador}};
    {
        // The test for a waiting code, the parked record and the new code belong together: a
        // record replaced without its code would let the earlier code confirm somebody else's
        // details.
        Transaction tx(db);
        const int64_t now = nowSeconds();
        {
            // Someone else's waiting registration stays until its code has expired.
            auto q = db.query("SELECT o.expires_at FROM pending_registrations p JOIN otps o "
                              "ON o.phone = p.phone AND o.purpose = ? WHERE p.phone = ? AND o.code_hash <> ''",
                              kRegister, phone);
            // A used code has an empty hash and is left out by the query, so only a live one
            // blocks. With 200 seconds left, the answer is 409 and retryAfter is 200; once the
            // time is up, the new registration overwrites the old record.
            if (q.next() && q.i64(0) > now) {
                HttpError e = HttpError::field(409, "phoneNumber",
                                               "A code was already sent to this number. Please enter it, or register "
                                               "again in " + minutesText(q.i64(0) - now));
                e.retryAfter = q.i64(0) - now;
                throw e;
            }
        }
        db.run("INSERT INTO pending_registrations(phone, record, created) VALUES(?, ?, ?) "
               "ON CONFLICT(phone) DO UPDATE SET record = excluded.record, created = excluded.created",
               phone, pending.dump(), now);
        // The answer is the same for a number that already has an account; only the text tells its owner.
        issueOtp(db, phone, kRegister, address_,
                 phoneRegistered(db, phone)
                     ? "Someone tried to register a Tovira Quellix account with this number, which already has one. "
                       "If you forgot your password, use Forgot password on the login page."
                     : "Your Tovira Quellix registration code is %CODE%. It expires in 5 minutes.");
        tx.commit();
    }
    // Repeats the checked values, including a corrected thana, with the password as null. Nothing
    // in it depends on whether the number already has an account.
    json echo{{"fullName", fullName}, {"phoneNumber", phone}, {"password", nullptr}, {"address", address},
              {"divisionId", loc.division}, {"districtId", loc.district}, {"thanaId", loc.thana}, {"email", email},
              {"dateOfBirth", *dob}, {"gender", gender}, {"isUnderAmbassadorCampaign", ambassador}};
    reply(res, echo, "A code has been sent to your phone");
}

// Only the phone number is taken from this body. All other details come from the parked record, so
// they can't be changed between the two steps.
void registerOtpStep(Db &db, const json &body, const std::string &otp, httplib::Response &res)
{
    Fields f(body);
    std::string phone = f.text("phoneNumber", "Phone Number", true, 11);
    f.refuseIfAny();
    // A malformed code is turned away before verifyOtp, so it costs no try.
    if (otp.size() != 6 || otp.find_first_not_of("0123456789") != std::string::npos)
        throw HttpError::field(400, "AppRegistrationOTP", "The code has 6 digits");
    std::string record;
    {
        auto q = db.query("SELECT record FROM pending_registrations WHERE phone = ?", phone);
        if (!q.next())
            throw HttpError::field(404, "phoneNumber", "No registration is waiting for this number. Please register again");
        // Copied before the code is checked: if no record is waiting, the request ends without
        // using up a code or a try.
        record = q.text(0);
    }
    verifyOtp(db, phone, kRegister, otp, "AppRegistrationOTP");

    json p = json::parse(record);
    std::string id = security::newId();
    {
        Transaction tx(db);
        // Asked again because the first step accepts a number that has an account, and one may
        // also have been created since. The code is already used up by now, so after this refusal
        // a new one would be needed.
        if (phoneRegistered(db, phone))
            throw HttpError::field(409, "phoneNumber", "This phone number is already registered");
        std::string code;
        // Draws codes until one is free. The test and the insert share a transaction, so the code
        // is not claimed in one and stored in another.
        for (;;) {
            code = security::newReferralCode();
            auto q = db.query("SELECT 1 FROM users WHERE referral_code = ?", code);
            if (!q.next())
                break;
        }
        // The values are bound by position: the fourteen arguments must stay in the order of the
        // column list.
        db.run("INSERT INTO users(id, phone, full_name, email, password_hash, address, division_id, district_id, thana_id, "
               "date_of_birth, gender, is_ambassador, referral_code, created) VALUES(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
               id, phone, p["fullName"].get<std::string>(), p["email"].get<std::string>(),
               p["passwordHash"].get<std::string>(), p["address"].get<std::string>(), p["divisionId"].get<int64_t>(),
               p["districtId"].get<int64_t>(), p["thanaId"].get<int64_t>(), p["dateOfBirth"].get<std::string>(),
               p["gender"].get<std::string>(), p["isUnderAmbassadorCampaign"].get<bool>(), code, nowSeconds());
        db.run("DELETE FROM pending_registrations WHERE phone = ?", phone);
        db.run("DELETE FROM otps WHERE phone = ? AND purpose = ?", phone, kRegister);
        tx.commit();
    }
    logLine("account: registered user " + security::logId(id));
    // The empty token means that registering doesn't sign the user in; a session starts only with
    // login.
    reply(res, userInfoJson(db, id, ""), "Registration complete", 201);
}

void login(Db &db, const httplib::Request &req, httplib::Response &res)
{
    json body = bodyObject(req);
    Fields f(body);
    // The number's format is not checked here, so a malformed one simply finds no user and gets
    // the same 401 as a wrong password.
    std::string phone = f.text("phoneNumber", "Phone Number", true, 64);
    std::string password = f.secret("password", "Password", true, 1024);
    f.text("fcmToken", "Notification token", false, 4096);
    f.refuseIfAny();

    const std::string address = clientAddress(req);
    // Claimed before the password is checked, and cleared only after a success, so a failed login
    // leaves its attempt on the books.
    claimLoginAttempt(db, phone, address);
    std::string id, hash;
    {
        auto q = db.query("SELECT id, password_hash FROM users WHERE phone = ?", phone);
        if (q.next()) {
            id = q.text(0);
            hash = q.text(1);
        }
    }
    // An unknown number costs as much time as a wrong password, so timing tells nothing.
    static const std::string dummy = security::hashPassword("not a password of anyone");
    // The verification stands first so that it also runs for an unknown number. The id test is
    // still needed: somebody typing the dummy's own password would pass the verification without
    // having an account.
    bool ok = security::verifyPassword(hash.empty() ? dummy : hash, password) && !id.empty();
    if (!ok)
        throw HttpError::field(401, "password", "Phone number or password is incorrect");
    clearLoginFailures(db, phone, address);

    // The plain token exists only in this reply; the table keeps its hash. Each login adds a row,
    // so sessions on other devices go on.
    std::string token = security::newToken();
    db.run("INSERT INTO tokens(hash, user_id, expires_at) VALUES(?, ?, ?)", security::hashSecret(token), id,
           nowSeconds() + security::kTokenLifetime);
    reply(res, userInfoJson(db, id, token), "Login successful");
}

} // namespace

void sendText(Db &db, const std::string &phone, const std::string &text)
{
    // Sending here means adding a row to the outbox, inside whatever transaction the caller has
    // open.
    db.run("INSERT INTO outbox(phone, body, created) VALUES(?, ?, ?)", phone, text, nowSeconds());
    // The text may hold a code: the log says only that one was written, and to whom by a hash.
    logLine("outbox: a text to " + security::logId(phone) + " (" + std::to_string(text.size()) + " bytes)");
}

json userInfoJson(Db &db, const std::string &userId, const std::string &token)
{
    // The columns are read by position below, so a change to this list must be carried through
    // every index. The left joins keep a user whose division, district or thana has no matching
    // row.
    auto q = db.query(
        "SELECT u.id, u.full_name, u.email, u.phone, u.is_ambassador, u.password_changed_count, u.referral_used, u.role, "
        "u.address, u.division_id, u.district_id, u.thana_id, dv.name, ds.name, th.name "
        "FROM users u LEFT JOIN divisions dv ON dv.id = u.division_id LEFT JOIN districts ds ON ds.id = u.district_id "
        "LEFT JOIN thanas th ON th.id = u.thana_id WHERE u.id = ?",
        userId);
    if (!q.next())
        throw HttpError(404, "No such user");
    bool ambassador = q.flag(4);
    json campaignId = nullptr;
    json info{{"id", q.text(0)},
              {"fullName", q.text(1)},
              {"userName", q.text(3)},
              {"email", q.text(2)},
              {"phoneNumber", q.text(3)},
              {"imageUrl", nullptr},
              {"token", token},
              {"isUnderAmbassadorCampaign", ambassador},
              {"campaignID", nullptr},
              {"passwordChangedCount", q.i32(5)},
              {"isReferralCodeUsed", q.flag(6)},
              {"roleId", ambassador ? "ambassador" : q.text(7)},
              {"address", q.text(8)},
              {"divisionId", q.i64(9)},
              {"districtId", q.i64(10)},
              {"thanaId", q.i64(11)},
              {"divisionName", q.text(12)},
              {"districtName", q.text(13)},
              {"thanaName", q.text(14)}};
    if (ambassador) {
        // The campaign is looked up at the time of the request, not stored with the user: with
        // several active, the lowest id is given, and with none, campaignID stays null.
        auto c = db.query("SELECT id FROM campaigns WHERE is_active = 1 ORDER BY id LIMIT 1");
        if (c.next())
            info["campaignID"] = c.i64(0);
    }
    return info;
}

void addAccountRoutes(HardenedServer &svr, ServerContext &)
{
    const std::string api = paths::kApi;

    svr.post(api + "/account/register", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 json body = bodyObject(req);
                 // Both steps share one URL, and the presence of the header decides. An empty
                 // header still selects the second step, where the length check refuses it.
                 if (req.has_header("AppRegistrationOTP"))
                     registerOtpStep(db, body, req.get_header_value("AppRegistrationOTP"), res);
                 else
                     registerFirstStep(db, body, clientAddress(req), res);
             }));

    svr.post(api + "/account/login",
             route([](const httplib::Request &req, httplib::Response &res) { login(Db::local(), req, res); }));

    // The same answer whether or not the number has an account; the text says the rest to its owner.
    svr.Get(api + R"(/account/forgot-password/([^/]*))", route([](const httplib::Request &req, httplib::Response &res) {
                Db &db = Db::local();
                // The pattern also matches an empty last segment, so a missing number reaches the
                // check below and gets its 400.
                std::string phone = req.matches[1];
                if (!isPhoneNumber(phone))
                    throw HttpError::field(400, "phoneNumber", "A valid 11-digit phone number is required");
                // issueOtp needs a transaction around it. For a number without an account the
                // notice has no placeholder, so the stored hash matches no code and the
                // confirmation step can't hand out a grant.
                Transaction tx(db);
                issueOtp(db, phone, kReset, clientAddress(req),
                         phoneRegistered(db, phone)
                             ? "Your Tovira Quellix password reset code is %CODE%. It expires in 5 minutes."
                             : "Someone asked to reset the password of a Tovira Quellix account for this number, "
                               "but no account uses it. You can register with it in the app.");
                tx.commit();
                reply(res, nullptr, "If this number has an account, a code has been sent to it");
            }));

    // A confirmed code gives a one-use grant to whoever confirmed it; only its hash is kept.
    svr.post(api + "/account/forgot-password/otp", route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 json body = bodyObject(req);
                 Fields f(body);
                 std::string phone = f.text("PhoneNumber", "Phone Number", true, 11);
                 // The code arrives as a number here, not as text. A value such as 12345 is passed
                 // on as "x", which matches nothing but still costs a try like any wrong guess.
                 auto otp = f.integer("OTP", "OTP", true, 0, INT32_MAX);
                 f.refuseIfAny();
                 // A code below 100000 can never have been sent (its leading zero would be lost).
                 verifyOtp(db, phone, kReset, otp && *otp >= 100000 ? std::to_string(*otp) : std::string("x"), "OTP");
                 std::string grant = security::newToken();
                 // The grant is tied to the phone whose code was confirmed, so it can't be used to
                 // change the password of another number.
                 db.run("INSERT INTO reset_grants(hash, phone, expires_at) VALUES(?, ?, ?)",
                        security::hashSecret(grant), phone, nowSeconds() + security::kResetGrantLifetime);
                 reply(res, json{{"grant", grant}, {"expiresIn", security::kResetGrantLifetime}}, "Code confirmed");
             }));

    // The new password needs the grant as the bearer token; it is used up whatever the outcome.
    svr.post(api + "/account/forgot-password/new-password",
             route([](const httplib::Request &req, httplib::Response &res) {
                 Db &db = Db::local();
                 json body = bodyObject(req);
                 Fields f(body);
                 std::string phone = f.text("PhoneNumber", "Phone Number", true, 11);
                 std::string password = f.secret("NewPassword", "New password", true, 128);
                 if (!password.empty() && password.size() < 6)
                     f.errors.add("NewPassword", "Password must be at least 6 characters long");
                 // Comes before the grant is touched, so a password that is too short can be
                 // corrected and sent again with the same grant.
                 f.refuseIfAny();
                 const std::string grant = bearerToken(req);
                 std::string grantPhone;
                 if (!grant.empty()) {
                     // Finding and deleting the grant is one statement, so of two parallel
                     // requests only one gets the phone back. It runs before the transaction
                     // opens, so the grant stays used when a later check throws.
                     auto q = db.query("DELETE FROM reset_grants WHERE hash = ? AND expires_at > ? RETURNING phone",
                                       security::hashSecret(grant), nowSeconds());
                     if (q.next())
                         grantPhone = q.text(0);
                     while (q.next()) {
                     }
                 }
                 // An empty phone covers a missing, unknown, expired or already used grant; the
                 // second test catches a grant that was given for another number.
                 if (grantPhone.empty() || grantPhone != phone)
                     throw HttpError::field(403, "Authorization", "Please confirm the code sent to this number first");
                 std::string hash = security::hashPassword(password);
                 Transaction tx(db);
                 db.run("UPDATE users SET password_hash = ?, password_changed_count = password_changed_count + 1 "
                        "WHERE phone = ?",
                        hash, phone);
                 // A new password ends every session and every other grant.
                 db.run("DELETE FROM tokens WHERE user_id = (SELECT id FROM users WHERE phone = ?)", phone);
                 db.run("DELETE FROM reset_grants WHERE phone = ?", phone);
                 // Removes a reset code that was requested again in the meantime, so it can't be
                 // confirmed after the password has changed.
                 db.run("DELETE FROM otps WHERE phone = ? AND purpose = ?", phone, kReset);
                 // The new password and the end of the old sessions take effect together, so there
                 // is no moment when the password is new but an old token still works.
                 tx.commit();
                 reply(res, nullptr, "Your password has been changed");
             }));

    addSignOutRoute(svr);
}

} // namespace tovira
