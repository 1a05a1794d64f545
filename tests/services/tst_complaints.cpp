// Complaints: the type list cache-first (server order by id, the cache written and then used),
// the checks before sending, the body, the answers, and the page in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/ErrorLogger.h"
#include "net/FilePaths.h"
#include "services/ComplaintController.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// Exercises the complaint form from loading its types to sending the text, with a scripted server
// and a cache file as the two sources of types. Before each test, init restores the successful
// routes and builds a new AppFixture, and cleanup destroys it; the server is shared, so its
// request log is cleared each time. A test that needs another answer or cache file sets it before
// calling show(), which opens the page and waits until loading ends, so the checks after it see a
// settled page.
const QString TypesPath = QStringLiteral("/api/complaints/types");
const QString SubmitPath = QStringLiteral("/api/complaints");
// The values arrive as 5, 2, 9 and are shown as 2, 5, 9, so the expected dropdown order differs
// from the order sent. After sorting, index 1 is "Shade mismatch" with value 5.
const QByteArray Types = R"([{"value":5,"text":"Shade mismatch"},{"value":2,"text":"Product quality"},{"value":9,"text":"Delay in service"}])";
} // namespace

class tst_Complaints : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Held by pointer because typesByIdThenFromTheCache destroys it and builds a second one
    // halfway through.
    std::unique_ptr<AppFixture> f;

    // Reached through f at each call, so the accessors stay right after f has been rebuilt; a
    // saved pointer would not.
    ComplaintController *complaints() const { return f->app->hub->complaintController; }
    MessageBoxController *box() const { return f->app->messageBox; }
    // Counts since the last clearRequests(), not since the program began.
    int typeRequests() const { return int(server.requests("GET", TypesPath).size()); }

    // Takes the server's address without "/api", which is added here to match the routes above.
    void build(const QString &base)
    {
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = (base + "/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // Started by hand because only pageInQml calls f->start().
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    }
    void show()
    {
        f->app->pageManager->ShowPage("Complaints", true);
        QTRY_VERIFY(!f->loading());
    }

private slots:
    // Runs before every test function and again for every data row. The routes are reset here
    // because a previous row may have replaced them with failing ones.
    void init()
    {
        server.clearRequests();
        server.on("GET", TypesPath, 200, envelope(Types));
        server.on("POST", SubmitPath, 201, R"({"status":"Created","message":"Your Complain has been submitted successfully."})");
        server.on("GET", "/api/app/hotline", 200, envelope(R"({"id":1,"freeCallNumber":"08000868472"})"));
        build(server.baseUrl());
    }
    void cleanup() { f.reset(); }

    void typesByIdThenFromTheCache()
    {
        show();
        QCOMPARE(complaints()->complaintTypeDropdown->options(),
                 (QStringList{"Product quality", "Shade mismatch", "Delay in service"}));
        QVERIFY(complaints()->initialized);
        // Compared as parsed JSON, so formatting doesn't matter but list order does: the file must
        // already hold the types sorted by value.
        QCOMPARE(Records::json::parse(readFile(FilePaths::ToviraComplainTypesJSON).toStdString()),
                 Records::json::parse(R"([{"value":2,"text":"Product quality"},{"value":5,"text":"Shade mismatch"},{"value":9,"text":"Delay in service"}])"));
        // Initialised: later showings change nothing.
        show();
        QCOMPARE(typeRequests(), 1);

        // A new run finds the file and never asks the server; each showing reads the file again.
        const QByteArray cache = readFile(FilePaths::ToviraComplainTypesJSON);
        f.reset();
        build(server.baseUrl());
        writeFile(FilePaths::ToviraComplainTypesJSON, cache);
        // Clears the first run's request, so the zero at the end counts the second run alone.
        server.clearRequests();
        show();
        QCOMPARE(complaints()->complaintTypeDropdown->options().size(), 3);
        // Types from the file leave initialized false, unlike types from the server. That is why
        // the next showing reads the file again and picks up the change made below.
        QVERIFY(!complaints()->initialized);
        writeFile(FilePaths::ToviraComplainTypesJSON, R"([{"value":7,"text":"Painter conduct"}])");
        // Leaves the page first, so that the next show() is a new showing of it.
        f->app->pageManager->ShowPage("Landing", true);
        show();
        QCOMPARE(complaints()->complaintTypeDropdown->options(), QStringList{"Painter conduct"});
        QCOMPARE(typeRequests(), 0);
    }

    // Three ways a file can be of no use: cut off in mid-string, valid JSON of the wrong shape,
    // and a proper list with nothing in it. Each must lead to one request, after which the three
    // types from init's route are shown.
    void unusableCacheAsksTheServer_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("not JSON") << QByteArray("{\"val");
        QTest::newRow("not a list") << QByteArray(R"({"value":1})");
        QTest::newRow("empty list: nothing to choose") << QByteArray("[]");
    }
    void unusableCacheAsksTheServer()
    {
        QFETCH(QByteArray, file);
        writeFile(FilePaths::ToviraComplainTypesJSON, file);
        show();
        QCOMPARE(typeRequests(), 1);
        QCOMPARE(complaints()->complaintTypeDropdown->options().size(), 3);
    }

    // The cached column says whether the types file exists after the failed showing.
    void typeFailures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("cached");
        QTest::newRow("server error") << 503 << QByteArray()
                                      << "Critical Server Error!  \nError Code: <color=red>503</color>" << false;
        // An empty list is still written to the file, although the user sees a message. This does
        // no lasting harm because an empty cached list makes the next showing ask the server.
        QTest::newRow("empty list") << 200 << envelope("[]")
                                    << "0 <color=yellow>Complaint Type</color> data received from server" << true;
        QTest::newRow("not an envelope") << 200 << QByteArray("[1, 2]")
                                         << "Could not read the <color=yellow>Complaint Types</color> sent by the server"
                                         << false;
    }
    void typeFailures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, cached);
        // Replaces the good route from init; it must come before show(), which sends the request.
        server.on("GET", TypesPath, status, body);
        show();
        QCOMPARE(f->message(), expected);
        // Without types there is nothing valid to send, so the button is off until a later showing
        // succeeds.
        QVERIFY(!complaints()->SubmitButton->interactable());
        QVERIFY(!complaints()->initialized);
        QCOMPARE(QFile::exists(FilePaths::ToviraComplainTypesJSON), cached);
        // Shown again: the button is pressable and the list is asked for again.
        server.on("GET", TypesPath, 200, envelope(Types));
        box()->Hide();
        f->app->pageManager->ShowPage("Landing", true);
        // In the "empty list" row the file now exists and holds no types, so this also proves that
        // such a file doesn't block recovery.
        show();
        QVERIFY(complaints()->SubmitButton->interactable());
        QCOMPARE(complaints()->complaintTypeDropdown->options().size(), 3);
    }

    void submits_data()
    {
        QTest::addColumn<QString>("details");
        QTest::newRow("text") << "The shade on the north wall does not match the card.";
        // The check before sending looks for empty text without trimming it, so three spaces pass
        // and reach the server unchanged.
        QTest::newRow("only spaces are sent too") << "   ";
    }
    void submits()
    {
        QFETCH(QString, details);
        show();
        // Selects by position, while the body carries the type's value: index 1 of the sorted list
        // is sent as 5.
        complaints()->complaintTypeDropdown->setValue(1);
        complaints()->complaintDetailsIInput->setText(details);
        complaints()->SubmitButton->click();
        // Checked before events are processed, so the loading state must begin within the click
        // itself. The wait below can then end only when the answer has been handled.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QString("Your Complain has been submitted successfully."));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("success"));
        const auto sent = server.requests("POST", SubmitPath);
        // Exactly one request: a click that sent the complaint twice would fail here.
        QCOMPARE(sent.size(), 1);
        QCOMPARE(Records::json::parse(sent[0].body.toStdString()),
                 (Records::json{{"complainType", 5}, {"complainDetails", details.toStdString()}}));
        // The text goes, the type stays.
        QCOMPARE(complaints()->complaintDetailsIInput->text(), QString());
        QCOMPARE(complaints()->complaintTypeDropdown->currentText(), QString("Shade mismatch"));
    }

    // The two refusals are told apart by filling in one part at a time: first types without
    // details, then details without types.
    void refusedBeforeSending()
    {
        show();
        complaints()->SubmitButton->click();
        QCOMPARE(f->message(), QString("Please add complain details"));
        // Nothing to choose: told so, nothing sent.
        complaints()->complaintTypeDropdown->replaceOptions({});
        complaints()->complaintDetailsIInput->setText("Paint peeling");
        complaints()->SubmitButton->click();
        QCOMPARE(f->message(), QString("Please select a <color=yellow>Complaint Type</color>"));
        // Gives a request that was wrongly started the chance to reach the server; without it, the
        // empty list below would prove little.
        QCoreApplication::processEvents();
        QVERIFY(server.requests("POST", SubmitPath).isEmpty());
        QVERIFY(!f->loading());
    }

    void failedSubmissionKeepsTheText_data()
    {
        QTest::addColumn<bool>("reachable");
        QTest::newRow("refused") << true;
        QTest::newRow("unreachable") << false;
    }
    void failedSubmissionKeepsTheText()
    {
        QFETCH(bool, reachable);
        server.on("POST", SubmitPath, 400, R"({"errors":[{"propertyName":"complainDetails","errorList":["Too long"]}]})");
        show();
        // Changed only after show(), so the types have already loaded and just the submission
        // fails. In this row the 400 reply set above is never used.
        if (!reachable)
            f->app->authenticationManager->baseURL = ScriptedHttpServer::unreachableBaseUrl("/api");
        complaints()->complaintDetailsIInput->setText("Paint peeling");
        complaints()->SubmitButton->click();
        QTRY_VERIFY(!f->loading());
        // Both rows expect the same general text; the server's own "Too long" is not shown.
        QCOMPARE(f->message(), QString("An Error Occured. Please Try Again."));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("error"));
        QCOMPARE(complaints()->complaintDetailsIInput->text(), QString("Paint peeling"));
    }

    void pageInQml()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("Complaints", true);
        QTRY_COMPARE(f->item("complaintTypeCombo")->property("count").toInt(), 3);
        QQuickItem *details = f->item("complaintDetails");
        // The click gives the field the focus. The keys below are sent to the window, which passes
        // them to the focused item.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, details->mapToScene(QPointF(30, 30)).toPoint());
        for (QChar c : QString("Paint peeling in the kitchen"))
            QTest::keyClick(f->window(), c.toLatin1());
        // Text typed in QML has to reach the controller; the last check of this test covers the
        // other direction, where the controller clears its text and the field follows.
        QCOMPARE(complaints()->complaintDetailsIInput->text(), QString("Paint peeling in the kitchen"));
        QTRY_COMPARE(f->item("hotlineButton")->property("text").toString(), QString("Call Hotline  08000868472"));
        f->screenshot("complaints");
        QQuickItem *submit = f->item("complaintSubmit");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, submit->mapToScene(QPointF(30, 20)).toPoint());
        QTRY_COMPARE(f->message(), QString("Your Complain has been submitted successfully."));
        QTRY_COMPARE(f->item("complaintDetails")->property("text").toString(), QString());
    }
};

QTEST_MAIN(tst_Complaints)
#include "tst_complaints.moc"
