// The hub: start-up animations, the colour menu, links, a second hub, scroll arrows.
#include "AppFixture.h"
#include "accounts/AuthenticationManager.h"
#include "app/ArrowUI.h"
#include "app/NavigationMenu.h"
#include "app/PageManager.h"
#include "app/UIManager.h"

#include <QtTest>

// Drives the app's hub through an AppFixture whose clock moves only when a test advances it, so
// animations are checked at exact moments without waiting. The fixture is built anew around each
// test and is not started by itself: tests that need the start-up call f->start(), which leaves
// them room to set the hub up first. Links the hub opens end up in the fixture's recorded list,
// where they are compared. The navigation and arrow tests build their own objects on the stack and
// do not touch the hub.
class TestUIManager : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    UIManager *hub() const { return f->app->hub; }

private slots:
    // A configured entry follows its gates and refuses to act while it is gated; entries
    // without a title or a known target are left out.
    void navigationEntries()
    {
        // The resolver's lambdas hold these locals by reference, so they are declared before the
        // menu and outlive it.
        ui::Button gate;
        ui::Element shownBy;
        QStringList opened;
        int homes = 0;
        NavigationMenu menu(QStringLiteral("test"));
        NavigationMenu::Resolver resolver;
        resolver.control = [&](const QString &name) -> ui::Element * {
            return name == QLatin1String("gate") ? static_cast<ui::Element *>(&gate)
                 : name == QLatin1String("shown") ? &shownBy : nullptr;
        };
        // An empty function is the answer for an unknown action; that is what drops "Dance" below.
        resolver.action = [&](const QString &action) -> std::function<void()> {
            if (action == QLatin1String("home"))
                return [&] { ++homes; };
            return {};
        };
        resolver.openPage = [&](const QString &page) { opened << page; };
        menu.Configure(AppConfig::json::parse(R"([
            {"title": "Loyalty", "page": "Loyalty", "enabledBy": "gate"},
            {"title": "Ambassador", "page": "Ambassador", "shownBy": "shown"},
            {"title": "Home", "action": "home"},
            {"title": "Nowhere"},
            {"page": "Untitled"},
            {"title": "Dance", "action": "dance"}
        ])"), resolver);
        // Six entries go in and three stay: Nowhere has no target, Untitled has no title and Dance
        // resolves to no action.
        QCOMPARE(menu.entries->count(), 3);

        NavigationEntry *loyalty = menu.find(QStringLiteral("Loyalty"));
        // The spy is attached before the gate moves, so one change of the gate must give exactly
        // one signal.
        QSignalSpy gates(loyalty, &NavigationEntry::gatesChanged);
        gate.setInteractable(false);
        QCOMPARE(gates.size(), 1);
        QVERIFY(!loyalty->usable());
        loyalty->activate();
        QVERIFY(opened.isEmpty());
        gate.setInteractable(true);
        loyalty->activate();
        QCOMPARE(opened, QStringList{QStringLiteral("Loyalty")});

        NavigationEntry *ambassador = menu.find(QStringLiteral("Ambassador"));
        shownBy.hide();
        QVERIFY(!ambassador->shown());
        // Activating a hidden entry does nothing: the list still holds just the Loyalty page
        // opened above.
        ambassador->activate();
        QCOMPARE(opened.size(), 1);
        shownBy.show();
        ambassador->activate();
        QCOMPARE(opened.last(), QStringLiteral("Ambassador"));

        menu.find(QStringLiteral("Home"))->activate();
        QCOMPARE(homes, 1);
    }

    void init() { f = std::make_unique<AppFixture>(); }
    void cleanup() { f.reset(); }

    void startUp()
    {
        f->start();
        QCOMPARE(hub()->buildVersionText->text(), QStringLiteral("v1.2.3"));
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QStringLiteral("Splash"));
        // Read after start but before the clock moves, so these are the resting places the waits
        // are checked against.
        const double logo0 = hub()->splashLogo->anchoredY();
        const double bottom0 = hub()->splashBottom->anchoredY();

        f->clock.advance(1.0); // the logo waits 1.0 s, the artwork 1.2 s, the panel 1.5 s
        QCOMPARE(hub()->splashLogo->anchoredY(), logo0);
        QCOMPARE(hub()->buttonsPanel->opacity(), 0.0);
        // 1.25 s: the logo is 0.25 s into its move and the artwork 0.05 s, while the panel has
        // 0.25 s left to wait.
        f->clock.advance(0.25);
        QVERIFY(hub()->splashLogo->anchoredY() > logo0);
        QVERIFY(hub()->splashBottom->anchoredY() > bottom0);
        f->clock.advance(0.25); // 1.5 s: the logo has arrived
        QCOMPARE(hub()->splashLogo->anchoredY(), 450.0);
        QCOMPARE(hub()->buttonsPanel->opacity(), 0.0);
        // 1.7 s: the artwork, which set off at 1.2 s, must be in place.
        f->clock.advance(0.2);
        QCOMPARE(hub()->splashBottom->anchoredY(), -191.0);
        // Eased (OutQuad): past half way at half time.
        f->clock.advance(0.3); // 2.0 s
        // Half way between 1.5 s and 2.5 s OutQuad gives 1 - 0.5 * 0.5 = 0.75; a linear fade would
        // sit at 0.5 and fail the strict bound.
        QVERIFY(hub()->buttonsPanel->opacity() > 0.5 && hub()->buttonsPanel->opacity() < 1.0);
        f->clock.advance(0.5); // 2.5 s
        QCOMPARE(hub()->buttonsPanel->opacity(), 1.0);
    }

    void launchActionRunsAtTheEndOfStartUp()
    {
        QStringList order;
        // Two steps: the hub calls this to ask for an action, then runs what it returns. It is set
        // before start, and the log shows it was asked once, with the splash already current.
        hub()->pendingLaunchAction = [&]() -> std::function<void()> {
            order << "asked:" + f->app->pageManager->currentPage()->objectName();
            return [&] { f->app->pageManager->ShowPage(QStringLiteral("PaintCalculator"), true); };
        };
        f->start();
        QCOMPARE(order, QStringList{"asked:Splash"});
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QStringLiteral("PaintCalculator"));
        QCOMPARE(f->app->pageManager->Breadcrumb().size(), 1);
    }

    void toggleColorMenu()
    {
        f->start();
        int clicks = 0;
        // Toggling from code also emits the button's clicked signal, once for opening and once for
        // closing, hence 2 at the end.
        connect(hub()->ColorMenuButton, &ui::Button::clicked, this, [&] { ++clicks; });
        hub()->ToggleColorMenu();
        QVERIFY(hub()->currentStateOfColorMenu());
        QCOMPARE(clicks, 1);
        f->clock.advance(0.15);
        // Half of the 0.3 s from -2500 to 0 is -1250; an eased OutQuad move would already be at
        // -625.
        QCOMPARE(hub()->colorBankMenu->anchoredY(), -1250.0); // linear
        f->clock.advance(0.15);
        QCOMPARE(hub()->colorBankMenu->anchoredY(), 0.0);
        hub()->ToggleColorMenu();
        QVERIFY(!hub()->currentStateOfColorMenu());
        f->clock.advance(0.3);
        QCOMPARE(hub()->colorBankMenu->anchoredY(), -2500.0);
        QCOMPARE(clicks, 2);
    }

    void loadingPanel()
    {
        f->start();
        QVERIFY(!hub()->loadingPanel->visible());
        hub()->ShowLoadingPanel(true);
        QVERIFY(hub()->loadingPanel->visible());
        hub()->ShowLoadingPanel(false);
        QVERIFY(!hub()->loadingPanel->visible());

        // Two requests at once: the first answer leaves the panel up for the second.
        hub()->ShowLoadingPanel(true);
        hub()->ShowLoadingPanel(true);
        // Two shows less one hide leaves one request pending, so the panel has to stay.
        hub()->ShowLoadingPanel(false);
        QVERIFY(hub()->loadingPanel->visible());
        hub()->ShowLoadingPanel(false);
        QVERIFY(!hub()->loadingPanel->visible());
        // A hide with nothing pending does not swallow the next request's show.
        hub()->ShowLoadingPanel(false);
        // A count that had dropped to -1 would only be back at 0 here, and the panel would stay
        // down.
        hub()->ShowLoadingPanel(true);
        QVERIFY(hub()->loadingPanel->visible());
        hub()->ShowLoadingPanel(false);
    }

    void webLinks()
    {
        f->app->authenticationManager->inspirationURL = "https://example.com/inspiration";
        f->app->authenticationManager->illusionURL = "https://example.com/illusion";
        hub()->ShowInspiration();
        hub()->ShowIllusion();
        hub()->ShowWebPage("ignored title", "https://www.google.com/maps/place/23.75,90.39");
        QCOMPARE(f->system.opened,
                 (QList<QUrl>{QUrl("https://example.com/inspiration"), QUrl("https://example.com/illusion"),
                              QUrl("https://www.google.com/maps/place/23.75,90.39")}));
    }

    void secondHubStaysInactive()
    {
        // Has to come before the constructor that warns; QtTest also fails the test if the
        // expected warning never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("second hub"));
        UIManager second(&f->clock, &f->system);
        QVERIFY(second.isDuplicate());
        QCOMPARE(UIManager::instance, hub());
        // Start on a duplicate does nothing: the version text, which start-up fills on the first
        // hub, stays empty.
        second.Start();
        QVERIFY(second.buildVersionText->text().isEmpty());
    }

    void arrows_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("right");
        QTest::newRow("0.1 hides left") << 0.1 << false << true;
        QTest::newRow("0.9 hides right") << 0.9 << true << false;
        QTest::newRow("0.5 shows both") << 0.5 << true << true;
        // Together with the first row this pins the edge: 0.1 itself hides the left arrow, 0.1001
        // no longer does.
        QTest::newRow("just past 0.1") << 0.1001 << true << true;
    }
    void arrows()
    {
        QFETCH(double, x);
        ArrowUI arrows;
        arrows.OnSliderValueChange(x);
        QTEST(arrows.LeftArrow->visible(), "left");
        QTEST(arrows.RightArrow->visible(), "right");
    }
};

// No QML is loaded here, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestUIManager)
#include "tst_uimanager.moc"
