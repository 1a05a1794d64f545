// The calculator pages in the real QML, offscreen: the type toggles, digits-only measures,
// the service price panel and the details page, with screenshots.
#include "TestData.h"
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

// One long scenario drives the page with real clicks and key presses against canned HTTP replies,
// and checks both the QML items and the manager behind them. The steps build on each other: the
// options load, an area is typed, the service price appears, each change of input clears it, and
// the other calculator type ends on the details page. A step put in the middle therefore changes
// the state that the later ones start from.
class tst_PaintCalculatorPage : public QObject
{
    Q_OBJECT

private slots:
    void estimateThroughThePages()
    {
        // Declared before the fixture, so it is destroyed after it and the app has its server for
        // as long as it lives.
        ScriptedHttpServer server;
        server.on("GET", "/api/campaign/current", 200, envelope(R"({"isCampaignActive":false})"));
        server.on("GET", "/api/calculator/surface-types", 200,
                  envelope(R"([{"value":"ST1","text":"Interior"},{"value":"ST2","text":"Exterior"}])"));
        server.on("GET", "/api/calculator/surface-conditions", 200,
                  envelope(R"([{"value":"SC1","text":"Fresh surface"},{"value":"SC2","text":"Repaint"}])"));
        server.on("GET", "/api/calculator/packages", 200,
                  envelope(R"([{"value":"P1","text":"Complete"},{"value":"P2","text":"Labour and supervision"}])"));
        server.on("GET", "/api/calculator/brands", 200,
                  envelope(R"([{"value":"B1","text":"Tovira Silk"},{"value":"B2","text":"Tovira Matt"}])"));
        server.on("GET", "/api/calculator/express-painting", 200, envelope("15000"));
        // The total is the sum of the two rows, 2400 + 6850.5 = 9250.5, the figure the details
        // page is checked for at the end.
        server.on("GET", "/api/calculator/products-only", 200,
                  envelope(R"({"total":9250.5,"items":[{"product":"Acrylic Putty","noOfPacks":3,"totalCost":2400},)"
                           R"({"product":"Tovira Silk Emulsion","noOfPacks":4,"totalCost":6850.5}]})"));

        AppFixture f(AppFixture::configFor(server));
        QVERIFY(f.loadQml());
        f.start();
        f.clock.advance(3);
        auto *calc = f.app->paintCalculationManager;
        f.app->pageManager->ShowPage("PaintCalculator", true);
        // The reply has two brands but three options are expected, so the dropdown holds one entry
        // besides the served ones. The wait is needed because replies arrive through the event
        // loop.
        QTRY_COMPARE(calc->brandsDropdown->options().size(), 3);
        QTRY_VERIFY(!f.loading());
        QTRY_COMPARE(f.item("calcSurfaceTypeCombo")->property("currentText").toString(), QString("Interior"));
        QVERIFY(!f.item("calcPackage")->isVisible());
        QVERIFY(f.item("calcCeilingBrand")->isVisible());
        // No measure has been typed yet, which keeps the button disabled; it is enabled once the
        // area reads 125.
        QVERIFY(!f.item("calcCalculate")->isEnabled());

        // The service toggle picks calculator type 1 and shows the package.
        QVERIFY(f.click("calcTypeToggle1"));
        QCOMPARE(calc->calculatorTypeDropdown->value(), 1);
        QTRY_VERIFY(f.item("calcPackage")->isVisible());
        QCOMPARE(f.item("calcTypeToggle1")->property("color").value<QColor>(), QColor(4, 120, 185));

        // The measures take digits only, seven at most (a longer number would not fit the query).
        QVERIFY(f.click("calcFloorAreaInput"));
        for (char c : QByteArray("99999999999999"))
            QTest::keyClick(f.window(), c);
        QCOMPARE(calc->floorAreaInput->text(), QString("9999999"));
        // Selecting everything lets the next digit replace the old number. Without it the field
        // would still hold its seven digits and have no room for more.
        QTest::keyClick(f.window(), Qt::Key_A, Qt::ControlModifier);
        // The letter and the dot are dropped one by one while the digits around them stay, so
        // "12a.5" leaves 125.
        for (char c : QByteArray("12a.5"))
            QTest::keyClick(f.window(), c);
        QCOMPARE(calc->floorAreaInput->text(), QString("125"));
        QTRY_VERIFY(f.item("calcCalculate")->isEnabled());
        f.screenshot("calculator-form");

        // The first tap on the button, with the field still being edited, calculates.
        QVERIFY(f.item("calcFloorAreaInput")->hasActiveFocus());
        QVERIFY(f.click("calcCalculate"));
        QTRY_VERIFY(f.item("calcCostPanel")->isVisible());
        QCOMPARE(f.item("calcCostText")->property("text").toString(),
                 QString("Total Estimated cost of the service is 15000 BDT only."));
        QVERIFY(f.app->messageBox->isShown()); // the price note
        f.screenshot("calculator-price-note");
        f.app->messageBox->button1->click();
        // The click only starts the closing, so the test waits for the box to go before the next
        // screenshot and field click.
        QTRY_VERIFY(!f.item("messageBox")->isVisible());
        f.screenshot("calculator-service-price");
        QVERIFY(server.requests("GET", "/api/calculator/express-painting").last().query.contains("floorArea=125"));

        // Any change of the inputs takes the old price off the screen.
        QVERIFY(f.click("calcFloorAreaInput"));
        // With three digits in the field there is room for a fourth, so this key really changes
        // the value.
        QTest::keyClick(f.window(), '0');
        QTRY_VERIFY(!f.item("calcCostPanel")->isVisible());
        QVERIFY(f.click("calcCalculate"));
        QTRY_VERIFY(f.item("calcCostPanel")->isVisible());
        f.app->messageBox->button1->click();
        // Set on the manager's dropdown and not by a click, so the panel has to follow the model's
        // own change.
        f.app->paintCalculationManager->surfaceConditionDropdown->setValue(1);
        QTRY_VERIFY(!f.item("calcCostPanel")->isVisible());

        QVERIFY(f.click("calcTypeToggle0"));
        QTRY_VERIFY(!f.item("calcCostPanel")->isVisible());
        QVERIFY(f.click("calcCalculate"));
        f.app->messageBox->button1->click();
        QTRY_COMPARE(f.currentPage(), QString("PaintCalcDetails"));
        // The wait is on the pointer itself, which stays null until the row's item exists.
        QTRY_VERIFY(f.item("calcDetailRow1"));
        QCOMPARE(f.item("calcDetailsTotal")->property("text").toString(), QString("9250.5TK"));
        f.screenshot("calculator-details");
    }
};

QTEST_MAIN(tst_PaintCalculatorPage)
#include "tst_paintcalculatorpage.moc"
