// A job followed to the end against the reference server: sign in, request the express painting
// service, move the work through every stage with `tovira-server advance`, and after each step
// check what "My works" and "StatusOfWork" show; download the estimate and a payslip and read them
// in the document view; rate the work (once); a lead the server marks lost.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "TestData.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "net/FileDownloader.h"
#include "net/FilePaths.h"
#include "services/ChildLeadButton.h"
#include "services/ExpressPaintingController.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/ServiceDocument.h"
#include "services/ServiceRequisitionController.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QQuickItem>
#include <QStandardPaths>
#include <QtTest>

// One long test walks a single work through its stages, so each step relies on the state left by
// the one before and the steps cannot be reordered. The server is moved on from outside the app,
// and the app learns of it only when it reads its list again.
class tst_E2EServices : public QObject
{
    Q_OBJECT

    std::unique_ptr<ServerProcess> server;
    // Declared after the server, so that the app is also destroyed before it if cleanupTestCase()
    // does not run.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    ExpressPaintingController *works() const { return hub()->expressPaintingController; }
    // Looked up by position at each use. After a refresh the test finds the work again through
    // indexOf() instead of keeping an old pointer.
    IndividualWorkManager *item(int i) const { return works()->sr_WorkContentPanel->itemAt<IndividualWorkManager>(i); }
    ChildLeadButton *row(int i) const { return hub()->leadsManager->ChildLeadsPanel->itemAt<ChildLeadButton>(i); }
    MessageBoxController *box() const { return f->app->messageBox; }
    // The result is the condition's, false after the time limit, so callers wrap it in QVERIFY to
    // turn a time-out into a failure.
    template<class F>
    bool waitFor(F cond, int limitMs = 20000) { return f->waitFor(cond, limitMs); }
    // Gives -1 when no item carries this id. The id identifies a work; its position in the list is
    // not relied on across a refresh.
    int indexOf(const QString &workId) const
    {
        for (int i = 0; i < works()->sr_WorkContentPanel->count(); ++i)
            if (item(i)->workHeader == workId)
                return i;
        return -1;
    }
    void refresh()
    {
        // The loading panel has to be visible as soon as the click returns. Otherwise the wait for
        // it to vanish could succeed before the read had even begun, and the old rows would be
        // checked.
        works()->RefreshButton->click();
        QVERIFY(hub()->loadingPanel->visible());
        QVERIFY(waitFor([this] { return !hub()->loadingPanel->visible(); }));
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
    }
    // Moves the work by one stage on the server only; the app still shows the old stage until
    // refresh(). The server's summary is printed when the step fails.
    void advance(const QString &workId)
    {
        QString summary;
        QVERIFY2(server->advance(workId, &summary), qPrintable(summary));
    }
    // Every lead row of the shown work is in `stage` with this progress.
    void expectLeads(const QString &stage, int progress)
    {
        // Without this check an empty panel would pass, since the loop below would have nothing to
        // compare.
        QVERIFY(hub()->leadsManager->ChildLeadsPanel->count() > 0);
        for (int i = 0; i < hub()->leadsManager->ChildLeadsPanel->count(); ++i) {
            QCOMPARE(row(i)->StatusText->text(), stage);
            QCOMPARE(row(i)->ProgressText->text(), QString::number(progress) + "%");
        }
    }
    // Leaves through the back button, so the app should end on the page it came from; callers
    // check that themselves, as it differs between estimate and payslip.
    void readInTheDocumentView(ServiceDocument *document, const QString &screenshot)
    {
        QVERIFY(document->OpenButton->visible());
        document->OpenButton->click();
        QCOMPARE(f->currentPage(), QString("DocumentView"));
        QVERIFY(waitFor([this] {
            // The item may not be found yet, so null counts as not ready. The page counter's text
            // shows that the document was opened and its pages counted.
            QQuickItem *pages = f->item("documentPages");
            return pages && pages->property("text").toString().startsWith("Page 1 of ");
        }));
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        // The pages render asynchronously; give them a moment before the picture.
        QElapsedTimer t;
        t.start();
        // Events are processed all through this second, because a plain sleep would also hold up
        // the rendering it waits for.
        while (t.elapsed() < 1000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        f->screenshot(screenshot);
        f->app->pageManager->OnBackButtonPressed();
    }

private slots:
    // Sends the standard paths to Qt's test locations, so the run does not touch the user's own
    // files. It has to come before the app is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void followAJobToTheEnd()
    {
        server = std::make_unique<ServerProcess>();
        // The server must be running before the configuration is made, since its addresses are
        // read from it.
        QVERIFY2(server->start(), qPrintable(server->errorString()));
        // Just two addresses are changed; all other settings stay as Load() returns them.
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server->baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server->assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // mkpath() also succeeds when the folder exists, so a second run on the same machine
        // passes here too.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);

        // Sign in with the demo account.
        auto *login = f->app->loginPageController;
        login->login_phoneNumber->setText(ServerProcess::kDemoPhone);
        login->login_password->setText(ServerProcess::kDemoPassword);
        login->SignIn();
        QVERIFY(waitFor([this] { return f->currentPage() == "Landing"; }));

        // Request the service; the accepted request lands on "My works".
        f->app->pageManager->ShowRequestServicePage();
        auto *sr = f->app->serviceRequisitionController;
        // Districts, thanas and their map come from the server on a first showing.
        QVERIFY(waitFor([sr, this] {
            // The form is ready only when all of these hold: the service types are loaded, the
            // loading panel is gone, the thanas have arrived and one is selected. Pressing the
            // button earlier would send a half-filled form.
            return sr->ServiceTypesLoaded && !hub()->loadingPanel->visible() && !hub()->LocationDataManager->Thanas.isEmpty()
                && !sr->thanasOfSR_dropdown->currentText().isEmpty();
        }));
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        sr->sr_details->setText("Living room and the stairs, light colours");
        sr->RequestServiceButton->click();
        QVERIFY(waitFor([this] { return box()->isShown() && !hub()->loadingPanel->visible(); }));
        QCOMPARE(f->message(), QString("Your Request has been accepted. Please wait for confirmation."));
        box()->Hide();
        QCOMPARE(f->currentPage(), QString("ExpressPainting"));
        QVERIFY(waitFor([this] { return works()->loaded() && !hub()->loadingPanel->visible(); }));
        // The demo account's two earlier works and the new one, newest first.
        QCOMPARE(works()->sr_WorkContentPanel->count(), 3);
        QCOMPARE(works()->expressPaintingProgressRoot->count(), 3);
        // The new request is first in the list. Its number is pinned to 10003, because a later
        // step relies on 10002 being one of the two earlier works.
        const QString workId = item(0)->workHeader;
        QCOMPARE(workId, QString("10003"));
        QVERIFY(works()->expressPaintingProgressRoot->itemAt<ui::Label>(0)->text().startsWith("10003, "));
        QCOMPARE(item(0)->progressBar_Txt->text(), QString("25 %"));
        QVERIFY(!item(0)->rateButton->visible());
        item(0)->button->click();
        QCOMPARE(f->currentPage(), QString("StatusOfWork"));
        // The progress belongs to the stage: NEW is 25, WIP 50, WON 75, and both COMPLETED and
        // CLOSED are 100.
        expectLeads("NEW", 25);
        QCOMPARE(row(0)->Documents->count(), 0);
        QVERIFY(row(0)->CallButton->visible());
        f->screenshot("e2e-status-new");

        // WIP: the estimate arrives; download it and read it in the app.
        advance(workId);
        refresh();
        expectLeads("WIP", 50);
        QCOMPARE(row(0)->StatusBGColor->color(), QColor::fromRgbF(0, 1, 1));
        QCOMPARE(row(0)->Documents->count(), 1);
        QCOMPARE(item(indexOf(workId))->progressBar_Txt->text(), QString("50 %"));
        row(0)->FilesButton->click();
        QVERIFY(waitFor([this] { return box()->isShown(); }));
        const QString workDetailsId = row(0)->childLeadModel.workDetailsId;
        // The folder is named by the id without its last two characters: for an id 12345 it would
        // be 123, and the file would lie in 123/12345.
        const QString estimateFolder = QDir(FilePaths::leadFolder).filePath(workDetailsId.chopped(2));
        QCOMPARE(f->message(), "Saved file at " + estimateFolder);
        QVERIFY(!hub()->loadingPanel->visible());
        box()->Hide();
        // The message box alone does not prove that the file is on disk, so the downloads must
        // have ended before it is read.
        QVERIFY(waitFor([] { return FileDownloader::Instance->runningDownloads() == 0; }));
        const QString estimate = QDir(estimateFolder).filePath(workDetailsId + "/" + row(0)->childLeadModel.Estimates().front().lqhLeadDetailGuid + ".pdf");
        QVERIFY2(readFile(estimate).startsWith("%PDF"), qPrintable(estimate));
        f->screenshot("e2e-status-wip");
        readInTheDocumentView(row(0)->Documents->itemAt<ServiceDocument>(0), "e2e-estimate-pdf");
        QCOMPARE(f->currentPage(), QString("StatusOfWork"));

        // WON, then COMPLETED: the work can be rated and has its payslips.
        advance(workId);
        refresh();
        expectLeads("WON", 75);
        // WON is not enough for a rating; the button is expected from COMPLETED on.
        QVERIFY(!item(indexOf(workId))->rateButton->visible());
        advance(workId);
        refresh();
        expectLeads("COMPLETED", 100);
        // Taken after the refresh and used only until the next reload of the list.
        IndividualWorkManager *done = item(indexOf(workId));
        QCOMPARE(done->progressBar_Txt->text(), QString("100 %"));
        QVERIFY(done->rateButton->visible());
        // Guards the front() taken further down, which would be undefined on an empty list.
        QVERIFY(!done->serviceData.Payslips().empty());
        done->rateButton->click();
        QCOMPARE(f->currentPage(), QString("ServiceRating"));
        LeadRatingController *rating = hub()->leadRatingController;
        QCOMPARE(rating->Payslips->count(), int(done->serviceData.Payslips().size()));
        rating->DownloadPayslipButton->click();
        QVERIFY(waitFor([this] { return box()->isShown(); }));
        // Payslips belong to the whole work, so their folder is the full work id, unlike the
        // shortened lead id used for estimates.
        QCOMPARE(f->message(), "Saved file at " + QDir(FilePaths::leadFolder).filePath(workId));
        box()->Hide();
        QVERIFY(waitFor([] { return FileDownloader::Instance->runningDownloads() == 0; }));
        const PaymentSlipUrl slip = done->serviceData.Payslips().front();
        QVERIFY(readFile(QDir(FilePaths::leadFolder).filePath(workId + "/" + slip.lqhLeadDetailGuid + "_payslip.pdf")).startsWith("%PDF"));
        readInTheDocumentView(rating->Payslips->itemAt<ServiceDocument>(0), "e2e-payslip-pdf");
        QCOMPARE(f->currentPage(), QString("ServiceRating"));

        rating->colorConsultantRating->star(4)->button->click();
        rating->painterRating->star(3)->button->click();
        // Two of the three ratings are given here; only the third makes the button usable.
        QVERIFY(!rating->SubmitButton->interactable());
        rating->serviceRating->star(4)->button->click();
        QVERIFY(rating->SubmitButton->interactable());
        rating->SubmitButton->click();
        QVERIFY(waitFor([this] { return box()->isShown() && !hub()->loadingPanel->visible(); }));
        QCOMPARE(f->message(), QString("Your Rating has been successfuly received. Thank you for using tovira quellix."));
        box()->Hide();
        QCOMPARE(f->currentPage(), QString("ExpressPainting"));
        // Once per work.
        QVERIFY(waitFor([this] { return !hub()->loadingPanel->visible(); }));
        // The button is still offered after a rating, so a second attempt has to be answered by
        // the message and not by a missing button.
        item(indexOf(workId))->rateButton->click();
        rating->SubmitButton->click();
        QVERIFY(waitFor([this] { return box()->isShown() && !hub()->loadingPanel->visible(); }));
        QCOMPARE(f->message(), QString("Already rated"));
        box()->Hide();

        // CLOSED: the last stage; the server moves it no further.
        f->app->pageManager->ShowPage("ExpressPainting", true);
        QVERIFY(waitFor([this] { return !hub()->loadingPanel->visible(); }));
        item(indexOf(workId))->button->click();
        advance(workId);
        refresh();
        expectLeads("CLOSED", 100);
        QCOMPARE(row(0)->StatusBGColor->color(), QColor::fromRgbF(0, 0, 0));
        QVERIFY(item(indexOf(workId))->rateButton->visible());
        // A refusal is the expected result here: no stage follows CLOSED.
        QVERIFY(!server->advance(workId));
        f->screenshot("e2e-status-closed");

        // A lost lead: red, 75, and its work never reaches 100.
        const int earlier = indexOf("10002");
        QVERIFY(earlier >= 0);
        // The tool marks a single lead as lost, so it needs the lead's own id besides the number
        // of the work.
        const QString lostLead = item(earlier)->serviceData.Leads().front().workDetailsId;
        QProcess tool;
        // The tool is run directly, as the helper used so far passes only a work id. It works on
        // the database of the running server, so the next refresh sees the change.
        tool.start(QStringLiteral(QUELLIX_SERVER_BIN), {"advance", "--db", server->dbPath(), "--work", "10002", "--lose", lostLead});
        // False on a time-out or when the program could not start; the exit code means something
        // only once this has succeeded.
        QVERIFY(tool.waitForFinished(20000));
        QVERIFY2(tool.exitCode() == 0, tool.readAllStandardError().constData());
        refresh();
        IndividualWorkManager *lost = item(indexOf("10002"));
        lost->button->click();
        QCOMPARE(row(0)->StatusText->text(), QString("LOST"));
        QCOMPARE(row(0)->StatusBGColor->color(), QColor::fromRgbF(1, 0, 0));
        QCOMPARE(row(0)->ProgressText->text(), QString("75%"));
        // A lost lead holds its work at 75, below the 100 that brought the button for the other
        // work.
        QVERIFY(!lost->rateButton->visible());
    }

    void cleanupTestCase()
    {
        // The app goes first, so that it does not outlive the server it talks to.
        f.reset();
        server.reset();
    }
};

QTEST_MAIN(tst_E2EServices)
#include "tst_e2e_services.moc"
