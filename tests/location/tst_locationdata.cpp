// The location data provider: the five loads from their files or from the scripted server,
// sorting, the two maps, the files written, the failure messages, and the events.
#include "TestData.h"
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "app/MessageBoxController.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "net/ErrorLogger.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {

// The list is copied into a std::vector for Records::ToJson, and dump() without an indent gives
// one compact line. Comparisons are therefore textual: order of entries, member order and spacing
// all count.
QString render(const QList<ValueData> &list)
{
    return QString::fromStdString(Records::ToJson(std::vector<ValueData>(list.begin(), list.end())).dump());
}

// Entries are added in the order entries() gives them, so the text can also be compared with a
// stored file.
QString render(const LocationMap &map)
{
    // Starting from an explicit object makes an empty map come out as {}; a default-constructed
    // JSON value would dump as null.
    Records::json o = Records::json::object();
    for (const auto &[key, names] : map.entries())
        o[key.toStdString()] = Records::ToJson(names);
    return QString::fromStdString(o.dump());
}




} // namespace

// One scripted server serves the whole class, while the app is built anew around each test
// function and each data row. The data-driven tests pick a load through kind() and compare what
// was raised, what the manager holds and what was written, all in the rendered form.
class tst_LocationData : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<AppFixture> f;

    LocationDataManager *manager() const { return f->app->locationDataManager; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // One of the five kinds, by name: its load, its server path, its file, and what a
    // handler (added now) receives, rendered as compact JSON.
    struct Kind
    {
        // Holds the manager by pointer, so it may be called repeatedly within a test but not after
        // cleanup() has destroyed the app.
        std::function<void()> load;
        QString path;
        QString file;
    };
    // Besides describing the kind, each call adds another handler to the manager's event. A second
    // call with the same name in one test would make a single load append twice, so tests call it
    // once per name. The list behind received must live as long as loads can still answer.
    Kind kind(const QString &name, QStringList *received)
    {
        auto *m = manager();
        auto list = [received](const QList<ValueData> &l) { received->append(render(l)); };
        auto map = [received](const LocationMap &l) { received->append(render(l)); };
        if (name == "divisions") {
            m->OnGetDivision += list;
            return {[m] { m->GetDivisionData(); }, "/api/location/divisions", FilePaths::ToviraDivisionJSON};
        }
        if (name == "districts") {
            m->OnGetDistricts += list;
            return {[m] { m->GetDistrictData(); }, "/api/location/districts", FilePaths::ToviraDistrictJSON};
        }
        if (name == "thanas") {
            m->OnGetThanas += list;
            return {[m] { m->GetThanaData(); }, "/api/location/thanas", FilePaths::ToviraThanaJSON};
        }
        if (name == "divisionMap") {
            m->OnDivisionDistrictMap += map;
            return {[m] { m->GetDivisionDistrictData(); }, "/api/location/division-districts",
                    FilePaths::ToviraDistrictDivisionJSON};
        }
        // The remaining name, districtMap, is not compared: whatever matched none of the names
        // above ends here.
        m->OnDistrictThanaMap += map;
        return {[m] { m->GetDistrictThanaData(); }, "/api/location/district-thanas", FilePaths::ToviraDistrictThanaJSON};
    }

    // Reads the manager's own field and renders it like the handlers do, so a raised value and the
    // held one can be compared as strings. As in kind(), an unmatched name means the district map.
    QString held(const QString &name) const
    {
        auto *m = manager();
        if (name == "divisions") return render(m->Division);
        if (name == "districts") return render(m->Districts);
        if (name == "thanas") return render(m->Thanas);
        if (name == "divisionMap") return render(m->DivisionWithDistrict);
        return render(m->DistrictWithThana);
    }

private slots:
    void init()
    {
        // The server outlives the single test, and several tests compare exact request counts, so
        // these must start from zero.
        server.clearRequests();
        AppConfig::json root = AppConfig::Load({}).root();
        // The address has to be in the configuration before the app is constructed from it. The
        // /api part is what turns the loads' paths into the /api/location/... paths scripted in
        // the tests.
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    }
    // Qt Test runs this after a failed test as well, so the app and the handlers added to it do
    // not reach the next one.
    void cleanup() { f.reset(); }

    // With all five files in place each load reads its file and raises its event before returning,
    // so no waiting macro is used here. The final check shows that the server was left alone.
    void allFilesPresentAnswerBeforeTheLoadsReturn()
    {
        writeFile(FilePaths::ToviraDivisionJSON, R"([{"value":1,"text":"Dhaka"},{"value":2,"text":"Khulna"}])");
        writeFile(FilePaths::ToviraDistrictJSON, R"([{"value":5,"text":"Gazipur"}])");
        writeFile(FilePaths::ToviraThanaJSON, R"([{"value":9,"text":"Tongi"}])");
        writeFile(FilePaths::ToviraDistrictDivisionJSON, R"({"Dhaka":["Gazipur"],"Khulna":[]})");
        writeFile(FilePaths::ToviraDistrictThanaJSON, R"({"Gazipur":["Tongi"]})");

        QStringList received;
        for (const char *name : {"divisions", "districts", "thanas", "divisionMap", "districtMap"}) {
            // Taken before the call so that each kind is checked for exactly one raise, although
            // all five append to the same list.
            const int before = received.size();
            kind(name, &received).load();
            QCOMPARE(received.size(), before + 1); // raised inside the call
            QVERIFY(!f->loading());
        }
        QCOMPARE(received, (QStringList{R"([{"value":1,"text":"Dhaka"},{"value":2,"text":"Khulna"}])",
                                        R"([{"value":5,"text":"Gazipur"}])", R"([{"value":9,"text":"Tongi"}])",
                                        R"({"Dhaka":["Gazipur"],"Khulna":[]})", R"({"Gazipur":["Tongi"]})"}));
        // Files are served as stored, without sorting again.
        QCOMPARE(manager()->DivisionWithDistrict.value("Khulna"), QStringList());
        // A request started by one of the loads would need the event loop to reach the server, so
        // pending events are run before the request list is checked.
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    void download_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected"); // what is raised, held and written

        // Ids arrive as 3, 1, 2, 1 and leave as 1, 1, 2, 3. A1 came before A2 in the reply and
        // must stay before it, so the sort has to be stable.
        QTest::newRow("divisions sorted, equal ids in server order") << "divisions"
            << QByteArray(R"([{"value":3,"text":"Sylhet"},{"value":1,"text":"A1"},{"value":2,"text":"Khulna"},{"value":1,"text":"A2"}])")
            << R"([{"value":1,"text":"A1"},{"value":1,"text":"A2"},{"value":2,"text":"Khulna"},{"value":3,"text":"Sylhet"}])";
        // The additional member is dropped: only value and text are raised, held and written.
        QTest::newRow("districts") << "districts"
            << QByteArray(R"([{"value":20,"text":"Gazipur","extra":true},{"value":10,"text":"Dhaka"}])")
            << R"([{"value":10,"text":"Dhaka"},{"value":20,"text":"Gazipur"}])";
        QTest::newRow("thanas") << "thanas" << QByteArray(R"([{"value":7,"text":"Tongi"},{"value":6,"text":"Kaliakair"}])")
            << R"([{"value":6,"text":"Kaliakair"},{"value":7,"text":"Tongi"}])";
        QTest::newRow("empty list") << "divisions" << QByteArray("[]") << "[]";
        // Districts keep the reply's order, id 9 before id 1, unlike the plain lists, which are
        // sorted by id. A division without districts keeps its key with an empty list.
        QTest::newRow("division map in server order") << "divisionMap"
            << QByteArray(R"([{"id":3,"name":"Dhaka","isActive":true,"districts":[{"id":9,"name":"Gazipur"},{"id":1,"name":"Dhaka"}]},)"
                          R"({"id":1,"name":"Khulna","districts":[]}])")
            << R"({"Dhaka":["Gazipur","Dhaka"],"Khulna":[]})";
        // A arrives with a1, then B with b1, then A again with a2 and a3. The second A replaces
        // the thanas of the first without merging or moving the key behind B.
        QTest::newRow("a district twice keeps its first place, last thanas") << "districtMap"
            << QByteArray(R"([{"name":"A","thanas":[{"name":"a1"}]},{"name":"B","thanas":[{"name":"b1"}]},)"
                          R"({"name":"A","thanas":[{"name":"a2"},{"name":"a3"}]}])")
            << R"({"A":["a2","a3"],"B":["b1"]})";
        // The server sends maps as a list of named objects, so an empty reply is [] while the
        // stored form is {}.
        QTest::newRow("empty map") << "districtMap" << QByteArray("[]") << "{}";
    }

    // No file exists at first, so the load goes to the server and answers later through the event
    // loop. A second load then shows whether the file just written is used.
    void download()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);

        QStringList received;
        const Kind k = kind(name, &received);
        // The reply must be scripted before the load, which sends its request straight away.
        server.on("GET", k.path, 200, envelope(data));
        k.load();
        QVERIFY(f->loading());
        QVERIFY(received.isEmpty()); // not during the call
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(received.first(), expected);
        // The same text is expected from the event, the manager's field and the file, so the three
        // cannot drift apart unnoticed.
        QCOMPARE(held(name), expected);
        QCOMPARE(QString::fromUtf8(readFile(k.file)), expected);
        QVERIFY(!f->loading());
        QVERIFY(!box()->isShown());
        const auto requests = server.requests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests[0].method, QStringLiteral("GET"));
        QVERIFY(requests[0].header("Authorization").startsWith("bearer"));
        QVERIFY(requests[0].body.isEmpty());

        // From now on the file answers; an empty one counts as missing, and the server is asked again.
        k.load();
        const bool empty = expected == "[]" || expected == "{}";
        if (empty) {
            QTRY_COMPARE(server.requests().size(), 2);
            QTRY_COMPARE(received, (QStringList{expected, expected}));
        } else {
            // Compared without waiting: the second answer must already be there when the load
            // returns, which only the file can achieve.
            QCOMPARE(received, (QStringList{expected, expected}));
            QCoreApplication::processEvents();
            QCOMPARE(server.requests().size(), 1);
        }
    }

    // QList shares its buffer between copies until one of them is changed. Equal data pointers
    // therefore prove that the handler was given the manager's own list, not one rebuilt with
    // equal contents.
    void handlersGetTheHeldObject()
    {
        QList<ValueData> got;
        manager()->OnGetThanas += [&got](const QList<ValueData> &l) { got = l; };
        server.on("GET", "/api/location/thanas", 200, envelope(R"([{"value":2,"text":"b"},{"value":1,"text":"a"}])"));
        manager()->GetThanaData();
        QTRY_COMPARE(got.size(), 2);
        QCOMPARE(got.constData(), manager()->Thanas.constData());
    }

    void unusableFileCountsAsMissing_data()
    {
        QTest::addColumn<QByteArray>("content");
        // This one parses as JSON but is no list, whereas the next breaks off inside a member name
        // and does not parse at all.
        QTest::newRow("null") << QByteArray("null");
        QTest::newRow("cut short") << QByteArray("[{\"value\":1,\"te");
        QTest::newRow("wrong shape") << QByteArray(R"({"value":1})");
        // An empty list stored earlier would leave nothing to choose for good.
        QTest::newRow("empty list") << QByteArray("[]");
    }

    void unusableFileCountsAsMissing()
    {
        QFETCH(QByteArray, content);
        writeFile(FilePaths::ToviraDivisionJSON, content);
        QStringList received;
        manager()->OnGetDivision += [&](const QList<ValueData> &l) { received << render(l); };
        server.on("GET", "/api/location/divisions", 200, envelope(R"([{"value":1,"text":"Dhaka"}])"));
        manager()->GetDivisionData();
        // Had the file been accepted, its answer would already have been raised inside the call.
        QVERIFY(received.isEmpty());
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(server.requests().size(), 1);
        // The unusable content has been replaced by the server's list, ready for the next load.
        QCOMPARE(readFile(FilePaths::ToviraDivisionJSON), QByteArray(R"([{"value":1,"text":"Dhaka"}])"));
    }

    // Messages are compared character by character, including case and double spaces. The thana
    // text differs slightly from the other lists, and the two maps name no list at all.
    void failure_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("divisions") << "divisions" << 500
            << "Critical Server Error! Failed to Retrieve <color=yellow>Divisions</color> \nError Code: <color=red>500</color>";
        QTest::newRow("districts") << "districts" << 503
            << "Critical Server Error! Failed to Retrieve <color=yellow>Districts</color> \nError Code: <color=red>503</color>";
        QTest::newRow("thanas") << "thanas" << 404
            << "Critical Server Error! Failed to retrieve <color=yellow>Thanas</color>  \nError Code: <color=red>404</color>";
        QTest::newRow("division map") << "divisionMap" << 401 << "Critical Server Error!  \nError Code: <color=red>401</color>";
        QTest::newRow("district map") << "districtMap" << 500 << "Critical Server Error!  \nError Code: <color=red>500</color>";
    }

    // A first load from a file fills the manager; the file is then removed so that the next load
    // must ask the server, which refuses. The held value has to survive, with no event raised and
    // no file written.
    void failure()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, message);

        // Something is held already (from a file that has since gone).
        QStringList received;
        const Kind k = kind(name, &received);
        const bool isMap = name.endsWith("Map");
        // Written exactly as render() would print it, because held() is compared with these bytes
        // after the failure.
        const QByteArray earlier = isMap ? R"({"X":["y"]})" : R"([{"value":1,"text":"X"}])";
        writeFile(k.file, earlier);
        k.load();
        // With the file still there the second load would be answered from it and the failure
        // would not occur.
        QVERIFY(QFile::remove(k.file));

        server.on("GET", k.path, status, R"({"status":"Error","message":"nope","errors":[]})");
        k.load();
        QTRY_VERIFY(box()->isShown());
        QCOMPARE(box()->messageText->text(), message);
        QVERIFY(!f->loading());
        QCOMPARE(received.size(), 1); // only the file's raise
        QCOMPARE(held(name), QString::fromUtf8(earlier));
        QVERIFY(!QFile::exists(k.file));

        // "Try again", as every list that fails offers, asks the server once more.
        QCOMPARE(box()->button1->text(), QStringLiteral("Try again"));
        // Counted just before the click, so the wait below passes on exactly one further request
        // for this path.
        const int asked = int(server.requests("GET", k.path).size());
        box()->button1->click();
        QTRY_COMPARE(int(server.requests("GET", k.path).size()), asked + 1);
    }

    void withoutDataFolderTheListIsUsedButNotStored()
    {
        QVERIFY(QDir(FilePaths::OfflineData).removeRecursively());
        QStringList received;
        manager()->OnGetDistricts += [&](const QList<ValueData> &l) { received << render(l); };
        server.on("GET", "/api/location/districts", 200, envelope(R"([{"value":1,"text":"Dhaka"}])"));
        manager()->GetDistrictData();
        QTRY_COMPARE(received.size(), 1);
        QCOMPARE(manager()->Districts.size(), 1);
        QVERIFY(!QFile::exists(FilePaths::ToviraDistrictJSON));
        QVERIFY(!box()->isShown());
        // Nothing could be stored the first time, so this load has no file to read and causes the
        // second request.
        manager()->GetDistrictData(); // asks again
        QTRY_COMPARE(received.size(), 2);
        QCOMPARE(server.requests().size(), 2);
    }

    // The file makes each raise happen inside the load, so the order of calls can be compared
    // directly. The event keeps a plain sequence of handlers.
    void handlerAddedTwiceRunsTwiceInOrder()
    {
        writeFile(FilePaths::ToviraDistrictThanaJSON, R"({"A":["a"]})");
        QStringList calls;
        auto &event = manager()->OnDistrictThanaMap;
        event += [&](const LocationMap &) { calls << "first"; };
        event += [&](const LocationMap &) { calls << "second"; };
        event += [&](const LocationMap &) { calls << "first"; };
        manager()->GetDistrictThanaData();
        QCOMPARE(calls, (QStringList{"first", "second", "first"}));

        // A handler bound to an object that has gone is skipped.
        auto *page = new QObject;
        event.Add(page, [&](const LocationMap &) { calls << "page"; });
        delete page;
        manager()->GetDistrictThanaData();
        // Three calls from the first raise and three from the second make 6; the deleted page's
        // handler would have made it 7.
        QCOMPARE(calls.size(), 6);
    }
};

// Provides main() with an application object. The .moc include after it is needed because a class
// with Q_OBJECT is defined in this source file itself.
QTEST_MAIN(tst_LocationData)
#include "tst_locationdata.moc"
