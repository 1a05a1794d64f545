// The calculator and the dealer locator against a real tovira-server with a fresh database:
// lists from the server, one estimate of each kind, the disclaimers, and a dealer search in a
// real district.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "calculator/PaintCalculatorDetails.h"
#include "location/DealerLocatorButton.h"
#include "location/DealerLocatorController.h"
#include "location/LocationDataManager.h"
#include "net/ErrorLogger.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QRegularExpression>
#include <QtTest>

// Each test gets its own app fixture, while one server process serves them all, so the app starts
// afresh each time but anything the server stores carries over. The tests drive the dropdowns,
// fields and buttons as a user would, then poll with QTRY macros wherever an answer comes over the
// network.
class tst_E2eCalculator : public QObject
{
    Q_OBJECT

    ServerProcess server;
    // Built in init() and destroyed in cleanup(), so it is valid only while a test runs. The
    // accessors below go through it on each call and keep no pointer from an earlier fixture.
    std::unique_ptr<AppFixture> f;

    PaintCalculationManager *calc() const { return f->app->paintCalculationManager; }
    MessageBoxController *box() const { return f->app->messageBox; }

    void openCalculator()
    {
        calc()->OnPageShown();
        // The tests later select index 1 in the surface type and brand lists, so two entries are
        // the least they can work with.
        QTRY_VERIFY(calc()->surfaceTypeDropdown->options().size() >= 2);
        QTRY_VERIFY(calc()->brandsDropdown->options().size() >= 2);
        QTRY_VERIFY(calc()->packagesDropdown->options().size() >= 1);
        QTRY_VERIFY(calc()->surfaceConditionDropdown->options().size() >= 1);
        QTRY_VERIFY(!f->loading());
        // Checked once loading has ended, so a message raised while the lists were fetched stops
        // here with its own text as the failure output.
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
    }

    void type(ui::TextField *field, const QString &text)
    {
        field->setText(text);
        field->endEdit();
    }

private slots:
    void initTestCase() { QVERIFY2(server.start(), qPrintable(server.errorString())); }

    void init()
    {
        // The server's addresses are known only once it runs, so they are patched into the default
        // configuration here. All other settings keep their loaded values.
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
        calc()->Start();
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    }
    void cleanup() { f.reset(); }

    void productsOnlyEstimate()
    {
        openCalculator();
        calc()->surfaceConditionDropdown->setValue(1);
        calc()->brandsDropdown->setValue(1);
        type(calc()->floorAreaInput, "1200");
        QVERIFY(calc()->CalculateButton->interactable());
        calc()->CalculateButton->click();
        // Compared without polling: the message must already be set when click() returns. The page
        // change after it may take longer and is awaited.
        QCOMPARE(f->message(), QString("The estimated price is for products only, but may vary based on other factors."));
        QTRY_COMPARE(f->currentPage(), QString("PaintCalcDetails"));
        QVERIFY(!f->loading());
        QVERIFY(calc()->paintDetailsRoot->count() >= 2);
        double sum = 0;
        for (int i = 0; i < calc()->paintDetailsRoot->count(); ++i) {
            auto *line = calc()->paintDetailsRoot->itemAt<PaintCalculatorDetails>(i);
            QVERIFY(!line->productText->text().isEmpty());
            QVERIFY(line->quantityText->text().toInt() > 0);
            QVERIFY(line->costText->text().endsWith(" TK"));
            // Adds the numeric cost held by the line, not its displayed text, so the total is
            // checked against the data.
            sum += line->paintData.totalCost;
        }
        const QString total = calc()->detailsTotalText->text();
        QVERIFY2(QRegularExpression("^[0-9.]+TK$").match(total).hasMatch(), qPrintable(total));
        // chopped(2) removes the "TK" suffix, so "5400TK" becomes 5400. With lines adding up to
        // 5400.3 the difference is 0.3 and passes; a difference of 0.5 or more fails.
        QVERIFY(qAbs(total.chopped(2).toDouble() - sum) < 0.5); // the total is the sum of the lines
    }

    void exteriorServiceEstimate()
    {
        openCalculator();
        calc()->calculatorTypeDropdown->setValue(1);
        calc()->surfaceTypeDropdown->setValue(1);
        // Changing the type and surface may start new loading, so the exterior inputs are checked
        // only after it ends.
        QTRY_VERIFY(!f->loading());
        QVERIFY(calc()->ExteriorCalculationInputs->visible());
        type(calc()->roofAreaInput, "900");
        type(calc()->noOfFloorsInput, "2");
        QVERIFY(calc()->CalculateButton->interactable());
        calc()->CalculateButton->click();
        QVERIFY(f->message().startsWith("Estimated price is for products, application, and supervision"));
        QTRY_VERIFY(calc()->costShowPanel->visible());
        QVERIFY(!f->loading());
        const QString text = calc()->costShowText->text();
        const auto match = QRegularExpression("^Total Estimated cost of the service is ([0-9]+) BDT only\\.$").match(text);
        QVERIFY2(match.hasMatch(), qPrintable(text));
        // toInt() gives 0 for a number too large for an int, so this rejects an overflowing
        // estimate as well as a zero one.
        QVERIFY(match.captured(1).toInt() > 0);
    }

    void disclaimers()
    {
        calc()->calculatorTypeDropdown->setValue(1);
        calc()->ShowDisclaimer();
        QTRY_VERIFY(f->message().startsWith("Disclaimer!\n\n1) "));
        QVERIFY(f->message().contains("\n\n2) "));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("success"));
        QVERIFY(!f->loading());
    }

    void dealerSearchInARealDistrict()
    {
        auto *locator = f->app->hub->DealerLocatorController;
        locator->OnPageShown();
        QTRY_VERIFY(locator->dlDivisionDropdown->options().contains("Dhaka"));
        QTRY_VERIFY(f->app->locationDataManager->DivisionWithDistrict.size() > 0);
        QTRY_VERIFY(!f->app->locationDataManager->Districts.isEmpty());
        QTRY_VERIFY(!f->loading());
        locator->dlDivisionDropdown->setValue(locator->dlDivisionDropdown->options().indexOf("Dhaka"));
        // indexOf() gives -1 for a missing name, and the check below then prints the districts
        // that were offered. The list is read straight after the division is set, so it must be
        // filled by that call.
        const int gazipur = locator->dlDistrictDropdown->options().indexOf("Gazipur");
        QVERIFY2(gazipur >= 0, qPrintable(locator->dlDistrictDropdown->options().join(",")));
        locator->dlDistrictDropdown->setValue(gazipur);
        locator->SearchButton->click();
        // Loading must already show when click() returns; otherwise the wait below could pass
        // before the search had begun.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        QVERIFY(locator->dealerButtonParent->count() > 0);
        // A set keeps equal URLs once, so its size is the number of different icons: five rows
        // sharing two images give 2.
        QSet<QUrl> icons;
        for (int i = 0; i < locator->dealerButtonParent->count(); ++i) {
            auto *row = locator->dealerButtonParent->itemAt<DealerLocatorButton>(i);
            QVERIFY(!row->dealerNameText->text().isEmpty());
            QVERIFY(!row->dealerAddressText->text().isEmpty());
            icons.insert(row->icon->source());
            // Accepts latitudes from 20 up to but not including 27 and longitudes from 90 up to
            // 93, so 23.99,90.42 passes while swapped coordinates fail.
            QVERIFY(QRegularExpression("^https://www\\.google\\.com/maps/place/2[0-6]\\.[0-9]+,9[0-2]\\.[0-9]+$")
                        .match(row->PlaceUrl())
                        .hasMatch());
        }
        QCOMPARE(icons.size(), 2); // dealers and an experience zone
        locator->dealerButtonParent->itemAt<DealerLocatorButton>(0)->button->click();
        QCOMPARE(f->system.opened.size(), 1);
    }
};

QTEST_MAIN(tst_E2eCalculator)
#include "tst_e2e_calculator.moc"
