// The express-painting view and "StatusOfWork" against the scripted server: the service records
// and their stage tables, work items with their progress and rate button, the latest three, the
// lead rows with badge, call button and estimate downloads (paths, refusals, failures), and both
// pages in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/ErrorLogger.h"
#include "net/FileDownloader.h"
#include "net/FilePaths.h"
#include "net/ReadData.h"
#include "services/ChildLeadButton.h"
#include "services/ExpressPaintingController.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/ServiceDocument.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

using json = Records::json;

// Builds one lead as the server would send it. The default workDetailsId 1000301 suits tests with
// a single lead; a test with several passes its own ids so the records stay distinct.
json lead(const QString &stage, const QString &workDetailsId = "1000301", const json &estimates = json::array(),
          const QString &phone = "01711223344", const QString &name = "Farhana Akter")
{
    // The record id and the lead's own guid are both built from workDetailsId, so 1000301 gives
    // lead-1000301 and guid-1000301. Saved files are not named by this guid but by the one inside
    // each estimate.
    json l = {{"id", "lead-" + workDetailsId.toStdString()},
              {"serviceRequisitionId", "req-1"},
              {"workDetailsId", workDetailsId.toStdString()},
              {"lqhLeadDetailGuid", "guid-" + workDetailsId.toStdString()},
              {"colorConsultantName", name.toStdString()},
              {"colorConsultantPhoneNo", phone.toStdString()},
              {"financialEstimateUrl", estimates}};
    // A null QString leaves the key out of the record altogether, while an empty but non-null
    // string would be sent as an empty stage. The "no stage" row depends on this difference.
    if (!stage.isNull())
        l["stage"] = stage.toStdString();
    return l;
}

// The url is relative; the app puts baseAssetURL in front of it. The guid becomes the file name on
// disk, so "G" is saved as G.pdf.
json estimate(const QString &url, const QString &guid)
{
    return {{"reportUrl", url.toStdString()}, {"lqhLeadDetailGuid", guid.toStdString()}};
}

// Builds one work around its leads. Its own stage is always NEW, yet the tests expect progress up
// to 100, so the expected progress has to come from the leads' stages and not from this field.
json work(const QString &workId, const json &leads, const QString &created = "2026-01-10T09:30:00")
{
    return {{"id", "req-" + workId.toStdString()},
            {"workId", workId.toStdString()},
            {"typeOfRequirementId", 3},
            {"typeOfRequirementName", "Interior painting"},
            {"districtName", "Dhaka"},
            {"addressLine1", "House 12, Road 5"},
            {"customerName", "Nadia Islam"},
            {"customerPhoneNo", "01700000000"},
            {"stage", "NEW"},
            {"created", created.toStdString()},
            {"serviceRequisitionDetails", leads},
            {"paymentSlipUrl", json::array()}};
}

// Wraps the list in the envelope that the app expects around every answer. Tests for malformed
// answers bypass this helper and give the body directly.
QByteArray answer(const json &works)
{
    return envelope(QByteArray::fromStdString(works.dump()));
}

// A system whose desktop has no dialler.
class NoDialler : public FakeSystemServices
{
public:
    // Refuses the tel scheme alone, so every other address still counts as one that can be opened.
    bool canOpenUrl(const QUrl &url) const override { return url.scheme() != QLatin1String("tel"); }
};

// Includes the /api prefix because the scripted server matches the full path, while the app is
// given server.baseUrl("/api") as its base address.
const QString RequestsPath = QStringLiteral("/api/services/requests");

} // namespace

// Each test scripts the server, lets the app ask for the works, then reads the controllers' public
// widgets directly or, in the last three tests, the QML items. A lead row exists only after a work
// has been opened or leads were handed to LeadsManager, so row() comes after a click on item().
class tst_WorkStatus : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Holds the app for one test row. It is declared after the server and is therefore destroyed
    // before it, so the app never outlives the server it talks to.
    std::unique_ptr<AppFixture> f;

    // The accessors go through f on each call instead of keeping pointers, because init makes a
    // new app for every data row. They must not be used after f.reset().
    ExpressPaintingController *works() const { return f->app->hub->expressPaintingController; }
    LeadsManager *leads() const { return f->app->hub->leadsManager; }
    IndividualWorkManager *item(int i) const { return works()->sr_WorkContentPanel->itemAt<IndividualWorkManager>(i); }
    ChildLeadButton *row(int i) const { return leads()->ChildLeadsPanel->itemAt<ChildLeadButton>(i); }
    MessageBoxController *box() const { return f->app->messageBox; }

    void build()
    {
        // Starts from the offline configuration and replaces just the two base addresses. Requests
        // then arrive under /api and documents under /files, which lets the tests tell the two
        // kinds of traffic apart.
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.baseUrl("/files").toStdString();
        // The addresses have to be in the configuration before the app is built from it.
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // The message box and the error logger are started by hand because only the QML tests call
        // f->start().
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
    }
    // Asks for the works and waits for the answer.
    void load(const json &list)
    {
        // The answer must be scripted before the request goes out. A second load in the same test
        // replaces the earlier answer for this path.
        server.on("GET", RequestsPath, 200, answer(list));
        works()->GetServiceRequisitionData();
        // The overlay must be up as soon as the call returns, before any event is processed.
        // QVERIFY leaves only this helper when it fails; the calling test is marked as failed but
        // runs on.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
    }
    // Frames tick while downloads run.
    bool runDownloads()
    {
        // Two things have to move for a download to finish: the event loop, which delivers the
        // network data, and the fixture's clock, which ticks the app's frames. The 15 second limit
        // turns a stuck download into a false result instead of a hang.
        QElapsedTimer t;
        t.start();
        while (FileDownloader::Instance->runningDownloads() > 0 && t.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            f->clock.frame();
        }
        // True only when the counter really reached zero, so callers wrap the call in QVERIFY to
        // catch the time limit.
        return FileDownloader::Instance->runningDownloads() == 0;
    }
    QStringList filesUnder(const QString &folder) const
    {
        // Paths are returned relative to basePath whichever folder is searched, so a search of
        // leadFolder still yields "Services/123/...". Hidden files are included, so a leftover
        // with a leading dot would show up as well.
        QStringList found;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(FilePaths::basePath).relativeFilePath(it.next());
        // QDirIterator promises no order, so the list is sorted before it is compared with a fixed
        // one.
        found.sort();
        return found;
    }

private slots:
    void init()
    {
        // Qt Test runs init before every data row, while the server lives as long as the test
        // object. Clearing its record lets each row count requests from zero; without it, first()
        // and the size checks would see earlier rows.
        server.clearRequests();
        build();
    }
    // Destroys the app after each row, so the next build never has two apps alive at once.
    void cleanup() { f.reset(); }

    void stageTables_data()
    {
        // Each row gives a stage with the progress and badge colour expected for it. The match is
        // exact, and anything not in the table falls back to progress 0 and the unknown-stage
        // colour.
        QTest::addColumn<QString>("stage");
        QTest::addColumn<int>("progress");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("NEW") << "NEW" << 25 << QColor::fromRgbF(0.5f, 0.5f, 0.5f);
        QTest::newRow("WIP") << "WIP" << 50 << QColor::fromRgbF(0, 1, 1);
        QTest::newRow("WON") << "WON" << 75 << QColor::fromRgbF(0, 1, 0);
        // LOST shares its progress of 75 with WON, but has a colour of its own.
        QTest::newRow("LOST counts as WON") << "LOST" << 75 << QColor::fromRgbF(1, 0, 0);
        QTest::newRow("COMPLETED") << "COMPLETED" << 100 << QColor::fromRgbF(1, 0, 1);
        QTest::newRow("CLOSED") << "CLOSED" << 100 << QColor::fromRgbF(0, 0, 0);
        QTest::newRow("lower case matches nothing") << "wip" << 0 << ChildLeadModel::UnknownStageColor();
        QTest::newRow("unknown stage") << "ON HOLD" << 0 << ChildLeadModel::UnknownStageColor();
        // The null string makes lead() omit the stage key, so this row covers a record without a
        // stage and not one with an empty stage.
        QTest::newRow("no stage") << QString() << 0 << ChildLeadModel::UnknownStageColor();
    }
    void stageTables()
    {
        QFETCH(QString, stage);
        QFETCH(int, progress);
        QFETCH(QColor, colour);
        // Read as the server sends it; the tables come with every record.
        ChildLeadModel model;
        // The model is read straight from the JSON first, without the app. If this part passes and
        // the checks below fail, the fault lies in the row and not in the tables.
        QVERIFY(Records::Read(lead(stage), model));
        QCOMPARE(model.Status, stage);
        QCOMPARE(model.Progress(), progress);
        QCOMPARE(model.StatusColor(), colour);
        QCOMPARE(model.Header, QString("Farhana Akter"));
        QCOMPARE(model.ContactNumber, QString("01711223344"));
        // The row shows the same.
        load(json::array({work("10003", json::array({lead(stage)}))}));
        // Opening the work is what fills the lead panel; row(0) has nothing to return before this
        // click.
        item(0)->button->click();
        QCOMPARE(f->currentPage(), QString("StatusOfWork"));
        QCOMPARE(row(0)->StatusText->text(), stage);
        QCOMPARE(row(0)->StatusBGColor->color(), colour);
        QCOMPARE(row(0)->ProgressSlider->value(), double(progress));
        // The lead row writes "25%" without a space, while the work item writes "25 %" with one.
        // The tests compare both forms exactly.
        QCOMPARE(row(0)->ProgressText->text(), QString::number(progress) + "%");
        QCOMPARE(row(0)->HeaderText->text(), QString("Farhana Akter"));
        // A changed stage gives the new values.
        model.Status = "WON";
        // Progress is worked out from Status when asked for and not stored at reading time. In the
        // COMPLETED row, for example, it drops from 100 to 75 once the stage is changed to WON.
        QCOMPARE(model.Progress(), 75);
    }

    void absentListsAreEmpty()
    {
        // The record leaves out both serviceRequisitionDetails and paymentSlipUrl, which must read
        // as unset lists and not make the whole answer unreadable.
        const QByteArray body = envelope(R"([{"id":"r","workId":"10009","customerName":"N","created":"2026-02-01T08:00:00"}])");
        const auto read = ReadData<std::vector<ServiceData>>(HttpResponse{200, "OK", body});
        QVERIFY(read.received());
        QVERIFY(!read.data.front().serviceRequisitionDetails);
        QVERIFY(!read.data.front().paymentSlipUrl);
        // The text carries no time zone and is expected as local time, since a QDateTime built
        // from a date and a time alone is local.
        QCOMPARE(read.data.front().created, QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
        // The same body now goes through the app, to show that the view copes with a work whose
        // leads are absent.
        server.on("GET", RequestsPath, 200, body);
        works()->GetServiceRequisitionData();
        QTRY_VERIFY(!f->loading());
        // With no leads there is nothing to average, so the progress must come out as 0.
        QCOMPARE(item(0)->progressBar_Txt->text(), QString("0 %"));
        // No leads: the click does not change the page.
        const QString before = f->currentPage();
        item(0)->button->click();
        QCOMPARE(f->currentPage(), before);
    }

    void workProgress_data()
    {
        // A work's progress is the mean of its leads' progress, cut down to a whole number, and
        // the rate button appears only at 100.
        QTest::addColumn<QStringList>("stages");
        QTest::addColumn<int>("progress");
        QTest::addColumn<bool>("rate");
        // 25 and 50 average to 37.5, which is shown as 37, so the mean is truncated and not
        // rounded.
        QTest::newRow("NEW and WIP") << QStringList{"NEW", "WIP"} << 37 << false;
        QTest::newRow("COMPLETED and CLOSED") << QStringList{"COMPLETED", "CLOSED"} << 100 << true;
        QTest::newRow("WON and LOST") << QStringList{"WON", "LOST"} << 75 << false;
        // LOST counts as 75, so 100 and 75 average to 87.5 and are shown as 87. The rate button
        // stays hidden although no lead is still open.
        QTest::newRow("a lost lead never reaches 100") << QStringList{"COMPLETED", "LOST"} << 87 << false;
        QTest::newRow("no leads") << QStringList{} << 0 << false;
        // An unknown stage adds 0 but is still counted as a lead: (100 + 0) / 2 = 50. Leaving it
        // out would give 100 and offer the rating too early.
        QTest::newRow("unknown stage does not stop the list") << QStringList{"COMPLETED", "PAUSED"} << 50 << false;
    }
    void workProgress()
    {
        QFETCH(QStringList, stages);
        QFETCH(int, progress);
        QFETCH(bool, rate);
        json list = json::array();
        // Numbers the leads 1000301, 1000302 and so on, so that each lead in the work has its own
        // id.
        for (int i = 0; i < stages.size(); ++i)
            list.push_back(lead(stages[i], QString("100030%1").arg(i + 1)));
        load(json::array({work("10003", list)}));
        QCOMPARE(works()->sr_WorkContentPanel->count(), 1);
        QCOMPARE(item(0)->workHeader_Txt->text(), QString("10003"));
        QCOMPARE(item(0)->customerName_Txt->text(), QString("Nadia Islam"));
        QCOMPARE(item(0)->customerAddress_Txt->text(), QString("House 12, Road 5"));
        QCOMPARE(item(0)->progressBarFill->value(), double(progress));
        QCOMPARE(item(0)->progressBar_Txt->text(), QString::number(progress) + " %");
        QCOMPARE(item(0)->rateButton->visible(), rate);
        if (rate) {
            item(0)->rateButton->click();
            QCOMPARE(f->currentPage(), QString("ServiceRating"));
            // The rating page must know which work it rates, so the click has to hand over the
            // record as well as change the page.
            QCOMPARE(f->app->hub->leadRatingController->currentServiceInfo.workId, QString("10003"));
        }
    }

    void latestThree_data()
    {
        // The full panel lists every work, while the short progress list holds at most three. With
        // one work both hold a single entry.
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("lines");
        QTest::newRow("five") << 5 << 3;
        QTest::newRow("one") << 1 << 1;
    }
    void latestThree()
    {
        QFETCH(int, count);
        QFETCH(int, lines);
        json list = json::array();
        // Builds the list newest first: i = 0 gives work 10007 on 20 January and i = 4 gives 10003
        // on 16 January. The width of 2 filled with '0' keeps the day in the two-digit form an ISO
        // date needs.
        for (int i = 0; i < count; ++i)
            list.push_back(work(QString::number(10007 - i), json::array({lead("NEW")}),
                                QString("2026-01-%1T10:00:00").arg(20 - i, 2, 10, QChar('0'))));
        load(list);
        QCOMPARE(works()->sr_WorkContentPanel->count(), count);
        QCOMPARE(works()->expressPaintingProgressRoot->count(), lines);
        QVERIFY(works()->statusOfWorkButton->visible());
        const auto *first = works()->expressPaintingProgressRoot->itemAt<ui::Label>(0);
        // The expected date goes through QLocale too, so the check holds on machines with
        // different regional settings.
        QCOMPARE(first->text(), "10007, " + QLocale().toString(QDate(2026, 1, 20), QLocale::ShortFormat));
        // Requests to the API carry the authorization header; downloadEstimates checks that
        // document downloads do not.
        QVERIFY(server.requests().first().header("Authorization").startsWith("bearer"));
    }

    void emptyOrFailedAnswerKeepsTheView_data()
    {
        // In all these rows the works loaded before must stay on screen. Only the message differs,
        // and an empty list is not treated as a failure.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("message"); // what the failure says ("" when quiet)
        QTest::newRow("empty list") << 200 << envelope("[]") << "";
        QTest::newRow("server error") << 500 << QByteArray() << "Critical Server Error!  \nError Code: <color=red>500</color>";
        QTest::newRow("not an envelope") << 200 << QByteArray("<html>portal</html>")
                                         << "No connection. Check your internet and try again.";
        // Here the envelope itself is fine, but its content is a single object where a list is
        // expected, which gives a message different from the network and server failures.
        QTest::newRow("wrong shape") << 200 << envelope(R"({"workId":"1"})") << ExpressPaintingController::WorksUnreadableMessage();
    }
    void emptyOrFailedAnswerKeepsTheView()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, message);
        // Two works are loaded first, one of them without leads, so there is a view that the next
        // answer could wrongly clear.
        load(json::array({work("10003", json::array({lead("WIP")})), work("10004", json::array())}));
        QCOMPARE(works()->sr_WorkContentPanel->count(), 2);
        server.on("GET", RequestsPath, status, body);
        works()->RefreshButton->click();
        QVERIFY(f->loading());
        // The button goes away as soon as a refresh begins, although the old works remain listed.
        // It also stays hidden after an empty or failed answer, as checked below.
        QVERIFY(!works()->statusOfWorkButton->visible());
        QTRY_VERIFY(!f->loading());
        QCOMPARE(works()->sr_WorkContentPanel->count(), 2);
        QCOMPARE(works()->expressPaintingProgressRoot->count(), 2);
        QVERIFY(!works()->statusOfWorkButton->visible());
        QCOMPARE(f->message(), message);
        if (!message.isEmpty()) {
            // "Try again" asks once more.
            QCOMPARE(box()->button1->text(), QStringLiteral("Try again"));
            // Counted before the click, so the comparison proves exactly one new request however
            // many went out earlier.
            const int asked = int(server.requests("GET", RequestsPath).size());
            box()->button1->click();
            QTRY_COMPARE(int(server.requests("GET", RequestsPath).size()), asked + 1);
            QTRY_VERIFY(!f->loading());
        }
    }

    void refreshFollowsTheShownWork()
    {
        // One work with a NEW lead is opened, so the StatusOfWork page is showing when the second
        // answer arrives.
        load(json::array({work("10003", json::array({lead("NEW")}))}));
        works()->statusOfWorkButton->click();
        QCOMPARE(f->currentPage(), QString("StatusOfWork"));
        QCOMPARE(leads()->workId(), QString("10003"));
        QCOMPARE(row(0)->StatusText->text(), QString("NEW"));
        // The shown work moves from first to second place in the new answer. The page must find it
        // again by its workId; going by position would show work 10004, whose lead is still NEW.
        load(json::array({work("10004", json::array({lead("NEW", "1000401")})),
                          work("10003", json::array({lead("WIP", "1000301", json::array({estimate("estimates/e.pdf", "G")}))}))}));
        QCOMPARE(row(0)->StatusText->text(), QString("WIP"));
        QCOMPARE(row(0)->Documents->count(), 1);
    }

    void callButton_data()
    {
        // Whether the button is shown depends on the number alone. Without a dialler it stays
        // visible, and the click explains the problem instead of doing nothing.
        QTest::addColumn<QString>("phone");
        QTest::addColumn<bool>("dialler");
        QTest::addColumn<bool>("shown");
        QTest::newRow("number") << "01711223344" << true << true;
        QTest::newRow("no number") << QString() << true << false;
        QTest::newRow("nothing dials") << "01711223344" << false << true;
    }
    void callButton()
    {
        QFETCH(QString, phone);
        QFETCH(bool, dialler);
        QFETCH(bool, shown);
        // This branch builds its own app because the fixture's system services accept tel
        // addresses. The fixture has to go first, since the clock and the file paths are set
        // globally.
        if (!dialler) {
            // The same app over a system without a dialler.
            f.reset();
            QTemporaryDir data;
            FilePaths::Init(data.path());
            NoDialler system;
            platform::ManualClock clock;
            platform::Clock::setInstance(&clock);
            PlatformServices services;
            services.clock = &clock;
            services.system = &system;
            {
                // The inner block destroys the app while the services, clock and temporary folder
                // it uses still exist, and before the global clock is taken away below.
                App app(services, AppFixture::offlineConfig());
                app.messageBox->Start();
                // No server is involved here: the lead is filled in by hand and given to
                // LeadsManager, which builds the row just as an opened work would.
                ChildLeadModel l;
                l.ContactNumber = phone;
                l.Status = "NEW";
                app.hub->leadsManager->UpdateChildLeads({l});
                auto *r = app.hub->leadsManager->ChildLeadsPanel->itemAt<ChildLeadButton>(0);
                QVERIFY(r->CallButton->visible());
                r->CallButton->click();
                // Nothing may be handed to the system when no dialler exists; the number appears
                // in the message instead, so the user can still dial it elsewhere.
                QVERIFY(system.opened.isEmpty());
                QCOMPARE(app.messageBox->messageText->text(),
                         QString("This device can not make phone calls. Please call <color=yellow>01711223344</color>"));
            }
            platform::Clock::setInstance(nullptr);
            // Leaves f empty. That does no harm, as cleanup resets an empty pointer and init
            // builds a new app for the next row.
            return;
        }
        load(json::array({work("10003", json::array({lead("NEW", "1000301", json::array(), phone)}))}));
        item(0)->button->click();
        QCOMPARE(row(0)->CallButton->visible(), shown);
        if (shown) {
            row(0)->CallButton->click();
            QCOMPARE(f->system.opened, QList<QUrl>{QUrl("tel:" + phone)});
        }
    }

    void downloadEstimates()
    {
        QByteArray pdf = "%PDF-1.4 estimate";
        server.on("GET", "/files/estimates/12345-a.pdf", 200, pdf);
        server.on("GET", "/files/estimates/12345-b.pdf", 200, pdf + " two");
        // One lead with two estimates, saved under different guids, so that both files end up side
        // by side in the lead's folder.
        load(json::array({work("123", json::array({lead("WIP", "12345",
                                                        json::array({estimate("estimates/12345-a.pdf", "G"),
                                                                     estimate("estimates/12345-b.pdf", "H")}))}))}));
        item(0)->button->click();
        ChildLeadButton *r = row(0);
        QCOMPARE(r->Documents->count(), 2);
        // The open button depends on a saved file, so it is hidden until the download has
        // finished.
        QVERIFY(!r->Documents->itemAt<ServiceDocument>(0)->OpenButton->visible());
        r->FilesButton->click();
        QVERIFY(f->loading());
        // One click starts a download for every document at once, not one after another.
        QCOMPARE(FileDownloader::Instance->runningDownloads(), 2);
        // The success message comes with the first completed document.
        QElapsedTimer t;
        t.start();
        // Stops at the first message and not at the end of all downloads, because the message is
        // expected with the first finished document. Frames must tick here as well, or the
        // downloads would not move on.
        while (!box()->isShown() && t.elapsed() < 15000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            f->clock.frame();
        }
        const QString folder = QDir(FilePaths::basePath).filePath("Services/123");
        // The message names the shared folder Services/123, not the lead's own folder 12345 or the
        // single file.
        QCOMPARE(f->message(), "Saved file at " + folder);
        // The panel counts pending downloads: it stays up for the second document.
        QVERIFY(runDownloads());
        QTRY_VERIFY(!f->loading());
        // The path is built from the lead's workDetailsId and the estimate's guid: 12345 and "G"
        // give Services/123/12345/G.pdf. The name on the server, 12345-a.pdf, is not used.
        QCOMPARE(filesUnder(FilePaths::leadFolder), (QStringList{"Services/123/12345/G.pdf", "Services/123/12345/H.pdf"}));
        QCOMPARE(readFile(QDir(folder).filePath("12345/G.pdf")), pdf);
        QVERIFY(r->Documents->itemAt<ServiceDocument>(0)->OpenButton->visible());
        // The asset address gets no authorization header, so the user's token is not sent along
        // with document requests.
        for (const auto &req : server.requests("GET", "/files/estimates/12345-a.pdf"))
            QVERIFY(!req.hasHeader("Authorization"));
        // Browser: each document's address, in order.
        r->BrowserButton->click();
        QCOMPARE(f->system.opened, (QList<QUrl>{QUrl(server.baseUrl("/files/estimates/12345-a.pdf")),
                                                QUrl(server.baseUrl("/files/estimates/12345-b.pdf"))}));
        // Open: the saved file in the document view.
        r->Documents->itemAt<ServiceDocument>(1)->OpenButton->click();
        QCOMPARE(f->currentPage(), QString("DocumentView"));
    }

    // Every row that downloaded before hears later downloads too; the message left on screen
    // names the folder of the download just made.
    void earlierListenersDoNotTakeTheMessage()
    {
        server.on("GET", "/files/estimates/a.pdf", 200, "%PDF-1.4 a");
        server.on("GET", "/files/estimates/b.pdf", 200, "%PDF-1.4 b");
        // Both leads belong to work 10003, yet they save under different folders: 12345 goes to
        // 123 and 45678 to 456. The folder therefore follows the lead's id and not the work's.
        load(json::array({work("10003", json::array({lead("WIP", "12345", json::array({estimate("estimates/a.pdf", "A")})),
                                                     lead("WIP", "45678", json::array({estimate("estimates/b.pdf", "B")}))}))}));
        item(0)->button->click();
        const QString first = QDir(FilePaths::basePath).filePath("Services/123");
        const QString second = QDir(FilePaths::basePath).filePath("Services/456");
        // Rows 0, 1 and 0 again: by the third pass row 1 is listening too, and the message must
        // still name row 0's folder.
        for (const auto &[r, folder] : {std::pair{0, first}, std::pair{1, second}, std::pair{0, first}}) {
            // Hidden before each pass so that the message checked at the end comes from this pass.
            box()->Hide();
            row(r)->FilesButton->click();
            QVERIFY(runDownloads());
            QCOMPARE(f->message(), "Saved file at " + folder);
            QVERIFY(!f->loading());
        }
    }

    void failedDownloadLowersTheOverlayWithoutSuccess()
    {
        server.on("GET", "/files/estimates/x.pdf", 404, "no");
        load(json::array({work("10003", json::array({lead("WIP", "1000301", json::array({estimate("estimates/x.pdf", "G")}))}))}));
        item(0)->button->click();
        row(0)->FilesButton->click();
        // A failed download must also leave the running count; otherwise this would wait for the
        // full time limit and fail.
        QVERIFY(runDownloads());
        QVERIFY(!f->loading());
        QCOMPARE(f->message(), FileDownloader::FailedMessage());
        QVERIFY(!f->message().startsWith("Saved file at"));
        // Neither a partial file nor an error body saved as a document may remain under the
        // Services folder.
        QVERIFY(filesUnder(FilePaths::basePath).filter("Services").isEmpty());
    }

    void noDocuments()
    {
        // The default lead carries an empty estimate list, so both the download and the browser
        // button have nothing to work on.
        load(json::array({work("10003", json::array({lead("NEW")}))}));
        item(0)->button->click();
        row(0)->FilesButton->click();
        QCOMPARE(f->message(), QString("Critical Server Error! No file found"));
        // The overlay must not stay up when no download was started, as no completion would ever
        // arrive to lower it.
        QVERIFY(!f->loading());
        QCOMPARE(FileDownloader::Instance->runningDownloads(), 0);
        box()->Hide();
        row(0)->BrowserButton->click(); // nothing to open
        QVERIFY(f->system.opened.isEmpty());
    }

    void hostileNamesWriteNothing_data()
    {
        // Both parts of the saved path come from the server, so each is tried with climbing,
        // absolute, separated, empty and NUL-bearing values. The other part stays valid, which
        // ties a refusal to the part under test.
        QTest::addColumn<QString>("workDetailsId");
        QTest::addColumn<QString>("guid");
        QTest::newRow("climbing id") << "../x" << "G";
        QTest::newRow("absolute id") << "/etc/x" << "G";
        QTest::newRow("id with separator") << "12/345" << "G";
        QTest::newRow("empty id") << "" << "G";
        // The folder name is a shortened form of the id, as in 12345 to 123, and "12" is too short
        // to yield one.
        QTest::newRow("id too short for its folder") << "12" << "G";
        // Joined from pieces because a single C string literal would end at the NUL and lose the
        // "45".
        QTest::newRow("NUL in id") << QString("123") + QChar(0) + "45" << "G";
        QTest::newRow("climbing guid") << "12345" << "../../x";
        QTest::newRow("absolute guid") << "12345" << "/etc/x";
        QTest::newRow("guid with separator") << "12345" << "a/b";
        QTest::newRow("empty guid") << "12345" << "";
        QTest::newRow("NUL in guid") << "12345" << QString("G") + QChar(0);
    }
    void hostileNamesWriteNothing()
    {
        QFETCH(QString, workDetailsId);
        QFETCH(QString, guid);
        server.on("GET", "/files/estimates/e.pdf", 200, "%PDF-1.4");
        // The lead is built with a valid id and only workDetailsId is replaced afterwards, so the
        // bad value does not spread into the other fields derived from it.
        json l = lead("WIP", "12345", json::array({estimate("estimates/e.pdf", guid)}));
        l["workDetailsId"] = workDetailsId.toStdString();
        load(json::array({work("10003", json::array({l}))}));
        item(0)->button->click();
        // Taken just before the click because the app may already have files of its own under
        // basePath; only a change counts.
        const QStringList before = filesUnder(FilePaths::basePath);
        row(0)->FilesButton->click();
        QCOMPARE(f->message(), QString("Critical Server Error! The document has a name that can not be saved"));
        QVERIFY(!f->loading());
        QCOMPARE(FileDownloader::Instance->runningDownloads(), 0);
        // The name is checked before the request is sent, so the server never sees one for this
        // document.
        QCOMPARE(server.requests("GET", "/files/estimates/e.pdf").size(), 0);
        QCOMPARE(filesUnder(FilePaths::basePath), before);
        // filesUnder looks only below basePath, so the targets of the absolute names are checked
        // separately.
        QVERIFY(!QFile::exists("/etc/x") && !QFile::exists("/etc/x.pdf"));
        QVERIFY(!row(0)->Documents->itemAt<ServiceDocument>(0)->OpenButton->visible());
    }

    void emptyViewInQml()
    {
        server.on("GET", RequestsPath, 200, answer(json::array()));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("ExpressPainting", true);
        // Waits for the answer itself, since before it arrives an empty list could not be told
        // from one not yet loaded.
        QTRY_VERIFY(works()->loaded());
        // The item may not exist yet when the page has just been opened, so the pointer is tested
        // before its visibility on every try.
        QTRY_VERIFY(f->item("noWorks") && f->item("noWorks")->isVisible());
        QVERIFY(!f->item("statusOfWorkButton")->isVisible());
        QVERIFY(!f->item("latestRequests")->isVisible());
        f->screenshot("express-painting-empty");
    }

    void pagesInQml()
    {
        server.on("GET", "/files/estimates/1000301-a.pdf", 200, "%PDF-1.4 estimate");
        // The three works become items 0, 1 and 2 in the order sent. They cover a fresh work, one
        // in progress with a document, and a finished one that can be rated.
        server.on("GET", RequestsPath, 200,
                  answer(json::array({work("10005", json::array({lead("NEW", "1000501", json::array(), "01819556677", "Tanvir Hasan")}),
                                           "2026-01-14T11:00:00"),
                                      work("10003",
                                           json::array({lead("WIP", "1000301", json::array({estimate("estimates/1000301-a.pdf", "G")})),
                                                        lead("WON", "1000302", json::array(), "", "Sadia Rahman")}),
                                           "2026-01-12T09:00:00"),
                                      work("10002", json::array({lead("COMPLETED", "1000201"), lead("CLOSED", "1000202")}),
                                           "2026-01-05T15:00:00")})));
        server.on("GET", "/api/faq/express-painting", 200,
                  answer(json::array({{{"id", 1}, {"questionTitle", "How long does a room take?"},
                                       {"questionAnswer", "Most rooms are done in a day."}, {"sequence", 1}}})));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("ExpressPainting", true);
        // Waiting for the last item means the whole list has been created before anything in it is
        // checked.
        QTRY_VERIFY(f->item("workItem2"));
        QTRY_VERIFY(!f->loading());
        // WIP and WON give (50 + 75) / 2 = 62.5, shown as 62 %.
        QCOMPARE(f->item("workProgress1")->property("text").toString(), QString("62 %"));
        // COMPLETED and CLOSED average to 100, so the third work can be rated, while the first,
        // with its NEW lead at 25, can not.
        QVERIFY(f->item("rateButton2")->isVisible());
        QVERIFY(!f->item("rateButton0")->isVisible());
        QVERIFY(f->item("progressLine2"));
        QVERIFY(!f->item("noWorks")->isVisible());
        // The service's questions follow the works.
        QTRY_VERIFY(f->item("expressPaintingFaqHeader0"));
        f->screenshot("express-painting");

        QQuickItem *second = f->item("workItem1");
        // The point is given in the item's own coordinates and mapped to the window, so the click
        // lands on the item wherever the layout puts it.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, second->mapToScene(QPointF(40, 30)).toPoint());
        QTRY_COMPARE(f->currentPage(), QString("StatusOfWork"));
        QTRY_VERIFY(f->item("leadRow1"));
        QCOMPARE(f->item("leadProgress0")->property("text").toString(), QString("50%"));
        QVERIFY(f->item("leadCall0")->isVisible());
        // The second lead was sent with an empty phone number, so its row has no call button.
        QVERIFY(!f->item("leadCall1")->isVisible());
        QQuickItem *download = f->item("leadDownload0");
        QVERIFY(download && download->isVisible());
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, download->mapToScene(QPointF(20, 20)).toPoint());
        QVERIFY(runDownloads());
        QTRY_VERIFY(box()->isShown());
        QVERIFY(f->message().startsWith("Saved file at "));
        box()->Hide();
        // The name holds the row and then the document, so 0_0 is the first document of the first
        // lead. Its button shows up only once the file has been saved.
        QTRY_VERIFY(f->item("leadDocument0_0Open") && f->item("leadDocument0_0Open")->isVisible());
        f->screenshot("status-of-work");
        QQuickItem *call = f->item("leadCall0");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, call->mapToScene(QPointF(20, 20)).toPoint());
        QCOMPARE(f->system.opened.last(), QUrl("tel:01711223344"));
    }

    // The works come a page at a time as the list is scrolled to its end; a server that answers
    // the whole list at once is asked no further.
    void worksComePageByPage_data()
    {
        // The rows differ in whether the server honours the page number and in how the total
        // compares with the page size of 20.
        QTest::addColumn<bool>("paging");
        QTest::addColumn<int>("total");
        // Pages asked for once scrolled to the end; then, after a refresh made there (which asks
        // only the first page, however far the list was scrolled), at the end again.
        QTest::addColumn<QStringList>("scrolled");
        QTest::addColumn<QStringList>("pagesAsked");
        // Page 1 brings 20 works and page 2 the remaining 5. A short page marks the end, so page 3
        // is never asked for.
        QTest::newRow("a server with pages") << true << 25 << QStringList{"1", "2"} << QStringList{"1", "2", "1", "2"};
        // 25 works in answer to a request for 20 show that the server sent everything, so no
        // second page is requested.
        QTest::newRow("without pages, a longer list") << false << 25 << QStringList{"1"} << QStringList{"1", "1"};
        // The whole list again for page 2: nothing is shown twice and nothing more is asked.
        QTest::newRow("without pages, a list of one page")
            << false << 20 << QStringList{"1", "2"} << QStringList{"1", "2", "1", "2"};
    }
    void worksComePageByPage()
    {
        QFETCH(bool, paging);
        QFETCH(int, total);
        QFETCH(QStringList, scrolled);
        QFETCH(QStringList, pagesAsked);
        // The two values are captured by copy because the handler stays registered on the server
        // after this function has returned.
        server.on("GET", RequestsPath, [paging, total](const ScriptedHttpServer::Request &req) {
            const QUrlQuery q(req.query);
            const int page = q.queryItemValue("page").toInt(), size = q.queryItemValue("pageSize").toInt();
            json list = json::array();
            // For page 2 of 25 works with size 20 this gives 20 to 25, so five works. A page past
            // the end makes from larger than to and yields an empty list.
            const int from = paging ? (page - 1) * size : 0, to = paging ? std::min(total, page * size) : total;
            // Work ids count down and lead ids count up, so all are unique. The day is 28 - i,
            // which keeps the dates valid for totals up to 28.
            for (int i = from; i < to; ++i)
                list.push_back(work(QString::number(20000 - i), json::array({lead("NEW", QString::number(2000000 + i))}),
                                    QStringLiteral("2026-01-%1T09:00:00").arg(28 - i, 2, 10, QChar('0'))));
            return ScriptedHttpServer::Response{200, answer(list)};
        });
        server.on("GET", "/api/faq/express-painting", 200, answer(json::array()));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("ExpressPainting", true);
        QTRY_VERIFY(!f->loading());
        // The number expected before any scrolling: one page from a paging server, the whole list
        // from one that ignores pages.
        const int firstPage = std::min(total, paging ? ExpressPaintingController::kWorksPerPage : total);
        QTRY_COMPARE(works()->sr_WorkContentPanel->count(), firstPage);
        auto *list = qobject_cast<QQuickItem *>(f->item("workList"));
        QVERIFY(list);
        // Lists the page numbers in the order the requests arrived. The path filter is needed
        // because the page also asks the server for its questions.
        auto asked = [this] {
            QStringList pages;
            for (const auto &r : server.requests())
                if (r.path == RequestsPath)
                    pages << QUrlQuery(r.query).queryItemValue("page");
            return pages;
        };
        // Laid out and not scrolled: the first page fills the screen, so no second one is asked.
        QTRY_VERIFY(!list->property("atYEnd").toBool());
        QCOMPARE(asked(), QStringList{"1"});
        // Scrolled to the end as a finger would: the next page joins the list.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        QTRY_COMPARE(asked(), scrolled);
        QTRY_COMPARE(works()->sr_WorkContentPanel->count(), total);
        // The last work must be the oldest one: with 25 works that is 20000 - 25 + 1 = 19976. A
        // count alone would not notice a page joined in the wrong order.
        QCOMPARE(works()->works.back().workId, QString::number(20000 - total + 1));
        // At the end again: the last page was short (or the list came whole), so nothing more is
        // asked before the refresh, which starts the list over from its first page.
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // Only the paging row takes the picture, since the other rows would write to the same
        // name.
        if (paging)
            f->screenshot("express-painting-second-page");
        works()->GetServiceRequisitionData();
        QTRY_VERIFY(!f->loading());
        // Exactly one request is added, for page 1. A refresh that asked again for every page
        // already loaded would show up here as an extra "2".
        QTRY_COMPARE(asked(), scrolled + QStringList{"1"});
        // With paging, the count falls from 25 back to 20, so the refresh replaces the list and
        // does not add to it.
        QTRY_COMPARE(works()->sr_WorkContentPanel->count(), firstPage);
        QMetaObject::invokeMethod(list, "positionViewAtEnd");
        // Scrolling after the refresh pages on as it did the first time, which shows that the
        // end-of-list state was reset too.
        QTRY_COMPARE(asked(), pagesAsked);
        QTRY_COMPARE(works()->sr_WorkContentPanel->count(), total);
    }
};

// Supplies main with a Qt application object and runs every private slot. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_WorkStatus)
#include "tst_workstatus.moc"
