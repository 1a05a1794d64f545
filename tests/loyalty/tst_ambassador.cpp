// The ambassador campaign page: the campaign state from the start-up check, its own district and
// thana lists (apart from the other address forms), service types, the checks before sending, the lead's
// body and headers, the answers, and the page in the real QML.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/AuthenticationManager.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "loyalty/AmbassadorCampaignController.h"
#include "services/ServiceRequisitionController.h"
#include "net/ErrorLogger.h"
#include "net/EventDrivenHelper.h"
#include "net/FilePaths.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
const QString TypesPath = QStringLiteral("/api/services/types");
const QString LeadPath = QStringLiteral("/api/campaign/leads");
// The ids arrive as 3 then 1, so a dropdown sorted by id differs from the answer's order: index 0
// becomes "Exterior painting" (1) and index 1 "Interior painting" (3).
const QByteArray Types = R"([{"value":3,"text":"Interior painting"},{"value":1,"text":"Exterior painting"}])";
const QString DistrictsPath = QStringLiteral("/api/location/districts");
const QString ThanasPath = QStringLiteral("/api/location/thanas");
const QString MapPath = QStringLiteral("/api/location/district-thanas");
// Ids 2, 10 and 1: names still find their ids whatever the order.
const QByteArray Districts = R"([{"value":2,"text":"Gazipur"},{"value":10,"text":"Dhaka"},{"value":1,"text":"Bhola"}])";
const QByteArray Thanas = R"([{"value":201,"text":"Tongi"},{"value":1001,"text":"Gulshan"},{"value":1002,"text":"Mirpur"}])";
// Ties the thanas to their districts by id. Bhola has an empty thana list on purpose, for the case
// where a chosen district leaves nothing to choose below it.
const QByteArray DistrictThanas = R"([{"id":2,"name":"Gazipur","thanas":[{"id":201,"name":"Tongi"}]},)"
                                  R"({"id":10,"name":"Dhaka","thanas":[{"id":1001,"name":"Gulshan"},{"id":1002,"name":"Mirpur"}]},)"
                                  R"({"id":1,"name":"Bhola","thanas":[]}])";
} // namespace

// The server lives as long as the test object, while the app is built anew for each test. Answers
// registered on the server therefore outlast a test, and init() puts the shared ones back.
class tst_Ambassador : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Declared after the server, so it is destroyed before it and the app does not outlive the
    // server it talks to.
    std::unique_ptr<AppFixture> f;

    // Looked up through the current fixture at each call, because a test may replace the fixture;
    // a pointer kept from before f.reset() would dangle.
    AmbassadorCampaignController *campaign() const { return f->app->hub->ambassadorController; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // Builds a new app from the given configuration. A test that already has a fixture calls
    // f.reset() first, since the assignment below constructs the new app before it destroys the
    // old one.
    void build(AppConfig::json root)
    {
        // The server's address has to be in the configuration before the fixture is made from it,
        // as the app is built from that configuration.
        root["AuthenticationManager"]["baseURL"] = server.baseUrl("/api").toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        f->app->messageBox->Start();
        f->app->errorLogger->Start();
        // The folder must exist before the list files are written. A failing QVERIFY returns from
        // this helper alone, but the test is still recorded as failed.
        QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
        // The other address forms' lists, in another order: the campaign never takes them.
        writeFile(FilePaths::ToviraDistrictJSON, R"([{"value":10,"text":"Dhaka"},{"value":5,"text":"Khulna"}])");
        writeFile(FilePaths::ToviraThanaJSON, R"([{"value":1001,"text":"Gulshan"},{"value":501,"text":"Sonadanga"}])");
        writeFile(FilePaths::ToviraDistrictThanaJSON, R"({"Khulna":["Sonadanga"],"Dhaka":["Gulshan"]})");
    }

    // Shows the page and waits until each of its four loads has answered.
    void open()
    {
        f->app->pageManager->ShowPage("Ambassador", true);
        QTRY_VERIFY(!f->loading());
        // The loading panel may go down while a request is still running. Running requests are
        // children of the controller, so an empty list means that none is left.
        QTRY_VERIFY(campaign()->findChildren<EventDrivenHelperBase *>().isEmpty());
    }

    // Fills in a lead that passes the checks; a caller then spoils one field or gives another
    // phone. It has to follow open(), because the choices are made by index in lists that must
    // have been loaded.
    void fillLead(const QString &phone = "01812345678")
    {
        // The district is chosen before the thana, since choosing a district replaces the thana
        // options. With the lists above, Dhaka leaves Gulshan and Mirpur, so thana index 1 is
        // Mirpur (1002).
        campaign()->districtsOfSR_dropdown->setValue(campaign()->districtsOfSR_dropdown->options().indexOf("Dhaka"));
        campaign()->thanasOfSR_dropdown->setValue(1);
        campaign()->typeOfRequirement_dropdown->setValue(1);
        campaign()->sr_fullName->setText("Karim Ahmed");
        campaign()->sr_phoneNumber->setText(phone);
        campaign()->sr_address->setText("Road 7, Block C");
        campaign()->sr_details->setText("Three rooms");
    }

private slots:
    // Registers the usual answers again before each test, so that a failure or an empty list set
    // by one test does not reach the next. The request log is emptied too, which makes request
    // counts start at zero.
    void init()
    {
        server.clearRequests();
        server.on("GET", TypesPath, 200, envelope(Types));
        server.on("POST", LeadPath, 201, R"({"status":"Created","data":{},"message":"ok"})");
        server.on("GET", DistrictsPath, 200, envelope(Districts));
        server.on("GET", ThanasPath, 200, envelope(Thanas));
        server.on("GET", MapPath, 200, envelope(DistrictThanas));
        build(AppFixture::offlineConfig().root());
    }
    void cleanup() { f.reset(); }

    // `form` stands for two things that must agree: whether the lead's submit button is shown and
    // whether the campaign history is.
    void campaignState_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("form");
        QTest::addColumn<QString>("details");
        const QString none = "There is no campaign on going currently. Please check again later";
        QTest::newRow("running") << 200
                                 << envelope(R"({"isCampaignActive":true,"campaignID":1,"campaignName":"Colour Ambassador 2025"})")
                                 << "Colour Ambassador 2025" << true
                                 << "This Campaign is currently active. Redeem the campaign to get bonus points.";
        QTest::newRow("none: data null") << 200
            << QByteArray(R"({"status":"Success","data":null,"message":"There is no campaign on going currently"})")
            << "No Campaign Found" << false << none;
        // A failed check is said, never "Looking for a running campaign…" for good.
        QTest::newRow("check failed") << 500 << QByteArray() << "No Campaign Found" << false
                                      << "Whether a campaign is running could not be checked. Please open the app again later.";
    }
    void campaignState()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, title);
        QFETCH(bool, form);
        QFETCH(QString, details);
        // The answer is put in place before start(), because the check for a running campaign goes
        // out from there.
        server.on("GET", "/api/campaign/current", status, answer);
        // The app that init() built goes away first, so that two apps are not alive at the same
        // time.
        f.reset();
        build(AppConfig::Load({}).root()); // with the start-up check
        f->start();
        // The check is answered later, so the title is waited for. The plain comparisons after it
        // require the form, the history and the details to be set in the same step as the title.
        QTRY_COMPARE(campaign()->campaignTitle->text(), title);
        QCOMPARE(campaign()->leadSubmit->visible(), form);
        QCOMPARE(campaign()->campaignHistory->visible(), form);
        QCOMPARE(campaign()->campaignDetails->text(), details);
    }

    void choicesFromItsOwnLists()
    {
        open();
        // Districts keep the server's order instead of being sorted. Khulna, which is in the files
        // written by build(), would show up here if the page read those lists.
        QCOMPARE(campaign()->districtsOfSR_dropdown->options(), (QStringList{"Gazipur", "Dhaka", "Bhola"}));
        // The first district is chosen on loading, so the thanas are those of Gazipur: Tongi
        // alone.
        QCOMPARE(campaign()->thanasOfSR_dropdown->options(), QStringList{"Tongi"});
        // Service types by id.
        QCOMPARE(campaign()->typeOfRequirement_dropdown->options(), (QStringList{"Exterior painting", "Interior painting"}));
        QCOMPARE(server.requests("GET", TypesPath).size(), 1);
        // A district without thanas makes the form unusable, with the message; one with thanas again.
        campaign()->districtsOfSR_dropdown->setValue(2);
        // Index 2 is Bhola, whose thana list is empty. The message is compared without waiting, as
        // it comes from the choice itself and not from a request.
        QCOMPARE(f->message(), QString("No <color=red>Thana</color> found for selected <color=yellow>District</color>"));
        QVERIFY(!campaign()->RequestServiceButton->interactable());
        campaign()->districtsOfSR_dropdown->setValue(1);
        // Index 1 is Dhaka. Its two thanas replace the empty list and the button works again, so
        // the unusable state is undone by choosing another district.
        QCOMPARE(campaign()->thanasOfSR_dropdown->options(), (QStringList{"Gulshan", "Mirpur"}));
        QVERIFY(campaign()->RequestServiceButton->interactable());
        // A second showing sends nothing: the lists are held.
        server.clearRequests();
        f->app->pageManager->ShowPage("Landing", true);
        f->app->pageManager->ShowPage("Ambassador", true);
        // Lets work queued by the showing run before the checks, so a load put off to the next
        // turn of the event loop would be noticed.
        QCoreApplication::processEvents();
        QVERIFY(!f->loading());
        QVERIFY(server.requests().isEmpty());
    }

    void serviceTypesFail()
    {
        // The three address lists still answer well, so the service types alone are what makes the
        // form unusable here.
        server.on("GET", TypesPath, 503, QByteArray());
        open();
        QTRY_VERIFY(f->message().startsWith("Failed to get <color=yellow>Service Types</color> "));
        QVERIFY(!campaign()->RequestServiceButton->interactable());
        // The flag stays false after the failure, and the next showing asks for the types again.
        // The lists that did load need no such repeat.
        QVERIFY(!campaign()->ServiceTypesLoaded);
        // Tried again at the next showing.
        server.on("GET", TypesPath, 200, envelope(Types));
        open();
        QTRY_VERIFY(campaign()->ServiceTypesLoaded);
        QVERIFY(campaign()->RequestServiceButton->interactable());
    }

    void submitsALead()
    {
        open();
        fillLead();
        campaign()->RequestServiceButton->click();
        // Checked straight after the click: the panel must already be up. Otherwise the wait on
        // the next line could pass before the sending had begun.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QString("Your Request has been accepted. Please wait for confirmation."));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("success"));
        QCOMPARE(box()->button2->visible(), false);
        const auto requests = server.requests("POST", LeadPath);
        QCOMPARE(requests.size(), 1);
        const auto body = Records::json::parse(requests[0].body.toStdString());
        QCOMPARE(body["IsCampaignLead"], Records::json(true));
        // Ids are sent, not dropdown positions. fillLead() chose index 1 three times, and that
        // became type 3, district 10 and thana 1002.
        QCOMPARE(body["typeOfRequirementId"], Records::json(3));
        QCOMPARE(body["districtId"], Records::json(10));
        QCOMPARE(body["thanaId"], Records::json(1002));
        QCOMPARE(body["customerName"], Records::json("Karim Ahmed"));
        // The phone number travels as a JSON string; as a number it would lose its leading zero.
        QCOMPARE(body["customerPhoneNo"], Records::json("01812345678"));
        QCOMPARE(body["addressLine1"], Records::json("Road 7, Block C"));
        QCOMPARE(body["requirementDetail"], Records::json("Three rooms"));
        // Nothing on the filled form asks for points to be redeemed, and the two fields are still
        // sent, as false and 0, rather than left out.
        QCOMPARE(body["isPointRedemptionEnabled"], Records::json(false));
        QCOMPARE(body["redeemedPoints"], Records::json(0));
        QCOMPARE(requests[0].header("X-Tovira-Client"), QByteArray("quellix"));
        QVERIFY(requests[0].hasHeader("Authorization"));
        // The form keeps its contents.
        QCOMPARE(campaign()->sr_fullName->text(), QString("Karim Ahmed"));
    }

    // Each row spoils one field of an otherwise complete lead, so the expected message can come
    // from that field's check. The short phone number has ten digits, one fewer than required.
    void checksBeforeSending_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no name") << "name" << "" << "Name can not be empty";
        QTest::newRow("no phone") << "phone" << "" << "Phone Number can not be empty";
        QTest::newRow("short phone") << "phone" << "0181234567" << "Phone Number must contain 11 digits";
        QTest::newRow("no details") << "details" << "" << "You must Enter Details of Your Requirement";
    }
    void checksBeforeSending()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, expected);
        open();
        fillLead();
        // The last branch stands for "details" and takes any other name as well, so a row for a
        // new field needs a branch of its own.
        if (field == "name")
            campaign()->sr_fullName->setText(value);
        else if (field == "phone")
            campaign()->sr_phoneNumber->setText(value);
        else
            campaign()->sr_details->setText(value);
        campaign()->RequestServiceButton->click();
        // No waiting here: the checks run inside the click, and the message is up when click()
        // returns.
        QCOMPARE(f->message(), expected);
        QVERIFY(!f->loading());
        QCoreApplication::processEvents();
        QVERIFY(server.requests("POST", LeadPath).isEmpty());
    }

    // The choice made here stays when the page comes back, whatever the other address forms do;
    // choosing on them never moves it, nor does choosing here move theirs.
    void keepsItsChoicesApart()
    {
        open();
        campaign()->districtsOfSR_dropdown->setValue(campaign()->districtsOfSR_dropdown->options().indexOf("Dhaka"));
        // Mirpur is the second thana, so a choice that fell back to the first one would be seen
        // below as Gulshan.
        campaign()->thanasOfSR_dropdown->setValue(1);
        auto *sr = f->app->serviceRequisitionController;
        f->app->pageManager->ShowPage("ServiceRequisition", true);
        // This form takes its lists from the files written in build(), where Dhaka comes first and
        // Khulna second.
        QTRY_COMPARE(sr->districtsOfSR_dropdown->options(), (QStringList{"Dhaka", "Khulna"}));
        // Index 1 is Khulna here and Dhaka on the campaign page, so an index shared between the
        // two forms would show as a wrong name on one of them.
        sr->districtsOfSR_dropdown->setValue(1);
        QTRY_COMPARE(sr->thanasOfSR_dropdown->currentText(), QString("Sonadanga"));
        f->app->pageManager->ShowPage("Landing", true);
        f->app->pageManager->ShowPage("Ambassador", true);
        QCOMPARE(campaign()->districtsOfSR_dropdown->currentText(), QString("Dhaka"));
        QCOMPARE(campaign()->thanasOfSR_dropdown->currentText(), QString("Mirpur"));
        QCOMPARE(sr->districtsOfSR_dropdown->currentText(), QString("Khulna"));
        // Each list was asked once, by this page.
        for (const QString &path : {DistrictsPath, ThanasPath, MapPath})
            QCOMPARE(server.requests("GET", path).size(), 1);
        fillLead();
        campaign()->RequestServiceButton->click();
        // The request reaches the server some time after the click, so its arrival is awaited
        // before the body is read.
        QTRY_COMPARE(server.requests("POST", LeadPath).size(), 1);
        const auto body = Records::json::parse(server.requests("POST", LeadPath)[0].body.toStdString());
        QCOMPARE(body["districtId"], Records::json(10));
        QCOMPARE(body["thanaId"], Records::json(1002));
    }

    // A list that fails is said with "Try again", which asks for what is still missing.
    void listFailureOffersTryAgain()
    {
        // The map of districts to thanas fails while both plain lists arrive, which leaves exactly
        // one list missing.
        server.on("GET", MapPath, 503, QByteArray());
        open();
        QCOMPARE(f->message(), QString("Critical Server Error!  \nError Code: <color=red>503</color>"));
        // The district names have arrived by now, yet no options are offered: the dropdown is
        // filled once the map is there too.
        QVERIFY(campaign()->districtsOfSR_dropdown->options().isEmpty());
        server.on("GET", MapPath, 200, envelope(DistrictThanas));
        // Emptying the log makes the count at the end cover the second try alone. It must be 1,
        // the map, since the two lists that came are not asked for again.
        server.clearRequests();
        QCOMPARE(box()->button1->text(), QString("Try again"));
        box()->button1->click();
        QTRY_COMPARE(campaign()->districtsOfSR_dropdown->options(), (QStringList{"Gazipur", "Dhaka", "Bhola"}));
        QCOMPARE(server.requests().size(), 1);
    }

    void nothingSentWithoutTheLists()
    {
        // An empty list is a successful answer, unlike the failure above. fillLead() then finds no
        // Dhaka and indexOf() gives -1, so there are no ids a lead could carry.
        server.on("GET", MapPath, 200, envelope("[]"));
        server.on("GET", DistrictsPath, 200, envelope("[]"));
        open();
        fillLead();
        campaign()->RequestServiceButton->click();
        QVERIFY(box()->isShown());
        QCoreApplication::processEvents();
        QVERIFY(server.requests("POST", LeadPath).isEmpty());
    }

    // The text shown is the first entry of the first error's list. Where that entry is empty, or
    // the body is not JSON at all, a fixed text takes its place.
    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first error text")
            << 403
            << QByteArray(R"({"status":"Forbidden","errors":[{"propertyName":"IsCampaignLead","errorList":["Only ambassadors of the campaign can submit campaign leads"]}]})")
            << "Only ambassadors of the campaign can submit campaign leads";
        QTest::newRow("empty error text") << 400 << QByteArray(R"({"errors":[{"propertyName":"x","errorList":[""]}]})")
                                          << "Error while parsing error message";
        QTest::newRow("no envelope") << 502 << QByteArray("Bad gateway") << "Error while parsing error message";
    }
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        server.on("POST", LeadPath, status, body);
        open();
        fillLead();
        campaign()->RequestServiceButton->click();
        // Once the message is up, the loading panel must already be down, hence the wait on the
        // message and the plain check after it.
        QTRY_COMPARE(f->message(), expected);
        QVERIFY(!f->loading());
    }

    void pageInQml()
    {
        server.on("GET", "/api/campaign/current", 200,
                  envelope(R"({"isCampaignActive":true,"campaignID":1,"campaignName":"Tovira Colour Ambassador 2025"})"));
        f.reset();
        build(AppConfig::Load({}).root());
        QVERIFY(f->loadQml());
        f->start();
        // The fixture's clock is moved by hand, so timed steps after the start pass without real
        // waiting.
        f->clock.advance(3);
        f->app->pageManager->ShowPage("Ambassador", true);
        QTRY_COMPARE(f->item("campaignTitle")->property("text").toString(), QString("Tovira Colour Ambassador 2025"));
        QTRY_VERIFY(f->item("leadForm")->isVisible());
        // Tongi is the first thana of the first district, so its name in the combo shows that the
        // loaded lists have reached the QML.
        QTRY_COMPARE(f->item("leadThanaCombo")->property("currentText").toString(), QString("Tongi"));
        // Taps go to the form only once every list has come and the panel is down.
        QTRY_VERIFY(!f->loading());
        QQuickItem *name = f->item("leadNameInput");
        // The tap gives the field the focus, so the keys that follow go there. Mouse events take
        // window coordinates, hence the mapping from the item.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, name->mapToScene(QPointF(20, 20)).toPoint());
        for (QChar c : QString("Karim Ahmed"))
            QTest::keyClick(f->window(), c.toLatin1());
        QCOMPARE(campaign()->sr_fullName->text(), QString("Karim Ahmed"));
        QQuickItem *phone = f->item("leadPhoneInput");
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, phone->mapToScene(QPointF(20, 20)).toPoint());
        // The x is dropped, which leaves the twelve digits 018123456789; the last one is over the
        // limit, so 01812345678 remains.
        for (QChar c : QString("01812x3456789"))
            QTest::keyClick(f->window(), c.toLatin1());
        QCOMPARE(campaign()->sr_phoneNumber->text(), QString("01812345678")); // digits only, eleven at most
        f->screenshot("ambassador");
        QQuickItem *submit = f->item("leadSubmit");
        // The button is enabled although the details are still empty: what was typed is checked on
        // the click, not by disabling the button.
        QVERIFY(submit->isEnabled());
        // No details yet: refused before anything is sent.
        campaign()->RequestServiceButton->click();
        QCOMPARE(f->message(), QString("You must Enter Details of Your Requirement"));
    }

    void pageWithoutCampaignInQml()
    {
        server.on("GET", "/api/campaign/current", 200, R"({"status":"Success","data":null})");
        f.reset();
        build(AppConfig::Load({}).root());
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("Ambassador", true);
        QTRY_COMPARE(f->item("campaignTitle")->property("text").toString(), QString("No Campaign Found"));
        // Checked after the title has arrived, so these look at the page as the answer left it and
        // not at its state before the check.
        QVERIFY(!f->item("leadForm")->isVisible());
        QVERIFY(!f->item("campaignHistory")->isVisible());
        f->screenshot("ambassador-no-campaign");
    }
};

QTEST_MAIN(tst_Ambassador)
#include "tst_ambassador.moc"
