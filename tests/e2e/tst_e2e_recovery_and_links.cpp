// Against a real tovira-server: the demo account's password is recovered with the code from
// the server's outbox and the new one signs in; and the app launched with a link lands on the
// dealer locator as a guest, where the search panel finds the district.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "accounts/ForgetPasswordController.h"
#include "accounts/LoginPageController.h"
#include "accounts/ResetPasswordController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/DealerLocatorController.h"
#include "location/LocationDataManager.h"
#include "location/SearchController.h"
#include "location/SearchResults.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QStandardPaths>
#include <QtTest>

// The slots run in declaration order against the one server process, each with its own AppFixture.
// The first changes the demo account's password on that server, so a slot added after it has to
// sign in with the new one; the link test stays a guest and doesn't depend on it.
class tst_E2eRecoveryAndLinks : public QObject
{
    Q_OBJECT

    // TOVIRA_SERVER_BIN runs the flows against another build of the server.
    ServerProcess server{qEnvironmentVariable("TOVIRA_SERVER_BIN")};

    // The addresses are read from the server at each call, so this belongs in the test slots,
    // which run after initTestCase has started the process. Settings other than the two addresses
    // stay as Load returned them.
    AppConfig config() const
    {
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        return AppConfig::FromJson(root);
    }

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // When a check fails in initTestCase, QtTest skips the test slots, so a server that
        // doesn't start gives one clear failure instead of a row of timeouts.
        QVERIFY2(server.start(), qPrintable(server.errorString()));
    }

    void recoverTheDemoPasswordAndSignIn()
    {
        AppFixture f(config());
        f.start();
        App *app = f.app.get();
        auto *pages = app->pageManager;
        auto *box = app->messageBox;
        auto *hub = app->hub;
        // Looks the page up afresh at each call, which lets the QTRY macros poll it while an
        // answer is on its way.
        const auto page = [pages] { return pages->currentPage()->objectName(); };
        const QString demo = QString::fromLatin1(ServerProcess::kDemoPhone);
        const QString fresh = QStringLiteral("fresh-paint-42");

        pages->ShowPage(QStringLiteral("Login"), true);
        pages->ShowPage(QStringLiteral("ForgotPassword"), true);
        auto *fp = hub->forgetPasswordController;
        // Eleven characters but no mobile number: the server's reason shows.
        fp->userNumberForFP->setText(QStringLiteral("11700000000"));
        fp->RequestForgetPassword();
        // The answer comes through the event loop, so this polls until the message is up and the
        // loading panel is down; both together mean the request has ended.
        QTRY_VERIFY_WITH_TIMEOUT(box->isShown() && !hub->loadingPanel->visible(), 20000);
        QCOMPARE(box->messageText->text(), QStringLiteral("A valid 11-digit phone number is required"));
        QCOMPARE(page(), QStringLiteral("ForgotPassword"));
        // Hiding the box matters for the later checks: a message left up would satisfy the next
        // isShown() wait before its own answer came.
        box->Hide();

        fp->userNumberForFP->setText(demo);
        fp->RequestForgetPassword();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("FPOTP"), 20000);
        QCOMPARE(fp->otpText->text(), QStringLiteral("OTP Has been sent on your registered \nmobile number +88") + demo);
        // Read only after the FPOTP page has appeared, because by then the server has accepted the
        // request and holds a code for this number.
        const QString code = server.latestOtp(demo);
        QCOMPARE(code.size(), 6);

        // A wrong code, then the texted one.
        fp->otpFP_field1->setText(code == "111111" ? "222222" : "111111");
        // The wrong code is 111111, or 222222 if the real one happens to be 111111, so this
        // submission is refused whatever the server drew.
        fp->SubmitOTPForFP();
        QTRY_VERIFY_WITH_TIMEOUT(box->isShown() && !hub->loadingPanel->visible(), 20000);
        QCOMPARE(box->messageText->text(), QStringLiteral("Wrong OTP"));
        box->Hide();
        fp->otpFP_field1->setText(code);
        fp->SubmitOTPForFP();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("ResetPass"), 20000);
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));

        auto *reset = hub->resetPasswordController;
        // A password the server refuses leaves the confirmed code usable for a better one.
        reset->resetPasswordField->setText(QStringLiteral("abc"));
        reset->resetPasswordVerifyField->setText(QStringLiteral("abc"));
        reset->ResetPasswordRequest();
        QTRY_VERIFY_WITH_TIMEOUT(box->isShown() && !hub->loadingPanel->visible(), 20000);
        QCOMPARE(box->messageText->text(), QStringLiteral("Error Received"));
        QCOMPARE(page(), QStringLiteral("ResetPass"));
        box->Hide();
        reset->resetPasswordField->setText(fresh);
        reset->resetPasswordVerifyField->setText(fresh);
        reset->ResetPasswordRequest();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("FPSuccess"), 20000);
        QVERIFY2(!box->isShown(), qPrintable(box->messageText->text()));
        // The number under recovery is kept on the hub during the flow and has to be gone once the
        // password is changed.
        QVERIFY(hub->requestedFPforNumber().isEmpty());

        reset->BackToLogin();
        QCOMPARE(page(), QStringLiteral("Login"));
        auto *login = app->loginPageController;
        QCOMPARE(login->login_phoneNumber->text(), demo);
        // The old password no longer works; the new one does.
        login->login_password->setText(QString::fromLatin1(ServerProcess::kDemoPassword));
        login->SignIn();
        // The page is Login before and after a refused sign-in, so the message is what shows that
        // an answer has come.
        QTRY_VERIFY_WITH_TIMEOUT(box->isShown() && !hub->loadingPanel->visible(), 20000);
        QCOMPARE(page(), QStringLiteral("Login"));
        box->Hide();
        login->login_password->setText(fresh);
        login->SignIn();
        QTRY_COMPARE_WITH_TIMEOUT(page(), QStringLiteral("Landing"), 20000);
        QVERIFY(!hub->isGuest());
    }

    void launchLinkLandsOnTheDealerLocatorAsAGuest()
    {
        AppFixture l(config(), QStringLiteral("toviraquellix://open?page=bnearyou"));
        App *app = l.app.get();
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        // The page is compared without waiting, so Start() has to open the linked page before it
        // returns.
        app->Start();
        QCOMPARE(app->pageManager->currentPage()->objectName(), QStringLiteral("DealerLocator"));
        QVERIFY(app->hub->isGuest());
        QCOMPARE(app->pageManager->Breadcrumb().top()->objectName(), QStringLiteral("Splash"));

        // The page loads its lists from the server; the search panel finds the district.
        auto *locator = app->hub->DealerLocatorController;
        // The lists arrive in separate answers with no fixed order, so each is waited for.
        // Choosing a division earlier could find no districts to offer for it.
        QTRY_VERIFY_WITH_TIMEOUT(locator->dlDivisionDropdown->options().contains("Dhaka"), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(app->locationDataManager->DivisionWithDistrict.size() > 0, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!app->locationDataManager->Districts.isEmpty(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!app->hub->loadingPanel->visible(), 20000);
        // setValue takes a position, so the name is looked up in the options rather than relying
        // on the order the server sends.
        locator->dlDivisionDropdown->setValue(int(locator->dlDivisionDropdown->options().indexOf("Dhaka")));
        QTRY_VERIFY(locator->dlDistrictDropdown->options().contains("Gazipur"));
        auto *search = app->hub->searchController;
        search->StartSearch(locator->dlDistrictDropdown);
        // The panel slides on the fixture's clock, not in real time. After 0.3 seconds it has
        // arrived at 0, and after the choice the same step takes it back to -2500.
        l.clock.advance(0.3);
        QCOMPARE(search->searchPanel->anchoredY(), 0.0);
        search->searchInput->setText(QStringLiteral("gazi"));
        QList<SearchResults *> shown;
        // Rows that don't match stay in the panel but are hidden, so the visible ones are
        // collected. The lower-case "gazi" has to leave just Gazipur.
        for (int i = 0; i < search->searchResultsContentPanel->count(); ++i)
            if (search->row(i)->button->visible())
                shown << search->row(i);
        QCOMPARE(shown.size(), 1);
        shown.first()->button->click();
        QCOMPARE(locator->dlDistrictDropdown->currentText(), QStringLiteral("Gazipur"));
        l.clock.advance(0.3);
        QCOMPARE(search->searchPanel->anchoredY(), -2500.0);

        locator->SearchButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(!app->hub->loadingPanel->visible(), 20000);
        QVERIFY2(!app->messageBox->isShown(), qPrintable(app->messageBox->messageText->text()));
        QVERIFY(locator->dealerButtonParent->count() > 0);
    }
};

// The test class is defined in this source file, so its moc output has to be included below for
// Q_OBJECT to link.
QTEST_MAIN(tst_E2eRecoveryAndLinks)
#include "tst_e2e_recovery_and_links.moc"
