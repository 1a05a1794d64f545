// Analytics events: page views through the app, the three event forms, the singleton rule,
// and the Firebase start-up.
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "analytics/FacebookManager.h"
#include "analytics/FirebaseManager.h"
#include "app/PageManager.h"
#include "net/FilePaths.h"
#include "platform/Analytics.h"

#include <QFile>
#include <QPointer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <nlohmann/json.hpp>

namespace {
using json = nlohmann::ordered_json;

// Checks analytics from both ends. Some tests let the desktop client append events to a file of
// JSON lines and read it back through the two helpers here; others give the managers a recording
// client that answers through the event loop, and then look at its fields. The base path and the
// size limit are static, so tests that change them put the earlier values back at the end. Each
// manager class also keeps a static Instance, so one left alive would turn the next test's manager
// into a duplicate.
std::vector<json> readEvents()
{
    std::vector<json> events;
    QFile f(platform::DesktopAnalytics::EventsFile());
    if (!f.open(QIODevice::ReadOnly))
        return events;
    while (!f.atEnd()) {
        const QByteArray line = f.readLine().trimmed();
        // Empty text is not valid JSON and json::parse would throw on it, so blank lines are
        // passed over.
        if (!line.isEmpty())
            events.push_back(json::parse(line.toStdString()));
    }
    return events;
}

// Keeps the file's order. An event without a name counts as an empty string, so it fails to match
// instead of throwing.
std::vector<json> named(const std::vector<json> &events, const std::string &name)
{
    std::vector<json> out;
    for (const auto &e : events)
        if (e.value("name", "") == name)
            out.push_back(e);
    return out;
}

// Records what the managers ask of the services.
class RecordingAnalytics : public platform::Analytics
{
public:
    bool initialized = false;
    int activations = 0;
    bool collecting = false;
    bool dependenciesAvailable = true;
    QString dependencyStatus = QStringLiteral("Available");
    QStringList firebaseEvents;

    bool appEventsInitialized() const override { return initialized; }
    void initAppEvents(std::function<void()> done) override
    {
        // Queued, so done runs on a later turn of the event loop and not inside the caller. With
        // this as context, a call still waiting is dropped when the recorder is destroyed.
        QMetaObject::invokeMethod(this, [this, done] { initialized = true; done(); }, Qt::QueuedConnection);
    }
    void activateApp() override { ++activations; }
    void logAppEvent(const QString &, std::optional<double>, const platform::EventParameters &) override {}
    void checkAndFixDependencies(std::function<void(bool, const QString &)> done) override
    {
        // Both fields are read when the queued call runs, not when the check is asked for.
        QMetaObject::invokeMethod(this, [this, done] { done(dependenciesAvailable, dependencyStatus); },
                                  Qt::QueuedConnection);
    }
    void setAnalyticsCollectionEnabled(bool enabled) override { collecting = enabled; }
    void fetchDefaultApp() override {}
    void logFirebaseEvent(const QString &name) override { firebaseEvents.append(name); }
};
} // namespace

class tst_Analytics : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the other tests and moves Qt's standard paths to test locations, away from
    // the user's own data.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // The events file is rotated by size and keeps a bounded number of old files.
    void eventsFileIsRotated()
    {
        QTemporaryDir dir;
        const QString before = FilePaths::basePath;
        FilePaths::Init(dir.path());
        // With a limit of 400 bytes, forty short events are enough to force several rotations.
        const qint64 max = std::exchange(platform::DesktopAnalytics::MaxEventsBytes, 400);
        platform::DesktopAnalytics analytics;
        for (int i = 0; i < 40; ++i)
            analytics.logAppEvent(QStringLiteral("event_%1").arg(i), std::nullopt, {});
        // Put back before the first check, because a failed check returns from the test at once.
        platform::DesktopAnalytics::MaxEventsBytes = max;
        QDir folder(QFileInfo(platform::DesktopAnalytics::EventsFile()).absolutePath());
        const QStringList files = folder.entryList(QDir::Files, QDir::Name);
        // Three old files and the current one remain. Sorting by name puts the digits before the
        // "j" of events.jsonl.
        QCOMPARE(files, (QStringList{"events.1.jsonl", "events.2.jsonl", "events.3.jsonl", "events.jsonl"}));
        for (const QString &name : files)
            QVERIFY2(QFileInfo(folder.filePath(name)).size() <= 400, qPrintable(name));
        QFile newest(folder.filePath("events.jsonl"));
        QVERIFY(newest.open(QIODevice::ReadOnly));
        // The last event written, i = 39, has to be in the unnumbered file, so that is the one
        // being appended to.
        QVERIFY(newest.readAll().contains("event_39"));
        FilePaths::Init(before);
    }

    void everyPageShownIsOneView()
    {
        ScriptedHttpServer srv;
        SessionFixture f(srv);
        f.start();
        f.app()->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.app()->pageManager->ShowPage(QStringLiteral("Login"), true);
        f.app()->pageManager->OnBackButtonPressed(); // back to the first Login: a view too

        const auto views = named(readEvents(), "fb_mobile_content_view");
        QStringList ids;
        for (const auto &v : views) {
            ids.append(QString::fromStdString(v["parameters"]["fb_content_id"].get<std::string>()));
            QCOMPARE(v["parameters"]["fb_content_type"].get<std::string>(), std::string("Viewed Page"));
            QVERIFY(!v.contains("valueToSum"));
            QVERIFY(v.contains("time"));
        }
        // Start-up gives Splash, the two ShowPage calls give two Logins, and going back gives the
        // third, although the page has the same name each time.
        QCOMPARE(ids, (QStringList{"Splash", "Login", "Login", "Login"}));
        // Retried, since the activation may be logged only after the event loop has turned.
        QTRY_COMPARE(named(readEvents(), "fb_mobile_activate_app").size(), size_t(1));
    }

    void eventForms_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("parameters"); // the parameters as compact JSON, in order

        QTest::newRow("registration") << 1 << R"({"fb_registration_method":"Success Registration"})";
        QTest::newRow("content") << 2 << R"({"fb_content_id":"ColorBank","fb_content_type":"Viewed Page"})";
        QTest::newRow("content with currency")
            << 3 << R"({"fb_content_id":"Interior","fb_content_type":"Service","fb_currency":"BDT"})";
    }

    // No event carries a value to sum, whatever the caller passes.
    void eventForms()
    {
        QFETCH(int, form);
        QFETCH(QString, parameters);
        QTemporaryDir dir;
        const QString before = FilePaths::basePath;
        // A fresh folder starts without events, which the count of exactly one below relies on.
        FilePaths::Init(dir.path());
        platform::DesktopAnalytics client;
        FacebookManager manager(&client);
        // The number of arguments picks the FBEvent overload: three, four or five, with the value
        // to sum last.
        if (form == 1)
            manager.FBEvent("fb_mobile_complete_registration", "Success Registration", 12.5);
        else if (form == 2)
            manager.FBEvent("fb_mobile_search", "ColorBank", "Viewed Page", 3.0);
        else
            manager.FBEvent("fb_mobile_purchase", "Interior", "Service", "BDT", 4500.0);
        const auto events = readEvents();
        QCOMPARE(events.size(), size_t(1));
        QVERIFY(!events[0].contains("valueToSum"));
        // ordered_json keeps keys in the order they were read, so this compares the order of the
        // parameters as well as their content.
        QCOMPARE(QString::fromStdString(events[0]["parameters"].dump()), parameters);
    }

    void aSecondManagerDestroysItself()
    {
        RecordingAnalytics client;
        auto *first = new FacebookManager(&client);
        // QPointer turns null when its object is deleted, so the test can watch the duplicate go
        // without touching freed memory.
        QPointer<FacebookManager> second = new FacebookManager(&client);
        QCOMPARE(FacebookManager::Instance, first);
        QTRY_VERIFY(!second);
        QCOMPARE(FacebookManager::Instance, first);
        QTRY_COMPARE(client.activations, 2); // both initialise the client
        QVERIFY(client.initialized);
        delete first;
        // Deleting the holder clears Instance, which leaves room for a later manager.
        QCOMPARE(FacebookManager::Instance, nullptr);

        auto *firebase = new FirebaseManager(&client);
        QPointer<FirebaseManager> another = new FirebaseManager(&client);
        QTRY_VERIFY(!another);
        QCOMPARE(FirebaseManager::Instance, firebase);
        delete firebase;
    }

    void firebaseStartUp_data()
    {
        QTest::addColumn<bool>("available");
        QTest::newRow("dependencies available") << true;
        QTest::newRow("dependencies missing") << false;
    }

    void firebaseStartUp()
    {
        QFETCH(bool, available);
        RecordingAnalytics client;
        client.dependenciesAvailable = available;
        client.dependencyStatus = QStringLiteral("UnavailableMissing");
        // Must be registered before the manager is built. The test also fails if the expected
        // message does not come.
        if (available)
            QTest::ignoreMessage(QtDebugMsg, "Init Firebase");
        else
            QTest::ignoreMessage(QtWarningMsg, "Could not resolve all Firebase dependencies: UnavailableMissing");
        FirebaseManager manager(&client);
        // Collection is switched on in both rows, even when the dependencies are reported missing.
        QTRY_VERIFY(client.collecting);
        manager.FirebaseEventCall(QStringLiteral("ignored"));
        // The name passed in has no effect: "ignored" is logged as "login".
        QCOMPARE(client.firebaseEvents, QStringList{QStringLiteral("login")});
    }
};

QTEST_GUILESS_MAIN(tst_Analytics)
#include "tst_analytics.moc"
