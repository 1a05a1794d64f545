/*
 * Creates console staff accounts with one-time passwords, keeps their login sessions, and supplies
 * the helpers the admin pages share for cookies, forms, escaping, auditing and uploads. The
 * database is the shared state: startSession stores the hash of a random token and hands the token
 * itself to the browser as a cookie, sessionOf turns that cookie back into a Staff record on a
 * later request, and endSession deletes the row. The Staff record carries the session's CSRF
 * token, which csrfMatches compares with the one sent. Text bound for HTML must pass through esc,
 * and text bound for a URL through urlEncode.
 */
#include "Admin.h"

#include "Http.h"
#include "Security.h"
#include "Seed.h"

#include <sodium.h>

#include <filesystem>
#include <fstream>

namespace tovira::admin {

// The result is a bit for masks such as kAdmin | kConsultant. An unknown name gives 0, which
// matches no mask and which addStaff uses to reject a role.
unsigned roleOf(const std::string &name)
{
    if (name == "admin")
        return kAdmin;
    if (name == "consultant")
        return kConsultant;
    if (name == "support")
        return kSupport;
    return 0;
}

namespace {

// A one-time password people can type: 12 letters and digits without look-alikes (about 62 bits).
std::string newOneTimePassword()
{
    static const char alphabet[] = "abcdefghjkmnpqrstuvwxyz23456789";
    std::string out;
    // sizeof counts the closing NUL, so 32 - 1 leaves 31 characters. randombytes_uniform excludes
    // its upper bound, so the NUL is never picked, and it favours no character as a plain modulo
    // would.
    for (int i = 0; i < 12; ++i)
        out += alphabet[randombytes_uniform(sizeof alphabet - 1)];
    return out;
}

// Opens no transaction and checks nothing, so the caller must do both. The literal 1, 1 set
// must_change and is_active: a new account can be used at once but its password is marked for
// replacement.
void insertStaff(Db &db, const std::string &phone, const std::string &name, const std::string &role,
                 const std::string &password)
{
    db.run("INSERT INTO staff(id, phone, full_name, role, password_hash, must_change, is_active, created) "
           "VALUES(?,?,?,?,?,1,1,?)",
           security::newId(), phone, name, role, security::hashPassword(password), nowSeconds());
}

} // namespace

// Collects all field errors before throwing, so the form can show them together. The returned
// password is the only readable copy, since the table gets its hash.
std::string addStaff(Db &db, const std::string &phone, const std::string &name, const std::string &role)
{
    FieldErrors errors;
    if (!isPhoneNumber(phone))
        errors.add("phone", "Enter an 11-digit mobile number starting with 01");
    if (!roleOf(role))
        errors.add("role", "The role is admin, consultant or support");
    const std::string shown = trimSpaces(name);
    if (shown.empty() || shown.size() > 100 || !isCleanText(shown))
        errors.add("name", "Enter a name of at most 100 characters");
    if (!errors.empty())
        throw HttpError(400, errors.first(), errors);
    // The duplicate check and the insert share one transaction; a throw in between leaves before
    // the commit.
    Transaction tx(db);
    {
        auto q = db.query("SELECT 1 FROM staff WHERE phone = ?", phone);
        if (q.next())
            throw HttpError::field(409, "phone", "A staff account with this number exists already");
    }
    std::string password = newOneTimePassword();
    insertStaff(db, phone, shown, role, password);
    tx.commit();
    return password;
}

std::string resetStaffPassword(Db &db, const std::string &staffId)
{
    const std::string password = newOneTimePassword();
    Transaction tx(db);
    db.run("UPDATE staff SET password_hash = ?, must_change = 1 WHERE id = ? AND is_active = 1",
           security::hashPassword(password), staffId);
    // Must directly follow the UPDATE, because the DELETE below would replace the count. Zero
    // means an unknown id or an inactive account.
    if (db.changes() == 0)
        throw HttpError(404, "There is no such active staff member");
    // Ends every session opened with the old password, in the same transaction as the password
    // change.
    db.run("DELETE FROM staff_sessions WHERE staff_id = ?", staffId);
    tx.commit();
    return password;
}

// Needs the caller's transaction, so that the account and its "demo_staff" mark are stored
// together.
void seedDemoStaff(Db &db)
{
    insertStaff(db, kDemoAdminPhone, "Demo Admin", "admin", kDemoAdminPassword);
    metaSet(db, "demo_staff", "1");
}

void ensureDemoStaff(Db &db)
{
    if (metaGet(db, "demo_staff") == "1")
        return;
    Transaction tx(db);
    // Asked again inside the transaction, since another thread or process may have set the mark
    // after the first, cheaper look.
    if (metaGet(db, "demo_staff") == "1")
        return;
    // A database from before the console: it gets the demo admin if it has the demo customer.
    auto demo = db.query("SELECT 1 FROM users WHERE phone = ? AND referral_code = 'TQDEMO25'", std::string(kDemoPhone));
    const bool hasDemo = demo.next();
    demo.run();
    auto any = db.query("SELECT 1 FROM staff");
    const bool hasStaff = any.next();
    any.run();
    // Existing staff rule out the demo admin. The mark is set in either case, so later calls
    // return at the first check.
    if (hasDemo && !hasStaff)
        seedDemoStaff(db);
    else
        metaSet(db, "demo_staff", "1");
    tx.commit();
}

// Returns the first cookie whose name matches exactly. With "a=1; sid=x=y", asking for sid gives
// "x=y", as the split is at the first equals sign. An absent cookie and an empty one both give "".
std::string cookie(const httplib::Request &req, const std::string &name)
{
    const std::string header = req.get_header_value("Cookie");
    size_t pos = 0;
    while (pos < header.size()) {
        size_t end = header.find(';', pos);
        if (end == std::string::npos)
            end = header.size();
        std::string part = trimSpaces(header.substr(pos, end - pos));
        auto eq = part.find('=');
        if (eq != std::string::npos && part.substr(0, eq) == name)
            return part.substr(eq + 1);
        pos = end + 1;
    }
    return {};
}

// The value goes in unescaped, so it must hold no semicolon. A maxAge of 0 makes the browser drop
// the cookie.
std::string cookieValue(const httplib::Request &req, const std::string &name, const std::string &value, int64_t maxAge)
{
    // Behind a TLS proxy that says so (and is trusted to), the cookie never travels in the clear.
    const bool tls = proxyTrusted() && req.get_header_value("X-Forwarded-Proto") == "https";
    return name + "=" + value + "; Path=/admin; Max-Age=" + std::to_string(maxAge) + "; HttpOnly; SameSite=Strict" +
           (tls ? "; Secure" : "");
}

std::optional<Staff> sessionOf(const httplib::Request &req)
{
    const std::string token = cookie(req, kSessionCookie);
    // Lengths outside 16 to 128 are turned away before any hashing or database work.
    if (token.size() < 16 || token.size() > 128)
        return std::nullopt;
    Db &db = Db::local();
    // Role and is_active are read afresh on each call, so a deactivated account loses access with
    // its next request even if its session has not expired.
    auto q = db.query("SELECT s.id, s.phone, s.full_name, s.role, s.must_change, x.csrf FROM staff_sessions x "
                      "JOIN staff s ON s.id = x.staff_id WHERE x.hash = ? AND x.expires_at > ? AND s.is_active = 1",
                      security::hashSecret(token), nowSeconds());
    if (!q.next())
        return std::nullopt;
    // The csrf column (5) comes before the must_change flag (4) here, because the values follow
    // the field order of Staff, not of the SELECT.
    return Staff{q.text(0), q.text(1), q.text(2), q.text(3), q.text(5), q.flag(4)};
}

std::string startSession(Db &db, const httplib::Request &req, const std::string &staffId)
{
    const std::string token = security::newToken();
    const int64_t now = nowSeconds();
    // Removes this person's expired rows only; sessions still running on other devices stay.
    db.run("DELETE FROM staff_sessions WHERE staff_id = ? AND expires_at <= ?", staffId, now);
    db.run("INSERT INTO staff_sessions(hash, staff_id, csrf, expires_at, created) VALUES(?,?,?,?,?)",
           security::hashSecret(token), staffId, security::newToken(), now + kSessionLifetime, now);
    return cookieValue(req, kSessionCookie, token, kSessionLifetime);
}

void endSession(Db &db, const httplib::Request &req)
{
    const std::string token = cookie(req, kSessionCookie);
    if (!token.empty())
        db.run("DELETE FROM staff_sessions WHERE hash = ?", security::hashSecret(token));
}

bool csrfMatches(const httplib::Request &req, const std::map<std::string, std::string> &form, const std::string &token)
{
    std::string sent = req.get_header_value("X-CSRF-Token");
    if (sent.empty()) {
        auto it = form.find("csrf");
        if (it != form.end())
            sent = it->second;
    }
    // sodium_memcmp needs equal lengths, hence the size test first, and takes the same time
    // wherever the bytes differ. An empty session token never matches, not even an empty value
    // sent.
    return !token.empty() && sent.size() == token.size() && sodium_memcmp(sent.data(), token.data(), token.size()) == 0;
}

void audit(Db &db, const Staff &who, const std::string &action, const std::string &subject, const std::string &detail)
{
    // Name and role are copied as text, for example "Demo Admin (admin)", so an old entry keeps
    // what was true when it was written.
    db.run("INSERT INTO audit_log(staff_id, staff_name, action, subject, detail, at) VALUES(?,?,?,?,?,?)", who.id,
           who.name + " (" + who.role + ")", action, subject, detail, nowSeconds());
}

// Covers both kinds of quote, so the result also fits inside attribute values. Escape once only: a
// second pass turns "&lt;" into "&amp;lt;".
std::string esc(const std::string &s)
{
    std::string out;
    out.reserve(s.size() + 16);
    for (char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&#39;"; break;
        default: out += c;
        }
    }
    return out;
}

namespace {
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// "a+b%41" becomes "a bA". A percent sign without two hex digits after it is kept as it stands.
std::string decode(const std::string &s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out += char(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2]));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}
} // namespace

// Splits before decoding, so an encoded "%26" stays part of a value. "a=1&b" gives a = "1" and b =
// ""; when a name is repeated, the last value wins.
std::map<std::string, std::string> parseForm(const std::string &body)
{
    std::map<std::string, std::string> out;
    size_t pos = 0;
    while (pos <= body.size()) {
        size_t end = body.find('&', pos);
        if (end == std::string::npos)
            end = body.size();
        std::string part = body.substr(pos, end - pos);
        if (!part.empty()) {
            auto eq = part.find('=');
            out[decode(part.substr(0, eq))] = eq == std::string::npos ? std::string() : decode(part.substr(eq + 1));
        }
        pos = end + 1;
    }
    return out;
}

std::string urlEncode(const std::string &s)
{
    static const char *digits = "0123456789ABCDEF";
    std::string out;
    // unsigned char keeps bytes above 127 valid for isalnum and for the digit lookup: byte 0xC3
    // has halves 12 and 3 and becomes "%C3".
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += char(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    return out;
}

// Folder and stem go into the path as given, so callers must pass names without separators. The
// returned path is relative to assetsDir.
std::string storeUpload(const std::string &assetsDir, const std::string &folder, const std::string &stem,
                        const httplib::Request &req, UploadKind kind)
{
    const std::string &b = req.body;
    std::string type = req.get_header_value("Content-Type");
    type = type.substr(0, type.find(';'));
    for (auto &c : type)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    if (b.empty())
        throw HttpError(400, "Choose a file to upload");
    // The bytes decide what the file is; the declared type must say the same.
    std::string ext;
    if (b.compare(0, 5, "%PDF-") == 0 && type == "application/pdf")
        ext = "pdf";
    else if (b.size() > 8 && b.compare(0, 8, "\x89PNG\r\n\x1a\n") == 0 && type == "image/png")
        ext = "png";
    else if (b.size() > 3 && b.compare(0, 3, "\xff\xd8\xff") == 0 && type == "image/jpeg")
        ext = "jpg";
    // Both sides must agree: a PNG sent where a PDF is wanted compares true with false and is
    // refused.
    if (ext.empty() || (kind == UploadKind::Pdf) != (ext == "pdf"))
        throw HttpError(415, kind == UploadKind::Pdf ? "The file must be a PDF document"
                                                     : "The picture must be a PNG or JPEG image");
    namespace fs = std::filesystem;
    const std::string relative = folder + "/" + stem + "-" + security::newUrlSecret() + "." + ext;
    const fs::path target = fs::path(assetsDir) / relative;
    std::error_code ec;
    // The error code is not examined, because a directory that could not be made shows up below as
    // a failed write.
    fs::create_directories(target.parent_path(), ec);
    const fs::path temp = target.string() + ".part";
    {
        // Written under a ".part" name and renamed when complete, so no half-written file appears
        // under the final name. The block closes the stream before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(b.data(), std::streamsize(b.size()));
        if (!out.flush())
            throw std::runtime_error("cannot write " + temp.string());
    }
    fs::rename(temp, target);
    return relative;
}

} // namespace tovira::admin
