// Registration against the scripted server: the address lists that follow each other, the
// order of the form's checks, the first step's body and refusals, the OTP step, the campaign
// agreement, and the two pages in the real QML.
#include "TestData.h"
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "platform/Clock.h"
#include "accounts/RegistrationPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "location/LocationDataManager.h"
#include "net/FilePaths.h"
#include "platform/Analytics.h"

#include <QDir>
#include <QFile>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

namespace {

// Both steps post to this one path. What sets the OTP step apart is the AppRegistrationOTP header,
// so tests tell the requests apart by header or by their order.
const QString RegisterPath = QStringLiteral("/api/account/register");


// Two divisions with their districts, one district without thanas, one division without
// districts; every list from its file, so the page fills while it is being shown.
void writeLocationFiles()
{
    // The helper returns void because a failing QVERIFY does a plain return. It leaves only this
    // helper, not the test that called it.
    QVERIFY(QDir(FilePaths::basePath).mkpath(QStringLiteral("Data")));
    // The dropdowns are set by zero-based position while the request carries these values:
    // position 1 is Khulna, whose divisionId is 2.
    writeFile(FilePaths::ToviraDivisionJSON,
              R"([{"value":1,"text":"Dhaka"},{"value":2,"text":"Khulna"},{"value":3,"text":"Sylhet"}])");
    writeFile(FilePaths::ToviraDistrictJSON,
              R"([{"value":10,"text":"Dhaka"},{"value":11,"text":"Gazipur"},{"value":20,"text":"Khulna"},{"value":21,"text":"Jessore"}])");
    writeFile(FilePaths::ToviraThanaJSON,
              R"([{"value":100,"text":"Dhanmondi"},{"value":101,"text":"Tongi"},{"value":102,"text":"Kaliakair"},{"value":200,"text":"Sonadanga"}])");
    // The two maps are keyed by display text, not by value. Sylhet has no key here at all, while
    // Jessore below has a key with an empty list, so the two empty cases are reached in different
    // ways.
    writeFile(FilePaths::ToviraDistrictDivisionJSON, R"({"Dhaka":["Dhaka","Gazipur"],"Khulna":["Khulna","Jessore"]})");
    writeFile(FilePaths::ToviraDistrictThanaJSON,
              R"({"Dhaka":["Dhanmondi"],"Gazipur":["Tongi","Kaliakair"],"Khulna":["Sonadanga"],"Jessore":[]})");
}

// Reads the analytics file afresh at each call, one JSON object per line. A file that can't be
// opened gives an empty list, so a test may ask for events before one has been written.
QList<Records::json> analyticsEvents()
{
    QList<Records::json> events;
    QFile f(platform::DesktopAnalytics::EventsFile());
    if (!f.open(QIODevice::ReadOnly))
        return events;
    // Splitting on the newline leaves an empty last piece when the file ends with one, and an
    // empty piece is not a JSON document, so blank lines are skipped before parsing.
    for (const QByteArray &line : f.readAll().split('\n'))
        if (!line.trimmed().isEmpty())
            events.append(Records::json::parse(line.toStdString()));
    return events;
}

QList<Records::json> eventsNamed(const char *name)
{
    QList<Records::json> found;
    // The default for a missing name lets an event without that key simply fail to match.
    for (const auto &e : analyticsEvents())
        if (e.value("name", "") == name)
            found.append(e);
    return found;
}

} // namespace

// Each test, and each data row, runs against a new application built by init() and dropped by
// cleanup(), while the scripted server lives as long as the class. A test fills the controller's
// view-model fields, submits, waits for the page or message box to change, then reads the server's
// request log. Answers scripted with server.on() outlast the test that set them; init() clears the
// log and renews only the registration answer, so a test that scripts another path must restore it
// or expect later tests to see it.
class tst_Registration : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Declared after the server so that it is destroyed first, as the application talks to that
    // server. Tests that build their own AppFixture reset this pointer, and from then on the
    // accessors below must not be used.
    std::unique_ptr<SessionFixture> f;

    RegistrationPageController *reg() const { return f->app()->registrationPageController; }
    PageManager *pages() const { return f->app()->pageManager; }
    MessageBoxController *box() const { return f->box(); }

    // The page is compared straight after ShowPage, with no waiting, so the switch has to happen
    // within the call.
    void openRegistration()
    {
        pages()->ShowPage(QStringLiteral("Registration"), true);
        QCOMPARE(f->currentPage(), QStringLiteral("Registration"));
    }

    // A form that passes every check: Khulna / Khulna / Sonadanga.
    void fillValidForm(RegistrationPageController *r = nullptr, const QString &name = QStringLiteral("Karim Ahmed"))
    {
        if (!r)
            r = reg();
        r->signUp_fullName->setText(name);
        r->signUp_phoneNumber->setText("01811111111");
        r->signUp_password->setText("s3cret!");
        r->signUp_address->setText("12 Lake Road");
        r->signUp_email->setText("karim@example.com");
        // Position 1 is Khulna, which brings district 20 and thana 200 with it.
        r->signUp_division->setValue(1);
        // Day and month are given unpadded on purpose of the later body check: 17, 5 and 1990 must
        // come out as 1990-05-17.
        r->signUp_dobDay->setText("17");
        r->signUp_dobMonth->setText("5");
        r->signUp_dobYear->setText("1990");
        r->signUp_gender->setValue(1);
    }

    // Counts both steps together, since they share the path, and only from the last
    // clearRequests().
    int registrations() const { return server.requests("POST", RegisterPath).size(); }

private slots:
    // Runs once before the first init(), so the standard paths already point to Qt's test
    // locations when the first application is built.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    // Script the server, build the fixture, write the list files, then start: tests that build
    // their own application keep the last three steps in this order, so that the files are in
    // place before start().
    void init()
    {
        server.clearRequests();
        server.on("POST", RegisterPath, 200, R"({"status":"OK","message":"OTP sent"})");
        f = std::make_unique<SessionFixture>(server);
        writeLocationFiles();
        f->start();
    }
    // Qt Test calls this after a failed test too. Resetting a pointer that a test has already
    // emptied does nothing.
    void cleanup() { f.reset(); }

    void mapsBeforeTheDivisionList()
    {
        // The maps come from their files at once; the division list arrives later.
        QVERIFY(QFile::remove(FilePaths::ToviraDivisionJSON));
        // The answer leaves out Sylhet, which the removed file had, so the two-entry list checked
        // below can only have come from the server.
        server.on("GET", "/api/location/divisions", 200,
                  R"({"data":[{"value":1,"text":"Dhaka"},{"value":2,"text":"Khulna"}]})");
        openRegistration();
        QVERIFY(!box()->isShown());
        // The list comes over HTTP, so the comparison is retried while the event loop runs.
        QTRY_COMPARE(reg()->signUp_division->options(), (QStringList{"Dhaka", "Khulna"}));
        QTRY_VERIFY(!f->loading());
        QVERIFY2(!box()->isShown(), qPrintable(box()->messageText->text()));
        // Only Dhaka's own districts are listed, not all four: the cascade waited for the late
        // division list and then used the maps that were already loaded.
        QCOMPARE(reg()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur"}));
        QCOMPARE(reg()->dlThanaDropdown->options(), QStringList{"Dhanmondi"});
        server.on("GET", "/api/location/divisions", 404); // as unscripted, for the tests that follow
    }

    void listsFollowEachOther()
    {
        openRegistration();
        // Compared without waiting, because lists read from files must be there as soon as the
        // page is shown.
        QCOMPARE(reg()->signUp_division->options(), (QStringList{"Dhaka", "Khulna", "Sylhet"}));
        // Both maps from their files: the cascade ran during the first showing.
        QCOMPARE(reg()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur"}));
        QCOMPARE(reg()->dlThanaDropdown->options(), QStringList{"Dhanmondi"});
        QCOMPARE(reg()->signUp_gender->options(), (QStringList{"Male", "Female", "Other"}));
        QVERIFY(!box()->isShown());

        // Position 1 in Dhaka's district list is Gazipur. Further down the same position means
        // Jessore, because the list then belongs to Khulna.
        reg()->dlDistrictDropdown->setValue(1);
        QCOMPARE(reg()->dlThanaDropdown->options(), (QStringList{"Tongi", "Kaliakair"}));
        reg()->signUp_division->setValue(1);
        // A new division replaces the district list and selects its first entry, which in turn
        // replaces the thanas. The earlier position 1 is not kept, or Jessore would be selected
        // here.
        QCOMPARE(reg()->dlDistrictDropdown->options(), (QStringList{"Khulna", "Jessore"}));
        QCOMPARE(reg()->dlDistrictDropdown->currentText(), QStringLiteral("Khulna"));
        QCOMPARE(reg()->dlThanaDropdown->options(), QStringList{"Sonadanga"});

        reg()->dlDistrictDropdown->setValue(1); // Jessore has no thanas
        QCOMPARE(reg()->dlThanaDropdown->options(), QStringList());
        QVERIFY(box()->isShown());
        QCOMPARE(box()->messageText->text(), RegistrationPageController::NoThanaMessage());
        box()->Hide();

        reg()->signUp_division->setValue(2); // Sylhet is not in the map: no districts, no thanas
        QCOMPARE(reg()->dlDistrictDropdown->options(), QStringList());
        QCOMPARE(reg()->dlThanaDropdown->options(), QStringList());
        // Both lists are empty now, but the message is the one about districts; the empty thana
        // list does not replace it.
        QCOMPARE(box()->messageText->text(), RegistrationPageController::NoDistrictMessage());
        box()->Hide();

        // A later showing lists every district and thana until the division changes; the
        // handlers added at each showing run again, so nothing cascades on its own.
        pages()->ShowPage(QStringLiteral("Login"), true);
        openRegistration();
        // All four districts although Dhaka is the first division, which shows that no cascade
        // narrowed the list at this second showing.
        QCOMPARE(reg()->dlDistrictDropdown->options(), (QStringList{"Dhaka", "Gazipur", "Khulna", "Jessore"}));
        QCOMPARE(reg()->dlThanaDropdown->options(), (QStringList{"Dhanmondi", "Tongi", "Kaliakair", "Sonadanga"}));
        // The first showing adds 2 (two events, one handler each) and the second adds 4 (two
        // events, two handlers each), so 2 + 4 = 6. A change in how often handlers are connected
        // shows up here first.
        QCOMPARE(reg()->count, 6); // two map events, each now reaching two handlers
        QVERIFY(!box()->isShown());
        // A change of division by hand still narrows the lists after the second showing.
        reg()->signUp_division->setValue(1);
        QCOMPARE(reg()->dlDistrictDropdown->options(), (QStringList{"Khulna", "Jessore"}));
        QCoreApplication::processEvents();
        for (const auto &request : server.requests()) // every list came from its file
            QVERIFY2(!request.path.startsWith("/api/location"), qPrintable(request.path));
    }

    // The expected messages also pin the order of the checks: a row with two faults names the one
    // that must be reported first.
    void checks_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("dob"); // day/month/year, parts may be empty
        QTest::addColumn<int>("district"); // index in the district list of Khulna
        QTest::addColumn<QString>("message"); // empty: the first step is sent

        const QString ok = "01811111111";
        QTest::newRow("valid") << "Karim" << ok << "pw" << "Road" << "17/5/1990" << 0 << "";
        // 2000 is divisible by 400 and so has a 29 February. The 1900 row below is divisible by
        // 100 but not by 400, so the same day is refused there.
        QTest::newRow("leap day") << "Karim" << ok << "pw" << "Road" << "29/2/2000" << 0 << "";
        QTest::newRow("31 February") << "Karim" << ok << "pw" << "Road" << "31/02/1990" << 0 << "Not A Valid Date of Birth";
        // Same bad date as the row above, but the empty name is reported, so the name is checked
        // before the date's validity.
        QTest::newRow("31 February, no name") << "" << ok << "pw" << "Road" << "31/02/1990" << 0 << "Name can not be empty";
        QTest::newRow("no leap day in 1900") << "Karim" << ok << "pw" << "Road" << "29/2/1900" << 0 << "Not A Valid Date of Birth";
        QTest::newRow("month 13") << "Karim" << ok << "pw" << "Road" << "1/13/1990" << 0 << "Not A Valid Date of Birth";
        // Resolved against the app's clock when the row runs.
        QTest::newRow("born tomorrow") << "Karim" << ok << "pw" << "Road" << "tomorrow" << 0 << "Not A Valid Date of Birth";
        // The upper bound is inclusive: today passes, and the day after is the first to be
        // refused.
        QTest::newRow("born today") << "Karim" << ok << "pw" << "Road" << "today" << 0 << "";
        QTest::newRow("day not a number") << "Karim" << ok << "pw" << "Road" << "x/1/1990" << 0 << "Not A Valid Date of Birth";
        // Nearly everything is empty here, yet the missing month is reported, so completeness of
        // the date comes before the name. Together with the 31 February rows the order is: date
        // complete, name present, date valid.
        QTest::newRow("date incomplete beats an empty name") << "" << "" << "" << "" << "17//1990" << 0
                                                            << "You need to fill Date of birth!";
        QTest::newRow("no phone") << "Karim" << "" << "pw" << "Road" << "17/5/1990" << 0 << "Phone Number can not be empty";
        QTest::newRow("10 characters") << "Karim" << "0181111111" << "pw" << "Road" << "17/5/1990" << 0
                                       << "Phone Number must contain 11 digits";
        // Eleven characters but only ten digits, so it must end like the row above.
        QTest::newRow("a letter is not taken") << "Karim" << "0181111111a" << "pw" << "Road" << "17/5/1990" << 0
                                       << "Phone Number must contain 11 digits";
        QTest::newRow("no password") << "Karim" << ok << "" << "Road" << "17/5/1990" << 0 << "Password can not be empty";
        QTest::newRow("no address") << "Karim" << ok << "pw" << "" << "17/5/1990" << 0 << "Address can not be empty";
        // District 1 in Khulna's list is Jessore, whose thana list is empty, so there is nothing
        // to select.
        QTest::newRow("district without thanas") << "Karim" << ok << "pw" << "Road" << "17/5/1990" << 1
                                                 << "Please select a thana";
    }

    // Email and gender are left untouched, and the rows with an empty message must still be sent.
    void checks()
    {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, password);
        QFETCH(QString, address);
        QFETCH(QString, dob);
        QFETCH(int, district);
        QFETCH(QString, message);

        openRegistration();
        reg()->signUp_division->setValue(1);
        reg()->dlDistrictDropdown->setValue(district);
        // Choosing Jessore already opens the box with the no-thanas message. It is closed here so
        // that what is read after the click comes from the submit.
        box()->Hide();
        // Qt Test runs the data function before init() has built the fixture, so the two words are
        // turned into dates only here. The format has no padding and the same slashes as the other
        // rows.
        if (dob == "today" || dob == "tomorrow")
            dob = platform::Clock::wallTime().date().addDays(dob == "today" ? 0 : 1).toString("d/M/yyyy");
        // QString::split keeps empty parts, so "17//1990" still gives three: "17", "" and "1990".
        // Each row needs two slashes for the indexes below to hold.
        const QStringList parts = dob.split('/');
        reg()->signUp_fullName->setText(name);
        reg()->signUp_phoneNumber->setText(phone);
        reg()->signUp_password->setText(password);
        reg()->signUp_address->setText(address);
        reg()->signUp_dobDay->setText(parts[0]);
        reg()->signUp_dobMonth->setText(parts[1]);
        reg()->signUp_dobYear->setText(parts[2]);
        reg()->SubmitButton->click();

        if (message.isEmpty()) {
            QVERIFY(!box()->isShown());
            // The loading panel must be up as soon as the click returns, before the server has
            // answered.
            QVERIFY(f->loading());
            QTRY_COMPARE(registrations(), 1);
            QTRY_COMPARE(f->currentPage(), QStringLiteral("LoginOTP"));
            return;
        }
        QVERIFY(box()->isShown());
        QCOMPARE(box()->messageText->text(), message);
        QVERIFY(!f->loading());
        // A refused form must not leave a registration record behind; the check comes before the
        // record is made.
        QVERIFY(!reg()->userRegInfo);
        // Gives pending events a turn, so that a request sent by mistake has a chance to reach the
        // log before it is counted.
        QCoreApplication::processEvents();
        QCOMPARE(registrations(), 0);
    }

    void noLocationDataSendsNothing()
    {
        // The lists never arrived (the server refuses them): no address can be resolved.
        QVERIFY(QDir(FilePaths::OfflineData).removeRecursively());
        openRegistration();
        // Waits for the failed list requests to finish; a message they may have opened is then
        // closed, so that the text read later belongs to Register().
        QTRY_VERIFY(!f->loading());
        box()->Hide();
        fillValidForm();
        reg()->Register();
        // With all three lists missing, the division is the one reported.
        QCOMPARE(box()->messageText->text(), QStringLiteral("Please select a division"));
        QCoreApplication::processEvents();
        QCOMPARE(registrations(), 0);
    }

    void firstStepThenOtp()
    {
        openRegistration();
        fillValidForm();
        // This switch is what becomes isUnderAmbassadorCampaign in the body.
        reg()->isUnderAgreement->setIsOn(true);
        reg()->Register();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("LoginOTP"));
        QVERIFY(!f->loading());
        QVERIFY(!box()->isShown());

        const auto first = server.requests("POST", RegisterPath);
        QCOMPARE(first.size(), 1);
        // Compared byte for byte, so key order, two-space indent and the space after each colon
        // count. Positions 1, 0 and 0 in the lists become ids 2, 20 and 200, and gender position 1
        // becomes the text Female.
        const QByteArray body = "{\n"
                                "  \"fullName\": \"Karim Ahmed\",\n"
                                "  \"phoneNumber\": \"01811111111\",\n"
                                "  \"password\": \"s3cret!\",\n"
                                "  \"address\": \"12 Lake Road\",\n"
                                "  \"divisionId\": 2,\n"
                                "  \"districtId\": 20,\n"
                                "  \"thanaId\": 200,\n"
                                "  \"email\": \"karim@example.com\",\n"
                                "  \"dateOfBirth\": \"1990-05-17T00:00:00\",\n"
                                "  \"gender\": \"Female\",\n"
                                "  \"isUnderAmbassadorCampaign\": true\n"
                                "}";
        QCOMPARE(first[0].body, body);
        QCOMPARE(first[0].header("X-Tovira-Client"), QByteArray("quellix"));
        // The first step must not carry the code header at all, not even an empty one.
        QVERIFY(!first[0].hasHeader("AppRegistrationOTP"));

        // An empty code sends nothing.
        reg()->SubmitOTPForReg();
        QCOMPARE(box()->messageText->text(), QStringLiteral("Field Can't be empty"));
        QVERIFY(!f->loading());
        box()->Hide();

        // Changing the form afterwards does not change what the OTP step sends.
        reg()->signUp_fullName->setText("Someone Else");
        // Replaces the success answer scripted in init() for the requests that follow.
        server.on("POST", RegisterPath, 400, R"({"status":"Error","errors":[{"propertyName":"otp","errorList":["bad"]}]})");
        reg()->otpReg_field1->setText("000000");
        reg()->SubmitOTPForReg();
        QVERIFY(f->loading());
        QTRY_VERIFY(box()->isShown());
        // The server's text was "bad", but a 400 at this step is shown with a fixed text. The 429
        // in lockOutAndNewCode shows the server's own words instead.
        QCOMPARE(box()->messageText->text(), QStringLiteral("Wrong OTP"));
        QCOMPARE(f->currentPage(), QStringLiteral("LoginOTP"));
        // The completion event must not be written for a refused code.
        QVERIFY(eventsNamed("fb_mobile_complete_registration").isEmpty());
        box()->Hide();

        server.on("POST", RegisterPath, 200, R"({"status":"OK"})");
        reg()->otpReg_field1->setText("482913");
        reg()->SubmitOTPForReg();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("Login"));
        QVERIFY(!f->loading());
        const auto all = server.requests("POST", RegisterPath);
        // First step, wrong code, right code. A total of three also proves that the empty code
        // sent nothing.
        QCOMPARE(all.size(), 3);
        // Both OTP requests repeat the first body unchanged, although the name field has read
        // "Someone Else" since before the first of them.
        for (int i : {1, 2}) {
            QCOMPARE(all[i].body, body);
            QCOMPARE(all[i].header("X-Tovira-Client"), QByteArray("quellix"));
        }
        QCOMPARE(all[1].header("AppRegistrationOTP"), QByteArray("000000"));
        QCOMPARE(all[2].header("AppRegistrationOTP"), QByteArray("482913"));

        const auto done = eventsNamed("fb_mobile_complete_registration");
        // One event for the whole flow: neither the first step nor the refused code adds one.
        QCOMPARE(done.size(), 1);
        QCOMPARE(done[0]["parameters"], Records::json({{"fb_registration_method", "Success Registration"}}));
    }

    // Both steps judge a 2xx by its status alone: no body, 204 or `true` are success too.
    void successByStatusAlone_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("204") << 204 << QByteArray();
        QTest::newRow("empty 200") << 200 << QByteArray();
        // Valid JSON but not an object, so code that looked for a status field in it would find
        // none.
        QTest::newRow("true") << 200 << QByteArray("true");
    }
    void successByStatusAlone()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        // One scripted answer serves both steps, so each row tests the first step and the OTP step
        // alike.
        server.on("POST", RegisterPath, status, answer);
        openRegistration();
        fillValidForm();
        reg()->Register();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("LoginOTP"));
        QVERIFY(!box()->isShown());
        reg()->otpReg_field1->setText("482913");
        reg()->SubmitOTPForReg();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("Login"));
        QVERIFY(!box()->isShown());
    }

    void refusals_data()
    {
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");

        // Only the first text of the first property is shown; "x" and "y" are there to catch a
        // loop that joins or overwrites them.
        QTest::newRow("first error text") << 400
            << QByteArray(R"({"status":"Error","errors":[{"propertyName":"phoneNumber","errorList":["This number is already registered","x"]},{"propertyName":"email","errorList":["y"]}]})")
            << "This number is already registered";
        // With no error text to show, the general message with the status code is used; the
        // envelope's own "m" is not a fallback.
        QTest::newRow("no errors") << 400 << QByteArray(R"({"status":"Error","message":"m","errors":[]})")
                                   << "Critical Server Error!  \nError Code: <color=red>400</color>";
        QTest::newRow("empty error list") << 422 << QByteArray(R"({"errors":[{"propertyName":"a","errorList":[]}]})")
                                          << "Critical Server Error!  \nError Code: <color=red>422</color>";
        QTest::newRow("not an envelope") << 409 << QByteArray("<html>busy</html>")
                                         << "Critical Server Error!  \nError Code: <color=red>409</color>";
        // The body is well formed and has an error text, but for a 500 it must not reach the user.
        QTest::newRow("500 is not read") << 500
            << QByteArray(R"({"errors":[{"propertyName":"a","errorList":["hidden"]}]})")
            << "Critical Server Error!  \nError Code: <color=red>500</color>";
        QTest::newRow("no connection") << 0 << QByteArray() << "No connection. Check your internet and try again.";
    }

    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);

        openRegistration();
        fillValidForm();
        // Status 0 scripts nothing and points the manager at an address where nobody listens,
        // which gives a connection failure instead of an HTTP answer.
        if (status)
            server.on("POST", RegisterPath, status, answer);
        else
            f->auth()->baseURL = ScriptedHttpServer::unreachableBaseUrl("/api");
        reg()->Register();
        // The answer has come once the panel is down (another message may come first).
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(box()->messageText->text(), message);
        // Only the connection failure can be retried as it is, so it alone offers "Try again" and
        // a second button; an answer from the server gets a single OK.
        QCOMPARE(box()->button1->text(), status ? QStringLiteral("OK") : QStringLiteral("Try again"));
        QCOMPARE(box()->button2->visible(), !status);
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("error"));
        QVERIFY(!f->loading());
        // The form stays open after a refusal, so the user can correct it.
        QCOMPARE(f->currentPage(), QStringLiteral("Registration"));
    }

    void campaignAgreement_data()
    {
        QTest::addColumn<bool>("running");
        QTest::newRow("campaign running") << true;
        QTest::newRow("no campaign") << false;
    }

    void campaignAgreement()
    {
        QFETCH(bool, running);
        // The application from init() has already started. It is dropped and rebuilt so that the
        // campaign answer is scripted before start().
        f.reset();
        f = std::make_unique<SessionFixture>(server);
        server.on("GET", SessionFixture::CampaignPath(), 200,
                  running ? R"({"data":{"isCampaignActive":true,"campaignID":4,"campaignName":"Spring"}})"
                          : R"({"data":{"isCampaignActive":false}})");
        writeLocationFiles();
        f->start();
        // Waits for the campaign answer, since the agreement's visibility is compared without
        // retrying just below.
        QTRY_COMPARE(f->auth()->campaignAvailibility, running);
        QCOMPARE(reg()->isUnderAgreement->visible(), running);
        // Each showing follows the campaign, the agreement included.
        openRegistration();
        QCOMPARE(reg()->isUnderAgreement->visible(), running);
        pages()->ShowPage(QStringLiteral("Login"), true);
        openRegistration();
        // The second showing is the one that would catch a switch that is set right once and then
        // left stale or toggled.
        QCOMPARE(reg()->isUnderAgreement->visible(), running);
    }

    void pagesInQml()
    {
        // Drops the shared application before another is built with the real QML; reg(), pages()
        // and box() can't be used from here on.
        f.reset();
        server.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":true}})");
        AppFixture app(AppFixture::configFor(server));
        writeLocationFiles();
        QVERIFY(app.loadQml());
        app.start();
        auto *r = app.app->registrationPageController;
        // The campaign answer must have come before the page is shown, as the agreement is
        // expected to be visible on it.
        QTRY_VERIFY(r->isUnderAgreement->visible());
        app.app->pageManager->ShowPage(QStringLiteral("Registration"), true);
        // The item can be looked up only once the page has been created, hence the retry before
        // the pointers are taken.
        QTRY_VERIFY(app.item("signUpDivisionCombo"));
        auto *division = app.item("signUpDivisionCombo");
        auto *district = app.item("signUpDistrictCombo");
        QTRY_COMPARE(division->property("currentText").toString(), QStringLiteral("Dhaka"));
        QTRY_COMPARE(district->property("count").toInt(), 2);

        // Choosing in the view cascades through the view-model.
        QMetaObject::invokeMethod(r->signUp_division, "setValue", Q_ARG(int, 1));
        QTRY_COMPARE(division->property("currentText").toString(), QStringLiteral("Khulna"));
        QTRY_COMPARE(district->property("currentText").toString(), QStringLiteral("Khulna"));
        QTRY_COMPARE(app.item("signUpThanaCombo")->property("currentText").toString(), QStringLiteral("Sonadanga"));
        r->signUp_fullName->setText("Karim Ahmed");
        QTRY_COMPARE(app.item("signUpFullNameInput")->property("text").toString(), QStringLiteral("Karim Ahmed"));
        QVERIFY(app.item("signUpAgreement")->isVisible());
        app.screenshot("registration-form");
        r->signUp_dobDay->setText("17");
        r->signUp_dobMonth->setText("05");
        r->signUp_dobYear->setText("1990");
        auto *flick = app.item("registrationFlick");
        // Content height less the visible height is the furthest scroll position, which brings the
        // date fields at the end of the form into view.
        flick->setProperty("contentY", flick->property("contentHeight").toReal() - flick->height());
        QTRY_COMPARE(app.item("signUpDobYearInput")->property("text").toString(), QStringLiteral("1990"));
        app.screenshot("registration-form-end");

        // Opened directly, without a first step: only the binding between the code field and its
        // input is tested here.
        app.app->pageManager->ShowPage(QStringLiteral("LoginOTP"), true);
        // The lookup comes first in the condition because the item may not exist yet, and calling
        // isVisible() on null would crash the retry.
        QTRY_VERIFY(app.item("otpRegField") && app.item("otpRegField")->isVisible());
        r->otpReg_field1->setText("482913");
        QTRY_COMPARE(app.item("otpRegFieldInput")->property("text").toString(), QStringLiteral("482913"));
        app.screenshot("registration-otp");
    }

    // Locked out after wrong codes, the user reads why and, after the countdown, asks for a new
    // code; the confirmed account then waits on Login with its own number.
    // A code that expired says so and offers a new one at once; a new code the server will not
    // send yet is offered again only when it will (its Retry-After).
    void expiredCodeAndEarlyResend()
    {
        openRegistration();
        fillValidForm();
        reg()->Register();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("LoginOTP"));
        // A successful first step starts a 60 second wait before a new code may be asked for.
        QVERIFY(reg()->otpReg_resendButton->text().endsWith("in 60 s"));

        server.on("POST", RegisterPath, 410,
                  R"({"errors":[{"propertyName":"AppRegistrationOTP","errorList":["The code has expired."]}]})");
        reg()->otpReg_field1->setText("482913");
        reg()->SubmitOTPForReg();
        // Waits for both, as the box alone could be read while the request is still under way.
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(box()->messageText->text(), QStringLiteral("This code has expired. Send a new one."));
        // The clock has not been advanced, so the 60 seconds are not over: it is the expired code
        // that frees the button early.
        QVERIFY(reg()->otpReg_resendButton->interactable());
        box()->Hide();

        // The handler form is used because this answer needs a Retry-After header besides status
        // and body.
        server.on("POST", RegisterPath, [](const ScriptedHttpServer::Request &) {
            return ScriptedHttpServer::Response{
                409, R"({"errors":[{"propertyName":"phoneNumber","errorList":["A code was sent a moment ago"]}]})",
                "application/json", ScriptedHttpServer::Fault::None, {{"Retry-After", "240"}}};
        });
        reg()->otpReg_resendButton->click();
        QTRY_VERIFY(box()->isShown() && !f->loading());
        QCOMPARE(box()->messageText->text(), QStringLiteral("A code was sent a moment ago"));
        QVERIFY(!reg()->otpReg_resendButton->interactable());
        // The wait comes from the header's 240, not from the usual 60.
        QVERIFY(reg()->otpReg_resendButton->text().endsWith("in 240 s"));
        // Moves the fixture's clock past the whole wait, so the test does not have to sit it out.
        f->clock.advance(240);
        QVERIFY(reg()->otpReg_resendButton->interactable());
    }

    // Runs the resend through the real QML with mouse and keyboard, so the button's enabled state
    // and its text are read from the page and not from the controller.
    void lockOutAndNewCode()
    {
        f.reset();
        server.on("GET", SessionFixture::CampaignPath(), 200, R"({"data":{"isCampaignActive":false}})");
        AppFixture app(AppFixture::configFor(server));
        writeLocationFiles();
        QVERIFY(app.loadQml());
        app.start();
        auto *r = app.app->registrationPageController;
        auto *box = app.app->messageBox;
        app.app->pageManager->ShowPage(QStringLiteral("Login"), true);
        app.app->pageManager->ShowPage(QStringLiteral("Registration"), true);
        // fillValidForm() picks the division by position and relies on the cascade, so all three
        // divisions must be there first.
        QTRY_COMPARE(r->signUp_division->options().size(), 3);
        fillValidForm(r);
        r->Register();
        QTRY_COMPARE(app.currentPage(), QStringLiteral("LoginOTP"));
        QTRY_VERIFY(app.item("otpRegResend") && app.item("otpRegResend")->isVisible());
        QVERIFY(!app.item("otpRegResend")->isEnabled());
        QCOMPARE(app.item("otpRegResend")->property("text").toString(), QStringLiteral("Send the code again in 60 s"));

        // The two literals join into one JSON text in the middle of the errors entry; keep the
        // break between the colon and the quoted value intact when editing.
        server.on("POST", RegisterPath, 429,
                  R"({"status":"Error","statusCode":429,"message":"TooManyRequests","errors":[{"propertyName":)"
                  R"("AppRegistrationOTP","errorList":["Too many wrong codes. Please try again in 15 minutes"]}]})");
        // The click gives the input the focus; without it the key presses below would not land in
        // the field.
        QVERIFY(app.click("otpRegFieldInput"));
        for (char c : QByteArray("482913"))
            QTest::keyClick(app.window(), c);
        QVERIFY(app.click("otpRegSubmit"));
        QTRY_VERIFY(box->isShown());
        QCOMPARE(box->messageText->text(), QStringLiteral("Too many wrong codes. Please try again in 15 minutes"));
        app.screenshot("registration-otp-locked");
        box->button1->click();

        // The countdown has run since the first step: 60 - 30 = 30. The lock-out answer has no
        // Retry-After and does not change it, although its text speaks of 15 minutes.
        app.clock.advance(30);
        QCOMPARE(app.item("otpRegResend")->property("text").toString(), QStringLiteral("Send the code again in 30 s"));
        QVERIFY(!app.item("otpRegResend")->isEnabled());
        // 30 + 30 reaches the full 60, so the button is freed and the seconds vanish from its
        // text.
        app.clock.advance(30);
        QTRY_VERIFY(app.item("otpRegResend")->isEnabled());
        QCOMPARE(app.item("otpRegResend")->property("text").toString(), QStringLiteral("Send the code again"));
        app.screenshot("registration-otp-resend");

        // The new code is the first step again, with the same record and no code.
        server.on("POST", RegisterPath, 200, R"({"status":"OK"})");
        // Empties the log so that the resend is the only request counted below.
        server.clearRequests();
        QVERIFY(app.click("otpRegResend"));
        QTRY_VERIFY(box->isShown());
        QCOMPARE(box->messageText->text(), QStringLiteral("A new code is on its way to your mobile number."));
        const auto again = server.requests("POST", RegisterPath);
        QCOMPARE(again.size(), 1);
        QVERIFY(!again[0].hasHeader("AppRegistrationOTP"));
        QVERIFY(again[0].body.contains("\"phoneNumber\": \"01811111111\""));
        QCOMPARE(app.currentPage(), QStringLiteral("LoginOTP"));
        // A new code starts a new wait, so the button is disabled again right after it was used.
        QVERIFY(!app.item("otpRegResend")->isEnabled());
        box->button1->click();

        r->otpReg_field1->setText("482913");
        QVERIFY(app.click("otpRegSubmit"));
        QTRY_COMPARE(app.currentPage(), QStringLiteral("Login"));
        // The number is carried over to the login page, but the password field must stay empty.
        QTRY_COMPARE(app.item("loginPhoneNumber")->property("text").toString(), QStringLiteral("01811111111"));
        QCOMPARE(app.item("loginPassword")->property("text").toString(), QString());
        app.screenshot("registration-done-login");
    }
};

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included here, after the
// class, for its meta-object code to be compiled.
QTEST_MAIN(tst_Registration)
#include "tst_registration.moc"
