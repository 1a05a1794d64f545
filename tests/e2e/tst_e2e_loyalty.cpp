// Loyalty, referral, complaints and the campaign against a real tovira-server with a fresh
// database: the demo member's page with points, activities, documents and banners; a second
// member's referral code redeemed by the demo member; a complaint; a campaign lead.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "loyalty/AmbassadorCampaignController.h"
#include "loyalty/CarouselAdButton.h"
#include "loyalty/LoyaltyProgramController.h"
#include "loyalty/PastActivityRecord.h"
#include "net/FilePaths.h"
#include "net/Network.h"
#include "services/AccordionGroup.h"
#include "services/ComplaintController.h"
#include "services/FAQLoader.h"
#include "services/PayslipUI.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {
// The account made in initTestCase and signed in to again in redeemSecondMembersCode, so both must
// use this same pair.
const QString SecondPhone = QStringLiteral("01955555555");
const QString SecondPassword = QStringLiteral("fresh-coat-9");

// A JSON POST straight to the server, for setting up a second account.
int post(const QString &url, const Records::json &body, const QByteArray &otp = {})
{
    QNetworkRequest request{QUrl(url)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    // The code header goes out only when a code is given: registration is posted once without it
    // and then again, with the same body, carrying it.
    if (!otp.isEmpty())
        request.setRawHeader("AppRegistrationOTP", otp);
    QNetworkReply *reply = Network::manager()->post(request, QByteArray::fromStdString(body.dump()));
    // The reply can only finish once the event loop runs, which happens inside wait(), so a spy
    // made here cannot miss the signal.
    QSignalSpy done(reply, &QNetworkReply::finished);
    // A timeout gives 0, which is no HTTP status, so the callers' checks for 200 or for 200 to 299
    // fail on it.
    if (!done.wait(20000))
        return 0;
    // This only queues the deletion for a later turn of the event loop, so the status can still be
    // read on the next line.
    reply->deleteLater();
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}
} // namespace

// One server and database serve the whole run, while each test function gets its own app through
// signIn. What a test changes on the server therefore stays for those after it, and Qt Test runs
// them in the order they are declared: the demo member's page is checked before the referral adds
// points to that account.
class tst_E2eLoyalty : public QObject
{
    Q_OBJECT

    ServerProcess server;
    // Null until signIn fills it and again after cleanup; hub(), loyalty() and box() read through
    // it, so they may be called only in between.
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    LoyaltyProgramController *loyalty() const { return hub()->LoyaltyProgramController; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // Replaces the app with a new one pointed at the test server and returns once the landing page
    // shows. It may be called twice in one test to change member; pointers taken from the app
    // before the second call belong to the old one.
    void signIn(const QString &phone, const QString &password, bool withQml = false)
    {
        // The loaded configuration is kept except for the two server addresses, which are known
        // only once the server is running.
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // mkpath also succeeds when the folder is already there, so a second sign-in passes here
        // too.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        // Needed only by a test that looks up QML items or takes screenshots; the others drive the
        // controllers directly.
        if (withQml)
            QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->loginPageController->login_phoneNumber->setText(phone);
        f->app->loginPageController->login_password->setText(password);
        f->app->loginPageController->SignIn();
        QTRY_COMPARE_WITH_TIMEOUT(f->currentPage(), QStringLiteral("Landing"), 20000);
    }

    void openLoyalty()
    {
        f->app->pageManager->ShowPage("Loyalty", true);
        // Both conditions count: a hidden loading panel alone could mean that loading has not
        // begun. A member without points still passes, as "0" is not an empty text.
        QTRY_VERIFY_WITH_TIMEOUT(!hub()->loadingPanel->visible() && !loyalty()->pointsText->text().isEmpty(), 20000);
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
    }

private slots:
    void initTestCase()
    {
        // Sends QStandardPaths to Qt's test locations, so it comes before the first app is built.
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY2(server.start(), qPrintable(server.errorString()));
        // A second member, registered and confirmed with the texted code.
        const Records::json person = {{"fullName", "Sadia Rahman"}, {"phoneNumber", SecondPhone.toStdString()},
                                      {"password", SecondPassword.toStdString()}, {"address", "12 Station Road"},
                                      {"email", ""}, {"dateOfBirth", "1992-02-14T00:00:00"}, {"gender", "Female"},
                                      {"divisionId", 1}, {"districtId", 1}, {"thanaId", 1},
                                      {"isUnderAmbassadorCampaign", false}};
        QCOMPARE(post(server.baseUrl() + "/account/register", person), 200);
        const QString otp = server.latestOtp(SecondPhone);
        QCOMPARE(otp.size(), 6);
        // Any 2xx status is accepted here, while the first post must answer exactly 200.
        const int confirmed = post(server.baseUrl() + "/account/register", person, otp.toLatin1());
        QVERIFY2(confirmed >= 200 && confirmed < 300, qPrintable(QString::number(confirmed)));
    }
    // Runs after each test function, so the app is gone before the next begins while the server
    // keeps running.
    void cleanup() { f.reset(); }

    void demoMembersLoyaltyPage()
    {
        signIn(ServerProcess::kDemoPhone, ServerProcess::kDemoPassword, true);
        openLoyalty();
        QCOMPARE(loyalty()->userNameText->text(), QStringLiteral("Nadia Islam"));
        // The seeded 350 points and those of the finished job.
        const int points = loyalty()->pointsText->text().toInt();
        QVERIFY2(points > 350, qPrintable(loyalty()->pointsText->text()));
        // The expected category follows from the points just read: 1499 would be Silver and 1500
        // Gold.
        QCOMPARE(loyalty()->userCategoryText->text(), points >= 1500 ? QStringLiteral("Gold") : QStringLiteral("Silver"));
        QCOMPARE(loyalty()->referalCodeShowText->text(), QString(ServerProcess::kDemoReferralCode));
        QVERIFY(loyalty()->benefitsListAccordionGroup->container->count() >= 3);
        // The finished job with its cost, points and documents.
        QTRY_VERIFY_WITH_TIMEOUT(loyalty()->pastDetailsRoot->count() >= 1, 20000);
        auto *row = loyalty()->pastDetailsRoot->itemAt<PastActivityRecord>(0);
        QVERIFY(row->costText->text().endsWith(" TK"));
        QVERIFY(row->pointsText->text().toInt() > 0);
        // Day and month need two digits and the year four: 05-11-2024 matches, 5-11-2024 does not.
        QVERIFY(QRegularExpression("^\\d\\d-\\d\\d-\\d{4}$").match(row->dateText->text()).hasMatch());
        row->Button->click();
        // Checked without waiting, so the click itself has to open the panel.
        QVERIFY(hub()->payslipUi->PayslipRoot->visible());
        QVERIFY(hub()->payslipUi->ButtonParent->count() >= 1);
        // The banners drawn by the server arrive in the carousel.
        QTRY_COMPARE_WITH_TIMEOUT(loyalty()->adSegmentRegistered->size(), 3, 20000);
        QVERIFY(loyalty()->adsDownloaded);
        QVERIFY(loyalty()->adSegmentRegistered->GetCurrentTexture().width() > 100);
        // The programme's questions.
        QTRY_VERIFY_WITH_TIMEOUT(hub()->loyaltyFaqLoader->entries()->count() >= 3, 20000);
        // Closed before the screenshot, which would otherwise be taken with the documents panel
        // still open.
        hub()->payslipUi->Hide();
        QTRY_COMPARE(f->item("carouselImage")->property("status").toInt(), 1); // Image.Ready
        f->screenshot("e2e-loyalty");
    }

    void redeemSecondMembersCode()
    {
        signIn(SecondPhone, SecondPassword);
        openLoyalty();
        QCOMPARE(loyalty()->pointsText->text(), QStringLiteral("0"));
        // Held as a copy, because the next signIn replaces the app that showed it.
        const QString code = loyalty()->referalCodeShowText->text();
        QVERIFY(!code.isEmpty());

        signIn(ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        openLoyalty();
        const int before = loyalty()->pointsText->text().toInt();
        QVERIFY(f->app->loginPageController->referalUseButton->visible());
        f->app->loginPageController->referalUseButton->click();
        QVERIFY(hub()->referralPanel->visible());
        hub()->referalCodeInput->setText(code);
        hub()->UseReferralCode();
        QTRY_VERIFY_WITH_TIMEOUT(box()->isShown(), 20000);
        QCOMPARE(f->message(), QStringLiteral("Referral code has been used successfully. You have received your gift. Check "
                                           "Loyalty Program for reward."));
        // Compared with the total read before, since the demo member's points are not a fixed
        // number: 400 would have to become 500.
        QTRY_COMPARE_WITH_TIMEOUT(loyalty()->pointsText->text().toInt(), before + 100, 20000);
        QVERIFY(!f->app->loginPageController->referalUseButton->visible());

        // A second code is refused with the server's own words.
        box()->Hide();
        hub()->referalCodeInput->setText(code);
        // Called directly because the button that leads here is hidden after the first use; this
        // way the server's refusal is still reached.
        hub()->UseReferralCode();
        QTRY_VERIFY_WITH_TIMEOUT(box()->isShown(), 20000);
        QCOMPARE(f->message(), QStringLiteral("You have already used a referral code"));
        // A hostile code reaches the server as one segment and is simply unknown there.
        box()->Hide();
        // Unescaped, the slash, question mark and hash would split a URL into further path, query
        // and fragment.
        hub()->referalCodeInput->setText("../x?y#z");
        hub()->UseReferralCode();
        QTRY_VERIFY_WITH_TIMEOUT(box()->isShown(), 20000);
        // Only an empty message and the success text are ruled out, so the server's wording for an
        // unknown code may change.
        QVERIFY2(!f->message().isEmpty() && !f->message().startsWith("Referral code has been used"), qPrintable(f->message()));
    }

    void fileAComplaint()
    {
        signIn(ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        f->app->pageManager->ShowPage("Complaints", true);
        auto *complaints = hub()->complaintController;
        // At least two types are awaited because index 1, the second entry, is chosen below.
        QTRY_VERIFY_WITH_TIMEOUT(complaints->complaintTypeDropdown->options().size() >= 2 && !hub()->loadingPanel->visible(),
                                 20000);
        QVERIFY(QFile::exists(FilePaths::ToviraComplainTypesJSON));
        QTRY_COMPARE_WITH_TIMEOUT(hub()->hotlineNumber(), QStringLiteral("08000868472"), 20000);
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        complaints->complaintTypeDropdown->setValue(1);
        complaints->complaintDetailsIInput->setText("The shade of the bedroom wall does not match the card.");
        complaints->SubmitButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(box()->isShown() && !hub()->loadingPanel->visible(), 20000);
        QCOMPARE(f->message(), QStringLiteral("Your Complain has been submitted successfully."));
        // The details field is emptied after a successful submission; a null QString compares
        // equal to an empty one.
        QCOMPARE(complaints->complaintDetailsIInput->text(), QString());
    }

    void submitACampaignLead()
    {
        signIn(ServerProcess::kDemoPhone, ServerProcess::kDemoPassword);
        auto *campaign = hub()->ambassadorController;
        // The title comes from the server after sign-in, so it is awaited before the campaign's
        // button is checked.
        QTRY_COMPARE_WITH_TIMEOUT(campaign->campaignTitle->text(), QStringLiteral("Tovira Colour Ambassador 2025"), 20000);
        QVERIFY(f->app->loginPageController->ambassadorButton->visible());
        f->app->pageManager->ShowPage("Ambassador", true);
        // The page's own lists, apart from the other address forms'.
        QTRY_VERIFY_WITH_TIMEOUT(campaign->ServiceTypesLoaded && campaign->DistrictsLoaded && campaign->ThanaLoaded
                                     && campaign->DistrictThanaDataLoaded && !campaign->thanasOfSR_dropdown->options().isEmpty()
                                     && !hub()->loadingPanel->visible(),
                                 20000);
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        // Looked up by name so that the order of the districts does not matter; indexOf gives -1
        // when it is absent, which the next check catches.
        const int dhaka = int(campaign->districtsOfSR_dropdown->options().indexOf("Dhaka"));
        QVERIFY(dhaka >= 0);
        campaign->districtsOfSR_dropdown->setValue(dhaka);
        campaign->thanasOfSR_dropdown->setValue(1);
        campaign->typeOfRequirement_dropdown->setValue(0);
        campaign->sr_fullName->setText("Karim Ahmed");
        campaign->sr_phoneNumber->setText("01812345678");
        campaign->sr_address->setText("Road 7, Block C, Mirpur");
        campaign->sr_details->setText("Three rooms and the balcony");
        campaign->RequestServiceButton->click();
        // Waits for the loading panel to close as well as for the message, so the request is over
        // when the text is compared.
        QTRY_VERIFY_WITH_TIMEOUT(box()->isShown() && !hub()->loadingPanel->visible(), 20000);
        QCOMPARE(f->message(), QStringLiteral("Your Request has been accepted. Please wait for confirmation."));
    }
};

// Supplies main() with an application object, whose event loop the waits and network replies
// depend on. The moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(tst_E2eLoyalty)
#include "tst_e2e_loyalty.moc"
