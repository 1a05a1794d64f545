// What an attacker tries against the accounts of a real tovira-server: guessing codes (one by one,
// in parallel, across new codes), texting codes without end, using someone else's reset, guessing
// passwords (one by one and all at once), overwriting a waiting registration, telling registered numbers from others, and
// reading secrets from the log. Each test speaks from a client address of its own (--trust-proxy).
#include "tst_server_common.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

#include <atomic>
#include <csignal>
#include <thread>
#include <vector>

class TestServerAbuse : public QObject {
    Q_OBJECT

private:
    // Started once in initTestCase(). runOnEachBackend() builds a new test object for each
    // backend, so each run has its own server process.
    ServerProcess srv;

    // The address counts as the client's because the server runs with --trust-proxy. Two clients
    // made with the same address share its limits.
    Api client(const char *address)
    {
        Api api(srv);
        api.forwardedFor = address;
        return api;
    }

    // Registers and logs in through the given client. It returns a null json when the registration
    // fails, so callers check is_object() before they go on.
    json freshUser(Api &api, const std::string &phone, const std::string &password = "secret12")
    {
        QString why;
        if (!registerUser(api, srv, phone, &why, password)) {
            qWarning("%s", qPrintable(why));
            return json();
        }
        return login(api, phone, password);
    }

    // Hides the free function of the same name; without the leading :: the call would not find the
    // version that takes a server.
    int dbInt(const QString &sql) { return ::dbInt(srv, sql); }

    Reply askReset(Api &api, const std::string &phone) { return api.get(ext("forgetPasswordRequestExt") + "/" + phone); }
    Reply confirmReset(Api &api, const std::string &phone, int code)
    {
        return api.post(ext("forgetPasswordOTPExt"), json{{"PhoneNumber", phone}, {"OTP", code}});
    }
    // Differs from the given code whatever that is: 111111 normally, and 222222 when the real code
    // is 111111.
    static int wrongCode(const QString &code) { return code.toInt() == 111111 ? 222222 : 111111; }

private slots:
    void initTestCase()
    {
        // Writing to a connection that the server has closed would otherwise kill the whole test
        // process; with the signal ignored, the write just returns an error.
        std::signal(SIGPIPE, SIG_IGN);
        QVERIFY2(srv.start({QStringLiteral("--trust-proxy")}), qPrintable(srv.errorString()));
    }

    // 3 codes per number in 15 minutes; the 4th is refused with the wait, and nothing is texted.
    void codesPerNumberAreLimited()
    {
        Api api = client("198.51.100.1");
        for (int i = 0; i < 3; ++i)
            QCOMPARE(askReset(api, "01822000001").status, 200);
        // Taken after the third code. If the fourth request had produced another one, latestOtp()
        // would no longer match it.
        const QString last = srv.latestOtp("01822000001");
        Reply fourth = askReset(api, "01822000001");
        QCOMPARE(fourth.status, 429);
        VERIFY_ENVELOPE(fourth);
        QVERIFY2(fourth.firstError().startsWith("Too many codes were sent to this number. Please try again in "),
                 qPrintable(fourth.firstError()));
        QVERIFY(fourth.headers.count("Retry-After"));
        QCOMPARE(srv.latestOtp("01822000001"), last);
        // Registration codes count against the same number.
        Reply reg = api.post(ext("regURLExt"), registrationBody("01822000001"));
        QCOMPARE(reg.status, 429);
    }

    void codesPerAddressAreLimited()
    {
        Api api = client("203.0.113.7");
        // Asks for 20 different numbers, 01833001000 to 01833001019, so the limit of 3 per number
        // plays no part and the 21st request meets the one for the address.
        for (int i = 0; i < 20; ++i)
            QCOMPARE(askReset(api, "0183300" + std::to_string(1000 + i)).status, 200);
        Reply refused = askReset(api, "01833009999");
        QCOMPARE(refused.status, 429);
        QVERIFY2(refused.firstError().contains("from your network"), qPrintable(refused.firstError()));
        // Another address is not affected.
        Api other = client("203.0.113.8");
        // The same number that was just refused, so the refusal belonged to the address and not to
        // the number.
        QCOMPARE(askReset(other, "01833009999").status, 200);
    }

    // Five wrong tries end a code: even the right one is refused after them.
    void guessingCodesIsClosed()
    {
        Api api = client("198.51.100.3");
        QVERIFY(freshUser(api, "01822000003").is_object());
        QCOMPARE(askReset(api, "01822000003").status, 200);
        const QString code = srv.latestOtp("01822000003");
        for (int i = 1; i <= 5; ++i) {
            Reply r = confirmReset(api, "01822000003", wrongCode(code));
            QCOMPARE(r.status, i < 5 ? 400 : 429);
            VERIFY_ENVELOPE(r);
        }
        Reply right = confirmReset(api, "01822000003", code.toInt());
        QCOMPARE(right.status, 429);
        QCOMPARE(right.firstError(), "Too many wrong codes. Please ask for a new one");
    }

    // Nobody can keep the owner out: tries on a dead code (expired, used, or spent by someone else's
    // guesses) never count against the next one, which the owner's phone receives with fresh tries.
    void theOwnersNewCodeAlwaysWorks_data()
    {
        QTest::addColumn<QString>("deadBy");
        QTest::newRow("expired") << "expired";
        QTest::newRow("used") << "used";
        QTest::newRow("spent by an attacker") << "spent";
    }
    void theOwnersNewCodeAlwaysWorks()
    {
        QFETCH(QString, deadBy);
        const std::string phone = deadBy == "expired" ? "01822000011" : deadBy == "used" ? "01822000012" : "01822000013";
        const char *owners = deadBy == "expired" ? "198.51.100.11" : deadBy == "used" ? "198.51.100.12" : "198.51.100.13";
        Api owner = client(owners);
        QVERIFY(freshUser(owner, phone).is_object());
        Api attacker = client("203.0.113.66");
        QCOMPARE(askReset(attacker, phone).status, 200);
        const QString first = srv.latestOtp(QString::fromStdString(phone));
        if (deadBy == "expired")
            QVERIFY(srv.expireOtps());
        if (deadBy == "used")
            QCOMPARE(confirmReset(owner, phone, first.toInt()).status, 200);
        for (int i = 0; i < 8; ++i) {
            const int status = confirmReset(attacker, phone, wrongCode(first)).status;
            QCOMPARE(status, deadBy == "expired" ? 410 : deadBy == "used" ? 400 : i < 4 ? 400 : 429);
        }
        QCOMPARE(askReset(owner, phone).status, 200);
        const QString second = srv.latestOtp(QString::fromStdString(phone));
        // A few wrong tries of the owner's own still leave the code usable.
        QCOMPARE(confirmReset(owner, phone, wrongCode(second)).status, 400);
        Reply confirmed = confirmReset(owner, phone, second.toInt());
        QCOMPARE(confirmed.status, 200);
        VERIFY_ENVELOPE(confirmed);
    }

    // Right answers sent at once get one grant between them: a code is used once.
    void parallelRightCodesGetOneGrant()
    {
        Api api = client("198.51.100.14");
        QVERIFY(freshUser(api, "01822000014").is_object());
        QCOMPARE(askReset(api, "01822000014").status, 200);
        const int code = srv.latestOtp("01822000014").toInt();
        std::atomic<int> granted{0};
        std::vector<std::thread> senders;
        for (int i = 0; i < 8; ++i)
            senders.emplace_back([&] {
                Api s = client("198.51.100.14");
                if (confirmReset(s, "01822000014", code).status == 200)
                    ++granted;
            });
        for (auto &t : senders)
            t.join();
        QCOMPARE(granted.load(), 1);
        QCOMPARE(dbInt("SELECT COUNT(*) FROM reset_grants WHERE phone = '01822000014'"), 1);
    }

    // Each of 60 simultaneous wrong guesses is counted; only the first five are checked.
    void parallelGuessesAreEachCounted()
    {
        Api api = client("198.51.100.4");
        QVERIFY(freshUser(api, "01822000004").is_object());
        QCOMPARE(askReset(api, "01822000004").status, 200);
        const int wrong = wrongCode(srv.latestOtp("01822000004"));
        std::atomic<int> checked{0}, locked{0}, other{0};
        std::vector<std::thread> guessers;
        for (int i = 0; i < 60; ++i)
            guessers.emplace_back([&] {
                // Each thread has its own client, but all of them use one address and one number.
                // The threads only add to atomic counters; the comparisons wait until all are
                // joined.
                Api g = client("198.51.100.4");
                int status = confirmReset(g, "01822000004", wrong).status;
                (status == 400 ? checked : status == 429 ? locked : other)++;
            });
        for (auto &t : guessers)
            t.join();
        QCOMPARE(other.load(), 0);
        // The fifth guess is checked too but answers 429 because it sets the lock, so 4 answers
        // are 400 and 60 - 4 = 56 are 429.
        QCOMPARE(checked.load(), 4);
        QCOMPARE(locked.load(), 56);
        // Guesses refused by the lock still raise the counter. A count below 60 would mean that
        // simultaneous requests overwrote each other's increments.
        QCOMPARE(dbInt("SELECT attempts FROM otps WHERE phone = '01822000004' AND purpose = 'reset'"), 60);
    }

    // The grant goes to whoever confirmed the code; nobody else can set the password with the number.
    void resetGrantBelongsToWhoConfirmed()
    {
        Api victim = client("198.51.100.5");
        QVERIFY(freshUser(victim, "01822000005").is_object());
        // The token from before the reset, kept to show further down that a new password ends the
        // sessions already open.
        const std::string session = victim.token;
        Api attacker = client("198.51.100.50");
        QVERIFY(freshUser(attacker, "01822000050").is_object());

        QCOMPARE(askReset(victim, "01822000005").status, 200);
        Reply confirmed = confirmReset(victim, "01822000005", srv.latestOtp("01822000005").toInt());
        QCOMPARE(confirmed.status, 200);
        VERIFY_ENVELOPE(confirmed);
        const std::string grant = confirmed.data()["grant"].get<std::string>();

        // The attacker's own reset gives a grant for the attacker's number only.
        QCOMPARE(askReset(attacker, "01822000050").status, 200);
        const std::string attackerGrant =
            confirmReset(attacker, "01822000050", srv.latestOtp("01822000050").toInt()).data()["grant"].get<std::string>();
        // Tried three times with the victim's number: without a grant, with a valid grant for
        // another number, and with the victim's grant plus one extra character. Each must give
        // 403, and the victim's grant must still work afterwards.
        const json takeover{{"PhoneNumber", "01822000005"}, {"NewPassword", "stolen999"}};
        QCOMPARE(attacker.post(ext("forgetPasswordNewpasswordExt"), takeover).status, 403);
        QCOMPARE(attacker.post(ext("forgetPasswordNewpasswordExt"), takeover, {{"Authorization", "bearer " + attackerGrant}})
                     .status,
                 403);
        QCOMPARE(attacker.post(ext("forgetPasswordNewpasswordExt"), takeover, {{"Authorization", "bearer " + grant + "x"}})
                     .status,
                 403);

        Reply set = victim.post(ext("forgetPasswordNewpasswordExt"),
                                json{{"PhoneNumber", "01822000005"}, {"NewPassword", "mine9999"}},
                                {{"Authorization", "bearer " + grant}});
        QCOMPARE(set.status, 200);
        QVERIFY(login(attacker, "01822000005", "stolen999").is_null());
        victim.token = session;
        // The session opened before the reset is refused once the new password is set.
        QCOMPARE(victim.get(ext("requestServiceExt")).status, 401);
        QVERIFY(login(victim, "01822000005", "mine9999").is_object());
    }

    // Wrong passwords sent at once are each counted before any is checked: no more than the free ones get checked.
    void parallelWrongPasswordsNeverExceedTheLimit()
    {
        Api api = client("198.51.100.15");
        QVERIFY(freshUser(api, "01822000015").is_object());
        const json wrong{{"phoneNumber", "01822000015"}, {"password", "nottheone"}, {"fcmToken", nullptr}};
        std::atomic<int> checked{0}, held{0}, other{0};
        std::vector<std::thread> guessers;
        for (int i = 0; i < 40; ++i)
            guessers.emplace_back([&] {
                Api g = client("198.51.100.15");
                const int status = g.post(ext("signInURLExt"), wrong).status;
                (status == 401 ? checked : status == 429 ? held : other)++;
            });
        for (auto &t : guessers)
            t.join();
        QCOMPARE(other.load(), 0);
        QCOMPARE(checked.load(), 5);
        QCOMPARE(held.load(), 35);
    }

    // Behind the proxy, the address it appended counts, however many X-Forwarded-For headers came.
    void theProxysAddressCountsWithSeveralHeaders()
    {
        Api api(srv);
        for (int i = 0; i < 20; ++i) {
            httplib::Headers h{{"X-Forwarded-For", "192.0.2." + std::to_string(i)}, {"X-Forwarded-For", "203.0.113.99"}};
            QCOMPARE(api.get(ext("forgetPasswordRequestExt") + "/0184400" + std::to_string(1000 + i), h).status, 200);
        }
        httplib::Headers h{{"X-Forwarded-For", "192.0.2.200"}, {"X-Forwarded-For", "203.0.113.99"}};
        QCOMPARE(api.get(ext("forgetPasswordRequestExt") + "/01844009999", h).status, 429);
    }

    // After five wrong passwords the number waits, with a message, even for the right one.
    void loginsAreThrottled()
    {
        Api api = client("198.51.100.6");
        QVERIFY(freshUser(api, "01822000006").is_object());
        const json wrong{{"phoneNumber", "01822000006"}, {"password", "nottheone"}, {"fcmToken", nullptr}};
        // Unlike the wrong codes, the fifth wrong password still gets 401; the hold shows from the
        // sixth attempt, which is why that one uses the right password.
        for (int i = 0; i < 5; ++i)
            QCOMPARE(api.post(ext("signInURLExt"), wrong).status, 401);
        Reply held = api.post(ext("signInURLExt"),
                              json{{"phoneNumber", "01822000006"}, {"password", "secret12"}, {"fcmToken", nullptr}});
        QCOMPARE(held.status, 429);
        VERIFY_ENVELOPE(held);
        QCOMPARE(held.firstError(), "Too many failed logins. Please try again in 1 minute");
        QVERIFY(held.headers.count("Retry-After"));
        // Another number from the same address still logs in.
        QVERIFY(login(api, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
    }

    // A second registration for a number whose code is still pending gets 409, even with another
    // name and password and from another address. expireOtps() stands in for the wait, after which
    // the same request is accepted.
    void waitingRegistrationCantBeReplacedUntilItsCodeExpired()
    {
        Api owner = client("198.51.100.7");
        Api intruder = client("198.51.100.70");
        QCOMPARE(owner.post(ext("regURLExt"), registrationBody("01822000007", "owners12")).status, 200);
        json other = registrationBody("01822000007", "intruder1");
        other["fullName"] = "Someone Else";
        Reply replaced = intruder.post(ext("regURLExt"), other);
        QCOMPARE(replaced.status, 409);
        VERIFY_ENVELOPE(replaced);
        QVERIFY(srv.expireOtps());
        QCOMPARE(intruder.post(ext("regURLExt"), other).status, 200);
    }

    // Whoever asks can't tell a registered number from another by the answer.
    void answersDoNotTellWhetherANumberIsRegistered_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("registration") << "register";
        QTest::newRow("password reset") << "reset";
    }
    void answersDoNotTellWhetherANumberIsRegistered()
    {
        QFETCH(QString, step);
        // Each step has its own address and its own unregistered number, so codes sent in one step
        // don't count against those in the other.
        Api api = client(step == "register" ? "198.51.100.8" : "198.51.100.9");
        const std::string known = ServerProcess::kDemoPhone;
        const std::string unknown = step == "register" ? "01822000008" : "01822000009";
        auto ask = [&](const std::string &phone) {
            return step == "register" ? api.post(ext("regURLExt"), registrationBody(phone)) : askReset(api, phone);
        };
        Reply a = ask(known), b = ask(unknown);
        QCOMPARE(a.status, 200);
        // Only the first answer is held to a fixed status; the second is compared with it, as
        // sameness is the point.
        QCOMPARE(b.status, a.status);
        JCOMPARE(b.body["message"], a.body["message"]);
        if (step == "register") {
            json da = a.data(), db = b.data();
            // The number may differ, since each request names its own. Whatever else the data
            // holds must be equal.
            da.erase("phoneNumber");
            db.erase("phoneNumber");
            JCOMPARE(db, da);
        }
        // A wrong code is refused alike.
        auto confirm = [&](const std::string &phone) {
            return step == "register"
                       ? api.post(ext("regURLExt"), registrationBody(phone), {{"AppRegistrationOTP", "111111"}})
                       : confirmReset(api, phone, 111111);
        };
        Reply ca = confirm(known), cb = confirm(unknown);
        // No particular status or text is expected here, just the same one for both numbers.
        QCOMPARE(cb.status, ca.status);
        QCOMPARE(cb.firstError(), ca.firstError());
    }

    // A whole session through every kind of secret leaves none of them in the log.
    void theLogHoldsNoSecrets()
    {
        Api api = client("198.51.100.10");
        const std::string phone = "01822000010";
        json body = registrationBody(phone, "pass-for-log-1");
        QCOMPARE(api.post(ext("regURLExt"), body).status, 200);
        const QString regCode = srv.latestOtp(QString::fromStdString(phone));
        QVERIFY(api.post(ext("regURLExt"), body, {{"AppRegistrationOTP", regCode.toStdString()}}).status < 300);
        json user = login(api, phone, "pass-for-log-1");
        QVERIFY(user.is_object());
        const std::string id = user["id"].get<std::string>();
        QCOMPARE(api.get(ext("loyaltyDataExt") + phone).status, 200);
        QCOMPARE(api.get(ext("saveMyShadesExt") + "/" + id).status, 200);
        QCOMPARE(api.post(ext("saveMyShadesExt"), json{{"name", "x"}, {"userId", id}, {"colorCodeId", 7}}).status, 201);
        QCOMPARE(askReset(api, phone).status, 200);
        const QString resetCode = srv.latestOtp(QString::fromStdString(phone));
        Reply confirmed = confirmReset(api, phone, resetCode.toInt());
        const std::string grant = confirmed.data()["grant"].get<std::string>();
        QCOMPARE(api.post(ext("forgetPasswordNewpasswordExt"), json{{"PhoneNumber", phone}, {"NewPassword", "new-pass-log-2"}},
                          {{"Authorization", "bearer " + grant}})
                     .status,
                 200);
        json again = login(api, phone, "new-pass-log-2");
        QVERIFY(again.is_object());

        // A referral code of letters only looks like a route word, but is none.
        QVERIFY(api.post(ext("referralCodeExt") + "/" + id + "/QUELLIXWORD", json::object()).status >= 400);

        const QByteArray log = srv.log();
        QVERIFY(log.contains("POST /api/account/login 200"));
        QVERIFY(!log.contains("QUELLIXWORD"));
        const std::string secrets[] = {phone, id, regCode.toStdString(), resetCode.toStdString(), user["token"].get<std::string>(),
                                       again["token"].get<std::string>(), grant, "pass-for-log-1", "new-pass-log-2"};
        for (const auto &s : secrets)
            QVERIFY2(!log.contains(QByteArray::fromStdString(s)), s.c_str());
    }
};

SERVER_TEST_MAIN(TestServerAbuse)
#include "tst_server_abuse.moc"
