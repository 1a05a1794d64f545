// Accounts on a real tovira-server over loopback HTTP: registration with the texted code, login and
// tokens, code expiry and lockout, password recovery, and who may reach which data.
#include "tst_server_common.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <csignal>

// Starts one server process and sends it real HTTP requests, then checks the replies as well as
// the texts, log lines and database rows they leave behind. An account takes two identical
// registration posts, the second with the texted code in a header; login then yields the token
// that opens the user's own routes. Each test builds its own Api clients, so tokens don't mix, but
// database, texts and log live in the shared process until the end. That is why the tests that
// register someone use phone numbers of their own. Slots ending in _data supply the rows for the
// slot of the same name.
class TestServerAccounts : public QObject {
    Q_OBJECT

private:
    // Shared by all tests and not reset between them. The server texts a number at most three
    // codes in 15 minutes, so a new test should take an unused phone number rather than borrow one
    // from another test.
    ServerProcess srv;

    // A registered and logged-in user of its own, for tests that need a second account.
    json freshUser(Api &api, const std::string &phone)
    {
        // Receives the reason when registerUser fails. The caller then gets a null json, which is
        // why callers check is_object() before they read anything from the result.
        QString why;
        if (!registerUser(api, srv, phone, &why)) {
            qWarning("%s", qPrintable(why));
            return json();
        }
        // This has to match the password registerUser uses when it is given none. A successful
        // login also leaves the new token in api, so the caller's next requests are made as this
        // user.
        return login(api, phone, "secret12");
    }

private slots:
    // Qt Test runs this before the first test and skips the tests if it fails. With SIGPIPE
    // ignored, writing to a closed socket returns an error instead of ending the test process.
    void initTestCase()
    {
        // A refused upload may find the server's end closed; that is an answer, not a crash.
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY2(srv.start({QStringLiteral("--trust-proxy")}), qPrintable(srv.errorString()));
    }

    // Follows one number through its whole life: first step, login refused, code confirmed, login,
    // own data, and a second attempt to register the same number.
    void registerConfirmLoginAndUseToken()
    {
        Api api(srv);
        json body = registrationBody("01811000001");
        Reply first = api.post(ext("regURLExt"), body);
        QCOMPARE(first.status, 200);
        VERIFY_ENVELOPE(first);
        QVERIFY2(first.data()["password"].is_null(), "the password is never echoed");

        // Not an account until the code is confirmed.
        QCOMPARE(api.post(ext("signInURLExt"), json{{"phoneNumber", "01811000001"}, {"password", "secret12"}}).status,
                 401);

        // The code is read from the server's side, as the phone's owner would read it. Its range
        // leaves out a leading zero, so it keeps its six digits when password recovery sends it as
        // a JSON number. Text that is no number gives 0 from toInt() and fails the range check.
        QString code = srv.latestOtp("01811000001");
        QVERIFY2(code.size() == 6 && code.toInt() >= 100000 && code.toInt() <= 999999, qPrintable(code));
        QVERIFY(srv.outbox("01811000001").join('\n').contains(code));
        QVERIFY2(!srv.log().contains(code.toUtf8()), "the code stays out of the log");

        // The second step repeats the whole body and adds the code as a header; without the header
        // the same post would be a first step.
        Reply second = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", code.toStdString()}});
        QVERIFY2(second.status >= 200 && second.status <= 299, second.raw.c_str());
        VERIFY_ENVELOPE(second);

        Reply in = api.post(ext("signInURLExt"),
                            json{{"phoneNumber", "01811000001"}, {"password", "secret12"}, {"fcmToken", nullptr}});
        QCOMPARE(in.status, 200);
        VERIFY_ENVELOPE(in);
        const json &u = in.data();
        // missingKeys names the keys that are absent, so an empty string means the reply has them
        // all, and a failure shows which one is gone.
        QCOMPARE(missingKeys(u, {"id", "fullName", "userName", "email", "phoneNumber", "imageUrl", "token",
                                 "isUnderAmbassadorCampaign", "campaignID", "passwordChangedCount",
                                 "isReferralCodeUsed", "roleId", "address", "divisionId", "districtId", "thanaId",
                                 "divisionName", "districtName", "thanaName"}),
                 QString());
        JCOMPARE(u["phoneNumber"], "01811000001");
        // The place names follow from the ids registrationBody sends by default; changing its
        // defaults means changing these two lines.
        JCOMPARE(u["districtName"], "Dhaka");
        JCOMPARE(u["thanaName"], "Savar");
        JCOMPARE(u["isReferralCodeUsed"], false);
        QVERIFY(u["token"].get<std::string>().size() >= 32);

        // The token opens the user's own data.
        api.token = u["token"].get<std::string>();
        // Here the phone number is joined to the route without a slash, while the shades route
        // below needs one.
        Reply loyalty = api.get(ext("loyaltyDataExt") + "01811000001");
        QCOMPARE(loyalty.status, 200);
        JCOMPARE(loyalty.data()["user"]["id"], u["id"]);
        QCOMPARE(api.get(ext("saveMyShadesExt") + "/" + u["id"].get<std::string>()).status, 200);

        // Registering the same number again answers as for a new number; only the text tells the owner.
        Reply again = api.post(ext("regURLExt"), body);
        QCOMPARE(again.status, first.status);
        JCOMPARE(again.body["message"], first.body["message"]);
        QVERIFY(srv.outbox("01811000001", 1).join("").contains("already has one"));
        // The code that created the account can't be replayed: it gets 400, the same status as a
        // wrong code.
        Reply confirmAgain = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", code.toStdString()}});
        QCOMPARE(confirmAgain.status, 400);
    }

    // Each row changes one field of an otherwise valid body, so the error can come from that field
    // alone. The last row is the one that is accepted, and it must stay last: it texts a code to
    // the number for which the refused rows check that no code was sent.
    void registrationRefusals_data()
    {
        QTest::addColumn<QString>("field");
        // JSON text lets a row choose the type as well as the value: null, a number in quotes and
        // a missing field are three different cases.
        QTest::addColumn<QString>("value"); // JSON text; "-" removes the field
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");

        QTest::newRow("10 digits") << "phoneNumber" << "\"0181100002\"" << 400 << "phoneNumber"
                                   << "Phone Number must be an 11-digit mobile number starting with 01";
        // This value has the right length of 11, so a check that only counted characters would let
        // it through.
        QTest::newRow("letters") << "phoneNumber" << "\"0181100000a\"" << 400 << "phoneNumber"
                                 << "Phone Number must be an 11-digit mobile number starting with 01";
        QTest::newRow("no name") << "fullName" << "\"\"" << 400 << "fullName" << "Name can not be empty";
        QTest::newRow("name missing") << "fullName" << "-" << 400 << "fullName" << "Name can not be empty";
        QTest::newRow("no address") << "address" << "null" << 400 << "address" << "Address can not be empty";
        QTest::newRow("short password") << "password" << "\"abc\"" << 400 << "password"
                                        << "Password must be at least 6 characters long";
        // The text has the form of a date, but the day doesn't exist; checking the format alone
        // isn't enough.
        QTest::newRow("31 February") << "dateOfBirth" << "\"1990-02-31T00:00:00\"" << 400 << "dateOfBirth"
                                     << "Not A Valid Date of Birth";
        // 1990 divided by 4 leaves 2, so it is no leap year and its February ends on the 28th.
        QTest::newRow("29 February of a common year") << "dateOfBirth" << "\"1990-02-29T00:00:00\"" << 400
                                                      << "dateOfBirth" << "Not A Valid Date of Birth";
        QTest::newRow("born in the future") << "dateOfBirth" << "\"2999-01-01T00:00:00\"" << 400 << "dateOfBirth"
                                            << "Not A Valid Date of Birth";
        QTest::newRow("not a date") << "dateOfBirth" << "\"yesterday\"" << 400 << "dateOfBirth"
                                    << "Not A Valid Date of Birth";
        // The district exists in the list but lies in another division, so each id has to be
        // checked against its parent and not just looked up.
        QTest::newRow("district of another division") << "districtId" << "1" << 400 << "districtId"
                                                      << "The district is not in the chosen division";
        QTest::newRow("unknown thana") << "thanaId" << "99999" << 400 << "thanaId" << "Choose a thana from the list";
        // A number in quotes is refused, not converted.
        QTest::newRow("id as text") << "divisionId" << "\"6\"" << 400 << "divisionId" << "Division must be a whole number";
        QTest::newRow("bad e-mail") << "email" << "\"rafiq@\"" << 400 << "email" << "E-mail address is not valid";
        // These are Unicode spaces (U+00A0 and U+2003), which trimming ASCII blanks alone would
        // leave in place, and the name would pass as filled in.
        QTest::newRow("only non-breaking spaces") << "fullName" << "\"\u00a0\u2003\u00a0\"" << 400 << "fullName"
                                                  << "Name can not be empty";
        // This is a valid JSON number but far above 2147483647, the largest 32-bit signed integer.
        // The range has to be checked on the number as parsed, since converting such a double to
        // int is undefined in C++.
        QTest::newRow("huge id") << "thanaId" << "1e300" << 400 << "thanaId" << "Thana must be between 1 and 2147483647";
        // Cutting off the fraction would turn 3.5 into 3 and quietly register another thana.
        QTest::newRow("fractional id") << "thanaId" << "3.5" << 400 << "thanaId" << "Thana must be a whole number";
        // The date and its point take 20 characters, so with 30000 digits the value has 30020, far
        // over the limit of 40. The reply names the length, not an invalid date.
        QTest::newRow("very long date") << "dateOfBirth"
                                        << "\"1990-05-17T00:00:00." + QString(30000, QLatin1Char('1')) + "\"" << 400
                                        << "dateOfBirth" << "Date of birth can be at most 40 characters long";
        // Here 20 characters and 13 digits make 33, within the limit of 40, so a fraction longer
        // than usual is still a good date.
        QTest::newRow("long fraction") << "dateOfBirth" << "\"1990-05-17T00:00:00.1234567890123\"" << 200 << ""
                                       << "";
    }

    void registrationRefusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(int, status);
        QFETCH(QString, property);
        QFETCH(QString, text);
        Api api(srv);
        json body = registrationBody("01811000002");
        // A removed field and a null one are sent differently. Any other value is parsed, so a row
        // with broken JSON text throws here, before a request is made.
        if (value == "-")
            body.erase(field.toStdString());
        else
            body[field.toStdString()] = json::parse(value.toStdString());
        Reply r = api.post(ext("regURLExt"), body);
        QCOMPARE(r.status, status);
        VERIFY_ENVELOPE(r);
        QCOMPARE(r.firstProperty(), property);
        QCOMPARE(r.firstError(), text);
        // The accepted row does text a code, so the check below holds for refusals only.
        if (status == 200)
            return;
        QVERIFY2(srv.latestOtp("01811000002").isEmpty(), "a refused registration texts no code");
    }

    // Sends the thana id of one district together with the district and division of another that
    // has a thana of the same name. The server is expected to keep the chosen district and swap
    // the thana id for that district's own.
    void thanaSharedByNameIsTakenFromTheChosenDistrict()
    {
        // The app resolves a thana by name in the country-wide list; "Kaliganj" exists in several districts.
        const auto rows = dbRows(srv, "SELECT t1.id, t2.id, t2.district_id, d.division_id FROM thanas t1 JOIN thanas t2 "
                                      "ON t1.name = t2.name AND t2.id > t1.id JOIN districts d ON d.id = t2.district_id "
                                      "WHERE t1.district_id <> t2.district_id ORDER BY t1.id LIMIT 1");
        // The place data must hold at least one such pair. QCOMPARE leaves the test on failure, so
        // rows[0] below is not read from an empty result.
        QCOMPARE(rows.size(), 1);
        // The columns are the lower thana id, the higher one of the same name, then the district
        // and division of the higher one. A lookup by name that stops at the first match would
        // find the lower id.
        const int firstId = rows[0][0].toInt(), ownId = rows[0][1].toInt();
        json body = registrationBody("01811000003");
        body["thanaId"] = firstId;
        body["districtId"] = rows[0][2].toInt();
        body["divisionId"] = rows[0][3].toInt();

        Api api(srv);
        Reply r = api.post(ext("regURLExt"), body);
        QCOMPARE(r.status, 200);
        // The reply carries the id that belongs to the chosen district, not the one that was sent.
        JCOMPARE(r.data()["thanaId"], ownId);
    }

    void wrongCodesEndTheCodeAndANewOneStartsFresh()
    {
        Api api(srv);
        json body = registrationBody("01811000004");
        QCOMPARE(api.post(ext("regURLExt"), body).status, 200);
        const QString code = srv.latestOtp("01811000004");
        // The guess must differ from the real code: if the code happens to be 123456, 654321 is
        // sent instead.
        const std::string wrong = code == "123456" ? "654321" : "123456";
        // Tries one to four answer 400 and leave the code open. The fifth is wrong too, but it
        // uses up the last try and answers 429.
        for (int i = 1; i <= 4; ++i) {
            Reply r = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", wrong}});
            QCOMPARE(r.status, 400);
            VERIFY_ENVELOPE(r);
            QCOMPARE(r.firstProperty(), "AppRegistrationOTP");
        }
        Reply fifth = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", wrong}});
        QCOMPARE(fifth.status, 429);
        // The code is spent: even the right one is refused now.
        Reply right = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", code.toStdString()}});
        QCOMPARE(right.status, 429);
        QCOMPARE(right.firstError(), "Too many wrong codes. Please ask for a new one");

        // Once the code has expired, a new first step texts a new code that works.
        QVERIFY(srv.expireOtps());
        // This is the second code texted to the number, still within the three it may get in 15
        // minutes. The five wrong tries above belong to the old code and don't count against this
        // one.
        QCOMPARE(api.post(ext("regURLExt"), body).status, 200);
        const QString second = srv.latestOtp("01811000004");
        Reply done = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", second.toStdString()}});
        QCOMPARE(done.status, 201);
        VERIFY_ENVELOPE(done);
    }

    // Expiry has a status of its own: 410, where a wrong code gets 400 and a spent one 429.
    // expireOtps() makes the code count as expired at once, so the test needn't wait.
    void expiredCodeIsRefused()
    {
        Api api(srv);
        json body = registrationBody("01811000005");
        QCOMPARE(api.post(ext("regURLExt"), body).status, 200);
        const QString code = srv.latestOtp("01811000005");
        QVERIFY(srv.expireOtps());
        Reply r = api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", code.toStdString()}});
        QCOMPARE(r.status, 410);
        VERIFY_ENVELOPE(r);
        QCOMPARE(r.firstError(), "The code has expired. Please ask for a new one");
    }

    // No first step was made for this number, so nothing is waiting to be confirmed and the answer
    // is 404 rather than 400. The number must stay unused by other tests, or this case disappears.
    void codeWithoutRegistrationIsRefused()
    {
        Api api(srv);
        Reply r = api.post(ext("regURLExt"), registrationBody("01811000006"), {{"AppRegistrationOTP", "123456"}});
        QCOMPARE(r.status, 404);
        VERIFY_ENVELOPE(r);
    }

    void loginRefusals_data()
    {
        // The body is raw text, not a json value, so that rows can send what isn't JSON at all.
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::newRow("wrong password") << R"({"phoneNumber":"01700000000","password":"tovira124","fcmToken":null})"
                                        << 401;
        QTest::newRow("unknown number") << R"({"phoneNumber":"01899999999","password":"tovira123","fcmToken":null})"
                                        << 401;
        // A missing password is a faulty request (400), not a failed login (401).
        QTest::newRow("no password") << R"({"phoneNumber":"01700000000","password":"","fcmToken":null})" << 400;
        QTest::newRow("not JSON") << "phone=01700000000" << 400;
        // This parses as JSON but is no object, so it has no fields to look up and must be refused
        // before any are read.
        QTest::newRow("array") << "[1,2]" << 400;
    }

    void loginRefusals()
    {
        QFETCH(QString, body);
        QFETCH(int, status);
        Api api(srv);
        Reply r = api.post(ext("signInURLExt"), body.toStdString());
        QCOMPARE(r.status, status);
        VERIFY_ENVELOPE(r);
        QVERIFY(!r.firstError().isEmpty());
        // Both 401 rows expect the same words, so the answer doesn't tell whether the number or
        // the password was wrong.
        if (status == 401)
            QCOMPARE(r.firstError(), "Phone number or password is incorrect");
    }

    // Recovery has three steps: ask for a code, trade the code for a grant, and use the grant to
    // set the password. The test tries the steps too early and twice as well as in order.
    void passwordRecovery()
    {
        Api api(srv);
        json user = freshUser(api, "01811000007");
        QVERIFY(user.is_object());
        const std::string oldToken = api.token;

        // A number without an account gets the same answer; its text says there is no account.
        Reply unknown = api.get(ext("forgetPasswordRequestExt") + "/01899999998");
        QCOMPARE(unknown.status, 200);
        QVERIFY(srv.outbox("01899999998", 1).join("").contains("no account uses it"));
        // A malformed number is refused openly, since that says nothing about whether an account
        // exists.
        QCOMPARE(api.get(ext("forgetPasswordRequestExt") + "/12345").status, 400);

        // Without a confirmed code the new password is refused.
        Reply early = api.post(ext("forgetPasswordNewpasswordExt"),
                               json{{"PhoneNumber", "01811000007"}, {"NewPassword", "changed99"}});
        QCOMPARE(early.status, 403);
        VERIFY_ENVELOPE(early);

        Reply start = api.get(ext("forgetPasswordRequestExt") + "/01811000007");
        QCOMPARE(start.status, 200);
        VERIFY_ENVELOPE(start);
        JCOMPARE(start.body["message"], unknown.body["message"]);
        const int code = srv.latestOtp("01811000007").toInt();
        // toInt() gives 0 when no code was texted, so this also catches a missing text.
        QVERIFY(code >= 100000);
        // The wrong code is one below the real one, for example 482912 for 482913. For 100000 it
        // goes up instead, because 99999 would have only five digits. This uses one of the five
        // tries, so the right code still works next.
        Reply wrong = api.post(ext("forgetPasswordOTPExt"),
                               json{{"PhoneNumber", "01811000007"}, {"OTP", code == 100000 ? 100001 : code - 1}});
        QCOMPARE(wrong.status, 400);
        // The code travels as a JSON number.
        Reply confirm = api.post(ext("forgetPasswordOTPExt"), json{{"PhoneNumber", "01811000007"}, {"OTP", code}});
        QCOMPARE(confirm.status, 200);
        const std::string grant = confirm.data()["grant"].get<std::string>();
        QVERIFY(grant.size() >= 32);
        // A confirmed code can't be confirmed again.
        QCOMPARE(api.post(ext("forgetPasswordOTPExt"), json{{"PhoneNumber", "01811000007"}, {"OTP", code}}).status, 400);

        // The new password needs the grant as the bearer token; the session token is no grant.
        const json newPassword{{"PhoneNumber", "01811000007"}, {"NewPassword", "changed99"}};
        QCOMPARE(api.post(ext("forgetPasswordNewpasswordExt"), newPassword).status, 403);
        Reply set = api.post(ext("forgetPasswordNewpasswordExt"), newPassword, {{"Authorization", "bearer " + grant}});
        QCOMPARE(set.status, 200);
        VERIFY_ENVELOPE(set);
        // The grant is used up, and the old sessions end with the old password.
        QCOMPARE(api.post(ext("forgetPasswordNewpasswordExt"),
                          json{{"PhoneNumber", "01811000007"}, {"NewPassword", "again999"}},
                          {{"Authorization", "bearer " + grant}})
                     .status,
                 403);
        // The old token is set again so that the 401 is about this very session. The route also
        // answers 401 without any token, which would prove nothing here.
        api.token = oldToken;
        QCOMPARE(api.get(ext("requestServiceExt")).status, 401);
        QVERIFY(login(api, "01811000007", "secret12").is_null());
        json again = login(api, "01811000007", "changed99");
        QVERIFY(again.is_object());
        // One change succeeded and three were refused with 403; only the successful one is
        // counted.
        JCOMPARE(again["passwordChangedCount"], 1);
    }

    // Makes two rows for each of the 11 routes, 22 in all: one without a token and one with a
    // token the server did not issue. A new route for signed-in users belongs in this list.
    void userRoutesNeedAToken_data()
    {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("token");
        const QString demoId = QStringLiteral("00000000-0000-4000-8000-000000000000");
        struct R {
            const char *method;
            // Holds its own copy, because the paths are put together at run time; a plain pointer
            // would outlive the text it points to.
            std::string path;
        };
        const R routes[] = {
            {"GET", ext("loyaltyDataExt") + "01700000000"},
            {"GET", ext("pastActivityExt")},
            {"GET", ext("saveMyShadesExt") + "/" + demoId.toStdString()},
            {"POST", ext("saveMyShadesExt")},
            {"POST", ext("saveMyShadesExt") + "/remove"},
            {"POST", ext("referralCodeExt") + "/" + demoId.toStdString() + "/TQDEMO25"},
            {"GET", ext("requestServiceExt")},
            {"POST", ext("requestServiceExt")},
            {"POST", ext("giveRatingExt")},
            {"POST", ext("submitComplaintExt")},
            {"POST", ext("requestAmbassadorCampaign")},
        };
        for (const auto &r : routes) {
            const QString name = QString::fromLatin1(r.method) + " " + QString::fromStdString(r.path);
            QTest::newRow(qPrintable(name + " no token")) << r.method << QString::fromStdString(r.path) << "";
            // 64 letters are long enough for a token, which has at least 32 characters, so the
            // refusal can't be put down to a token that is too short.
            QTest::newRow(qPrintable(name + " forged token"))
                << r.method << QString::fromStdString(r.path) << QString(64, QLatin1Char('a'));
        }
    }

    void userRoutesNeedAToken()
    {
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, token);
        Api api(srv);
        api.token = token.toStdString();
        // The posts carry a body that is no object. The 401, with its error on Authorization,
        // shows that the token decides before the body matters.
        Reply r = method == "GET" ? api.get(path.toStdString()) : api.post(path.toStdString(), std::string("false"));
        QCOMPARE(r.status, 401);
        VERIFY_ENVELOPE(r);
        QCOMPARE(r.firstProperty(), "Authorization");
    }

    // Signs in two users at once and lets one reach for the other's data. Where the request names
    // the other user the answer is mostly 403; where it names a thing that isn't theirs, it is
    // 404.
    void oneUserCannotReachAnothersData()
    {
        Api demo(srv);
        json demoUser = login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        QVERIFY(demoUser.is_object());
        const std::string demoId = demoUser["id"].get<std::string>();

        Api other(srv);
        json me = freshUser(other, "01811000008");
        QVERIFY(me.is_object());

        // These three carry a valid token, so the status is 403 and not 401: the caller is known
        // but isn't the owner named in the path.
        QCOMPARE(other.get(ext("saveMyShadesExt") + "/" + demoId).status, 403);
        QCOMPARE(other.get(ext("loyaltyDataExt") + ServerProcess::kDemoPhone).status, 403);
        QCOMPARE(other.post(ext("referralCodeExt") + "/" + demoId + "/TQDEMO25", std::string("false")).status, 403);
        // Here the owner is named in the body, and it has to be checked against the token just
        // like an id in the path.
        Reply save = other.post(ext("saveMyShadesExt"), json{{"name", "1000"}, {"userId", demoId}, {"colorCodeId", 1}});
        QCOMPARE(save.status, 403);
        VERIFY_ENVELOPE(save);
        // The demo's finished work 10001 is no work of this user.
        Reply rate = other.post(ext("giveRatingExt"), json{{"workId", "10001"},
                                                           {"colorConsultantRating", 5},
                                                           {"painterRating", 5},
                                                           {"serviceRating", 5}});
        // 404 rather than 403, so the answer doesn't confirm that the work exists.
        QCOMPARE(rate.status, 404);
        // Each sees only their own service requests.
        QCOMPARE(other.get(ext("requestServiceExt")).data().size(), size_t(0));
        QCOMPARE(other.get(ext("pastActivityExt")).data().size(), size_t(0));
        // Shows that the demo account really has requests; without it, the empty lists above would
        // also pass on a server that returned nothing to anyone.
        QVERIFY(demo.get(ext("requestServiceExt")).data().size() >= 2);
        // Nor can it remove the demo's shades: not found, whether it names the demo or not.
        const int demoShade = demo.get(ext("saveMyShadesExt") + "/" + demoId).data()[0]["id"].get<int>();
        QCOMPARE(other.post(ext("saveMyShadesExt") + "/remove", json{{"userId", demoId}, {"colorCodeId", demoShade}}).status,
                 404);
        QCOMPARE(other.post(ext("saveMyShadesExt") + "/remove", json{{"colorCodeId", demoShade}}).status, 404);
        // The demo's shades are untouched.
        QCOMPARE(demo.get(ext("saveMyShadesExt") + "/" + demoId).data().size(), size_t(3));
    }

    // Signing out deletes the token: every later use of it is refused, another session of the
    // same user keeps working, and signing out again (or without a token) is answered alike.
    void signOutEndsOnlyThatSession()
    {
        // Two clients log in as the same user and hold different tokens. The second login doesn't
        // end the first session, as the next request by first shows.
        Api first(srv), second(srv);
        QVERIFY(freshUser(first, "01811000019").is_object());
        QVERIFY(login(second, "01811000019", "secret12").is_object());
        QCOMPARE(first.get(ext("pastActivityExt")).status, 200);
        Reply out = first.post(ext("signOutURLExt"), std::string());
        QCOMPARE(out.status, 200);
        VERIFY_ENVELOPE(out);
        QCOMPARE(first.get(ext("pastActivityExt")).status, 401);
        QCOMPARE(first.get(ext("requestServiceExt")).status, 401);
        QCOMPARE(second.get(ext("pastActivityExt")).status, 200);
        // The client still sends its deleted token. Signing out answers 200 all the same, so an
        // app can finish signing out even when its session is already gone.
        QCOMPARE(first.post(ext("signOutURLExt"), std::string()).status, 200);
        Api nobody(srv);
        QCOMPARE(nobody.post(ext("signOutURLExt"), std::string()).status, 200);
    }

    void bodiesAreBoundedAndChecked()
    {
        Api api(srv);
        // 1 MiB and 10 bytes, 1048586 in all. The braces with blanks between them form a valid
        // empty object, so only the size can be the reason for the refusal.
        std::string big(1024 * 1024 + 10, ' ');
        big[0] = '{';
        big.back() = '}';
        Reply tooBig = api.post(ext("signInURLExt"), big);
        QCOMPARE(tooBig.status, 413);
        VERIFY_ENVELOPE(tooBig);
        // The rest of that body is never read: the server closes and says so, so this client
        // opens a new connection for its next request instead of writing into a dying one.
        auto connection = tooBig.headers.find("Connection");
        QVERIFY(connection != tooBig.headers.end());
        QCOMPARE(connection->second, std::string("close"));
        // The JSON breaks off after the key, so parsing fails. The same client sends it, which
        // shows that it recovers from the connection closed above.
        Reply broken = api.post(ext("signInURLExt"), std::string("{\"phoneNumber\": "));
        QCOMPARE(broken.status, 400);
        VERIFY_ENVELOPE(broken);
        // Even a path that matches no route gets the usual envelope, so a client can read every
        // one of these errors in the same way.
        Reply nowhere = api.get("/no/such/route");
        QCOMPARE(nowhere.status, 404);
        VERIFY_ENVELOPE(nowhere);
    }

    void secretsAreStoredHashedAndNeverLogged()
    {
        Api api(srv);
        json user = freshUser(api, "01811000009");
        QVERIFY(user.is_object());
        const auto hash = dbRows(srv, "SELECT password_hash FROM users WHERE phone = '01811000009'");
        QCOMPARE(hash.size(), 1);
        // An Argon2 hash in its standard text form starts with the name of the variant, so a
        // password stored as plain text or with another method fails here.
        QVERIFY2(hash[0][0].startsWith("$argon2id$"), qPrintable(hash[0][0]));
        // Looks for the token itself in the hash column; a match would mean it was stored as it
        // is. The next check makes sure the table has rows, since an empty one would pass this
        // too.
        QCOMPARE(dbInt(srv, "SELECT COUNT(*) FROM tokens WHERE hash = '" + QString::fromStdString(api.token) + "'"), 0);
        QVERIFY(dbInt(srv, "SELECT COUNT(*) FROM tokens") > 0);
        const QByteArray log = srv.log();
        // The log covers the whole run so far, and the earlier tests used the same password. As
        // the last test, this one checks their requests as well.
        QVERIFY(!log.contains("secret12"));
        QVERIFY(!log.contains(QByteArray::fromStdString(api.token)));
        // Proves that logins are logged at all; an empty log would pass the two checks above.
        QVERIFY(log.contains("POST /api" + QByteArray::fromStdString(ext("signInURLExt")) + " 200"));
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated moc code has to be
// included here, after the class.
SERVER_TEST_MAIN(TestServerAccounts)
#include "tst_server_accounts.moc"
