// The dealer locator: lists from the location files, districts narrowed to the division, the
// search request, outlet rows with their icons, the map place link, failures, and the page
// in the real QML.
#include "TestData.h"
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/DealerLocatorButton.h"
#include "location/DealerLocatorController.h"
#include "net/ErrorLogger.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {



// Builds one outlet object as the server would send it. The name goes into the JSON unescaped, so
// it must hold no quotes or backslashes. The address is the name plus " Road", and the id is 1 for
// every outlet, so the tests tell rows apart by name and position.
QByteArray outlet(const QByteArray &name, int kind, double lat = 23.75, double lon = 90.39)
{
    // Seventeen significant digits carry a double through text unchanged, so any shortening seen
    // in a place link is done by the code under test and not by this helper.
    return "{\"id\":1,\"name\":\"" + name + "\",\"address\":\"" + name + " Road\",\"isActive\":true,\"nearYouType\":"
        + QByteArray::number(kind) + ",\"latitude\":" + QByteArray::number(lat, 'g', 17)
        + ",\"longitude\":" + QByteArray::number(lon, 'g', 17) + "}";
}

const QString kDealerIcon = "qrc:/qt/qml/Quellix/images/dealer-location.svg";
const QString kZoneIcon = "qrc:/qt/qml/Quellix/images/dealer-experience-zone.svg";

} // namespace

// The server lives as long as the test object, while the application is built afresh for each test
// function and data row. Answers scripted in one function can therefore still be there in the
// next, which is why some tests put a path back to 404 at their end.
class tst_DealerLocator : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Tests that need a different start reset this first and call build again, so the old
    // application is gone before the new one exists.
    std::unique_ptr<AppFixture> f;

    // These accessors go through the fixture on every call, so they follow a rebuild. A pointer
    // kept from before a reset would dangle.
    DealerLocatorController *locator() const { return f->app->hub->DealerLocatorController; }
    MessageBoxController *box() const { return f->app->messageBox; }
    DealerLocatorButton *row(int i) const { return locator()->dealerButtonParent->itemAt<DealerLocatorButton>(i); }
    QStringList rowNames() const
    {
        QStringList names;
        for (int i = 0; i < locator()->dealerButtonParent->count(); ++i)
            names << row(i)->dealerNameText->text();
        return names;
    }

    // The base URL has to be in the configuration before the fixture is constructed from it. The
    // three files written afterwards let the page fill its lists without the server, and a test
    // that wants a download removes the file concerned.
    void build(const QString &baseUrl)
    {
        AppConfig::json root = AppConfig::Load({}).root();
        root["AuthenticationManager"]["baseURL"] = baseUrl.toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        writeFile(FilePaths::ToviraDivisionJSON, R"([{"value":3,"text":"Dhaka"},{"value":6,"text":"Sylhet"}])");
        // The values become part of the search path: Dhaka is 26 and Gazipur is 33. They differ
        // from the dropdown positions 0 and 1, so a mix-up of index and id would show in the
        // request.
        writeFile(FilePaths::ToviraDistrictJSON,
                  R"([{"value":26,"text":"Dhaka"},{"value":33,"text":"Gazipur"},{"value":60,"text":"Sylhet"}])");
        // Sylhet has an empty list here although a district of that name exists, which gives
        // divisionWithoutDistricts its case.
        writeFile(FilePaths::ToviraDistrictDivisionJSON, R"({"Dhaka":["Dhaka","Gazipur"],"Sylhet":[]})");
    }

    // Shows the page, picks the district at `district` and searches; waits for the answer.
    void search(int district = 1)
    {
        // The index counts within the narrowed list. With the first division selected, 0 is Dhaka
        // and 1 is Gazipur.
        locator()->dlDistrictDropdown->setValue(district);
        locator()->SearchButton->click();
        // Loading must already be on when the click returns. Without this check the wait below
        // could pass at once, before any search had begun.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
    }

private slots:
    void init()
    {
        // Requests of the previous test are dropped, so that counts and first() speak of the
        // current one alone.
        server.clearRequests();
        build(server.baseUrl("/api"));
        locator()->OnPageShown();
    }
    void cleanup() { f.reset(); }

    // With all three files present the lists are complete when OnPageShown returns, so they are
    // compared without waiting.
    void listsFollowTheDivision()
    {
        QCOMPARE(locator()->dlDivisionDropdown->options(), (QStringList{"Dhaka", "Sylhet"}));
        // The map arrived last: the districts of the selected division, not all of them.
        QCOMPARE(locator()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur"}));
        QVERIFY(!box()->isShown());
        // A second showing attaches the handlers again; the lists come out the same.
        locator()->OnPageShown();
        QCOMPARE(locator()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur"}));
        // Gives a request that was merely queued the chance to go out before the request list is
        // checked for being empty.
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    // Covers the order in which the division list comes last. Narrowing needs the name of the
    // selected division, so it cannot happen until that list is there.
    void mapBeforeTheDivisionList()
    {
        // The map and the districts come from their files at once; the divisions arrive later.
        f.reset();
        // A fresh application is needed because init has already shown the page with all files in
        // place.
        build(server.baseUrl("/api"));
        QVERIFY(QFile::remove(FilePaths::ToviraDivisionJSON));
        server.on("GET", "/api/location/divisions", 200, envelope(R"([{"value":3,"text":"Dhaka"},{"value":6,"text":"Sylhet"}])"));
        locator()->OnPageShown();
        // Read before the event loop runs again, so the server's divisions cannot have arrived and
        // all three districts are still listed.
        QCOMPARE(locator()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur", "Sylhet"}));
        QTRY_COMPARE(locator()->dlDivisionDropdown->options(), (QStringList{"Dhaka", "Sylhet"}));
        // The map waited for the division list instead of leaving every district listed.
        QCOMPARE(locator()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur"}));
        QTRY_VERIFY(!f->loading());
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        // The server outlives this test, so the path is set back to failing for those that follow.
        server.on("GET", "/api/location/divisions", 404);
    }

    void divisionPickedBeforeTheMap()
    {
        // The map comes from the server and is still on its way when the user picks a division.
        f.reset();
        build(server.baseUrl("/api"));
        QVERIFY(QFile::remove(FilePaths::ToviraDistrictDivisionJSON));
        // The server sends the map as a list of named objects, unlike the file, which is one
        // object from division name to district names. Here Sylhet does have a district.
        server.on("GET", "/api/location/division-districts", 200,
                  envelope(R"([{"name":"Dhaka","districts":[{"name":"Dhaka"},{"name":"Gazipur"}]},)"
                           R"({"name":"Sylhet","districts":[{"name":"Sylhet"}]}])"));
        locator()->OnPageShown();
        QVERIFY(f->loading());
        locator()->dlDivisionDropdown->setValue(1);
        // A map that has not arrived must not be taken for a division without districts, which
        // would bring up the message tested in divisionWithoutDistricts.
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        QCOMPARE(locator()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur", "Sylhet"}));
        // Once the map is here the districts follow the division that was picked.
        QTRY_VERIFY(!f->loading());
        QCOMPARE(locator()->dlDistrictDropdown->options(), QStringList{"Sylhet"});
        QVERIFY2(!box()->isShown(), qPrintable(f->message()));
        server.on("GET", "/api/location/division-districts", 404);
    }

    void divisionWithoutDistricts()
    {
        locator()->dlDivisionDropdown->setValue(1);
        QCOMPARE(f->message(), QString("No <color=red>District</color> found for selected <color=yellow>Division</color>"));
        QCOMPARE(locator()->dlDistrictDropdown->options(), QStringList());
        // With the district list empty there is no id to search for, so the call must neither
        // start loading nor send anything.
        locator()->SearchForDealers();
        QVERIFY(!f->loading());
        QCoreApplication::processEvents();
        QVERIFY(server.requests().isEmpty());
    }

    // Only 2 leads to the dealer icon. The neighbours 1 and 3 and the zero are there to catch a
    // comparison by range.
    void icons_data()
    {
        QTest::addColumn<int>("nearYouType");
        QTest::addColumn<QString>("icon");
        QTest::newRow("0") << 0 << kZoneIcon;
        QTest::newRow("1") << 1 << kZoneIcon;
        QTest::newRow("2 is a dealer") << 2 << kDealerIcon;
        QTest::newRow("3") << 3 << kZoneIcon;
    }
    void icons()
    {
        QFETCH(int, nearYouType);
        QFETCH(QString, icon);
        server.on("GET", "/api/dealers/district/33", 200, envelope("[" + outlet("Colour House", nearYouType) + "]"));
        search(1);
        // Position 1 is Gazipur, whose value is 33, so the path shows that the id and not the
        // index was sent.
        QCOMPARE(server.requests().first().path, QString("/api/dealers/district/33"));
        QCOMPARE(rowNames(), QStringList{"Colour House"});
        QCOMPARE(row(0)->dealerAddressText->text(), QString("Colour House Road"));
        QCOMPARE(row(0)->icon->source(), QUrl(icon));
    }

    // Coordinates are written with up to 15 significant digits: 24.89765432109876 has 16 and
    // becomes 24.8976543210988. Whole numbers lose their decimal part, so -33.0 gives -33.
    void placeLink_data()
    {
        QTest::addColumn<double>("latitude");
        QTest::addColumn<double>("longitude");
        QTest::addColumn<QString>("url");
        QTest::newRow("23.75, 90.39") << 23.75 << 90.39 << "https://www.google.com/maps/place/23.75,90.39";
        QTest::newRow("15 digits") << 24.89765432109876 << 91.8 << "https://www.google.com/maps/place/24.8976543210988,91.8";
        QTest::newRow("whole and negative") << -33.0 << 151.0 << "https://www.google.com/maps/place/-33,151";
    }
    void placeLink()
    {
        QFETCH(double, latitude);
        QFETCH(double, longitude);
        QFETCH(QString, url);
        server.on("GET", "/api/dealers/district/26", 200, envelope("[" + outlet("Tovira Point", 2, latitude, longitude) + "]"));
        search(0);
        QCOMPARE(row(0)->PlaceUrl(), url);
        row(0)->button->click();
        // Comparing the whole list also shows that one click opens one link.
        QCOMPARE(f->system.opened, QList<QUrl>{QUrl(url)});
    }

    void secondSearchKeepsOnlyItsRows()
    {
        server.on("GET", "/api/dealers/district/26", 200,
                  envelope("[" + outlet("Motijheel Paints", 2) + "," + outlet("Experience Zone Dhaka", 1) + "]"));
        server.on("GET", "/api/dealers/district/33", 200, envelope("[" + outlet("Tongi Colours", 2) + "]"));
        search(0);
        QCOMPARE(rowNames(), (QStringList{"Motijheel Paints", "Experience Zone Dhaka"}));
        search(1);
        QCOMPARE(rowNames(), QStringList{"Tongi Colours"});

        // Two searches before any answer: only the later one fills the rows.
        locator()->dlDistrictDropdown->setValue(0);
        // Called directly because search() waits for its answer, and here the second search has to
        // start while the first is still open.
        locator()->SearchForDealers();
        locator()->dlDistrictDropdown->setValue(1);
        locator()->SearchForDealers();
        // Two requests from the searches above plus these two make four: the overtaken search is
        // still sent, and its answer has to be ignored when it comes. The rows are compared after
        // no helper object is left, so a late first answer has had its chance to do damage.
        QTRY_COMPARE(server.requests().size(), 4);
        QTRY_VERIFY(!f->loading());
        QTRY_VERIFY(locator()->findChildren<EventDrivenHelperBase *>().isEmpty()); // both answers handled
        QCOMPARE(rowNames(), QStringList{"Tongi Colours"});
    }

    // The second row carries three error texts in two entries, and the first text of the first
    // entry is the one expected. In the last row there is no text to show, so the message is
    // empty.
    void failures_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("empty") << 200 << envelope("[]") << "No Data for Selected District";
        QTest::newRow("first error text") << 400
            << QByteArray(R"({"status":"Error","errors":[{"propertyName":"districtId","errorList":["Unknown district","x"]},)"
                          R"({"propertyName":"y","errorList":["other"]}]})")
            << "Unknown district";
        QTest::newRow("error without texts") << 404 << QByteArray(R"({"errors":[]})") << QString();
    }
    void failures()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        // A successful search comes first, so that there is a row whose removal can be seen after
        // the failing one.
        server.on("GET", "/api/dealers/district/26", 200, envelope("[" + outlet("Earlier", 2) + "]"));
        search(0);
        QCOMPARE(locator()->dealerButtonParent->count(), 1);
        // Scripting the same path again replaces its answer for the next search.
        server.on("GET", "/api/dealers/district/26", status, body);
        search(0);
        QCOMPARE(locator()->dealerButtonParent->count(), 0); // the earlier rows are gone
        QCOMPARE(f->message(), expected);
    }

    void serverUnreachable()
    {
        f.reset();
        // The lists still come from the files, so the search is the first thing that needs the
        // server. The message reports 500 although no HTTP answer arrived.
        build(ScriptedHttpServer::unreachableBaseUrl("/api"));
        locator()->OnPageShown();
        search(0);
        QCOMPARE(f->message(), QString("Critical Server Error!  \nError Code: <color=red>500</color>"));
        QCOMPARE(locator()->dealerButtonParent->count(), 0);
    }

    void pageInQml()
    {
        server.on("GET", "/api/campaign/current", 200, envelope(R"({"isCampaignActive":false})"));
        server.on("GET", "/api/dealers/district/33", 200,
                  envelope("[" + outlet("Tovira Colour Studio Tongi", 2, 23.8916, 90.4023) + ","
                           + outlet("Tovira Experience Zone Gazipur", 0, 23.9999, 90.4203) + "]"));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("DealerLocator", true);
        // Waits until the combo shows the initial district, so that the change to Gazipur below is
        // seen as a change in the real control.
        QTRY_COMPARE(f->item("dealerDistrictCombo")->property("currentText").toString(), QString("Dhaka"));
        locator()->dlDistrictDropdown->setValue(1);
        QTRY_COMPARE(f->item("dealerDistrictCombo")->property("currentText").toString(), QString("Gazipur"));
        QQuickItem *button = f->item("dealerSearch");
        // The mouse event takes window coordinates, so the point inside the button is mapped to
        // the scene first.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, button->mapToScene(QPointF(20, 20)).toPoint());
        // Rows are numbered from 0, so the presence of row 1 means that both outlets are on the
        // page.
        QTRY_VERIFY(f->item("dealerRow1"));
        QTRY_COMPARE(f->item("dealerIcon1")->property("status").toInt(), 1); // Image.Ready
        f->screenshot("dealer-locator");
        QQuickItem *first = f->item("dealerRow0");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, first->mapToScene(QPointF(40, 20)).toPoint());
        QCOMPARE(f->system.opened, QList<QUrl>{QUrl("https://www.google.com/maps/place/23.8916,90.4023")});
    }
};

// The class is declared in a source file and uses Q_OBJECT, so the generated moc file has to be
// included after it.
QTEST_MAIN(tst_DealerLocator)
#include "tst_dealerlocator.moc"
