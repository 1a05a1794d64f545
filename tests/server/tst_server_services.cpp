// New service requests on a real tovira-server, on each backend: the answer is what the server
// stored (as its list shows it later), refusals write nothing and come in the usual order, and on
// PostgreSQL a request's user and service type stay as firmly tied to it as by a foreign key.
#include "tst_server_common.h"

#include <QTest>

namespace {

// Builds a body that the server accepts as it stands, so a test can spoil one field and know which
// one caused the refusal. District 47 and thana 365 belong together and must be changed together.
// The redemption flag follows the points: serviceBody(1) sends false with 0, serviceBody(2, 10)
// sends true with 10.
json serviceBody(int type, int points = 0)
{
    return json{{"typeOfRequirementId", type}, {"districtId", 47},
                {"thanaId", 365},              {"addressLine1", "Road 3, Savar"},
                {"customerName", "Rafiq Ahmed"}, {"customerPhoneNo", "01711000000"},
                {"requirementDetail", "Two rooms"}, {"IsCampaignLead", false},
                {"isPointRedemptionEnabled", points > 0}, {"redeemedPoints", points}};
}

} // namespace

// The tests share one server and its database, and rows written by one test are still there for
// the next. Counts are therefore compared before and after a step, not with fixed numbers, and
// each test that posts logs in for itself. Only the rate limit test starts a server of its own.
class TestServerServices : public QObject {
    Q_OBJECT

private:
    ServerProcess srv;

    // Counts the requests of all users directly in the table, so a row would be noticed even if no
    // list showed it.
    int requestCount() { return dbInt(srv, QStringLiteral("SELECT COUNT(*) FROM service_requests")); }

private slots:
    // Runs once before the tests. If the server does not start, Qt Test runs none of them, and the
    // server's own error text is reported.
    void initTestCase() { QVERIFY2(srv.start(), qPrintable(srv.errorString())); }

    void newRequestAnswersWhatIsStored_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("points");
        QTest::addColumn<int>("leads");
        // The number of leads depends on the service type: types 1 and 2 give one lead, type 3
        // gives two.
        QTest::newRow("one lead") << 1 << 0 << 1;
        QTest::newRow("two leads") << 3 << 0 << 2;
        QTest::newRow("points redeemed") << 2 << 10 << 1;
    }
    void newRequestAnswersWhatIsStored()
    {
        QFETCH(int, type);
        QFETCH(int, points);
        QFETCH(int, leads);
        Api demo(srv);
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        Reply made = demo.post(ext("requestServiceExt"), serviceBody(type, points));
        QCOMPARE(made.status, 201);
        VERIFY_ENVELOPE(made);
        const json &answer = made.data();
        const std::string workId = answer["workId"].get<std::string>();
        // QCOMPARE needs the same type on both sides, hence the cast. The size is checked first
        // because the loop below indexes up to `leads`.
        QCOMPARE(answer["serviceRequisitionDetails"].size(), size_t(leads));
        // A lead's id is the work id, a "0" and the lead's number from 1: type 3 gives workId +
        // "01" and workId + "02".
        for (int i = 0; i < leads; ++i)
            QCOMPARE(answer["serviceRequisitionDetails"][size_t(i)]["workDetailsId"].get<std::string>(),
                     workId + "0" + std::to_string(i + 1));
        QCOMPARE(answer["stage"].get<std::string>(), std::string("NEW"));

        // Field by field what the list reads back from the database.
        json stored;
        // `stored` stays null unless the list has an entry with the answer's id, so a missing
        // request fails at is_object() with a clear message instead of at the comparison.
        const Reply list = demo.get(ext("requestServiceExt"));
        for (const auto &r : list.data())
            if (r["id"] == answer["id"])
                stored = r;
        QVERIFY2(stored.is_object(), "the new request is in the list");
        // Comparing the whole text covers the nested lead details too, and a field present on one
        // side only also fails.
        QCOMPARE(stored.dump(), answer.dump());
        // Reads the column itself, so the points are checked apart from what the API reports: 10
        // in the redeeming row, 0 in the others.
        QCOMPARE(dbInt(srv, QStringLiteral("SELECT redeemed_points FROM service_requests WHERE work_id = '%1'")
                                .arg(QString::fromStdString(workId))),
                 points);
    }

    // An empty property or text in a row means that this part of the answer is not checked.
    void refusedRequestsWriteNothing_data()
    {
        QTest::addColumn<QString>("token"); // "demo" for the demo's own
        QTest::addColumn<QString>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        // Bodies are kept as text, not as json, because some rows need a body that cannot be
        // parsed.
        const QString good = QString::fromStdString(serviceBody(1).dump());
        QTest::newRow("no token") << "" << good << 401 << "Authorization" << "Please log in to continue";
        QTest::newRow("unknown token") << "0123456789abcdef0123456789abcdef0123456789abcdef0123456789abcdef" << good
                                       << 401 << "Authorization" << "Your session has expired. Please log in again";
        // The session is checked before the body.
        QTest::newRow("unknown token, no JSON") << "0123456789abcdef" << "{" << 401 << "Authorization"
                                                << "Your session has expired. Please log in again";
        // The same broken body as in the row above, but with a valid session: now the answer is
        // 400 instead of 401.
        QTest::newRow("not JSON") << "demo" << "{" << 400 << "" << "";
        QTest::newRow("unknown service type") << "demo" << QString::fromStdString(serviceBody(99).dump()) << 400
                                              << "typeOfRequirementId" << "Choose a service type from the list";
        // Only the district changes, from 47 to 1, and the error names the thana. The row relies
        // on district 1 having no thana of the same name as 365, since the server would then take
        // that one instead of refusing.
        json otherDistrict = serviceBody(1);
        otherDistrict["districtId"] = 1;
        QTest::newRow("thana of another district") << "demo" << QString::fromStdString(otherDistrict.dump()) << 400
                                                   << "thanaId" << "The thana is not in the chosen district";
        QTest::newRow("more points than held") << "demo" << QString::fromStdString(serviceBody(1, 100000000).dump())
                                               << 400 << "redeemedPoints" << "";
    }
    void refusedRequestsWriteNothing()
    {
        QFETCH(QString, token);
        QFETCH(QString, body);
        QFETCH(int, status);
        QFETCH(QString, property);
        QFETCH(QString, text);
        Api api(srv);
        // Other tokens are set directly without a login, so the server sees exactly the row's
        // text.
        if (token == "demo")
            QVERIFY(login(api, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        else
            api.token = token.toStdString();
        // Taken right before the post, because earlier tests have left requests in the table.
        const int before = requestCount();
        Reply r = api.post(ext("requestServiceExt"), body.toStdString());
        QCOMPARE(r.status, status);
        VERIFY_ENVELOPE(r);
        // The "not JSON" row skips both of these checks; its status, envelope and row count are
        // still compared.
        if (!property.isEmpty())
            QCOMPARE(r.firstProperty(), property);
        if (!text.isEmpty())
            QCOMPARE(r.firstError(), text);
        QCOMPARE(requestCount(), before);
    }

    // The app finds a thana by name in the country-wide list: a name shared with a thana of the
    // chosen district is taken to mean that one.
    void thanaSharedByNameIsTakenFromTheChosenDistrict()
    {
        // Finds two thanas of one name in different districts. Requiring t2.id > t1.id gives each
        // pair once, and the ordering picks the same pair on each run. The columns are the id to
        // send, the id expected back and the district of the latter.
        const auto rows = dbRows(srv, "SELECT t1.id, t2.id, t2.district_id FROM thanas t1 JOIN thanas t2 "
                                      "ON t1.name = t2.name AND t2.id > t1.id WHERE t1.district_id <> t2.district_id "
                                      "ORDER BY t1.id LIMIT 1");
        // A failed QCOMPARE leaves the test, so rows[0] is not read when the data has no such
        // pair.
        QCOMPARE(rows.size(), 1);
        json body = serviceBody(1);
        // Sends the first thana with the second one's district. If thana 5 of district 1 and thana
        // 9 of district 2 shared a name, 5 would go out with district 2 and 9 would have to come
        // back.
        body["thanaId"] = rows[0][0].toInt();
        body["districtId"] = rows[0][2].toInt();
        Api demo(srv);
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        Reply r = demo.post(ext("requestServiceExt"), body);
        QCOMPARE(r.status, 201);
        JCOMPARE(r.data()["thanaId"], rows[0][1].toInt());
        JCOMPARE(r.data()["districtId"], rows[0][2].toInt());
    }

    void expiredSessionWritesNothing()
    {
        Api demo(srv);
        QVERIFY(login(demo, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        // Shows that the token works, so the 401 further down can only come from its expiry.
        QCOMPARE(demo.post(ext("requestServiceExt"), serviceBody(1)).status, 201);
        // There is no WHERE, so every session on the shared server expires; a later test that uses
        // the API here has to log in again.
        dbRows(srv, QStringLiteral("UPDATE tokens SET expires_at = 1"));
        // Counted after the first post, which did add a row.
        const int before = requestCount();
        Reply r = demo.post(ext("requestServiceExt"), serviceBody(1));
        QCOMPARE(r.status, 401);
        QCOMPARE(r.firstError(), QStringLiteral("Your session has expired. Please log in again"));
        QCOMPARE(requestCount(), before);
    }

    // SQLite's own foreign keys do this; PostgreSQL's triggers must do the same.
    void requestsKeepTheirUserAndServiceType()
    {
        if (currentBackend() != QLatin1String("postgresql"))
            QSKIP("foreign keys of SQLite's own");
        const QString db = srv.dbPath();
        QString out;
        // %1 makes the ids, %2 is the user and %3 the service type, filled in that order by the
        // chained arg() calls. Selecting from users lets %2 be the bare column name id, which
        // yields an existing user, while the quoted 'nobody' is a constant.
        const QString request = QStringLiteral(
            "INSERT INTO service_requests(id, work_id, user_id, type_id, district_id, thana_id, address, customer_name, "
            "customer_phone, detail, is_campaign_lead, redeem_points, redeemed_points, created) "
            "SELECT 'x-%1', 'x-%1', %2, %3, 47, 365, 'a', 'b', '01700000000', 'c', 0, 0, 0, 0 FROM users LIMIT 1");
        // psql() returns false when the statement fails. The text is checked as well, so that a
        // mistake in the SQL cannot pass for the expected refusal.
        QVERIFY2(!PgCluster::psql(db, request.arg(1).arg("'nobody'").arg(1), &out), "an unknown user");
        QVERIFY2(out.contains("no user"), qPrintable(out));
        QVERIFY2(!PgCluster::psql(db, request.arg(2).arg("id").arg(99), &out), "an unknown service type");
        QVERIFY2(out.contains("no service type"), qPrintable(out));
        // The same statement with a known user and type goes through, which shows that the two
        // refusals came from those values. Row x-3 is used below and removed at the end.
        QVERIFY2(PgCluster::psql(db, request.arg(3).arg("id").arg(1), &out), qPrintable(out));
        QVERIFY2(!PgCluster::psql(db, QStringLiteral("UPDATE service_requests SET user_id = 'nobody' WHERE id = 'x-3'"),
                                  &out),
                 "moved to an unknown user");

        // Users and service types with requests stay; one without goes.
        QVERIFY(!PgCluster::psql(db, QStringLiteral("DELETE FROM users WHERE phone = '%1'").arg(ServerProcess::kDemoPhone),
                                 &out));
        // The demo user's requests come from the earlier tests; x-3 belongs to whichever user
        // LIMIT 1 returned.
        QVERIFY2(out.contains("has service requests"), qPrintable(out));
        // A changed id would leave the user's requests pointing at nobody, just as a delete would.
        QVERIFY(!PgCluster::psql(db, QStringLiteral("UPDATE users SET id = 'renamed' WHERE phone = '%1'")
                                         .arg(ServerProcess::kDemoPhone),
                                 &out));
        // Type 1 is in use by x-3 at least.
        QVERIFY(!PgCluster::psql(db, QStringLiteral("DELETE FROM service_types WHERE id = 1"), &out));
        QVERIFY2(PgCluster::psql(db, QStringLiteral("INSERT INTO service_types(id, name, lead_count) VALUES(77, 'x', 1); "
                                                    "DELETE FROM service_types WHERE id = 77"),
                                 &out),
                 qPrintable(out));
        // Leads point at their request through request_id, so they are deleted first.
        QVERIFY(PgCluster::psql(db, QStringLiteral("DELETE FROM leads WHERE request_id = 'x-3'; "
                                                   "DELETE FROM service_requests WHERE id = 'x-3'"),
                                &out));
    }

    // One user's writes are capped: past the rate the server answers 429 with the wait, writes
    // nothing, and other users and reads go on.
    void writesOfOneUserAreRateLimited()
    {
        // A separate server, since so low a cap would also refuse the writes of the other tests.
        ServerProcess capped;
        QVERIFY2(capped.start({"--user-writes-per-minute", "3"}), qPrintable(capped.errorString()));
        Api flooder(capped);
        QVERIFY(login(flooder, ServerProcess::kDemoPhone, ServerProcess::kDemoPassword).is_object());
        const json complaint{{"complainType", 1}, {"complainDetails", "The paint peeled"}};
        // The whole allowance may be spent at once: three writes in a row pass, and the fourth is
        // held.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(flooder.post(ext("submitComplaintExt"), complaint).status, 201);
        Reply held = flooder.post(ext("submitComplaintExt"), complaint);
        QCOMPARE(held.status, 429);
        VERIFY_ENVELOPE(held);
        QVERIFY(held.headers.count("Retry-After"));
        // Three writes a minute make one every 60 / 3 = 20 seconds, which is the wait until the
        // next is allowed. The header's presence is checked first because find() is dereferenced
        // here.
        QCOMPARE(std::stoi(held.headers.find("Retry-After")->second), 20);
        QCOMPARE(::dbInt(capped, QStringLiteral("SELECT COUNT(*) FROM complaints WHERE details = 'The paint peeled'")), 3);
        // Every kind of write shares the one rate, service requests too (one statement on PostgreSQL).
        const json request{{"typeOfRequirementId", 1}, {"districtId", 47}, {"thanaId", 365}, {"addressLine1", "Road 3"},
                           {"customerName", "Flood"}, {"customerPhoneNo", "01700000000"}, {"requirementDetail", "Two rooms"},
                           {"IsCampaignLead", false}, {"isPointRedemptionEnabled", false}, {"redeemedPoints", 0}};
        // This is the flooder's first service request, yet it is refused, because the complaints
        // have used up the allowance.
        QCOMPARE(flooder.post(ext("requestServiceExt"), request).status, 429);
        QCOMPARE(::dbInt(capped, QStringLiteral("SELECT COUNT(*) FROM service_requests WHERE customer_name = 'Flood'")), 0);
        QCOMPARE(flooder.get(ext("requestServiceExt")).status, 200);

        // The second user sends the same complaint while the first is still held back, so the
        // count must be kept per user.
        Api other(capped);
        QString why;
        QVERIFY2(registerUser(other, capped, "01855000001", &why), qPrintable(why));
        QVERIFY(login(other, "01855000001", "secret12").is_object());
        QCOMPARE(other.post(ext("submitComplaintExt"), complaint).status, 201);
    }
};

SERVER_TEST_MAIN(TestServerServices)
#include "tst_server_services.moc"
