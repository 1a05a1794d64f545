// One phone, several people: the demo member, two more members and a guest take turns on one
// install against a real tovira-server, with the server reachable and not. Whoever comes next
// finds nothing of those before: no text on any page, no list entry, no draft, no document
// file. Signing out ends the session on the server too: the old token is refused with 401.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "ServerProcess.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorCodesController.h"
#include "loyalty/AmbassadorCampaignController.h"
#include "loyalty/LoyaltyProgramController.h"
#include "net/EventDrivenHelper.h"
#include "net/FileDownloader.h"
#include "net/FilePaths.h"
#include "net/Network.h"
#include "services/ComplaintController.h"
#include "services/DocumentViewer.h"
#include "services/ExpressPaintingController.h"
#include "services/IndividualWorkManager.h"
#include "services/LeadRatingController.h"
#include "services/LeadsManager.h"
#include "services/PayslipUI.h"
#include "services/ServiceRequisitionController.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The name serves twice: it is registered with the account and later searched for as a trace of
// that person.
struct Person
{
    QString phone, password, name;
};

// This account is already on the server; the two below are registered in initTestCase().
const Person Demo{ServerProcess::kDemoPhone, ServerProcess::kDemoPassword, QStringLiteral("Nadia Islam")};
const Person Second{QStringLiteral("01955555501"), QStringLiteral("second-coat-1"), QStringLiteral("Sadia Rahman")};
const Person Third{QStringLiteral("01955555502"), QStringLiteral("third-coat-2"), QStringLiteral("Tanvir Hasan")};

// Talks to the server directly, past the app's own controllers, and returns the HTTP status. It
// returns 0 when no answer comes within 20 seconds, and also when the connection fails, since a
// reply without a status converts to 0. Anything but "GET" goes out as a POST, and a GET ignores
// the body.
int send(const QString &method, const QString &url, const Records::json &body = {}, const QByteArray &otp = {},
         const QString &token = {})
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (!otp.isEmpty())
        request.setRawHeader("AppRegistrationOTP", otp);
    if (!token.isEmpty())
        request.setRawHeader("Authorization", "bearer " + token.toLatin1());
    QNetworkReply *reply = method == "GET" ? Network::manager()->get(request)
                                           : Network::manager()->post(request, QByteArray::fromStdString(body.dump()));
    // Connecting after the request was sent is early enough: the reply finishes from the event
    // loop, which first runs again inside wait().
    QSignalSpy done(reply, &QNetworkReply::finished);
    if (!done.wait(20000))
        return 0;
    // The deletion waits for the event loop, so the status can still be read on the next line.
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

class tst_E2eAccounts : public QObject
{
    Q_OBJECT

    ServerProcess server;
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    PageManager *pages() const { return f->app->pageManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    ExpressPaintingController *works() const { return hub()->expressPaintingController; }

    template<class F>
    bool waitFor(F cond, int limitMs = 20000) { return f->waitFor(cond, limitMs); }
    // Every request and download has ended and the panel is down.
    bool settle()
    {
        // The three conditions cover different work: requests still held by a helper, the panel
        // that covers the page, and downloads, which the downloader counts by itself.
        return waitFor([this] {
            return f->app->findChildren<EventDrivenHelperBase *>().isEmpty() && !hub()->loadingPanel->visible()
                && FileDownloader::Instance->runningDownloads() == 0;
        });
    }
    // Changes just the addresses the app uses. The server process keeps running, so send() still
    // reaches it while the app finds nobody.
    void reachable(bool up)
    {
        hub()->authenticationManager->baseURL = up ? server.baseUrl() : ScriptedHttpServer::unreachableBaseUrl("/api");
        hub()->authenticationManager->baseAssetURL = up ? server.assetUrl() : ScriptedHttpServer::unreachableBaseUrl("/files");
    }

    // Needs the server reachable. A failed check returns from signIn() alone, so the test goes on
    // with whoever was signed in before.
    void signIn(const Person &p)
    {
        // Leaves the page of the person before, so that the wait for "Landing" below cannot be met
        // by a page that was already open.
        pages()->Open(QStringLiteral("Login"));
        auto *login = f->app->loginPageController;
        login->login_phoneNumber->setText(p.phone);
        login->login_password->setText(p.password);
        login->SignIn();
        QVERIFY(waitFor([this] { return f->currentPage() == "Landing"; }));
        QCOMPARE(hub()->authenticationManager->userFullName(), p.name);
    }

    // Shows every page that holds a member's data, as the member would, and types the drafts.
    void visitEveryPage(const QString &draft)
    {
        // Each page is waited for before the next opens, so its data has arrived, or failed to,
        // before anyone searches the texts. The box is hidden because a page opened without the
        // server may put up a message.
        for (const char *page : {"Loyalty", "ExpressPainting", "MyShades", "Complaints", "Ambassador", "ServiceRequisition"}) {
            pages()->ShowPage(QString::fromLatin1(page), true);
            QVERIFY2(settle(), page);
            box()->Hide();
        }
        hub()->complaintController->complaintDetailsIInput->setText(draft + " complaint");
        hub()->ambassadorController->sr_details->setText(draft + " lead");
        hub()->ambassadorController->sr_fullName->setText(draft + " friend");
        hub()->serviceRequisitionController->sr_details->setText(draft + " request");
        hub()->referalCodeInput->setText(draft + "CODE");
    }

    // Every text any view-model of the app holds: labels, fields, buttons, list items.
    QStringList everyText() const
    {
        QStringList texts;
        // Goes through the whole object tree under the app and asks for a "text" property by name,
        // so a new view-model is covered without being listed here. An object without that
        // property gives an invalid value and is passed over. The object name is put in front to
        // tell where a left-over text was found.
        for (QObject *o : f->app->findChildren<QObject *>()) {
            const QVariant text = o->property("text");
            if (text.isValid() && !text.toString().isEmpty())
                texts << o->objectName() + ": " + text.toString();
        }
        // These are not "text" properties, so the loop above misses them.
        texts << hub()->authenticationManager->userFullName() << hub()->authenticationManager->userPhoneNumber()
              << hub()->documentViewer->source().toString();
        return texts;
    }
    // The paths stay usable after the next person has signed in, when nothingOf() checks that
    // those files are gone. A folder that does not exist gives an empty list.
    QStringList documentFiles() const
    {
        QStringList found;
        QDirIterator it(FilePaths::leadFolder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
        return found;
    }

    // Nothing of the earlier people is left to see or to open.
    void nothingOf(const QStringList &markers, const QStringList &files, bool demoBefore)
    {
        // Taken once, so that every marker is held against the same state. A marker counts as
        // found anywhere inside a text, so it must not be empty: an empty one would be found in
        // all of them.
        const QStringList texts = everyText();
        for (const QString &marker : markers)
            for (const QString &text : texts)
                QVERIFY2(!text.contains(marker), qPrintable(marker + " still shown in " + text));
        for (const QString &file : files)
            QVERIFY2(!QFile::exists(file), qPrintable(file));
        // The counts catch list entries whose texts contain none of the markers.
        if (demoBefore) {
            // Only the demo member has works, payslips and past activities here.
            QCOMPARE(works()->sr_WorkContentPanel->count(), 0);
            QCOMPARE(works()->expressPaintingProgressRoot->count(), 0);
            QCOMPARE(hub()->leadsManager->ChildLeadsPanel->count(), 0);
            QCOMPARE(hub()->leadRatingController->Payslips->count(), 0);
            QCOMPARE(hub()->payslipUi->ButtonParent->count(), 0);
            QCOMPARE(hub()->LoyaltyProgramController->pastDetailsRoot->count(), 0);
        }
        // With demoBefore set this demands an empty list of saved shades; without it the check
        // passes whatever the list holds.
        QVERIFY(hub()->ColorCodesController->userColorCodes->empty() || !demoBefore);
    }

private slots:
    void initTestCase()
    {
        // Set before anything looks up a standard path, so that the test works in Qt's test
        // locations and not in the user's own folders.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        for (const Person &p : {Second, Third}) {
            const Records::json person = {{"fullName", p.name.toStdString()}, {"phoneNumber", p.phone.toStdString()},
                                          {"password", p.password.toStdString()}, {"address", "12 Station Road"},
                                          {"email", ""}, {"dateOfBirth", "1992-02-14T00:00:00"}, {"gender", "Female"},
                                          {"divisionId", 1}, {"districtId", 1}, {"thanaId", 1},
                                          {"isUnderAmbassadorCampaign", false}};
            // Registering takes two posts of the same body. The first, without a code, is answered
            // with 200 and makes the server issue a six-digit code; the second carries that code
            // in the AppRegistrationOTP header and creates the account.
            QCOMPARE(send("POST", server.baseUrl() + "/account/register", person), 200);
            const QString otp = server.latestOtp(p.phone);
            QCOMPARE(otp.size(), 6);
            const int confirmed = send("POST", server.baseUrl() + "/account/register", person, otp.toLatin1());
            QVERIFY2(confirmed >= 200 && confirmed < 300, qPrintable(QString::number(confirmed)));
        }
    }
    void cleanup() { f.reset(); }

    void takingTurns_data()
    {
        QTest::addColumn<bool>("serverUp"); // while the next person looks around
        QTest::newRow("server up") << true;
        QTest::newRow("server down") << false;
    }

    void takingTurns()
    {
        QFETCH(bool, serverUp);
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        f->start();
        f->clock.advance(3);
        QVERIFY(settle());
        box()->Hide();

        // The demo member: points, past activities, works with payslips, saved shades; a payslip
        // downloaded and opened.
        signIn(Demo);
        visitEveryPage("Nadia's");
        auto *loyalty = hub()->LoyaltyProgramController;
        QCOMPARE(loyalty->userNameText->text(), Demo.name);
        // Read from the page because it becomes a marker. The comparison with the known code also
        // makes sure it is not empty.
        const QString referral = loyalty->referalCodeShowText->text();
        QCOMPARE(referral, QString(ServerProcess::kDemoReferralCode));
        // Without at least one entry here, finding none for the next person would prove nothing.
        // The same goes for the works and the files below.
        QVERIFY(waitFor([&] { return loyalty->pastDetailsRoot->count() > 0; }));
        pages()->ShowPage(QStringLiteral("ExpressPainting"), true);
        QVERIFY(settle());
        QVERIFY(works()->sr_WorkContentPanel->count() > 0);
        IndividualWorkManager *done = nullptr;
        // Looks for a work that has payslips; with several, the last one wins.
        for (int i = 0; i < works()->sr_WorkContentPanel->count(); ++i)
            if (auto *w = works()->sr_WorkContentPanel->itemAt<IndividualWorkManager>(i); !w->serviceData.Payslips().empty())
                done = w;
        QVERIFY(done);
        // Tells the controller which work is meant, so it has to come before the download.
        hub()->leadRatingController->Initializer(done->serviceData);
        hub()->leadRatingController->DownloadPayslip();
        QVERIFY(settle());
        box()->Hide();
        // Listed while the demo member is still signed in; afterwards there may be nothing left to
        // list.
        const QStringList demoFiles = documentFiles();
        QVERIFY(!demoFiles.isEmpty());
        hub()->documentViewer->Open(demoFiles.first(), QStringLiteral("Payslip"));
        QCOMPARE(f->currentPage(), QStringLiteral("DocumentView"));
        // Kept now, because the manager holds another token once the next member has signed in.
        // The request below shows that this one still works, so a later 401 comes from the change
        // of person.
        const QString demoToken = hub()->authenticationManager->bearerToken();
        QCOMPARE(send("GET", server.baseUrl() + "/activities/past", {}, {}, demoToken), 200);
        // The comma and blank after the work header keep the bare header inside some other text
        // from counting as a trace.
        QStringList earlier = {Demo.name, Demo.phone, referral, "Nadia's", done->workHeader + ", "};

        // The second member; the demo member's token is refused from now on.
        signIn(Second);
        // Repeated until the server refuses, as the sign-out may reach it a little later than the
        // sign-in finishes. It comes before reachable(), while the app still has the server's
        // address.
        QTRY_COMPARE_WITH_TIMEOUT(send("GET", server.baseUrl() + "/activities/past", {}, {}, demoToken), 401, 20000);
        reachable(serverUp);
        visitEveryPage("Sadia's");
        nothingOf(earlier, demoFiles, true);
        // The name on the loyalty page is expected only when the page could be loaded.
        if (serverUp)
            QCOMPARE(loyalty->userNameText->text(), Second.name);
        f->screenshot(serverUp ? "accounts-second-member-up" : "accounts-second-member-down");
        // Added after the check, since this member's own name and texts were rightly on the pages
        // until now.
        earlier << Second.name << Second.phone << "Sadia's";
        // Without the server the code may be empty, and an empty marker would match every text.
        if (serverUp)
            earlier << loyalty->referalCodeShowText->text();

        // A guest sees no one's data.
        pages()->Open(QStringLiteral("Login"));
        // Runs without restoring the server's address, so entering as a guest has to work with the
        // server down too.
        f->app->loginPageController->GuestLogin();
        pages()->ShowPage(QStringLiteral("Landing"), true);
        visitEveryPage("Guest's");
        nothingOf(earlier, demoFiles, true);
        earlier << "Guest's";

        // The third member.
        reachable(true);
        signIn(Third);
        reachable(serverUp);
        visitEveryPage("Tanvir's");
        // By now the markers cover the demo member, the second member and the guest, and the demo
        // member's files are looked for again.
        nothingOf(earlier, demoFiles, true);
        if (serverUp) {
            QCOMPARE(loyalty->userNameText->text(), Third.name);
            QCOMPARE(hub()->serviceRequisitionController->sr_fullName->text(), Third.name);
        }
    }
};

QTEST_MAIN(tst_E2eAccounts)
#include "tst_e2e_accounts.moc"
