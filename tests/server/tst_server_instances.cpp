// Several tovira-server instances on one PostgreSQL database serve one user's session and one
// stream of writes interchangeably: sessions, work numbers and accepted writes are shared state,
// and a killed instance loses nothing it had answered.
#include "tst_server_common.h"

#include <QTest>

#include <atomic>
#include <csignal>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

json serviceBody(const std::string &detail)
{
    return json{{"typeOfRequirementId", 1},  {"districtId", 47},
                {"thanaId", 365},            {"addressLine1", "Road 3, Savar"},
                {"customerName", "Rafiq Ahmed"}, {"customerPhoneNo", "01711000000"},
                {"requirementDetail", detail}, {"IsCampaignLead", false},
                {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
}

std::string phoneOf(int client) { return "0193" + std::to_string(1000000 + client); }

} // namespace

class TestServerInstances : public QObject {
    Q_OBJECT

private:
    PgCluster cluster;
    bool haveCluster = false;
    QTemporaryDir files; // one file store for the instances, as a deployment shares one

    // Two instances on one fresh database.
    bool startPair(ServerProcess &a, ServerProcess &b, QString *why)
    {
        const QString db = cluster.newDatabase();
        if (db.isEmpty()) {
            *why = QStringLiteral("no database");
            return false;
        }
        for (ServerProcess *s : {&a, &b}) {
            s->useDatabase(db);
            s->useAssetsDir(files.filePath(QStringLiteral("files")));
            if (!s->start({QStringLiteral("--trust-proxy")})) {
                *why = s->errorString();
                return false;
            }
        }
        return true;
    }

    // Registers and logs in through the given instance; the token works on every instance.
    static bool signUp(Api &api, const ServerProcess &srv, const std::string &phone, QString *why)
    {
        if (!registerUser(api, srv, phone, why))
            return false;
        if (!login(api, phone, "secret12").is_object()) {
            *why = QStringLiteral("login failed for ") + QString::fromStdString(phone);
            return false;
        }
        return true;
    }

    // Work ids of the user's requests as the given instance lists them.
    static std::set<std::string> listedWorks(Api &api)
    {
        std::set<std::string> works;
        Reply r = api.get(ext("requestServiceExt"));
        if (r.status == 200)
            for (const auto &w : r.data())
                works.insert(w["workId"].get<std::string>());
        return works;
    }

private slots:
    void initTestCase()
    {
        std::signal(SIGPIPE, SIG_IGN);
        QString why;
        haveCluster = cluster.start(&why);
        if (!haveCluster)
            QSKIP(qPrintable(QStringLiteral("several instances need PostgreSQL: ") + why));
    }

    // Log in on one instance, request a service on the other, see it on both; a log-out-worthy
    // change (a new password) on one ends the session on both.
    void oneSessionAcrossTwoInstances()
    {
        ServerProcess a, b;
        QString why;
        QVERIFY2(startPair(a, b, &why), qPrintable(why));
        Api onA(a);
        onA.forwardedFor = "203.0.113.10";
        QVERIFY2(signUp(onA, a, "01931000001", &why), qPrintable(why));
        Api onB(b);
        onB.forwardedFor = onA.forwardedFor;
        onB.token = onA.token;

        Reply made = onB.post(ext("requestServiceExt"), serviceBody("Kitchen and hall"));
        QCOMPARE(made.status, 201);
        const std::string work = made.data()["workId"].get<std::string>();
        QCOMPARE(listedWorks(onA), std::set<std::string>{work});
        QCOMPARE(listedWorks(onB), std::set<std::string>{work});

        // A token nobody issued is refused by both.
        Api stranger(b);
        stranger.token = std::string(64, 'a');
        QCOMPARE(stranger.get(ext("requestServiceExt")).status, 401);

        // The reset grant confirmed on one instance is honoured by the other.
        Reply ask = onA.get(ext("forgetPasswordRequestExt") + "/01931000001");
        QCOMPARE(ask.status, 200);
        const QString code = b.latestOtp(QStringLiteral("01931000001"));
        QVERIFY(!code.isEmpty());
        Reply grant = onB.post(ext("forgetPasswordOTPExt"), json{{"PhoneNumber", "01931000001"}, {"OTP", code.toInt()}});
        QCOMPARE(grant.status, 200);
        QVERIFY2(grant.data().is_object() && grant.data().contains("grant"), grant.raw.c_str());
        Api reset(a);
        reset.forwardedFor = onA.forwardedFor;
        reset.token = grant.data()["grant"].get<std::string>();
        Reply changed = reset.post(ext("forgetPasswordNewpasswordExt"),
                                   json{{"PhoneNumber", "01931000001"}, {"NewPassword", "newsecret9"}});
        QVERIFY2(changed.status == 200, changed.raw.c_str());
        QCOMPARE(onB.get(ext("requestServiceExt")).status, 401);
        QCOMPARE(onA.get(ext("requestServiceExt")).status, 401);
        QVERIFY(login(onB, "01931000001", "newsecret9").is_object());
    }

    // Text PostgreSQL can't hold as given (a NUL character, bytes that aren't UTF-8) is refused
    // with a clear answer, never cut short or answered 500.
    void textsThatCantBeStoredAreRefused()
    {
        ServerProcess a, b;
        QString why;
        QVERIFY2(startPair(a, b, &why), qPrintable(why));
        Api api(a);
        api.forwardedFor = "203.0.113.20";
        QVERIFY2(signUp(api, a, "01933000001", &why), qPrintable(why));
        Reply nul = api.post(ext("requestServiceExt"), serviceBody(std::string("two\0rooms", 9)));
        QCOMPARE(nul.status, 400);
        VERIFY_ENVELOPE(nul);
        Reply path = api.get(ext("forgetPasswordRequestExt") + "/0193%FF%FE");
        QVERIFY2(path.status >= 400 && path.status < 500, path.raw.c_str());
        QCOMPARE(dbInt(a, "SELECT COUNT(*) FROM service_requests r JOIN users u ON u.id = r.user_id "
                          "WHERE u.phone = '01933000001'"),
                 0);
    }

    // 20 clients spread over two instances register and request services at once; every accepted
    // request is stored exactly once, under a work number of its own.
    void twentyClientsOnTwoInstances()
    {
        ServerProcess a, b;
        QString why;
        QVERIFY2(startPair(a, b, &why), qPrintable(why));
        constexpr int kClients = 20, kRequests = 6;
        std::mutex m;
        std::vector<std::string> accepted, problems;
        std::vector<std::thread> threads;
        for (int c = 0; c < kClients; ++c)
            threads.emplace_back([&, c] {
                ServerProcess &home = c % 2 ? b : a;
                Api api(home);
                api.forwardedFor = "198.51.100." + std::to_string(c + 1);
                QString why;
                if (!signUp(api, home, phoneOf(c), &why)) {
                    std::lock_guard lock(m);
                    problems.push_back(why.toStdString());
                    return;
                }
                // Every other request goes to the other instance with the same token.
                Api away(c % 2 ? a : b);
                away.forwardedFor = api.forwardedFor;
                away.token = api.token;
                for (int i = 0; i < kRequests; ++i) {
                    Reply r = (i % 2 ? away : api).post(ext("requestServiceExt"), serviceBody(phoneOf(c) + "/" + std::to_string(i)));
                    std::lock_guard lock(m);
                    if (r.status == 201)
                        accepted.push_back(r.data()["workId"].get<std::string>());
                    else
                        problems.push_back(std::to_string(r.status) + " " + r.raw.substr(0, 200));
                }
            });
        for (auto &t : threads)
            t.join();
        QVERIFY2(problems.empty(), problems.empty() ? "" : problems.front().c_str());
        QCOMPARE(int(accepted.size()), kClients * kRequests);
        QCOMPARE(int(std::set<std::string>(accepted.begin(), accepted.end()).size()), int(accepted.size()));
        const auto rows = dbRows(a, "SELECT r.work_id, COUNT(*) OVER (PARTITION BY r.detail) FROM service_requests r "
                                    "JOIN users u ON u.id = r.user_id WHERE u.phone LIKE '0193%'");
        QCOMPARE(int(rows.size()), int(accepted.size()));
        std::set<std::string> stored;
        for (const auto &row : rows) {
            QCOMPARE(row[1], QStringLiteral("1")); // each client's i-th request once
            stored.insert(row[0].toStdString());
        }
        QCOMPARE(stored, std::set<std::string>(accepted.begin(), accepted.end()));
        QCOMPARE(dbInt(a, "SELECT COUNT(*) FROM users WHERE phone LIKE '0193%'"), kClients);
    }

    // One instance is killed while clients write through both; they carry on on the other, and
    // every write either instance answered is stored exactly once.
    void killedInstanceLosesNoAcceptedWrite()
    {
        ServerProcess a, b;
        QString why;
        QVERIFY2(startPair(a, b, &why), qPrintable(why));
        Api first(a);
        first.forwardedFor = "192.0.2.1";
        QVERIFY2(signUp(first, a, "01932000001", &why), qPrintable(why));
        const std::string token = first.token;

        constexpr int kWriters = 8;
        std::atomic<int> sent{0};
        std::atomic<bool> killed{false};
        std::mutex m;
        std::vector<std::string> accepted, answeredDetails;
        std::vector<std::thread> threads;
        for (int w = 0; w < kWriters; ++w)
            threads.emplace_back([&, w] {
                std::unique_ptr<Api> api;
                bool onA = w % 2 == 0;
                for (int i = 0; i < 25; ++i) {
                    if (!api) {
                        api = std::make_unique<Api>(onA ? a : b);
                        api->token = token;
                        api->forwardedFor = "192.0.2.1";
                    }
                    const std::string detail = "w" + std::to_string(w) + "/" + std::to_string(i);
                    Reply r = api->post(ext("requestServiceExt"), serviceBody(detail));
                    ++sent;
                    if (r.status == 201) {
                        std::lock_guard lock(m);
                        accepted.push_back(r.data()["workId"].get<std::string>());
                        answeredDetails.push_back(detail);
                    } else if (r.status == 0 && onA && killed) {
                        onA = false; // the instance is gone: over to the other one
                        api.reset();
                    }
                }
            });
        while (sent < 40)
            std::this_thread::yield();
        a.kill();
        killed = true;
        for (auto &t : threads)
            t.join();
        QVERIFY(!a.isRunning());
        QVERIFY(b.isRunning());
        QVERIFY(accepted.size() > 40);
        const auto rows = dbRows(b, "SELECT r.work_id, r.detail FROM service_requests r JOIN users u ON u.id = r.user_id "
                                    "WHERE u.phone = '01932000001'");
        std::multiset<std::string> storedWorks, storedDetails;
        for (const auto &row : rows) {
            storedWorks.insert(row[0].toStdString());
            storedDetails.insert(row[1].toStdString());
        }
        for (size_t i = 0; i < accepted.size(); ++i) {
            QCOMPARE(int(storedWorks.count(accepted[i])), 1);
            QCOMPARE(int(storedDetails.count(answeredDetails[i])), 1);
        }
        // Nothing half-written: every stored request has its lead.
        QCOMPARE(dbInt(b, "SELECT COUNT(*) FROM service_requests r WHERE NOT EXISTS "
                          "(SELECT 1 FROM leads l WHERE l.request_id = r.id)"),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestServerInstances)
#include "tst_server_instances.moc"
