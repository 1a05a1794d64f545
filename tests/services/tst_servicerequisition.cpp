// The service form against the scripted server: opening (districts, thanas, pre-fill,
// service types), choosing a district, the checks before sending, the body, the answers and
// the analytics events, and the page in the real QML.
#include "TestData.h"
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "net/FilePaths.h"
#include "platform/Analytics.h"
#include "services/ServiceRequisitionController.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString TypesPath = QStringLiteral("/api/services/types");
const QString RequestPath = QStringLiteral("/api/services/requests");

// The ids run from 1 to 9 in list order, so the dropdown index is always one less than the id:
// index 6 is Brahmanbaria with id 7, and index 8 is Dhaka with id 9.
const QByteArray Districts =
    R"([{"value":1,"text":"Bagerhat"},{"value":2,"text":"Bandarban"},{"value":3,"text":"Barguna"},)"
    R"({"value":4,"text":"Barisal"},{"value":5,"text":"Bhola"},{"value":6,"text":"Bogra"},)"
    R"({"value":7,"text":"Brahmanbaria"},{"value":8,"text":"Chandpur"},{"value":9,"text":"Dhaka"}])";
// Two thanas called "Sadar": a name resolves to the first one in the list.
const QByteArray Thanas =
    R"([{"value":101,"text":"Sadar"},{"value":102,"text":"Mongla"},{"value":601,"text":"Sherpur"},)"
    R"({"value":701,"text":"Sadar"},{"value":702,"text":"Ashuganj"},{"value":901,"text":"Gulshan"},{"value":902,"text":"Dhanmondi"}])";
// Bhola has no thanas, Chandpur is missing from the map.
const QByteArray DistrictThanas =
    R"({"Bagerhat":["Sadar","Mongla"],"Bandarban":["Ruma"],"Barguna":["Amtali"],"Barisal":["Kotwali"],"Bhola":[],)"
    R"("Bogra":["Sherpur"],"Brahmanbaria":["Sadar","Ashuganj"],"Dhaka":["Gulshan","Dhanmondi"]})";


// With all three files in place the form is filled while it is being shown, without waiting for
// the network. It is called with a fixture already built and before the form opens. The Data
// folder is created first so that the files have somewhere to go.
void writeLocationFiles()
{
    QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    writeFile(FilePaths::ToviraDistrictJSON, Districts);
    writeFile(FilePaths::ToviraThanaJSON, Thanas);
    writeFile(FilePaths::ToviraDistrictThanaJSON, DistrictThanas);
}


// The map answer of the server for the same geography.
QByteArray districtThanaAnswer()
{
    // The answer is built from the same constant as the file, so both sources describe the same
    // geography. The entry "Bagerhat":["Sadar","Mongla"] becomes
    // {"name":"Bagerhat","thanas":[{"name":"Sadar"},{"name":"Mongla"}]}.
    Records::json map = Records::json::parse(DistrictThanas.toStdString());
    Records::json list = Records::json::array();
    for (const auto &[district, thanas] : map.items()) {
        // Created explicitly as an array so that Bhola, which has no thanas, is written as [] and
        // not as null.
        Records::json children = Records::json::array();
        for (const auto &t : thanas)
            children.push_back({{"name", t}});
        list.push_back({{"name", district}, {"thanas", children}});
    }
    return envelope(QByteArray::fromStdString(list.dump()));
}

// Dhaka is the last district in the list and Dhanmondi the second of its two thanas, so finding
// them selected cannot be the result of simply taking the first entry.
UserInfo rahim()
{
    UserInfo user;
    user.id = "u-1";
    user.fullName = "Rahim Uddin";
    user.phoneNumber = "01711111111";
    user.address = "House 5, Road 2";
    user.districtName = "Dhaka";
    user.thanaName = "Dhanmondi";
    return user;
}

// Reads the analytics file, which holds one JSON object per line, and returns the events with this
// name in the order written. A file that cannot be opened counts as no events. The tests compare
// the number with exactly 0 or 1, so they rely on the file starting empty for each of them.
QList<Records::json> eventsNamed(const char *name)
{
    QList<Records::json> found;
    QFile f(platform::DesktopAnalytics::EventsFile());
    if (!f.open(QIODevice::ReadOnly))
        return found;
    // Splitting at the newlines leaves an empty piece after the last one, and parsing that would
    // throw, so blank lines are skipped.
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const auto e = Records::json::parse(line.toStdString());
        if (e.value("name", "") == name)
            found.append(e);
    }
    return found;
}

// Interior Painting is the type with id 1, the first entry of the sorted dropdown, so it is what a
// test sends when it leaves the service type alone. The checkout and the purchase event are both
// compared with these values.
const Records::json ServiceParameters = {
    {"fb_content_id", "Interior Painting"}, {"fb_content_type", "Service"}, {"fb_currency", "BDT"}};

} // namespace

// The scripted server is shared by all tests, and init() builds a new session fixture on top of it
// for each test and data row. A test prepares location files or server answers and the signed-in
// user, then opens the form, because the pre-fill happens during the showing. It then checks the
// message box, the current page, the recorded POSTs and the analytics file.
class tst_ServiceRequisition : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<SessionFixture> f;

    ServiceRequisitionController *sr() const { return f->app()->serviceRequisitionController; }
    PageManager *pages() const { return f->app()->pageManager; }
    MessageBoxController *box() const { return f->box(); }
    int posts() const { return server.requests("POST", RequestPath).size(); }

    // Showing the page is what starts its work: the location lists are requested, the contact
    // fields are filled from the user, and the service types are fetched if they have not been
    // loaded.
    void openForm()
    {
        pages()->ShowPage(QStringLiteral("ServiceRequisition"), true);
        QCOMPARE(f->currentPage(), QStringLiteral("ServiceRequisition"));
    }
    // Opened from the files, signed in, the service types arrived.
    void openReadyForm()
    {
        // The files and the user must both be there before the page is shown, since the district,
        // the thana and the contact fields are taken from them at that moment. The service types
        // still come over the network, so they are waited for.
        writeLocationFiles();
        f->auth()->SetUserInfo(rahim());
        openForm();
        QTRY_VERIFY(sr()->ServiceTypesLoaded);
        QVERIFY(!f->loading());
    }

private slots:
    // Test mode moves the standard paths to separate locations. It is switched on before the first
    // fixture is built, so the user's own files are not touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // These answers are scripted again for each test because some tests replace them, such as
    // answers() and serviceTypesFailure().
    void init()
    {
        server.clearRequests();
        // The types are listed as 3, 1, 2 on purpose, so that sorting by id gives a different
        // order from the server's.
        server.on("GET", TypesPath, 200,
                  envelope(R"([{"value":3,"text":"Wood Polish"},{"value":1,"text":"Interior Painting"},{"value":2,"text":"Exterior Painting"}])"));
        server.on("POST", RequestPath, 200, R"({"status":"OK","message":"Created"})");
        // The works view an accepted request opens.
        server.on("GET", RequestPath, 200, R"({"status":"OK","data":[]})");
        f = std::make_unique<SessionFixture>(server);
        f->start();
    }
    void cleanup() { f.reset(); }

    void openingFromFiles()
    {
        writeLocationFiles();
        f->auth()->SetUserInfo(rahim());
        openForm();
        // The files answered during the showing: the user's own district and thana.
        QCOMPARE(sr()->districtsOfSR_dropdown->options().size(), 9);
        QCOMPARE(sr()->districtsOfSR_dropdown->currentText(), QStringLiteral("Dhaka"));
        QCOMPARE(sr()->thanasOfSR_dropdown->options(), (QStringList{"Gulshan", "Dhanmondi"}));
        QCOMPARE(sr()->thanasOfSR_dropdown->currentText(), QStringLiteral("Dhanmondi"));
        QCOMPARE(sr()->sr_fullName->text(), QStringLiteral("Rahim Uddin"));
        QCOMPARE(sr()->sr_phoneNumber->text(), QStringLiteral("01711111111"));
        QCOMPARE(sr()->sr_address->text(), QStringLiteral("House 5, Road 2"));
        QVERIFY(sr()->RequestServiceButton->interactable());

        // Service types in id order once they arrive.
        QVERIFY(f->loading());
        QTRY_VERIFY(sr()->ServiceTypesLoaded);
        QVERIFY(!f->loading());
        // The dropdown is sorted by id while serviceTypes keeps the server's order, so the same
        // index means different things in the two: index 0 is Interior Painting (id 1) in the
        // dropdown and Wood Polish (id 3) in the list. A chosen entry must not be looked up by its
        // dropdown index.
        QCOMPARE(sr()->typeOfRequirement_dropdown->options(),
                 (QStringList{"Interior Painting", "Exterior Painting", "Wood Polish"}));
        QCOMPARE(sr()->serviceTypes.first().text, QStringLiteral("Wood Polish")); // kept in server order

        // Shown again: contact details come back, the rest keeps what was typed; the types
        // are not asked for again.
        sr()->sr_fullName->setText("x");
        sr()->sr_details->setText("Two bedrooms");
        // Index 1 is Bandarban. Showing the page again has to bring back Dhaka from the profile,
        // while the typed details stay.
        sr()->districtsOfSR_dropdown->setValue(1);
        pages()->ShowPage(QStringLiteral("Landing"), true);
        openForm();
        QVERIFY(!f->loading());
        QCOMPARE(sr()->sr_fullName->text(), QStringLiteral("Rahim Uddin"));
        QCOMPARE(sr()->sr_details->text(), QStringLiteral("Two bedrooms"));
        QCOMPARE(sr()->districtsOfSR_dropdown->currentText(), QStringLiteral("Dhaka"));
        QCOMPARE(sr()->thanasOfSR_dropdown->currentText(), QStringLiteral("Dhanmondi"));
        // Lets a second request for the types reach the server, if one was made, before the count
        // is compared.
        QCoreApplication::processEvents();
        QCOMPARE(server.requests("GET", TypesPath).size(), 1);
        QVERIFY(!box()->isShown());
    }

    // A first request on a fresh install: the lists come after the form was filled, and it
    // still starts from the user's own district and thana.
    void usersDistrictWhenTheServerAnswersLater()
    {
        // No location files are written here, so the three lists have to come from the server, and
        // the pre-fill that runs during the showing has nothing to search yet.
        server.on("GET", "/api/location/districts", 200, envelope(Districts));
        server.on("GET", "/api/location/thanas", 200, envelope(Thanas));
        server.on("GET", "/api/location/district-thanas", 200, districtThanaAnswer());
        f->auth()->SetUserInfo(rahim());
        openForm();
        QCOMPARE(sr()->districtsOfSR_dropdown->value(), -1); // pre-fill found nothing yet
        // The selection is complete only when the districts and the map have both arrived, so the
        // checks are retried instead of assuming an order of the answers.
        QTRY_COMPARE(sr()->districtsOfSR_dropdown->options().size(), 9);
        QTRY_COMPARE(sr()->thanasOfSR_dropdown->currentText(), QStringLiteral("Dhanmondi"));
        QCOMPARE(sr()->districtsOfSR_dropdown->currentText(), QStringLiteral("Dhaka"));
        QTRY_VERIFY(!f->loading());
        QVERIFY(!box()->isShown());
        // Later the user's own choice stands.
        sr()->districtsOfSR_dropdown->setValue(1);
        const QString chosen = sr()->districtsOfSR_dropdown->currentText();
        // Repeats by hand what happens when the map arrives. The profile's district may be applied
        // to a late list once, but it must not overwrite a choice made since then.
        sr()->UpdateUI(f->app()->locationDataManager->DistrictWithThana);
        QCOMPARE(sr()->districtsOfSR_dropdown->currentText(), chosen);
    }

    // An empty district list (an empty answer) leaves the form empty and unchosen, no pick.
    void emptyDistrictList()
    {
        // An empty array inside a successful answer is not an error, but it does not count as
        // loaded either: the next showing asks again, which gives two requests in all. Service
        // types that have loaded are not requested a second time.
        server.on("GET", "/api/location/districts", 200, envelope("[]"));
        server.on("GET", "/api/location/thanas", 200, envelope(Thanas));
        server.on("GET", "/api/location/district-thanas", 200, districtThanaAnswer());
        f->auth()->SetUserInfo(rahim());
        openForm();
        QTRY_VERIFY(!f->loading());
        QVERIFY(sr()->districtsOfSR_dropdown->options().isEmpty());
        QVERIFY(sr()->districtsOfSR_dropdown->currentText().isEmpty());
        // Shown again, the empty list is asked for again.
        box()->Hide();
        pages()->ShowPage(QStringLiteral("Landing"), true);
        openForm();
        QTRY_COMPARE(server.requests("GET", "/api/location/districts").size(), 2);
    }

    void thanaMapBeforeTheDistrictList()
    {
        // The map comes from its file at once; the district list arrives later.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        writeFile(FilePaths::ToviraDistrictThanaJSON, DistrictThanas);
        server.on("GET", "/api/location/districts", 200, envelope(Districts));
        server.on("GET", "/api/location/thanas", 200, envelope(Thanas));
        f->auth()->SetUserInfo(rahim());
        openForm();
        // At this point the map is known but there is no district to look up in it. That must not
        // be reported as a district without thanas.
        QVERIFY2(!box()->isShown(), qPrintable(box()->messageText->text()));
        QTRY_COMPARE(sr()->districtsOfSR_dropdown->options().size(), 9);
        QTRY_VERIFY(!f->loading());
        QVERIFY2(!box()->isShown(), qPrintable(box()->messageText->text()));
        // The user's own district and its thanas.
        QCOMPARE(sr()->districtsOfSR_dropdown->currentText(), QStringLiteral("Dhaka"));
        QCOMPARE(sr()->thanasOfSR_dropdown->options(), (QStringList{"Gulshan", "Dhanmondi"}));
        QCOMPARE(sr()->thanasOfSR_dropdown->currentText(), QStringLiteral("Dhanmondi"));
    }

    // With two districts the selection falls on the last one, index 1, Bandarban, and its only
    // thana, Ruma, is offered. The thana file is not written, which shows that the names in the
    // thana dropdown come from the map.
    void fewerThanSevenDistrictsSelectsTheLast()
    {
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        writeFile(FilePaths::ToviraDistrictJSON, R"([{"value":1,"text":"Bagerhat"},{"value":2,"text":"Bandarban"}])");
        writeFile(FilePaths::ToviraDistrictThanaJSON, DistrictThanas);
        openForm(); // nobody signed in: nothing to pre-fill
        QCOMPARE(sr()->districtsOfSR_dropdown->currentText(), QStringLiteral("Bandarban"));
        QCOMPARE(sr()->thanasOfSR_dropdown->options(), QStringList{"Ruma"});
        QVERIFY(sr()->sr_fullName->text().isEmpty());
    }

    void districtWithoutThanas()
    {
        openReadyForm();
        auto *district = sr()->districtsOfSR_dropdown;
        // Bhola is in the map with an empty list and Chandpur is not in the map at all. Both must
        // end the same way: no thanas to choose, the request button disabled and a message.
        for (const QString &name : {QStringLiteral("Bhola"), QStringLiteral("Chandpur")}) {
            district->setValue(int(district->options().indexOf(name)));
            QVERIFY2(!sr()->RequestServiceButton->interactable(), qPrintable(name));
            QCOMPARE(sr()->thanasOfSR_dropdown->options(), QStringList());
            QCOMPARE(box()->messageText->text(),
                     QStringLiteral("No <color=red>Thana</color> found for selected <color=yellow>District</color>"));
            // Closed each time, so that the isShown() check after the loop tells whether pressing
            // the disabled button opened a box.
            box()->Hide();
        }
        sr()->sr_details->setText("Two bedrooms");
        sr()->RequestServiceButton->click(); // cannot be pressed
        QVERIFY(!box()->isShown());

        // Bagerhat has thanas, so choosing it must enable the button again and not leave the form
        // locked by the earlier choice.
        district->setValue(0);
        QVERIFY(sr()->RequestServiceButton->interactable());
        QCOMPARE(sr()->thanasOfSR_dropdown->options(), (QStringList{"Sadar", "Mongla"}));
    }

    void profileDistrictNotInTheList()
    {
        writeLocationFiles();
        UserInfo user = rahim();
        // Comilla is not among the nine districts, so the pre-fill cannot select anything.
        user.districtName = "Comilla";
        user.thanaName = "Kotwali";
        f->auth()->SetUserInfo(user);
        openForm();
        QTRY_VERIFY(sr()->ServiceTypesLoaded);
        // Nothing selected, no thana to offer, and nothing to complain about yet.
        QCOMPARE(sr()->districtsOfSR_dropdown->value(), -1);
        QCOMPARE(sr()->thanasOfSR_dropdown->options(), QStringList());
        QVERIFY2(!box()->isShown(), qPrintable(box()->messageText->text()));
        // The button stays enabled here, unlike for a chosen district without thanas. The missing
        // district is reported when the button is pressed.
        QVERIFY(sr()->RequestServiceButton->interactable());

        sr()->sr_details->setText("Two bedrooms");
        sr()->RequestServiceButton->click();
        QCOMPARE(box()->messageText->text(), QStringLiteral("Please select a district"));
        box()->Hide();
        // Index 8 is Dhaka. Choosing it by hand must fill the thanas just as the pre-fill would
        // have done.
        sr()->districtsOfSR_dropdown->setValue(8);
        QCOMPARE(sr()->thanasOfSR_dropdown->options(), (QStringList{"Gulshan", "Dhanmondi"}));
        QVERIFY(sr()->RequestServiceButton->interactable());
        QCoreApplication::processEvents();
        QCOMPARE(posts(), 0);
    }

    // The thana names come from the map, but their ids come from the separate thana list. When
    // that list fails to load, the dropdown looks complete although the chosen name cannot be
    // turned into an id, so the form has to refuse to send.
    void thanaListFailedToLoad()
    {
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        writeFile(FilePaths::ToviraDistrictJSON, Districts);
        writeFile(FilePaths::ToviraDistrictThanaJSON, DistrictThanas);
        server.on("GET", "/api/location/thanas", 503, R"({"status":"Error"})");
        f->auth()->SetUserInfo(rahim());
        openForm();
        QTRY_VERIFY(sr()->ServiceTypesLoaded);
        QTRY_VERIFY(!f->loading());
        QCOMPARE(sr()->thanasOfSR_dropdown->currentText(), QStringLiteral("Dhanmondi")); // from the map
        box()->Hide();
        sr()->sr_details->setText("Two bedrooms");
        sr()->RequestService();
        QCOMPARE(box()->messageText->text(),
                 QStringLiteral("The list of <color=yellow>thanas</color> could not be loaded. Please open the page again."));
        QCoreApplication::processEvents();
        QCOMPARE(posts(), 0);
        // init() does not script this route and the server is shared by the whole class, so the
        // 503 is replaced here before the next test runs.
        server.on("GET", "/api/location/thanas", 404);
    }

    // An empty message marks a row that is sent; otherwise the row names the text of the refusal,
    // and redeemed is not looked at.
    void submit_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("details");
        QTest::addColumn<bool>("usePoints");
        QTest::addColumn<QString>("points");
        QTest::addColumn<QString>("message"); // empty: sent
        QTest::addColumn<int>("redeemed");

        const QString ok = "01711111111";
        // An empty amount is sent as 0 and does not count as a bad number, even with the toggle
        // on.
        QTest::newRow("no amount with the toggle on") << "Rahim" << ok << "Two rooms" << true << "" << "" << 0;
        // The toggle does not clear the amount: 250 still goes out, together with
        // isPointRedemptionEnabled set to false.
        QTest::newRow("amount with the toggle off") << "Rahim" << ok << "Two rooms" << false << "250" << "" << 250;
        // The phone field drops letters, so "abcdefghijk" leaves it empty and gives the message
        // for an empty number although eleven characters were entered.
        QTest::newRow("letters are not taken") << "Rahim" << "abcdefghijk" << "Two rooms" << false << ""
                                               << "Phone Number can not be empty" << 0;
        // The largest signed 32-bit value still passes; the row "beyond 32 bits" is one higher and
        // is refused.
        QTest::newRow("largest amount") << "Rahim" << ok << "Two rooms" << true << "2147483647" << "" << 2147483647;
        // With both fields empty the name is reported, so its check runs before the one for the
        // phone number.
        QTest::newRow("no name nor phone") << "" << "" << "Two rooms" << false << "" << "Name can not be empty" << 0;
        QTest::newRow("no phone") << "Rahim" << "" << "Two rooms" << false << "" << "Phone Number can not be empty" << 0;
        QTest::newRow("10 characters") << "Rahim" << "0171111111" << "Two rooms" << false << ""
                                       << "Phone Number must contain 11 digits" << 0;
        // The letter is dropped, which leaves ten digits, so the number is too short although
        // eleven characters were entered.
        QTest::newRow("10 digits and a letter") << "Rahim" << "0171111111x" << "Two rooms" << false << ""
                                       << "Phone Number must contain 11 digits" << 0;
        QTest::newRow("no details") << "Rahim" << ok << "" << false << ""
                                    << "You must Enter Details of Your Requirement" << 0;
        const QString notWhole = "Points to redeem must be a whole number";
        QTest::newRow("fraction") << "Rahim" << ok << "Two rooms" << true << "12.5" << notWhole << 0;
        QTest::newRow("beyond 32 bits") << "Rahim" << ok << "Two rooms" << true << "2147483648" << notWhole << 0;
        // The amount field keeps letters, unlike the phone field. If it dropped them, "abc" would
        // become empty and be sent as 0.
        QTest::newRow("letters") << "Rahim" << ok << "Two rooms" << true << "abc" << notWhole << 0;
    }

    void submit()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, details);
        QFETCH(bool, usePoints);
        QFETCH(QString, points);
        QFETCH(QString, message);
        QFETCH(int, redeemed);

        openReadyForm();
        sr()->sr_fullName->setText(name);
        sr()->sr_phoneNumber->setText(phone);
        sr()->sr_details->setText(details);
        sr()->sr_UsePoint->setIsOn(usePoints);
        sr()->sr_pointAmount->setText(points);
        sr()->RequestServiceButton->click();

        // A refused form must leave no trace beyond the box: no loading state, no request and no
        // checkout event. The event loop runs once before the requests are counted, so that one
        // already on its way would be seen.
        if (!message.isEmpty()) {
            QCOMPARE(box()->messageText->text(), message);
            QCOMPARE(box()->button1->text(), QStringLiteral("OK"));
            QVERIFY(!f->loading());
            QCoreApplication::processEvents();
            QCOMPARE(posts(), 0);
            QVERIFY(eventsNamed("fb_mobile_initiated_checkout").isEmpty());
            return;
        }
        QVERIFY(f->loading());
        // Sent right after the POST was issued, before any answer.
        const auto checkout = eventsNamed("fb_mobile_initiated_checkout");
        QCOMPARE(checkout.size(), 1);
        QCOMPARE(checkout[0]["parameters"], ServiceParameters);
        QTRY_COMPARE(posts(), 1);
        const auto body = Records::json::parse(server.requests("POST", RequestPath)[0].body.toStdString());
        QCOMPARE(body["redeemedPoints"].get<int>(), redeemed);
        QCOMPARE(body["isPointRedemptionEnabled"].get<bool>(), usePoints);
        QCOMPARE(QString::fromStdString(body["customerPhoneNo"].get<std::string>()), phone);
        // The accepted request is followed to its end, so that the fixture is not destroyed while
        // answers are still on their way.
        QTRY_VERIFY(!f->loading());
    }

    void body()
    {
        openReadyForm();
        sr()->sr_details->setText("Two bedrooms");
        sr()->sr_UsePoint->setIsOn(true);
        auto *thana = sr()->thanasOfSR_dropdown;
        // Index 6 has district id 7. Its own Sadar has id 701, but ids are looked up by name over
        // the whole thana list, where 101 comes first, so the body below carries 101.
        sr()->districtsOfSR_dropdown->setValue(6); // Brahmanbaria: its "Sadar" resolves to the first "Sadar"
        thana->setValue(int(thana->options().indexOf("Sadar")));
        sr()->RequestService();
        QTRY_COMPARE(posts(), 1);
        const auto request = server.requests("POST", RequestPath)[0];
        // Compared byte by byte, so the order of the fields, the two-space indent and the capital
        // letter in IsCampaignLead are all part of what is checked. The type id 1 is the first
        // dropdown entry, Interior Painting, and the untouched amount goes out as 0 although
        // redemption is on.
        QCOMPARE(request.body, QByteArray("{\n"
                                          "  \"typeOfRequirementId\": 1,\n"
                                          "  \"districtId\": 7,\n"
                                          "  \"thanaId\": 101,\n"
                                          "  \"addressLine1\": \"House 5, Road 2\",\n"
                                          "  \"customerName\": \"Rahim Uddin\",\n"
                                          "  \"customerPhoneNo\": \"01711111111\",\n"
                                          "  \"requirementDetail\": \"Two bedrooms\",\n"
                                          "  \"IsCampaignLead\": false,\n"
                                          "  \"isPointRedemptionEnabled\": true,\n"
                                          "  \"redeemedPoints\": 0\n"
                                          "}"));
        QVERIFY(request.header("Authorization").startsWith("bearer"));
        QVERIFY(request.header("Content-Type").startsWith("application/json"));
    }

    // A refusal shows the first text of the first error entry, so "x" in the third refusal-style
    // list is ignored. If there is no entry, or its list is empty, the message falls back to the
    // status code. Status 0 stands for a server that cannot be reached.
    void answers_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");

        const QString accepted = "Your Request has been accepted. Please wait for confirmation.";
        QTest::newRow("accepted") << 201 << QByteArray(R"({"status":"OK"})") << accepted;
        // A 2xx is success by its status alone.
        QTest::newRow("accepted, 204 without a body") << 204 << QByteArray() << accepted;
        QTest::newRow("accepted, empty 200") << 200 << QByteArray() << accepted;
        QTest::newRow("accepted, true") << 200 << QByteArray("true") << accepted;
        QTest::newRow("refused with a reason") << 400
            << QByteArray(R"({"errors":[{"propertyName":"redeemedPoints","errorList":["Not enough points","x"]}]})")
            << "<color=yellow>Not enough points</color>";
        QTest::newRow("refused without errors") << 400 << QByteArray(R"({"status":"Error","errors":[]})")
                                                << "Critical Server Error!  \nError Code: <color=red>400</color>";
        QTest::newRow("refused, empty error list") << 422 << QByteArray(R"({"errors":[{"propertyName":"a","errorList":[]}]})")
                                                   << "Critical Server Error!  \nError Code: <color=red>422</color>";
        QTest::newRow("no connection") << 0 << QByteArray() << "No connection. Check your internet and try again.";
    }

    void answers()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);

        openReadyForm();
        sr()->sr_details->setText("Two bedrooms");
        // The address is changed only after the form is ready, so the service types have already
        // loaded and the POST is what fails.
        if (status)
            server.on("POST", RequestPath, status, answer);
        else
            f->auth()->baseURL = ScriptedHttpServer::unreachableBaseUrl("/api");
        sr()->RequestService();
        QTRY_VERIFY(box()->isShown());
        // An accepted request opens the works view, whose own lists load next: wait them out.
        QTRY_VERIFY(!f->loading());
        QCOMPARE(box()->messageText->text(), message);
        // An answer from the server, good or bad, leaves a single OK button. Without a connection
        // the box offers "Try again" and shows its second button as well.
        QCOMPARE(box()->button1->text(), status ? QStringLiteral("OK") : QStringLiteral("Try again"));
        QCOMPARE(box()->button2->visible(), !status);
        const bool accepted = status >= 200 && status <= 299;
        QCOMPARE(box()->icon->source().toString().endsWith(accepted ? "icon-success.svg" : "icon-error.svg"), true);
        QCOMPARE(f->currentPage(), accepted ? QStringLiteral("ExpressPainting") : QStringLiteral("ServiceRequisition"));
        // The checkout event is counted when the request is issued, so it is there even when
        // nobody answers. The purchase event depends on a 2xx status.
        QCOMPARE(eventsNamed("fb_mobile_initiated_checkout").size(), 1);
        const auto purchase = eventsNamed("fb_mobile_purchase");
        QCOMPARE(purchase.size(), accepted ? 1 : 0);
        if (accepted)
            QCOMPARE(purchase[0]["parameters"], ServiceParameters);
        // The form is kept as it was.
        QCOMPARE(sr()->sr_details->text(), QStringLiteral("Two bedrooms"));
    }

    // A failed load must not be remembered as done. ServiceTypesLoaded stays false, sending is
    // refused because there is no type to choose, and the next showing asks the server again.
    void serviceTypesFailure()
    {
        writeLocationFiles();
        server.on("GET", TypesPath, 503, R"({"status":"Error"})");
        openForm();
        QTRY_VERIFY(box()->isShown());
        QCOMPARE(box()->messageText->text(), QStringLiteral("An error occured. Please try again"));
        QVERIFY(!f->loading());
        QVERIFY(!sr()->ServiceTypesLoaded);
        QVERIFY(sr()->typeOfRequirement_dropdown->options().isEmpty());

        // Nothing to choose: nothing is sent.
        f->auth()->SetUserInfo(rahim());
        // The form was opened with nobody signed in, so the contact fields are filled by hand now.
        // With the details entered as well, the service type is the one thing missing.
        sr()->SetSRInputFields();
        sr()->sr_details->setText("Two bedrooms");
        box()->Hide();
        sr()->RequestService();
        QCOMPARE(box()->messageText->text(), QStringLiteral("Please select a service type"));
        QCoreApplication::processEvents();
        QCOMPARE(posts(), 0);

        // The next showing asks again.
        server.on("GET", TypesPath, 200, envelope(R"([{"value":1,"text":"Interior Painting"}])"));
        box()->Hide();
        pages()->ShowPage(QStringLiteral("Landing"), true);
        openForm();
        QTRY_VERIFY(sr()->ServiceTypesLoaded);
        QCOMPARE(sr()->typeOfRequirement_dropdown->options(), QStringList{"Interior Painting"});
        // One request failed and one succeeded. Pressing send without any types did not start
        // another.
        QCOMPARE(server.requests("GET", TypesPath).size(), 2);
    }

    void pageInQml()
    {
        // This test needs the fixture that loads the real QML, so the one from init() is destroyed
        // first and two apps never exist side by side. cleanup() then resets a pointer that is
        // already empty.
        f.reset();
        server.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":false}})");
        AppFixture app(AppFixture::configFor(server));
        // Written after the new fixture is built and before the page is shown, so the form finds
        // the files during its first showing.
        writeLocationFiles();
        QVERIFY(app.loadQml());
        app.start();
        app.app->authenticationManager->SetUserInfo(rahim());
        app.app->pageManager->ShowPage(QStringLiteral("ServiceRequisition"), true);
        auto *s = app.app->serviceRequisitionController;
        QTRY_VERIFY(s->ServiceTypesLoaded);
        QTRY_VERIFY(app.item("srDistrictCombo"));
        // These checks read the controls and not the view-model, so they show that the selected
        // entries really reach the view.
        QTRY_COMPARE(app.item("srDistrictCombo")->property("currentText").toString(), QStringLiteral("Dhaka"));
        QTRY_COMPARE(app.item("srThanaCombo")->property("currentText").toString(), QStringLiteral("Dhanmondi"));
        QTRY_COMPARE(app.item("srServiceTypeCombo")->property("currentText").toString(), QStringLiteral("Interior Painting"));
        QTRY_COMPARE(app.item("srFullNameInput")->property("text").toString(), QStringLiteral("Rahim Uddin"));
        s->sr_details->setText("Two bedrooms and the hall, in light colours.");
        // The amount field is shown in the view only while the toggle is on, so this has to come
        // before the check of srPointAmount.
        s->sr_UsePoint->setIsOn(true);
        QTRY_COMPARE(app.item("srDetails")->property("text").toString(), s->sr_details->text());
        QTRY_VERIFY(app.item("srPointAmount")->isVisible());
        app.screenshot("service-form");

        // Typing into the view reaches the view-model.
        QMetaObject::invokeMethod(app.item("srDetails"), "selectAll");
        // Setting the property on the item stands for typing. The comparison below is not retried,
        // so the change has to reach the view-model at once.
        app.item("srDetails")->setProperty("text", "Only the hall");
        QCOMPARE(s->sr_details->text(), QStringLiteral("Only the hall"));

        s->RequestService();
        QTRY_VERIFY(app.app->messageBox->isShown());
        QTRY_VERIFY(app.item("messageBox")->isVisible());
        app.screenshot("service-accepted");
        // The works view is already open beneath the message box, before the user confirms the
        // message.
        QCOMPARE(app.app->pageManager->currentPage()->objectName(), QStringLiteral("ExpressPainting"));
        app.app->messageBox->button1->click();

        // Signing out (Login) and coming back as a guest: nothing of Rahim's is left in the form.
        s->sr_details->setText("Rahim's half-typed note");
        app.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        app.app->loginPageController->GuestLogin();
        app.app->pageManager->ShowPage(QStringLiteral("ServiceRequisition"), true);
        for (const char *field : {"srFullNameInput", "srPhoneNumberInput", "srAddressInput"})
            QTRY_COMPARE(app.item(field)->property("text").toString(), QString());
        QCOMPARE(s->sr_details->text(), QString());
        QVERIFY(!s->sr_UsePoint->isOn());
        app.screenshot("service-form-after-sign-out");
    }
};

QTEST_MAIN(tst_ServiceRequisition)
#include "tst_servicerequisition.moc"
