// The real QML, offscreen: the splash page animates in and the shell's overlays follow
// their view-models.
#include "AppFixture.h"
#include "accounts/RegistrationPageController.h"
#include "accounts/AuthenticationManager.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "accounts/LoginPageController.h"
#include "app/UIManager.h"
#include "keyboard/TextKeyboard.h"
#include "location/SearchController.h"
#include "platform/ui/AssetImageProvider.h"

#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <functional>
#include <map>

class TestShellUi : public QObject
{
    Q_OBJECT

private slots:
    // First, while the process's picture cache is empty. The splash's art is drawn once, at
    // the window's width, and the page background shows that same picture; the logo is drawn
    // once at its size. None is drawn at a size the layout has not settled yet (the art's
    // whole canvas first, then each step).
    void splashArtworkDrawnOnce()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        QQuickItem *art = f.item("splashBottom");
        QTRY_COMPARE(art->property("status").toInt(), 1); // Image.Ready
        auto *assets = dynamic_cast<ui::AssetImageProvider *>(f.engine->imageProvider(QLatin1String(ui::AssetImageProvider::Name)));
        QVERIFY(assets);
        QCOMPARE(assets->made(), 2);
        QCOMPARE(art->property("sourceSize").toSize(), QSize(f.window()->width(), 0));
        QCOMPARE(f.item("pageBackgroundArt")->property("sourceSize"), art->property("sourceSize"));
        QCOMPARE(f.item("pageBackgroundArt")->property("source"), art->property("source"));
        QCOMPARE(f.item("splashLogo")->property("sourceSize").toSize(), f.item("splashLogo")->size().toSize());
    }

    // Next, while this process has loaded no page: the splash and the first message load no
    // layout module and none of the style's button parts.
    void splashLoadsNoLayoutOrStyleButtonModule_data()
    {
        QTest::addColumn<QString>("library");
        QTest::newRow("layouts") << QStringLiteral("libqquicklayoutsplugin");
        QTest::newRow("style's button parts") << QStringLiteral("libqtquickcontrols2materialstyleimplplugin");
    }
    void splashLoadsNoLayoutOrStyleButtonModule()
    {
        QFETCH(QString, library);
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        f.app->messageBox->Show(QStringLiteral("Hello"));
        QTRY_VERIFY(f.item("messageBox") && f.item("messageBox")->isVisible());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY(!maps.readAll().contains(library.toUtf8()));
    }

    void splashAnimatesIn()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        QVERIFY(!f.item("messageBox")); // made for the first message
        f.start();
        QQuickItem *panel = f.item("buttonsPanel");
        QVERIFY(panel);
        QCOMPARE(panel->opacity(), 0.0);
        QQuickItem *logo = f.item("splashLogo");
        const qreal logoStart = logo->y();
        f.clock.advance(2.5);
        QCOMPARE(panel->opacity(), 1.0);
        QVERIFY(logo->y() < logoStart); // the logo rose
        QCOMPARE(f.item("buildVersionText")->property("text").toString(), QStringLiteral("v1.2.3"));
        QVERIFY(!f.item("header")->isVisible());
        const QString shot = f.screenshot("splash");
        QVERIFY(QImage(shot).width() > 0);
    }

    // Only the splash is built at start; each overlay (and the app's keyboard) is built the
    // first time it opens and then stays.
    void overlaysLoadWhenFirstOpened_data()
    {
        QTest::addColumn<QString>("overlay");
        QTest::newRow("side menu") << QStringLiteral("sideMenu");
        QTest::newRow("colour menu") << QStringLiteral("colorMenu");
        QTest::newRow("search panel") << QStringLiteral("searchPanel");
        QTest::newRow("referral dialog") << QStringLiteral("referralDialog");
        QTest::newRow("keyboard") << QStringLiteral("onScreenKeyboard");
        QTest::newRow("loading panel") << QStringLiteral("loadingPanel");
    }
    void overlaysLoadWhenFirstOpened()
    {
        QFETCH(QString, overlay);
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        QVERIFY(f.item("pageSplash")->property("item").value<QObject *>());
        QVERIFY(!f.item("pageLogin")->property("item").value<QObject *>());
        QVERIFY(!f.item(overlay));

        UIManager *hub = f.app->hub;
        TextKeyboard *kb = hub->TextKeyboard;
        const std::map<QString, std::function<void()>> toggle{
            {"sideMenu", [&] { f.app->hamburger->ToggleSideMenu(); }},
            {"colorMenu", [&] { hub->ToggleColorMenu(); }},
            {"searchPanel", [&] { hub->searchController->ToggleSearchMenu(); }},
            {"referralDialog", [&] { hub->referralPanel->setVisible(!hub->referralPanel->visible()); }},
            {"onScreenKeyboard", [&] { kb->setIsActive(!kb->isActive()); }},
            {"loadingPanel", [&] { hub->ShowLoadingPanel(!hub->loadingPanel->visible()); }}};
        toggle.at(overlay)();
        if (overlay == QLatin1String("onScreenKeyboard")) {
            // Made at once, and its height known while it is still down, so it rises from the
            // bottom edge rather than appearing.
            QVERIFY(f.item(overlay));
            QVERIFY(kb->panel->height() > 100);
            QCOMPARE(kb->panel->anchoredY(), -kb->panel->height());
        }
        f.clock.advance(0.5);
        QQuickItem *item = f.item(overlay);
        QVERIFY(item);
        QTRY_VERIFY(item->isVisible());
        toggle.at(overlay)();
        f.clock.advance(2);
        QTRY_VERIFY(!item->isVisible());
        QCOMPARE(f.item(overlay), item); // kept for the next opening
    }

    void pagesHeaderAndMessageBox()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        QVERIFY(f.click("splashSignIn"));
        QCOMPARE(f.currentPage(), QStringLiteral("Login"));
        QTRY_VERIFY(f.item("header")->isVisible());
        QCOMPARE(f.item("headerText")->property("text").toString(), QStringLiteral("Login"));
        QVERIFY(f.item("backButton")->isVisible());

        // Escape is the back key.
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QCOMPARE(f.currentPage(), QStringLiteral("Splash"));

        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        f.app->messageBox->Show("Critical Server Error!  \nError Code: <color=red>500</color>");
        QVERIFY(f.item("messageBox")->isVisible());
        QVERIFY(f.item("messageText")->property("text").toString().contains("<font color=\"#C62828\">500</font>"));
        QVERIFY(!f.item("messageButton2")->isVisible());
        f.screenshot("landing-message");
        f.app->messageBox->button1->click();
        QVERIFY(!f.item("messageBox")->isVisible());
        f.screenshot("landing");
    }

    // The side menu's entries come from the hub's list: each does its job and closes the menu.
    void sideMenuEntries()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        f.app->loginPageController->GuestLogin();
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        HamburgerController *menu = f.app->hamburger;

        QVERIFY(f.click("menuButton"));
        QVERIFY(menu->currentStateOfHamMenu());
        f.clock.advance(0.3);
        for (const char *entry : {"sideMenuHome", "sideMenuInspiration", "sideMenuIllusion",
                                  "sideMenuQuestionsandAnswers", "sideMenuSignOut"})
            QVERIFY2(f.item(entry) && f.item(entry)->isVisible(), entry);
        f.screenshot("side-menu-open");
        QVERIFY(f.click("sideMenuInspiration"));
        QCOMPARE(f.system.opened, QList<QUrl>{QUrl(f.app->authenticationManager->inspirationURL)});
        QVERIFY(!menu->currentStateOfHamMenu());
        QCOMPARE(f.currentPage(), QStringLiteral("Landing"));

        menu->ToggleSideMenu();
        f.clock.advance(0.3);
        QVERIFY(f.click("sideMenuQuestionsandAnswers"));
        QCOMPARE(f.currentPage(), QStringLiteral("FAQ"));
        QVERIFY(!menu->currentStateOfHamMenu());
        // No server here: the questions' request fails and says so; close that message.
        QTRY_VERIFY(f.app->messageBox->isShown() && !f.loading());
        f.app->messageBox->Hide();

        menu->ToggleSideMenu();
        f.clock.advance(0.3);
        QVERIFY(f.click("sideMenuHome"));
        QCOMPARE(f.currentPage(), QStringLiteral("Landing"));

        menu->ToggleSideMenu();
        f.clock.advance(0.3);
        QVERIFY(f.click("sideMenuSignOut"));
        QCOMPARE(f.currentPage(), QStringLiteral("Login"));
        QVERIFY(!menu->currentStateOfHamMenu());
    }

    // Back closes what lies over the page before it leaves the page, and does nothing while a
    // request is pending.
    void backClosesWhatLiesOverThePage()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        PageManager *pages = f.app->pageManager;
        auto current = [pages] { return pages->currentPage()->objectName(); };

        // On the first page the exit question; Escape on it is its "No".
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QVERIFY(f.app->messageBox->isShown());
        QCOMPARE(f.app->messageBox->messageText->text(), QStringLiteral("Are you Sure to Exit?"));
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QVERIFY(!f.app->messageBox->isShown());
        QCOMPARE(f.system.quitCount, 0);
        QCOMPARE(current(), QStringLiteral("Splash"));

        pages->ShowPage(QStringLiteral("Login"), true);

        // The loading panel is up: back stops the wait, and stays on the page.
        f.app->hub->ShowLoadingPanel(true);
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QCOMPARE(current(), QStringLiteral("Login"));
        QVERIFY(!f.app->hub->loadingPanel->visible());
        QVERIFY(!f.app->messageBox->isShown());

        // The registration page asks for its lists (nobody answers here): let that settle.
        pages->ShowPage(QStringLiteral("Registration"), true);
        QTRY_VERIFY(!f.app->hub->loadingPanel->visible());
        f.clock.advance(1);
        f.app->messageBox->Hide();

        // An open list closes first.
        QQuickItem *combo = f.item("signUpGenderCombo");
        QVERIFY(combo);
        f.app->registrationPageController->signUp_gender->setExpanded(true);
        QObject *popup = combo->property("popup").value<QObject *>();
        QTRY_VERIFY(popup->property("visible").toBool());
        f.screenshot("back-with-list-open");
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QTRY_VERIFY(!popup->property("visible").toBool());
        QCOMPARE(current(), QStringLiteral("Registration"));

        // So does the side menu.
        HamburgerController::Instance->ToggleSideMenu();
        f.clock.advance(0.5);
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QVERIFY(!HamburgerController::Instance->currentStateOfHamMenu());
        QCOMPARE(current(), QStringLiteral("Registration"));

        // And a plain message.
        ShowMessage(QStringLiteral("x"));
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QVERIFY(!f.app->messageBox->isShown());
        QCOMPARE(current(), QStringLiteral("Registration"));

        // With nothing over it, back leaves the page.
        QTest::keyClick(f.window(), Qt::Key_Escape);
        QCOMPARE(current(), QStringLiteral("Login"));
    }

    // Yellow tags on the white box are drawn in a dark amber that reads there.
    void yellowTextReadsOnTheMessageBox()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        f.app->messageBox->Show(QStringLiteral("<color=yellow>WWWWWWWWWWWW</color>"));
        QQuickItem *text = f.item("messageText");
        QTRY_VERIFY(text && text->isVisible() && text->width() > 0);
        const QImage shot(f.screenshot("message-yellow-text"));
        const qreal dpr = f.window()->devicePixelRatio();
        const QRectF area = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        QColor darkest = Qt::white;
        for (int y = int(area.top() * dpr); y < int(area.bottom() * dpr); ++y)
            for (int x = int(area.left() * dpr); x < int(area.right() * dpr); ++x) {
                const QColor c = shot.pixelColor(x, y);
                if (c.lightnessF() < darkest.lightnessF())
                    darkest = c;
            }
        // The glyphs' core: dark enough to read on white, and still a yellow-orange.
        QVERIFY2(darkest.lightnessF() < 0.35, qPrintable(darkest.name()));
        QVERIFY2(darkest.red() > darkest.blue() + 60 && darkest.green() > darkest.blue(), qPrintable(darkest.name()));
    }

    // A link nothing on the device can open is said to be so.
    void unopenableLinkIsSaid()
    {
        AppFixture f;
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(2.5);
        f.app->pageManager->ShowPage(QStringLiteral("Landing"), true);
        f.system.urlHandled = false;
        f.app->hub->ShowInspiration();
        QVERIFY(f.app->messageBox->isShown());
        QCOMPARE(f.app->messageBox->messageText->text(), QStringLiteral("No app was found to open this link."));
        QTRY_VERIFY(f.item("messageBox")->isVisible());
        f.screenshot("link-not-opened");
    }
};

QTEST_MAIN(TestShellUi)
#include "tst_shellui.moc"
