// The page change, the back action and GoHome, driven as the user would.
#include "AppFixture.h"
#include "services/PayslipUI.h"
#include "location/SearchController.h"
#include "keyboard/TextKeyboard.h"
#include "app/CameraView.h"
#include "app/HamburgerController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"

#include <QSignalSpy>
#include <QtTest>

namespace {
// Reports itself open until the back action closes it, and counts the closings, so a test can tell
// that one press closed it once and that the next press went past it.
struct CameraViewStub : CameraView
{
    bool open = false;
    int closed = 0;
    bool camAvailable() const override { return open; }
    void CloseCamera() override
    {
        open = false;
        ++closed;
    }
};

// Lists the stack bottom first, so the last name is the page that back returns to. The page on
// screen is not in it: after Login and Landing are opened from Splash, the result is Splash,
// Login.
QStringList names(const QStack<UIPages *> &stack)
{
    QStringList out;
    for (UIPages *p : stack)
        out << p->objectName();
    return out;
}
} // namespace

// Each test opens pages through show or walk, presses back or Home, then compares the current page
// with the breadcrumb. Both are needed, since a wrong pop can still land on the right page.
class TestPageManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // Looked up through the fixture on each call, because init builds a new app for each test and
    // a kept pointer would outlive its app.
    PageManager *pm() const { return f->app->pageManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    void show(const QString &name) { pm()->ShowPage(pm()->FindPage(name)); }
    // Opens pages by button, one after the other, with the given protection flags.
    void walk(const QStringList &path)
    {
        for (const QString &p : path)
            show(p);
    }

private slots:
    // Qt Test runs this before each data row as well as each plain test, so a page left protected
    // or a stack left full by one row does not reach the next.
    void init()
    {
        f = std::make_unique<AppFixture>();
        f->start();
    }
    // Without this, init would build the next app while the old one still lives, because
    // make_unique finishes before the old fixture is released.
    void cleanup() { f.reset(); }

    void startsOnSplashWithEmptyStack()
    {
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Splash"));
        // The start page is shown without being pushed; it enters the stack when another page
        // replaces it.
        QVERIFY(pm()->Breadcrumb().isEmpty());
        QVERIFY(pm()->BackGrounds().first()->visible());
        for (const char *name : {"Splash", "Landing", "LoginOTP", "Login", "FPOTP", "ResetPass", "FPSuccess",
                                 "ColorOfHappiness", "PaintCalculator", "DealerLocator", "PaintCalcDetails",
                                 "ServiceRequisition", "ExpressPainting", "StatusOfWork", "ServiceRating",
                                 "PickColor", "PaintColor", "PresetImageEdit"})
            QVERIFY2(pm()->FindPage(QString::fromLatin1(name)), name);
    }

    void pageChangePushesAndSetsHeader()
    {
        walk({"Login", "Landing"});
        QCOMPARE(names(pm()->Breadcrumb()), (QStringList{"Splash", "Login"}));
        QCOMPARE(pm()->HeaderText->text(), pm()->FindPage("Landing")->HeaderText());
        // Landing is protected: the on-screen back button hides there.
        QVERIFY(!f->app->hub->backButton->visible());
        show("PaintCalculator");
        QVERIFY(f->app->hub->backButton->visible());
    }

    void everyPageClosesBeforeTheNewOneAppears()
    {
        QStringList events;
        for (UIPages *p : pm()->uiPages()) {
            connect(p, &UIPages::OnPageClosed, this, [&events, p] { events << "closed:" + p->objectName(); });
            connect(p, &UIPages::OnPageAppear, this, [&events, p] { events << "appear:" + p->objectName(); });
        }
        show("Login");
        // One closed signal per page plus a single appear. As the appear comes last, all the
        // closings are known to come before it.
        QCOMPARE(events.size(), int(pm()->uiPages().size()) + 1);
        QCOMPARE(events.last(), QStringLiteral("appear:Login"));
        // The page about to be shown gets the closed signal too, so a handler for it must cope
        // with a page that was not open.
        QVERIFY(events.contains("closed:Login"));
        QCOMPARE(events.filter("closed:").size(), int(pm()->uiPages().size()));
    }

    void showingCurrentPageAgainPushesIt()
    {
        walk({"Login", "Login"});
        // The first show pushes Splash and the second pushes Login, although Login is also the
        // page that comes next. One back then takes off that Login and stays on the same page,
        // leaving Splash below.
        QCOMPARE(names(pm()->Breadcrumb()), (QStringList{"Splash", "Login"}));
        pm()->OnBackButtonPressed();
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Login"));
        QCOMPARE(names(pm()->Breadcrumb()), QStringList{"Splash"});
    }

    void backRestoresBackgrounds()
    {
        show("Login");
        // The false asks for the page without the shared backgrounds. Back has to bring them up
        // again, since Login was opened with them.
        pm()->ShowPage(QStringLiteral("PickColor"), false);
        QVERIFY(!pm()->BackGrounds().first()->visible());
        pm()->OnBackButtonPressed();
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Login"));
        QVERIFY(pm()->BackGrounds().first()->visible());
    }

    void unknownPageNameChangesNothing()
    {
        // Has to be set before the call. It also makes the test fail if the warning never comes,
        // so the message is checked and not just silenced.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no page named"));
        pm()->ShowPage(QStringLiteral("NoSuchPage"), true);
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Splash"));
        QVERIFY(pm()->Breadcrumb().isEmpty());
    }

    void backAction_data()
    {
        QTest::addColumn<QStringList>("path");      // pages opened after Splash
        QTest::addColumn<bool>("protect");          // protect the last page
        QTest::addColumn<QString>("answer");        // "", "Yes" or "No"
        QTest::addColumn<QString>("expectPage");
        // Bottom first, as names() gives it, and without the page on screen.
        QTest::addColumn<QStringList>("expectStack");
        QTest::addColumn<bool>("expectQuestion");
        QTest::addColumn<int>("expectQuit");

        // Before the press the stack is Splash, Login with PaintCalculator on screen. Back takes
        // Login off to show it, which leaves Splash.
        QTest::newRow("plain back pops one") << QStringList{"Login", "PaintCalculator"} << false << ""
                                             << "Login" << QStringList{"Splash"} << false << 0;
        QTest::newRow("protected, No keeps all") << QStringList{"Login", "PaintCalculator"} << true << "No"
                                                 << "PaintCalculator" << QStringList{"Splash", "Login"} << true << 0;
        QTest::newRow("protected, Yes goes back") << QStringList{"Login", "PaintCalculator"} << true << "Yes"
                                                  << "Login" << QStringList{"Splash"} << true << 0;
        // With nothing to go back to, a Yes asks the system to quit, and the page and the empty
        // stack stay as they were.
        QTest::newRow("first page protected, Yes quits") << QStringList{} << true << "Yes" << "Splash"
                                                         << QStringList{} << true << 1;
        // Page, stack and quit count stay the same, yet the page's own back function still runs
        // once, as the last check of the test expects.
        QTest::newRow("first page unprotected does nothing") << QStringList{} << false << "" << "Splash"
                                                             << QStringList{} << false << 0;
    }
    void backAction()
    {
        QFETCH(QStringList, path);
        QFETCH(bool, protect);
        QFETCH(QString, answer);
        walk(path);
        // Comes after the walk because the flag belongs to a page, and it must be the one on
        // screen when back is pressed. It replaces whatever protection that page started with.
        pm()->currentPage()->setBlockBackButtonAction(protect);
        int backFunctionRuns = 0;
        // Connected before the press, so the count is that of the page being left and not of the
        // one back lands on.
        connect(pm()->currentPage(), &UIPages::backButtonFunction, this, [&] { ++backFunctionRuns; });

        pm()->OnBackButtonPressed();
        QFETCH(bool, expectQuestion);
        QCOMPARE(box()->isShown(), expectQuestion);
        if (expectQuestion) {
            QCOMPARE(box()->messageText->text(), QStringLiteral("Are you Sure to Exit?"));
            QCOMPARE(box()->button1->text(), QStringLiteral("Yes"));
            QCOMPARE(box()->button2->text(), QStringLiteral("No"));
            QVERIFY(box()->button2->visible());
        }
        if (answer == "Yes")
            box()->button1->click();
        else if (answer == "No")
            box()->button2->click();
        // Holds for all rows: either answer closes the box, and in the rows without a question it
        // never opened.
        QVERIFY(!box()->isShown());

        QFETCH(QString, expectPage);
        QFETCH(QStringList, expectStack);
        QFETCH(int, expectQuit);
        QCOMPARE(pm()->currentPage()->objectName(), expectPage);
        QCOMPARE(names(pm()->Breadcrumb()), expectStack);
        QCOMPARE(f->system.quitCount, expectQuit);
        // The page's own back function runs only when the stack was empty.
        QCOMPARE(backFunctionRuns, path.isEmpty() ? 1 : 0);
    }

    // What lies over the page closes first, and the page underneath is left alone.
    void backClosesOverlaysFirst_data()
    {
        QTest::addColumn<QString>("overlay");
        QTest::newRow("on-screen keyboard") << "keyboard";
        QTest::newRow("search panel") << "search";
        QTest::newRow("referral dialog") << "referral";
        QTest::newRow("documents popup") << "documents";
    }
    void backClosesOverlaysFirst()
    {
        QFETCH(QString, overlay);
        UIManager *hub = f->app->hub;
        walk({"Login", "Landing"});
        // A loading panel would take the first back press for itself, so it must be down before
        // the overlay is tried.
        QVERIFY(!hub->loadingPanel->visible());
        // Asks the chosen overlay for its own state, so the same two checks, open before back and
        // closed after it, serve all four rows.
        std::function<bool()> open;
        if (overlay == "keyboard") {
            hub->TextKeyboard->setIsActive(true);
            open = [hub] { return hub->TextKeyboard->isActive(); };
        } else if (overlay == "search") {
            hub->searchController->ToggleSearchMenu();
            open = [hub] { return hub->searchController->currentStateOfSearchMenu(); };
        } else if (overlay == "referral") {
            hub->ShowReferralPanel();
            open = [hub] { return hub->referralPanel->visible(); };
        } else {
            hub->payslipUi->ShowPayslip({});
            open = [hub] { return hub->payslipUi->PayslipRoot->visible(); };
        }
        QVERIFY(open());
        pm()->OnBackButtonPressed();
        QVERIFY(!open());
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Landing"));
        // Landing is protected, so a question here would mean the press had gone through the
        // overlay to the page.
        QVERIFY(!box()->isShown());
        // Only the next back is the page's own (Home asks first).
        pm()->OnBackButtonPressed();
        QVERIFY(box()->isShown());
    }

    void cameraThenColourMenuComeFirst()
    {
        CameraViewStub camera;
        pm()->setCamera(&camera);
        walk({"Login", "PaintCalculator"});
        // The camera and the colour menu are both open before the first press, which is what puts
        // their order to the test. Three presses follow: the first closes the camera, the second
        // the menu, the third leaves the page.
        camera.open = true;
        f->app->hub->ToggleColorMenu();
        pm()->OnBackButtonPressed();
        QCOMPARE(camera.closed, 1);
        QVERIFY(f->app->hub->currentStateOfColorMenu());
        pm()->OnBackButtonPressed();
        QVERIFY(!f->app->hub->currentStateOfColorMenu());
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("PaintCalculator"));
        pm()->OnBackButtonPressed();
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Login"));
        // The stub dies with this function while the app lives on until cleanup, so the page
        // manager must let go of the pointer first.
        pm()->setCamera(nullptr);
    }

    void backKeyMovesFocusFirst()
    {
        show("Login");
        QStringList order;
        // Both handlers write into one list as the signals arrive, so the list shows their order:
        // focus has to move while the old page is still current.
        connect(f->app->hub->KeyboardHack, &ui::Element::focusRequested, this, [&] { order << "focus"; });
        connect(pm(), &PageManager::currentPageChanged, this, [&] { order << "back"; });
        f->app->hub->OnBackKey();
        QCOMPARE(order, (QStringList{"focus", "back"}));
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Splash"));
    }

    void onScreenBackButton()
    {
        show("Login");
        f->app->hub->backButton->click();
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Splash"));
    }

    void goHome_data()
    {
        QTest::addColumn<QStringList>("path");
        QTest::addColumn<QStringList>("expectStack");
        // Home is pressed with Splash, Login, Landing, PaintCalculator on the stack. The bottom
        // two stay, and Landing is shown above them without being listed.
        QTest::newRow("deep stack trims to two") << QStringList{"Login", "Landing", "PaintCalculator", "DealerLocator"}
                                                 << QStringList{"Splash", "Login"};
        // A stack of two or fewer is left as it is, and the page being left is not pushed:
        // DealerLocator does not appear in the result.
        QTest::newRow("one page below") << QStringList{"DealerLocator"} << QStringList{"Splash"};
        QTest::newRow("from the first page") << QStringList{} << QStringList{};
    }
    void goHome()
    {
        QFETCH(QStringList, path);
        walk(path);
        f->app->hub->HomemButton->click();
        QCOMPARE(pm()->currentPage()->objectName(), QStringLiteral("Landing"));
        QFETCH(QStringList, expectStack);
        QCOMPARE(names(pm()->Breadcrumb()), expectStack);
    }

    void pageChangeClosesSideMenu()
    {
        auto *menu = f->app->hamburger;
        menu->ToggleSideMenu();
        // The slide takes 0.3 s of the fixture's clock, so the menu is fully in, at 0, before the
        // page change sends it out again.
        f->clock.advance(0.3);
        QCOMPARE(menu->hamburgerMenu->anchoredX(), 0.0);
        show("Login");
        QVERIFY(!menu->currentStateOfHamMenu());
        f->clock.advance(0.15);
        QCOMPARE(menu->hamburgerMenu->anchoredX(), -600.0); // linear, halfway
        f->clock.advance(0.15);
        QCOMPARE(menu->hamburgerMenu->anchoredX(), -1200.0);
        // The reset places the menu at -900, not at the -1200 where the closing slide ends, so the
        // two positions must not be taken for one another.
        menu->ResetSideMenu();
        QCOMPARE(menu->hamburgerMenu->anchoredX(), -900.0);
    }

    void secondSideMenuHidesItself()
    {
        // Made while the app's own menu is alive. Its Start must refuse, hide its panel and leave
        // Instance pointing at the first.
        HamburgerController second(&f->clock);
        QVERIFY(!second.Start());
        QVERIFY(!second.hamburgerMenu->visible());
        QCOMPARE(HamburgerController::Instance, f->app->hamburger);
    }
};

// These tests drive the view-models without loading QML, so an application object without a GUI is
// enough.
QTEST_GUILESS_MAIN(TestPageManager)
#include "tst_pagemanager.moc"
