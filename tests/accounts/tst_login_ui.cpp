// The real Login and Landing pages, offscreen, driven with mouse and keys as a user would.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "accounts/UserInfo.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"

#include <QFontDatabase>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

// Loads the QML pages into a window and checks each step twice where it matters: in the
// controllers and in the items drawn from them. Each test scripts the campaign answer first, loads
// the QML, starts the application and advances the fixture's clock by 2.5 before it uses the
// splash buttons. From there clicks and key presses go to items by name, and visibility, opacity
// and the current page show what the user would see. Screenshots are taken along the way, and in
// the Bengali test they are the data being compared.
class tst_LoginUi : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Follows one user from the splash to a tile page and back to the login page. The number is
    // typed in parts so that the digit filter, the length message and the successful login are all
    // met in one run.
    void signInFromTheSplash()
    {
        ScriptedHttpServer srv;
        srv.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":false}})");
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-ui"));
        AppFixture f(AppFixture::configFor(srv));
        QVERIFY(f.loadQml());
        f.start();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.clock.advance(2.5);
        QVERIFY(f.click("splashSignIn"));
        QCOMPARE(f.currentPage(), QStringLiteral("Login"));

        // Digits only: a letter typed into the number is dropped.
        QVERIFY(f.type("loginPhoneNumber", "017a"));
        // The controller and the visible field are compared separately, as a filter that worked on
        // only one of them would leave the two out of step.
        QCOMPARE(f.app->loginPageController->login_phoneNumber->text(), QStringLiteral("017"));
        QCOMPARE(f.item("loginPhoneNumber")->property("text").toString(), QStringLiteral("017"));
        f.screenshot("login-number-digits-only");
        // Sent to the window, so they land in the item that has the focus. "017" and seven ones
        // make "0171111111", which is 10 digits and one short.
        for (char c : QByteArray("1111111"))
            QTest::keyClick(f.window(), c);
        // Too short first: the box says so and nothing is sent.
        QVERIFY(f.type("loginPassword", "secret-pw"));
        QVERIFY(f.click("loginSignIn"));
        QTRY_VERIFY(f.item("messageBox")->isVisible());
        QCOMPARE(f.app->messageBox->messageText->text(),
                 QStringLiteral("Invalid Phone Number. Phone Number must contain 11 digits"));
        f.screenshot("login-invalid-number");
        f.app->messageBox->button1->click();

        // Typing adds to the text already there, so this one digit completes the 11.
        QVERIFY(f.type("loginPhoneNumber", "1"));
        QCOMPARE(f.app->loginPageController->login_phoneNumber->text(), QStringLiteral("01711111111"));
        QCOMPARE(f.item("loginPassword")->property("echoMode").toInt(), 2); // TextInput.Password
        QVERIFY(f.click("loginRememberMe"));
        QVERIFY(f.app->loginPageController->rememberMe->isOn());
        f.screenshot("login-filled");
        QVERIFY(f.click("loginSignIn"));
        QTRY_COMPARE(f.currentPage(), QStringLiteral("Landing"));

        const auto sent = srv.requests("POST", SessionFixture::LoginPath());
        // Exactly one request also confirms that the earlier attempt with 10 digits sent nothing.
        QCOMPARE(sent.size(), 1);
        // Compared as raw text, including the space after the colon, so this check depends on how
        // the body is formatted.
        QVERIFY(sent[0].body.contains("\"phoneNumber\": \"01711111111\""));
        QVERIFY(sent[0].body.contains("\"password\": \"secret-pw\""));
        // The first half of the condition guards against a null item while the landing page is
        // still being built.
        QTRY_VERIFY(f.item("landingUserPanel") && f.item("landingUserPanel")->isVisible());
        QVERIFY(f.item("referalUseButton")->isVisible());
        QVERIFY(!f.item("tileAmbassador")->isVisible());
        // Full opacity marks an active tile; the guest test expects 0.4 for the same one.
        QCOMPARE(f.item("tileLoyalty")->opacity(), 1.0);
        f.screenshot("landing-signed-in");
        QVERIFY(f.click("tileLoyalty"));
        QCOMPARE(f.currentPage(), QStringLiteral("Loyalty"));
        QTRY_VERIFY(f.item("homeButton")->isVisible());

        // Signing out leaves no password in the form; the remembered number stays, the eleventh
        // digit is the last one taken.
        f.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        QTRY_COMPARE(f.item("loginPassword")->property("text").toString(), QString());
        QCOMPARE(f.item("loginPhoneNumber")->property("text").toString(), QStringLiteral("01711111111"));
        // Twelve digits ending in 5. The field keeps the first eleven and drops the 5; keeping the
        // last eleven would give "17111111115".
        f.app->loginPageController->login_phoneNumber->setText(QStringLiteral("017111111115"));
        QCOMPARE(f.app->loginPageController->login_phoneNumber->text(), QStringLiteral("01711111111"));
        f.screenshot("login-after-sign-out");
    }

    // A name in Bengali script is drawn with its own glyphs: two different names must not
    // come out as the same row of boxes.
    void bengaliNameIsDrawn()
    {
        ScriptedHttpServer srv;
        srv.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":false}})");
        AppFixture f(AppFixture::configFor(srv));
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        // Returns a null image if the label is missing or has the wrong text. The QTest check
        // macros return without a value, so they cannot be used inside a lambda that returns an
        // image; the caller checks for null instead.
        auto drawn = [&f](const QString &name, const QString &shotName) {
            UserInfo user;
            user.fullName = name;
            user.phoneNumber = QStringLiteral("01711111111");
            f.app->authenticationManager->SetUserInfo(user);
            f.app->loginPageController->AuthorizedButtons(true);
            f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
            QQuickItem *hello = f.item("landingHello");
            if (!hello || hello->property("text").toString() != QStringLiteral("Hello, ") + name)
                return QImage();
            const QImage shot(f.screenshot(shotName));
            const qreal dpr = f.window()->devicePixelRatio();
            // Item coordinates are logical and the screenshot is in device pixels. With a ratio of
            // 2, a label at (10, 20) sized 100 by 30 is cut out at (20, 40) sized 200 by 60.
            const QRectF area = hello->mapRectToScene(QRectF(0, 0, hello->width(), hello->height()));
            return shot.copy(QRectF(area.topLeft() * dpr, area.size() * dpr).toRect());
        };
        const QImage first = drawn(QStringLiteral("করিম"), "landing-bengali-name");
        const QImage second = drawn(QStringLiteral("রহিম"), "landing-bengali-name-2");
        QVERIFY(!first.isNull() && !second.isNull());
        QVERIFY(first != second);
        // Confirms that the font database offers a family for this script.
        QVERIFY(QFontDatabase::families(QFontDatabase::Bengali).size() > 0);
    }

    // The campaign is scripted as running, so the hidden ambassador tile shows that a campaign
    // alone is not enough for a guest.
    void continueAsGuest()
    {
        ScriptedHttpServer srv;
        srv.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":true}})");
        AppFixture f(AppFixture::configFor(srv));
        QVERIFY(f.loadQml());
        f.start();
        QVERIFY(QTest::qWaitForWindowExposed(f.window()));
        f.clock.advance(2.5);
        QVERIFY(f.click("splashGuest"));
        QCOMPARE(f.currentPage(), QStringLiteral("Landing"));
        QVERIFY(f.app->hub->isGuest());
        QCOMPARE(f.app->authenticationManager->userInfo->userName, QStringLiteral("Guest"));

        QVERIFY(!f.item("landingUserPanel")->isVisible());
        QVERIFY(!f.item("tileAmbassador")->isVisible());
        QCOMPARE(f.item("tileLoyalty")->opacity(), 0.4);
        f.screenshot("landing-guest");
        // The click itself has to succeed; that it had no effect is shown by the page staying the
        // same.
        QVERIFY(f.click("tileLoyalty")); // inactive for a guest
        QCOMPARE(f.currentPage(), QStringLiteral("Landing"));
        QVERIFY(f.click("tileDealerLocator")); // open to everyone
        QCOMPARE(f.currentPage(), QStringLiteral("DealerLocator"));
        // The header is waited for first, so that the home button is judged once the header is on
        // screen.
        QTRY_VERIFY(f.item("header")->isVisible());
        QVERIFY(!f.item("homeButton")->isVisible());
    }

    // The ambassador tile shows to an ambassador while a campaign runs, and opens its page.
    void ambassadorTileDuringACampaign()
    {
        ScriptedHttpServer srv;
        srv.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":true}})");
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-amb", true));
        AppFixture f(AppFixture::configFor(srv));
        QVERIFY(f.loadQml());
        f.start();
        // The tile depends on this flag, so the answer to the campaign check has to be in before
        // the login.
        QTRY_VERIFY(f.app->authenticationManager->campaignAvailibility);
        f.clock.advance(2.5);
        QVERIFY(f.click("splashSignIn"));
        QVERIFY(f.type("loginPhoneNumber", "01711111111"));
        QVERIFY(f.type("loginPassword", "secret-pw"));
        QVERIFY(f.click("loginSignIn"));
        QTRY_COMPARE(f.currentPage(), QStringLiteral("Landing"));
        // The page changes first and the tile may become visible a little later, hence the wait.
        QTRY_VERIFY(f.item("tileAmbassador")->isVisible());
        f.screenshot("landing-ambassador");
        QVERIFY(f.click("tileAmbassador"));
        QCOMPARE(f.currentPage(), QStringLiteral("Ambassador"));
    }
};

QTEST_MAIN(tst_LoginUi)
#include "tst_login_ui.moc"
