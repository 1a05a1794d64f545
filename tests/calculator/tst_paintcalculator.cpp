// The paint calculator against the scripted server: the cached lists, brands, the input rules,
// both estimate queries, the texts of the results, the price notes and the disclaimers.
#include "TestData.h"
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "calculator/PaintCalculationManager.h"
#include "calculator/PaintCalculatorDetails.h"
#include "net/ErrorLogger.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QtTest>

namespace {




// Each entry pairs the code that goes into an estimate query with the text that the dropdown
// shows. The tests choose by position, so the order matters: index 1 is Exterior, sent as ST2.
const QByteArray kSurfaceTypes =
    R"([{"value":"ST1","text":"Interior"},{"value":"ST2","text":"Exterior"},{"value":"ST3","text":"Wood/Metal"}])";
const QByteArray kConditions = R"([{"value":"SC1","text":"Fresh"},{"value":"SC2","text":"Repaint"}])";
const QByteArray kPackages = R"([{"value":"P1","text":"Full"},{"value":"P2","text":"Labour"},)"
                             R"({"value":"P3","text":"Supervision"},{"value":"P4","text":"Custom"}])";
// The brand dropdowns put "N/A" in front of this list, so index 0 means no brand, 1 is B3 and 2 is
// B7.
const QByteArray kBrands = R"([{"value":"B3","text":"Silk"},{"value":"B7","text":"Matt"}])";

} // namespace

class tst_PaintCalculator : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Built anew for each test and dropped after it, while the server above is shared by them all.
    std::unique_ptr<AppFixture> f;

    PaintCalculationManager *calc() const { return f->app->paintCalculationManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    // Takes the path without its "/api" prefix and counts the requests since the last
    // clearRequests().
    int count(const QString &path) const { return server.requests("GET", "/api" + path).size(); }
    // Every answer asked for so far has been handled (each request helper is gone).
    bool settled() const { return calc()->findChildren<EventDrivenHelperBase *>().isEmpty(); }

    // Starts just the parts the calculator needs, not the whole application, so that no other
    // start-up requests mix with those being counted. The address goes in through the
    // configuration before the application is made.
    void build(const QString &baseUrl)
    {
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = baseUrl.toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
        calc()->Start();
        // The cache files live in this folder, and writeCaches() needs it to exist.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    }

    void writeCaches()
    {
        writeFile(FilePaths::ToviraPaintCalculatorSurfaceTypesJSON, kSurfaceTypes);
        writeFile(FilePaths::ToviraPaintCalculatorSurfaceConditionJSON, kConditions);
        writeFile(FilePaths::ToviraPaintCalculatorPackageTypesJSON, kPackages);
    }

    // Shows the calculator with every list at hand and waits for its brands.
    void openWithLists()
    {
        writeCaches();
        calc()->OnPageShown();
        // Three options are "N/A" and the two brands of the server.
        QTRY_COMPARE(calc()->brandsDropdown->options().size(), 3);
        QTRY_VERIFY(!f->loading());
        // Packages are asked for even when their file exists. Waiting for that request here keeps
        // it from arriving later, after a test has cleared the list of requests.
        QTRY_COMPARE(count("/calculator/packages"), 1);
    }

    void selectSurfaceType(int index)
    {
        // Choosing the type that is already set is skipped, because the wait below counts on a new
        // brand request.
        if (calc()->surfaceTypeDropdown->value() == index)
            return;
        const int before = count("/calculator/brands");
        calc()->surfaceTypeDropdown->setValue(index);
        QTRY_COMPARE(count("/calculator/brands"), before + 1);
        // The brand lists may be filled again by this answer, so callers pick their brands after
        // this method and not before it.
        QTRY_VERIFY(!f->loading());
    }

    // Goes through the same steps as a user, select, change and end of edit, so that the field's
    // own rules and the button check get their chance to run.
    void type(ui::TextField *field, const QString &text)
    {
        field->select();
        field->setText(text);
        field->endEdit();
    }

private slots:
    // Runs before each test and sets the normal answers again, because a test may have replaced
    // some of them on the shared server.
    void init()
    {
        server.clearRequests();
        server.on("GET", "/api/calculator/packages", 200, envelope(kPackages));
        server.on("GET", "/api/calculator/surface-types", 200, envelope(kSurfaceTypes));
        server.on("GET", "/api/calculator/surface-conditions", 200, envelope(kConditions));
        server.on("GET", "/api/calculator/brands", 200, envelope(kBrands));
        server.on("GET", "/api/calculator/products-only", 200,
                  envelope(R"({"total":250.5,"items":[{"product":"Silk Emulsion","productCode":"IN-SLK",)"
                           R"("groupCode":"TOP","netPrice":400,"noOfPacks":2,"totalCost":800}]})"));
        server.on("GET", "/api/calculator/express-painting", 200, envelope("15000"));
        server.on("GET", "/app/disclaimer/product-only", 404);
        build(server.baseUrl("/api"));
    }
    void cleanup() { f.reset(); }

    // ---- the two queries ----

    void estimateQuery_data()
    {
        // The first four columns are dropdown indexes: calculator 0 asks for products and 1 for
        // the service, and brand 0 is "N/A", which leaves its parameter out. The surface condition
        // is not a column; it is SC2 in every row.
        QTest::addColumn<int>("calculatorType");
        QTest::addColumn<int>("surfaceType");
        QTest::addColumn<int>("brand");
        QTest::addColumn<int>("ceilingBrand");
        QTest::addColumn<QString>("floorArea");
        QTest::addColumn<QString>("roofArea");
        QTest::addColumn<QString>("floors");
        QTest::addColumn<QString>("expected");

        // Brand 0 gives no brandCode and ceiling brand 2 becomes B7. The empty roof and floor
        // fields are sent as 0 and not left out.
        QTest::newRow("products, ceiling brand") << 0 << 0 << 0 << 2 << "1200" << "" << ""
            << "/api/calculator/products-only?surfaceTypeCode=ST1&surfaceConditionCode=SC2&ceillingBrandCode=B7"
               "&floorArea=1200&roofArea=0&noOfFloors=0";
        // The service query differs in more than its path: it starts with the package code and
        // puts floorArea last.
        QTest::newRow("service, ceiling brand") << 1 << 0 << 0 << 2 << "1200" << "" << ""
            << "/api/calculator/express-painting?packageCode=P1&surfaceTypeCode=ST1&surfaceConditionCode=SC2"
               "&ceillingBrandCode=B7&roofArea=0&noOfFloors=0&floorArea=1200";
        QTest::newRow("brand and ceiling brand") << 0 << 0 << 1 << 2 << "900" << "" << ""
            << "/api/calculator/products-only?surfaceTypeCode=ST1&surfaceConditionCode=SC2&brandCode=B3"
               "&ceillingBrandCode=B7&floorArea=900&roofArea=0&noOfFloors=0";
        // Ceiling brand 2 is chosen but does not appear in the query, since the ceiling choice
        // belongs to the interior type.
        QTest::newRow("exterior never sends the ceiling") << 0 << 1 << 2 << 2 << "" << "1500" << "3"
            << "/api/calculator/products-only?surfaceTypeCode=ST2&surfaceConditionCode=SC2&brandCode=B7"
               "&floorArea=0&roofArea=1500&noOfFloors=3";
        QTest::newRow("exterior service") << 1 << 1 << 0 << 1 << "" << "1500" << "3"
            << "/api/calculator/express-painting?packageCode=P1&surfaceTypeCode=ST2&surfaceConditionCode=SC2"
               "&roofArea=1500&noOfFloors=3&floorArea=0";
        // A number with a decimal part does not count as 12 or 13 but as no number at all, hence
        // 0.
        QTest::newRow("12.5 is sent as 0") << 0 << 2 << 0 << 0 << "12.5" << "" << ""
            << "/api/calculator/products-only?surfaceTypeCode=ST3&surfaceConditionCode=SC2&floorArea=0&roofArea=0"
               "&noOfFloors=0";
        // Eleven digits in a field of seven are refused, not cut to a smaller number.
        QTest::newRow("letters are sent as 0, too many digits refused") << 0 << 2 << 0 << 0 << "abc" << "2x" << "10000000000"
            << "/api/calculator/products-only?surfaceTypeCode=ST3&surfaceConditionCode=SC2&floorArea=0&roofArea=0"
               "&noOfFloors=0";
    }
    void estimateQuery()
    {
        QFETCH(int, calculatorType);
        QFETCH(int, surfaceType);
        QFETCH(int, brand);
        QFETCH(int, ceilingBrand);
        QFETCH(QString, floorArea);
        QFETCH(QString, roofArea);
        QFETCH(QString, floors);
        QFETCH(QString, expected);

        openWithLists();
        calc()->calculatorTypeDropdown->setValue(calculatorType);
        // Comes before the brands are chosen, as a new surface type asks for the brand lists
        // again.
        selectSurfaceType(surfaceType);
        calc()->surfaceConditionDropdown->setValue(1);
        calc()->brandsDropdown->setValue(brand);
        calc()->brandsCeilingDropdown->setValue(ceilingBrand);
        type(calc()->floorAreaInput, floorArea);
        type(calc()->roofAreaInput, roofArea);
        type(calc()->noOfFloorsInput, floors);
        // Drops the requests of the set-up, so that the estimate is the single one left to count.
        server.clearRequests();

        calc()->CalculateCost();
        QVERIFY(f->loading());
        QTRY_COMPARE(server.requests().size(), 1);
        const auto r = server.requests().first();
        // Path and query are compared as one string, so the order of the parameters and their
        // exact spelling are part of the check.
        QCOMPARE(r.path + "?" + r.query, expected);
        QTRY_VERIFY(!f->loading());
    }

    // Server codes holding reserved characters are percent-encoded; so is the surface-type name.
    void reservedCharactersAreEncoded()
    {
        server.on("GET", "/api/calculator/surface-types", 200,
                  envelope(R"([{"value":"ST 1&x=2","text":"Interior/Exterior"},{"value":"S2","text":"Wood & Metal"}])"));
        calc()->OnPageShown(); // no cache files: asks the server
        QTRY_COMPARE(count("/calculator/brands"), 1);
        // The slash is taken out of the name before it is sent: "Interior/Exterior" becomes
        // InteriorExterior.
        QCOMPARE(server.requests("GET", "/api/calculator/brands").first().query, QString("surfaceType=InteriorExterior"));
        QTRY_VERIFY(!f->loading());
        calc()->surfaceTypeDropdown->setValue(1);
        QTRY_COMPARE(count("/calculator/brands"), 2);
        // Spaces and "&" stay in the name and are encoded, as %20 and %26; a bare "&" would start
        // a new parameter.
        QCOMPARE(server.requests("GET", "/api/calculator/brands").last().query,
                 QString("surfaceType=Wood%20%26%20Metal"));
        QTRY_VERIFY(!f->loading());
        // Back to the first type, whose code holds the reserved characters that the estimate query
        // must encode.
        calc()->surfaceTypeDropdown->setValue(0);
        QTRY_COMPARE(count("/calculator/brands"), 3);
        QTRY_VERIFY(!f->loading());
        // The estimate needs a condition code as well, so the list has to be there before the
        // calculation.
        QTRY_COMPARE(calc()->surfaceConditionDropdown->options().size(), 2);
        type(calc()->floorAreaInput, "10");
        server.clearRequests();
        calc()->CalculateCost();
        QTRY_COMPARE(server.requests().size(), 1);
        // "ST 1&x=2" must arrive as one value; without the encoding, the server would read a
        // separate parameter x.
        QVERIFY(server.requests().first().query.startsWith("surfaceTypeCode=ST%201%26x%3D2&surfaceConditionCode=SC1&"));
    }

    // ---- lists ----

    void cachedListsWithServerUnreachable()
    {
        // init() has built the application for the working server, so it is built again with a
        // dead address.
        f.reset();
        build(ScriptedHttpServer::unreachableBaseUrl("/api"));
        writeCaches();
        calc()->OnPageShown();
        // Compared without a retry: the cached lists must be in place by the time OnPageShown()
        // returns.
        QCOMPARE(calc()->surfaceTypeDropdown->options(), (QStringList{"Interior", "Exterior", "Wood/Metal"}));
        QCOMPARE(calc()->surfaceConditionDropdown->options(), (QStringList{"Fresh", "Repaint"}));
        QCOMPARE(calc()->packagesDropdown->options(), (QStringList{"Full", "Labour", "Supervision", "Custom"}));
        QVERIFY(f->loading()); // the brands are on their way
        // Packages are asked for again in spite of their cache, so their failure is the one that
        // gets reported here.
        QTRY_COMPARE(f->message(), QString("No <color=yellow>Package</color> data received from server"));
        QTRY_VERIFY(!f->loading());
        // The failed brand request leaves the brand lists as they were, without a message of its own.
        QCOMPARE(calc()->brandsDropdown->options(), QStringList());
        // The failed refresh does not empty the packages that came from the file.
        QCOMPARE(calc()->packages.size(), size_t(4));
    }

    void listsFromServerAreCached()
    {
        QVERIFY(QFile::remove(FilePaths::ToviraPaintCalculatorPackageTypesJSON) || true);
        calc()->OnPageShown();
        QTRY_COMPARE(calc()->brandsDropdown->options(), (QStringList{"N/A", "Silk", "Matt"}));
        QTRY_COMPARE(calc()->packagesDropdown->options().size(), 4);
        QTRY_COMPARE(calc()->surfaceConditionDropdown->options().size(), 2);
        // The files hold the bare list exactly as the server sent it, without the envelope around
        // it.
        QCOMPARE(readFile(FilePaths::ToviraPaintCalculatorSurfaceTypesJSON), kSurfaceTypes);
        QCOMPARE(readFile(FilePaths::ToviraPaintCalculatorSurfaceConditionJSON), kConditions);
        QCOMPARE(readFile(FilePaths::ToviraPaintCalculatorPackageTypesJSON), kPackages);
        QVERIFY(!box()->isShown());

        // Next showing: types and conditions from their files, packages asked again.
        server.clearRequests();
        calc()->OnPageShown();
        // Both requests are awaited before the zero counts below, so that the page has had time to
        // ask for its lists.
        QTRY_COMPARE(count("/calculator/packages"), 1);
        QTRY_COMPARE(count("/calculator/brands"), 1);
        QCOMPARE(count("/calculator/surface-types"), 0);
        QCOMPARE(count("/calculator/surface-conditions"), 0);
    }

    void corruptCacheCountsAsMissing()
    {
        writeCaches();
        // Two kinds of damage: this file breaks off in the middle of a string, and the next is
        // valid JSON but holds an object where a list is expected.
        writeFile(FilePaths::ToviraPaintCalculatorSurfaceConditionJSON, "[{\"value\":\"SC1\",\"te");
        writeFile(FilePaths::ToviraPaintCalculatorSurfaceTypesJSON, "{\"value\":\"ST1\"}");
        calc()->OnPageShown();
        // The good file is used at once; a damaged one beside it does not make the others count as
        // missing.
        QCOMPARE(calc()->packagesDropdown->options().size(), 4);
        QTRY_COMPARE(calc()->surfaceConditionDropdown->options(), (QStringList{"Fresh", "Repaint"}));
        QTRY_COMPARE(calc()->surfaceTypeDropdown->options().size(), 3);
        QCOMPARE(count("/calculator/surface-conditions"), 1);
        QCOMPARE(count("/calculator/surface-types"), 1);
        // The server's answer has replaced the damaged file.
        QCOMPARE(readFile(FilePaths::ToviraPaintCalculatorSurfaceConditionJSON), kConditions);
    }

    void listFailures_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        const QString types = "No <color=yellow>Surface Type</color> data received from server";
        const QString conditions = "No <color=yellow>Surface Condition</color> data received from server";
        const QString packages = "No <color=yellow>Package</color> data received from server";
        // An error status, an empty list and null data all lead to the same message for the list
        // concerned.
        QTest::newRow("types 500") << "/calculator/surface-types" << 500 << QByteArray() << types;
        QTest::newRow("types empty") << "/calculator/surface-types" << 200 << envelope("[]") << types;
        // A body that breaks off before the envelope is complete is a case of its own: no message
        // is shown for it.
        QTest::newRow("types no envelope") << "/calculator/surface-types" << 200 << QByteArray("{\"status\":") << QString();
        QTest::newRow("conditions 404") << "/calculator/surface-conditions" << 404 << QByteArray() << conditions;
        QTest::newRow("conditions without data") << "/calculator/surface-conditions" << 200 << envelope("null")
                                                 << conditions;
        QTest::newRow("packages empty") << "/calculator/packages" << 200 << envelope("[]") << packages;
    }
    void listFailures()
    {
        QFETCH(QString, path);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        writeCaches();
        // Just the list under test loses its file; the others still come from theirs, so a message
        // can be about this list alone.
        QFile::remove(path.contains("types") ? FilePaths::ToviraPaintCalculatorSurfaceTypesJSON
                      : path.contains("conditions") ? FilePaths::ToviraPaintCalculatorSurfaceConditionJSON
                                                    : FilePaths::ToviraPaintCalculatorPackageTypesJSON);
        server.on("GET", "/api" + path, status, body);
        calc()->OnPageShown();
        QTRY_COMPARE(count(path), 1);
        // One row expects no message, which cannot be waited for. Waiting until the answers have
        // been handled makes the comparison below meaningful for that row too.
        QTRY_VERIFY(settled());
        QCOMPARE(f->message(), expected);
        // Nothing empty or failed is written to the cache: the next showing asks again.
        server.clearRequests();
        // Clears the first message away before the page is shown a second time.
        box()->Hide();
        calc()->OnPageShown();
        QTRY_COMPARE(count(path), 1);
    }

    // ---- brands ----

    void brands_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("requests");
        const QStringList old = {"N/A", "Silk", "Matt"};
        // An empty list is a valid answer, so it replaces the old brands and leaves "N/A" alone in
        // both dropdowns.
        QTest::newRow("empty list") << 200 << envelope("[]") << QStringList{"N/A"}
                                    << "No <color=yellow>brand</color> data received from server" << 1;
        QTest::newRow("failure keeps the lists") << 503 << QByteArray() << old << QString() << 1;
        // The count is the first request plus three repeats, 4 in all. An error status, as in the
        // row above, is not repeated.
        QTest::newRow("no envelope: asked again 3 times") << 200 << QByteArray("garbage") << old << QString() << 4;
    }
    void brands()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QStringList, options);
        QFETCH(QString, expected);
        QFETCH(int, requests);
        // Fills the lists with the normal brands first, so that there is something to keep or to
        // replace; the answer under test is set after that.
        openWithLists();
        server.on("GET", "/api/calculator/brands", status, body);
        server.clearRequests();
        // Changing the surface type is what asks for the brands again.
        calc()->surfaceTypeDropdown->setValue(2);
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QTRY_COMPARE(count("/calculator/brands"), requests);
        QCOMPARE(calc()->brandsDropdown->options(), options);
        // Both brand dropdowns are filled from the same answer and must stay alike.
        QCOMPARE(calc()->brandsCeilingDropdown->options(), options);
        QCOMPARE(f->message(), expected);
        QCOMPARE(server.requests("GET", "/api/calculator/brands").first().query, QString("surfaceType=WoodMetal"));
    }

    // ---- input rules ----

    void inputGroups()
    {
        openWithLists();
        QVERIFY(!calc()->packageInputBox->visible());
        calc()->calculatorTypeDropdown->setValue(1);
        QVERIFY(calc()->packageInputBox->visible());
        // Shown by hand, to prove that changing the calculator hides a result that no longer fits
        // the choice.
        calc()->costShowPanel->show();
        calc()->calculatorTypeDropdown->setValue(0);
        QVERIFY(!calc()->packageInputBox->visible());
        QVERIFY(!calc()->costShowPanel->visible());

        struct Row { int index; bool general, exterior, ceiling; };
        // The calculator opens on type 0, so the order 1, 2, 0 makes each step a real change.
        // Exterior swaps the general inputs for its own, and the ceiling brand shows for type 0
        // alone.
        for (const Row &row : {Row{1, false, true, false}, Row{2, true, false, false}, Row{0, true, false, true}}) {
            selectSurfaceType(row.index);
            QCOMPARE(calc()->GeneralCalculationInputs->visible(), row.general);
            QCOMPARE(calc()->ExteriorCalculationInputs->visible(), row.exterior);
            QCOMPARE(calc()->brandsCeilingGroup->visible(), row.ceiling);
        }
    }

    void checkValidity_data()
    {
        QTest::addColumn<int>("surfaceType");
        QTest::addColumn<QString>("floorArea");
        QTest::addColumn<QString>("roofArea");
        QTest::addColumn<QString>("floors");
        QTest::addColumn<bool>("pressable");
        QTest::newRow("floor area") << 0 << "1200" << "" << "" << true;
        // Roof and floors are filled in, but this type is measured by floor area, so they do not
        // help.
        QTest::newRow("no floor area") << 2 << "" << "100" << "2" << false;
        QTest::newRow("roof and floors") << 1 << "" << "100" << "2" << true;
        // The exterior type needs both roof and floors; a floor area does not stand in for the one
        // left empty.
        QTest::newRow("roof only") << 1 << "1200" << "100" << "" << false;
        QTest::newRow("floors only") << 1 << "" << "" << "2" << false;
    }
    void checkValidity()
    {
        QFETCH(int, surfaceType);
        QFETCH(QString, floorArea);
        QFETCH(QString, roofArea);
        QFETCH(QString, floors);
        QFETCH(bool, pressable);
        openWithLists();
        // With nothing typed yet, the button must start out disabled.
        QVERIFY(!calc()->CalculateButton->interactable());
        selectSurfaceType(surfaceType);
        type(calc()->floorAreaInput, floorArea);
        type(calc()->roofAreaInput, roofArea);
        type(calc()->noOfFloorsInput, floors);
        QCOMPARE(calc()->CalculateButton->interactable(), pressable);
    }

    // The button follows the surface type too: each type is measured by other fields.
    void checkValidityOnSurfaceTypeChange_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("floorArea");
        QTest::addColumn<QString>("roofArea");
        QTest::addColumn<QString>("floors");
        QTest::addColumn<bool>("before");
        QTest::addColumn<int>("to");
        QTest::addColumn<bool>("after");
        // The floor area that made the button pressable does not count for the exterior type, so
        // the change has to disable it.
        QTest::newRow("floor area, to roof and floors") << 0 << "1200" << "" << "" << true << 1 << false;
        QTest::newRow("roof and floors, to floor area") << 1 << "" << "100" << "2" << true << 0 << false;
        // What was typed is kept across the change: 1200 is no use for type 1 but enough for type
        // 2.
        QTest::newRow("floor area typed on roof, back") << 1 << "1200" << "" << "" << false << 2 << true;
        QTest::newRow("all, to roof and floors") << 0 << "1200" << "100" << "2" << true << 1 << true;
    }
    void checkValidityOnSurfaceTypeChange()
    {
        QFETCH(int, from);
        QFETCH(QString, floorArea);
        QFETCH(QString, roofArea);
        QFETCH(QString, floors);
        QFETCH(bool, before);
        QFETCH(int, to);
        QFETCH(bool, after);
        openWithLists();
        selectSurfaceType(from);
        type(calc()->floorAreaInput, floorArea);
        type(calc()->roofAreaInput, roofArea);
        type(calc()->noOfFloorsInput, floors);
        QCOMPARE(calc()->CalculateButton->interactable(), before);
        // No field is touched after this, so the button can change only through the surface type.
        selectSurfaceType(to);
        QCOMPARE(calc()->CalculateButton->interactable(), after);
    }

    // A choice without a list entry sends no request and says what is missing.
    void missingChoicesSendNothing()
    {
        // There is no cache file either, so the surface types stay empty while the other lists
        // load.
        server.on("GET", "/api/calculator/surface-types", 500);
        calc()->OnPageShown();
        QTRY_VERIFY(f->message().contains("Surface Type"));
        // Waits for the conditions, so that the surface type is the one choice still lacking.
        QTRY_COMPARE(calc()->surfaceConditionDropdown->options().size(), 2);
        box()->Hide();
        server.clearRequests();
        // An area is given, so that it cannot be the reason for the refusal.
        type(calc()->floorAreaInput, "100");
        calc()->CalculateCost();
        QCOMPARE(f->message(), QString("Please choose a <color=yellow>Surface Type</color> before calculating."));
        QVERIFY(!f->loading());
        // Gives the event loop a turn, so that a request already queued would get its chance to
        // show up before the check.
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    // ---- results ----

    void serviceAndProductTexts()
    {
        openWithLists();
        type(calc()->floorAreaInput, "1200");
        calc()->calculatorTypeDropdown->setValue(1);
        calc()->CalculateCost();
        // The service result appears in a panel on the same page, while the products further down
        // open a page of their own.
        QTRY_VERIFY(calc()->costShowPanel->visible());
        QCOMPARE(calc()->costShowText->text(), QString("Total Estimated cost of the service is 15000 BDT only."));
        QVERIFY(!f->loading());

        calc()->calculatorTypeDropdown->setValue(0);
        calc()->CalculateCost();
        QTRY_COMPARE(f->currentPage(), QString("PaintCalcDetails"));
        QVERIFY(f->app->pageManager->BackGrounds().first()->visible());
        // The total is the server's own figure: 250.5 is shown although the single line costs 800.
        QCOMPARE(calc()->detailsTotalText->text(), QString("250.5TK"));
        QCOMPARE(calc()->paintDetailsRoot->count(), 1);
        auto *line = calc()->paintDetailsRoot->itemAt<PaintCalculatorDetails>(0);
        QCOMPARE(line->productText->text(), QString("Silk Emulsion"));
        QCOMPARE(line->quantityText->text(), QString("2"));
        QCOMPARE(line->costText->text(), QString("800 TK"));
        // The line keeps the data it was made from, including the code that its texts do not show.
        QCOMPARE(line->paintData.productCode, QString("IN-SLK"));
    }

    void numberTexts_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");
        QTest::newRow("15000") << 15000.0 << true << "15000";
        QTest::newRow("0.1f") << 0.1 << true << "0.1";
        // A single keeps seven significant digits, so 1234567.5 is rounded to 1234568.
        QTest::newRow("7 digits") << 1234567.5 << true << "1234568";
        // Eight digits before the point are more than the seven kept, so the text turns to an
        // exponent: 12345678 becomes 1.234568E+07.
        QTest::newRow("8 digits") << 12345678.0 << true << "1.234568E+07";
        QTest::newRow("250.5") << 250.5 << false << "250.5";
        // The sum is stored as slightly more than 0.3; rounding to the digits a double can hold
        // hides the rest.
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << false << "0.3";
        QTest::newRow("double keeps more") << 1234567.25 << false << "1234567.25";
    }
    void numberTexts()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        // The value passes through float first, so SingleText sees the precision of a real single
        // and not that of the table.
        QCOMPARE(single ? PaintCalculationManager::SingleText(float(value)) : PaintCalculationManager::DoubleText(value),
                 expected);
    }

    void resultFailures_data()
    {
        QTest::addColumn<int>("calculatorType");
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        // A failed status shows its code, while a 200 answer without usable data gets the "No
        // Estimate" message.
        QTest::newRow("service 500") << 1 << 500 << QByteArray()
                                     << "Critical Server Error!  \nError Code: <color=red>500</color>";
        QTest::newRow("products 400") << 0 << 400 << QByteArray(R"({"errors":[]})")
                                      << "Critical Server Error!  \nError Code: <color=red>400</color>";
        QTest::newRow("service without data") << 1 << 200 << envelope("null")
                                              << "No <color=yellow>Estimate</color> data received from server";
        // Broken JSON is reported here, unlike in the surface type list, where the same body gives
        // no message.
        QTest::newRow("products not JSON") << 0 << 200 << QByteArray("{\"status\":")
                                           << "No <color=yellow>Estimate</color> data received from server";
    }
    void resultFailures()
    {
        QFETCH(int, calculatorType);
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        openWithLists();
        // Both estimate paths get the same answer, so the row's calculator type alone decides
        // which one is asked.
        server.on("GET", "/api/calculator/express-painting", status, body);
        server.on("GET", "/api/calculator/products-only", status, body);
        calc()->calculatorTypeDropdown->setValue(calculatorType);
        // Opens the real page, so that the last check can tell that a failure does not move on to
        // the details.
        f->app->pageManager->ShowPage("PaintCalculator", true);
        // Called directly with no area typed: the rule for the button is not applied again inside
        // the calculation.
        calc()->CalculateCost();
        QTRY_COMPARE(f->message(), expected);
        QTRY_VERIFY(!f->loading()); // the lists the page reloads on showing may still be on their way
        QVERIFY(!calc()->costShowPanel->visible());
        QCOMPARE(f->currentPage(), QString("PaintCalculator"));
    }

    // ---- notes and disclaimers ----

    void priceNotes_data()
    {
        QTest::addColumn<int>("calculatorType");
        QTest::addColumn<int>("package");
        QTest::addColumn<QString>("note");
        // Package 2 is set but has no effect on the note, since the products calculator does not
        // use packages.
        QTest::newRow("products") << 0 << 2
            << "The estimated price is for products only, but may vary based on other factors.";
        QTest::newRow("package 0") << 1 << 0
            << "Estimated price is for products, application, and supervision, but may vary based on other factors.";
        QTest::newRow("package 1") << 1 << 1
            << "Estimated price is for application and supervision. Additional cost will be incurred for product "
               "purchase, and may vary based on other factors.";
        QTest::newRow("package 2") << 1 << 2
            << "Estimated price is for supervision only. Additional cost will be incurred for application by painters "
               "which will be Tk. 6 to Tk.8 per square feet, and for products separately, and may vary based on other "
               "factors.";
        // The fourth package is custom and has no note, but the estimate is still requested.
        QTest::newRow("package 3: no note") << 1 << 3 << QString();
    }
    void priceNotes()
    {
        QFETCH(int, calculatorType);
        QFETCH(int, package);
        QFETCH(QString, note);
        openWithLists();
        server.on("GET", "/api/calculator/express-painting", [](const ScriptedHttpServer::Request &) {
            return ScriptedHttpServer::Response{200, envelope("15000")};
        });
        calc()->calculatorTypeDropdown->setValue(calculatorType);
        calc()->packagesDropdown->setValue(package);
        type(calc()->floorAreaInput, "100");
        server.clearRequests();
        calc()->CalculateCost();
        // Compared straight after the call: the note is shown without waiting for the server's
        // answer.
        QCOMPARE(f->message(), note);
        if (!note.isEmpty())
            QCOMPARE(box()->icon->source(), box()->stateIcons.value("error"));
        QTRY_COMPARE(server.requests().size(), 1); // sent with or without a note
        // The package is sent by its code: index 2 goes out as P3.
        if (calculatorType == 1)
            QVERIFY(server.requests().first().query.startsWith(
                "packageCode=" + QStringList{"P1", "P2", "P3", "P4"}.at(package)));
    }

    void disclaimers_data()
    {
        QTest::addColumn<int>("calculatorType");
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("expected");
        // The server sends B before A; the sequence numbers 2 and 1 turn them round.
        QTest::newRow("sorted by sequence") << 0
            << QByteArray(R"([{"disclaimerType":1,"sequence":2,"text":"B"},{"disclaimerType":1,"sequence":1,"text":"A"}])")
            << "Disclaimer!\n\n1) A\n\n2) B";
        // The numbers shown are the sequence values and not a count, so X and Y both carry 1 and C
        // carries 3. Entries with equal numbers must not change places in the sort.
        QTest::newRow("equal numbers keep server order") << 1
            << QByteArray(R"([{"sequence":3,"text":"C"},{"sequence":1,"text":"X"},{"sequence":1,"text":"Y"}])")
            << "Disclaimer!\n\n1) X\n\n1) Y\n\n3) C";
        // With no entries the heading still appears, without the blank lines that would follow it.
        QTest::newRow("empty") << 1 << QByteArray("[]") << "Disclaimer!";
    }
    void disclaimers()
    {
        QFETCH(int, calculatorType);
        QFETCH(QByteArray, data);
        QFETCH(QString, expected);
        // Each calculator has a disclaimer path of its own, and the type must be set before
        // ShowDisclaimer() is called.
        const QString path = calculatorType == 0 ? "/app/disclaimer/product-only" : "/app/disclaimer/express-painting-service";
        server.on("GET", "/api" + path, 200, envelope(data));
        calc()->calculatorTypeDropdown->setValue(calculatorType);
        calc()->ShowDisclaimer();
        QVERIFY(f->loading());
        QTRY_COMPARE(f->message(), expected);
        // Checked without a retry: the loading state must already be over when the text is up.
        QVERIFY(!f->loading());
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("success"));
        QCOMPARE(box()->button1->text(), QString("OK"));
        QVERIFY(!box()->button2->visible());
        // The page was not opened in this test, so no list requests are mixed in and the
        // disclaimer is the single request.
        QCOMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests().first().path, "/api" + path);
    }

    void disclaimerFailure()
    {
        // The failure goes through the same message as a failed estimate, with the status code in
        // it, and must end the loading state as well.
        server.on("GET", "/api/app/disclaimer/product-only", 502);
        calc()->ShowDisclaimer();
        QTRY_COMPARE(f->message(), QString("Critical Server Error!  \nError Code: <color=red>502</color>"));
        QVERIFY(!f->loading());
    }
};

QTEST_MAIN(tst_PaintCalculator)
#include "tst_paintcalculator.moc"
