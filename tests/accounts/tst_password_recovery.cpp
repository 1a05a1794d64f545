// Password recovery against the scripted server: the number's checks and its request, the
// texted-code page, the code read as a whole number, the new password twice, the reset grant
// presented when the confirmed code carried one, the server's reason on 429, the flow's back
// action, and every step driven offscreen in the real pages.
#include "AppFixture.h"
#include "ScriptedHttpServer.h"
#include "TestData.h"
#include "accounts/ForgetPasswordController.h"
#include "accounts/LoginPageController.h"
#include "accounts/RegistrationPageController.h"
#include "accounts/ResetPasswordController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "keyboard/TextKeyboard.h"
#include "net/ErrorLogger.h"
#include "net/FilePaths.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {

// Ends in a slash because the phone number is appended to it; the two paths below are used as they
// stand.
const QString RequestPath = QStringLiteral("/api/account/forgot-password/");
const QString OtpPath = QStringLiteral("/api/account/forgot-password/otp");
const QString NewPasswordPath = QStringLiteral("/api/account/forgot-password/new-password");
const QString Number = QStringLiteral("01711111111");
// Its data is null, so it confirms the code without giving a reset grant. toResetPage() uses it
// unless a test passes another answer.
const QByteArray Confirmed = R"({"status":"OK","statusCode":200,"data":null,"message":"Code confirmed","errors":[]})";

// Builds an answer with a single error. The arguments are pasted in without escaping, so they must
// hold no quote or backslash. The outer message is "refused", which lets a test tell whether the
// app showed that or the errorList text. The statusCode in the body stays 400 whatever HTTP status
// the server sends with it.
QByteArray refusal(const char *property, const char *text)
{
    return QByteArray(R"({"status":"Error","statusCode":400,"data":null,"message":"refused","errors":[{"propertyName":")")
        + property + R"(","errorList":[")" + text + R"("]}]})";
}

} // namespace

// The tests drive the flow through its controllers: a number is requested, its code confirmed and
// a new password set, with toCodePage() and toResetPage() bringing a test to the step it is about.
// One server serves all tests, while the app is built anew for each. The accepted number is kept
// in the hub and a grant in the forget-password controller, and the later steps take them from
// there. Local checks are read at once; anything that needs an answer is awaited through the page
// name or the loading state.
class tst_PasswordRecovery : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    // Replaced by build(), so the accessors below go through it on each call; a controller pointer
    // kept across build() would dangle.
    std::unique_ptr<AppFixture> f;

    ForgetPasswordController *fp() const { return f->app->hub->forgetPasswordController; }
    ResetPasswordController *reset() const { return f->app->hub->resetPasswordController; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // Starts from the offline configuration and changes only the base URL, so a test can choose
    // between the scripted server and an unreachable address.
    void build(const QString &baseUrl, bool qml = false)
    {
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = baseUrl.toStdString();
        f.reset(); // the old app goes first: a second hub would stay inactive
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        // The QML has to be loaded before start(). The other tests do without it and work on the
        // controllers alone.
        if (qml)
            QVERIFY(f->loadQml());
        f->start();
        // Login is shown first so that it lies beneath ForgotPassword; backLeavesTheFlow() and
        // backFromLoginAfterTheReset() rely on that order.
        f->app->pageManager->ShowPage(QStringLiteral("Login"), true);
        f->app->pageManager->ShowPage(QStringLiteral("ForgotPassword"), true);
    }
    // Step 1 accepted for `Number`: the code page shows.
    void toCodePage()
    {
        server.on("GET", RequestPath + Number, 200, R"({"status":"OK","data":null,"message":"sent","errors":[]})");
        fp()->userNumberForFP->setText(Number);
        fp()->RequestForgetPassword();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("FPOTP"));
    }
    // Passes through the first two steps for real, so the hub's number and the grant, if any, are
    // set by the app and not by the test.
    void toResetPage(const QByteArray &confirmedAnswer = Confirmed)
    {
        toCodePage();
        server.on("POST", OtpPath, 200, confirmedAnswer);
        // Any number will do here, since the server is scripted to accept whatever arrives.
        fp()->otpFP_field1->setText("123456");
        fp()->SubmitOTPForFP();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("ResetPass"));
    }

private slots:
    void init()
    {
        // The server outlives the single test. Without this, counts such as size() == 1 would
        // include requests of earlier tests.
        server.clearRequests();
        build(server.baseUrl("/api"));
    }
    // Destroys the app after each test while the server it talks to still exists.
    void cleanup() { f.reset(); }

    void numberChecks_data()
    {
        QTest::addColumn<QString>("number");
        QTest::newRow("empty") << "";
        QTest::newRow("10 digits") << "0171111111";
        QTest::newRow("12 digits") << "017111111112";
    }
    void numberChecks()
    {
        QFETCH(QString, number);
        fp()->userNumberForFP->setText(number);
        fp()->RequestForgetPassword();
        QCOMPARE(f->message(), QStringLiteral("A Valid Phone Number is required!"));
        QVERIFY(!f->loading());
        QCOMPARE(f->currentPage(), QStringLiteral("ForgotPassword"));
        // All three rows end before a request is made, so the count can be read without waiting.
        QCOMPARE(server.requests().size(), 0);
    }

    void codeIsTextedAndThePageSaysWhere()
    {
        toCodePage();
        const auto sent = server.requests("GET", RequestPath + Number);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(sent[0].header("X-Tovira-Client"), QByteArray("quellix"));
        // The +88 is added for display only; the request above went out with the bare number.
        QCOMPARE(fp()->otpText->text(), QStringLiteral("OTP Has been sent on your registered \nmobile number +88") + Number);
        // The typed number moves from the field to the hub, from where the later steps take it for
        // their PhoneNumber.
        QVERIFY(fp()->userNumberForFP->text().isEmpty());
        QCOMPARE(f->app->hub->requestedFPforNumber(), Number);
        QVERIFY(!f->loading());
        QVERIFY(!box()->isShown());
    }

    // The rows follow the order in which a text is chosen: the errorList entry first, then the
    // envelope's message when there are no errors, and a general text with the status code when
    // the body is no envelope.
    void numberRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        QTest::newRow("not registered") << 404 << refusal("phoneNumber", "This phone number is not registered")
                                        << "This phone number is not registered";
        QTest::newRow("too many codes") << 429 << refusal("phoneNumber", "Too many codes. Try again later")
                                        << "Too many codes. Try again later";
        QTest::newRow("message only") << 400 << QByteArray(R"({"status":"Error","message":"Try later","errors":[]})")
                                      << "Try later";
        QTest::newRow("no envelope") << 502 << QByteArray("<html>bad gateway</html>")
                                     << "Critical Server Error!  \nError Code: <color=red>502</color>";
    }
    void numberRefused()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        server.on("GET", RequestPath + Number, status, body);
        fp()->userNumberForFP->setText(Number);
        fp()->RequestForgetPassword();
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), shown);
        QCOMPARE(f->currentPage(), QStringLiteral("ForgotPassword"));
        // The hub takes the number only once the server has accepted it, so a refused one cannot
        // get into a later step.
        QVERIFY(f->app->hub->requestedFPforNumber().isEmpty());
    }

    void unreachableServer()
    {
        // Replaces the app that init() built; build() destroys that one first.
        build(ScriptedHttpServer::unreachableBaseUrl("/api"));
        fp()->userNumberForFP->setText(Number);
        fp()->RequestForgetPassword();
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QStringLiteral("No connection. Check your internet and try again."));
        // "Try again" sends the request again.
        QCOMPARE(f->app->messageBox->button1->text(), QStringLiteral("Try again"));
        f->app->messageBox->button1->click();
        // The panel coming up again shows that the click has started a new attempt. The number
        // does not have to be typed again.
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QStringLiteral("No connection. Check your internet and try again."));
    }

    void codeIsSentAsAWholeNumber()
    {
        toCodePage();
        server.on("POST", OtpPath, 200, Confirmed);
        fp()->otpFP_field1->setText("0042");
        fp()->SubmitOTPForFP();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("ResetPass"));
        const auto sent = server.requests("POST", OtpPath);
        QCOMPARE(sent.size(), 1);
        const auto body = Records::json::parse(sent[0].body.toStdString());
        // The typed "0042" goes out as the number 42: the leading zeros are lost and there are no
        // quotes around it. Comparing the dumped text also fixes the order of the two keys.
        QCOMPARE(body.dump(), std::string(R"({"PhoneNumber":"01711111111","OTP":42})"));
        // Looks at the raw body, where the blank after the colon is visible; the parsed comparison
        // above cannot see it.
        QVERIFY(sent[0].body.contains("\"OTP\": 42"));
    }

    void codeChecks_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept"); // what the field takes: digits only
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << "" << "" << "OTP can't be empty";
        QTest::newRow("letters are not taken") << "12a4" << "124" << "";
        QTest::newRow("a sign is not taken") << "-123" << "123" << "";
        // All digits, so the field takes it, but 99999999999 is above 4294967295, the largest
        // unsigned 32-bit value. It is refused only when the code is read as a number.
        QTest::newRow("beyond 32 bits") << "99999999999" << "99999999999" << "The OTP can only contain digits";
    }
    void codeChecks()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QFETCH(QString, shown);
        toCodePage();
        // Drops the request that toCodePage() made, so the count at the end covers the submitted
        // code alone.
        server.clearRequests();
        fp()->otpFP_field1->setText(typed);
        QCOMPARE(fp()->otpFP_field1->text(), kept);
        fp()->SubmitOTPForFP();
        // Read before any answer can be handled, so an empty text here means that the local checks
        // passed.
        QCOMPARE(f->message(), shown);
        QTRY_VERIFY(!f->loading());
        QCOMPARE(server.requests().size(), shown.isEmpty() ? 1 : 0);
    }

    void codeRefused_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("shown");
        // For a 400 the app shows its own short text: "Wrong OTP. 4 tries left" becomes "Wrong
        // OTP", without the number of tries.
        QTest::newRow("wrong code") << 400 << refusal("OTP", "Wrong OTP. 4 tries left") << "Wrong OTP";
        // A 410 has a fixed text of the app as well, which replaces the server's.
        QTest::newRow("expired") << 410 << refusal("OTP", "The code has expired") << "This code has expired. Send a new one.";
        // On 429 the server's own words are shown: the errorList entry, or the message if there is
        // none. With an empty body the text falls back to "Wrong OTP", as the last row shows.
        QTest::newRow("too many tries") << 429 << refusal("OTP", "Too many wrong codes. Please ask for a new one")
                                        << "Too many wrong codes. Please ask for a new one";
        QTest::newRow("too many, message only") << 429 << QByteArray(R"({"message":"Slow down","errors":[]})")
                                                << "Slow down";
        QTest::newRow("too many, no envelope") << 429 << QByteArray() << "Wrong OTP";
    }
    void codeRefused()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QString, shown);
        toCodePage();
        server.on("POST", OtpPath, status, body);
        fp()->otpFP_field1->setText("123456");
        fp()->SubmitOTPForFP();
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), shown);
        // None of the refusals leaves the code page, so another code can be typed there.
        QCOMPARE(f->currentPage(), QStringLiteral("FPOTP"));
    }

    // "Send the code again" waits 60 s on the clock, then repeats the first step for the same
    // number; a refusal of the repeat shows the server's reason.
    void codeSentAgain()
    {
        toCodePage();
        ui::Button *resend = fp()->otpFP_resendButton;
        // The wait starts with the code page itself, not with the first press of the button.
        QVERIFY(!resend->interactable());
        QCOMPARE(resend->text(), QStringLiteral("Send the code again in 60 s"));
        resend->click();
        // Called directly as well, because the method has to keep to the wait by itself and not
        // only through the disabled button.
        fp()->ResendOTPForFP();
        // The fixture's clock is moved by hand, so no real time passes: 60 - 59 leaves the 1 s in
        // the label.
        f->clock.advance(59);
        QCOMPARE(resend->text(), QStringLiteral("Send the code again in 1 s"));
        fp()->ResendOTPForFP();
        // Still only the request from toCodePage(); the click and both direct calls sent nothing.
        QCOMPARE(server.requests("GET", RequestPath + Number).size(), 1);

        f->clock.advance(1);
        QVERIFY(resend->interactable());
        QCOMPARE(resend->text(), QStringLiteral("Send the code again"));
        // Typed before the repeat so that the check below can show that a new code empties the
        // field.
        fp()->otpFP_field1->setText("999999");
        resend->click();
        QVERIFY(f->loading());
        QTRY_VERIFY(!f->loading());
        QCOMPARE(server.requests("GET", RequestPath + Number).size(), 2);
        QCOMPARE(f->message(), QStringLiteral("A new code is on its way to your mobile number."));
        QCOMPARE(fp()->otpFP_field1->text(), QString());
        QCOMPARE(f->currentPage(), QStringLiteral("FPOTP"));
        // A successful repeat starts the wait again.
        QVERIFY(!resend->interactable());
        box()->Hide();

        f->clock.advance(60);
        server.on("GET", RequestPath + Number, 429, refusal("phoneNumber", "Too many codes. Try again later"));
        resend->click();
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QStringLiteral("Too many codes. Try again later"));
        QCOMPARE(f->currentPage(), QStringLiteral("FPOTP"));
        // After a refused repeat there is no new wait, so the button can be used again straight
        // away.
        QVERIFY(resend->interactable());
    }

    // Registration follows the same rule as codeRefused(): the server's words on 429, the fixed
    // "Wrong OTP" on 400. The code is submitted directly, without going through the earlier
    // registration steps.
    void registrationCodeShowsTheReasonOn429()
    {
        server.on("POST", "/api/account/register", 429, refusal("otp", "Too many wrong codes. Please ask for a new one"));
        auto *reg = f->app->registrationPageController;
        reg->otpReg_field1->setText("111111");
        reg->SubmitOTPForReg();
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QStringLiteral("Too many wrong codes. Please ask for a new one"));
        box()->Hide();
        server.on("POST", "/api/account/register", 400, refusal("otp", "Wrong OTP. 2 tries left"));
        reg->SubmitOTPForReg();
        QTRY_VERIFY(!f->loading());
        QCOMPARE(f->message(), QStringLiteral("Wrong OTP"));
    }

    void passwordChecks_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first empty") << "" << "secret-1" << "All the fields are required";
        QTest::newRow("second empty") << "secret-1" << "" << "All the fields are required";
        // The two passwords are compared with regard to letter case; one capital is enough to
        // refuse them.
        QTest::newRow("letter case differs") << "Secret-1" << "secret-1" << "Passwords do not matches";
        QTest::newRow("differ") << "secret-1" << "secret-2" << "Passwords do not matches";
    }
    void passwordChecks()
    {
        QFETCH(QString, password);
        QFETCH(QString, repeated);
        QFETCH(QString, shown);
        toResetPage();
        // Forgets the requests of the first two steps, so that zero means no password was sent.
        server.clearRequests();
        reset()->resetPasswordField->setText(password);
        reset()->resetPasswordVerifyField->setText(repeated);
        reset()->ResetPasswordRequest();
        QCOMPARE(f->message(), shown);
        QCOMPARE(server.requests().size(), 0);
    }

    // The grant of the confirmed code is presented as the bearer token; without one the request
    // goes as before, with the session's (empty) token.
    void grantPresentedWhenGiven_data()
    {
        QTest::addColumn<QByteArray>("confirmed");
        QTest::addColumn<QByteArray>("authorization");
        QTest::newRow("no grant") << Confirmed << QByteArray("bearer");
        // The grant may be the data itself, as here, or sit in an object under resetGrant, as in
        // the next row. Both must end up in the Authorization header in the same form.
        QTest::newRow("grant as data")
            << QByteArray(R"({"status":"OK","data":"g-123","message":"Code confirmed","errors":[]})") << QByteArray("bearer g-123");
        QTest::newRow("grant in an object")
            << QByteArray(R"({"status":"OK","data":{"resetGrant":"g-456"},"message":"","errors":[]})") << QByteArray("bearer g-456");
    }
    void grantPresentedWhenGiven()
    {
        QFETCH(QByteArray, confirmed);
        QFETCH(QByteArray, authorization);
        toResetPage(confirmed);
        server.on("POST", NewPasswordPath, 200, R"({"status":"OK","data":null,"message":"changed","errors":[]})");
        reset()->resetPasswordField->setText("new-secret");
        reset()->resetPasswordVerifyField->setText("new-secret");
        reset()->ResetPasswordRequest();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("FPSuccess"));
        const auto sent = server.requests("POST", NewPasswordPath);
        QCOMPARE(sent.size(), 1);
        // (The server library trims the blank after an empty token.)
        QCOMPARE(sent[0].header("Authorization").trimmed(), authorization);
        QCOMPARE(sent[0].header("X-Tovira-Client"), QByteArray("quellix"));
        QCOMPARE(Records::json::parse(sent[0].body.toStdString()).dump(),
                 std::string(R"({"PhoneNumber":"01711111111","NewPassword":"new-secret"})"));
        // Success clears what the flow has kept: the number in the hub, the grant and the typed
        // password.
        QVERIFY(f->app->hub->requestedFPforNumber().isEmpty());
        QVERIFY(fp()->resetGrant().isEmpty());
        QVERIFY(reset()->resetPasswordField->text().isEmpty());
        // Later requests carry the session's token again.
        server.clearRequests();
        fp()->userNumberForFP->setText(Number);
        server.on("GET", RequestPath + Number, 200, Confirmed);
        // Starts the flow a second time to show that the grant was good for one request only; the
        // header is back to the bare "bearer".
        fp()->RequestForgetPassword();
        QTRY_COMPARE(server.requests().size(), 1);
        QCOMPARE(server.requests()[0].header("Authorization").trimmed(), QByteArray("bearer"));
    }

    void resetRefused()
    {
        toResetPage(R"({"status":"OK","data":"g-789","errors":[]})");
        server.on("POST", NewPasswordPath, 403, refusal("PhoneNumber", "Please confirm the code first"));
        // Started before the failing request so that the failure gets into the log file that is
        // searched below.
        f->app->errorLogger->Start();
        reset()->resetPasswordField->setText("new-secret");
        reset()->resetPasswordVerifyField->setText("new-secret");
        reset()->ResetPasswordRequest();
        QTRY_VERIFY(!f->loading());
        // Unlike the number step, this one shows a general text: the server's "Please confirm the
        // code first" does not appear.
        QCOMPARE(f->message(), QStringLiteral("Error Received"));
        QCOMPARE(f->currentPage(), QStringLiteral("ResetPass"));
        // Number and page stay as they were, so the reset is still open for another attempt.
        QCOMPARE(f->app->hub->requestedFPforNumber(), Number);
        // Neither the grant nor the password reaches the error log.
        const QByteArray log = readFile(FilePaths::ErrorLogText);
        // Shows that the failed request was logged; without it the two checks below would also
        // pass on an empty log.
        QVERIFY(log.contains("forgot-password/new-password"));
        QVERIFY(!log.contains("g-789"));
        QVERIFY(!log.contains("new-secret"));
    }

    void backLeavesTheFlow()
    {
        // With Login at the bottom, all the steps now lie on the stack, and each press of back
        // takes off exactly one.
        toResetPage();
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->currentPage(), QStringLiteral("FPOTP"));
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->currentPage(), QStringLiteral("ForgotPassword"));
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->currentPage(), QStringLiteral("Login"));
        // The number stays until a later first or last step replaces it.
        QCOMPARE(f->app->hub->requestedFPforNumber(), Number);
    }

    // After a reset the login page is the one the flow started from: back leaves it for the
    // page before it, not for the success page.
    void backFromLoginAfterTheReset()
    {
        toResetPage();
        server.on("POST", NewPasswordPath, 200, R"({"status":"OK","data":null,"message":"changed","errors":[]})");
        reset()->resetPasswordField->setText("new-secret");
        reset()->resetPasswordVerifyField->setText("new-secret");
        reset()->ResetPasswordRequest();
        QTRY_COMPARE(f->currentPage(), QStringLiteral("FPSuccess"));
        const auto &stack = f->app->pageManager->Breadcrumb();
        const qsizetype login = stack.lastIndexOf(f->app->pageManager->FindPage(QStringLiteral("Login")));
        // lastIndexOf() gives -1 when the page is missing, and 0 would mean there is nothing
        // beneath it. Either would make the at(login - 1) below invalid.
        QVERIFY(login > 0);
        // The name is taken before BackToLogin() is called, because that call may change the
        // stack.
        const QString beforeLogin = stack.at(login - 1)->objectName();
        reset()->BackToLogin();
        QCOMPARE(f->currentPage(), QStringLiteral("Login"));
        // The login page is filled with the number whose password was just reset.
        QCOMPARE(f->app->loginPageController->login_phoneNumber->text(), Number);
        f->app->pageManager->OnBackButtonPressed();
        QCOMPARE(f->currentPage(), beforeLogin);
    }

    // Every step in the real pages, typed with the keys, with a screenshot of each.
    void recoveryPagesOffscreen()
    {
        // Replaces the app from init() with one that has the QML loaded; the controllers are the
        // same, but now the page items exist.
        build(server.baseUrl("/api"), true);
        // Clicks and keys are sent to the window, so it has to be exposed first.
        QVERIFY(QTest::qWaitForWindowExposed(f->window()));
        server.on("GET", RequestPath + Number, 200, R"({"status":"OK","data":null,"errors":[]})");
        server.on("POST", OtpPath, 200, R"({"status":"OK","data":"grant-ui","errors":[]})");
        server.on("POST", NewPasswordPath, 200, R"({"status":"OK","data":null,"errors":[]})");

        f->screenshot("recovery-1-number-empty");
        QVERIFY(f->click("fpSend"));
        QCOMPARE(f->message(), QStringLiteral("A Valid Phone Number is required!"));
        // Closes the box so that the page beneath it can be used again.
        f->app->messageBox->button1->click();
        QVERIFY(f->type("fpNumberInput", Number));
        QCOMPARE(fp()->userNumberForFP->text(), Number);
        f->clock.advance(1.0); // the app's keyboard is up under the field
        f->screenshot("recovery-1-number");
        QVERIFY(f->click("fpSend"));
        QTRY_COMPARE(f->currentPage(), QStringLiteral("FPOTP"));
        // The page name changes before its items are sure to be visible, so they are awaited
        // separately.
        QTRY_VERIFY(f->item("fpOtpText") && f->item("fpOtpText")->isVisible());
        // The controller's text holds a line break at this place, which the page turns into <br>.
        QVERIFY(f->item("fpOtpText")->property("text").toString().contains("registered <br>mobile number +8801711111111"));

        QVERIFY(f->item("fpOtpResend") && !f->item("fpOtpResend")->isEnabled());
        QCOMPARE(f->item("fpOtpResend")->property("text").toString(), QStringLiteral("Send the code again in 60 s"));
        // Goes through real key events, unlike codeChecks(), which sets the text directly: of
        // "12ab3456" the field keeps 123456.
        QVERIFY(f->type("fpOtpFieldInput", "12ab3456")); // the field takes digits only
        QCOMPARE(fp()->otpFP_field1->text(), QStringLiteral("123456"));
        f->clock.advance(1.0); // the app's keyboard is up under the field
        f->screenshot("recovery-2-code");
        QVERIFY(f->click("fpOtpSubmit"));
        QTRY_COMPARE(f->currentPage(), QStringLiteral("ResetPass"));

        QVERIFY(f->type("resetPasswordInput", "new-secret"));
        // Differs from the first field only in its last letter, a capital T, which the keys below
        // put right.
        QVERIFY(f->type("resetPasswordVerifyInput", "new-secreT"));
        QVERIFY(f->click("resetSubmit"));
        QCOMPARE(f->message(), QStringLiteral("Passwords do not matches"));
        f->screenshot("recovery-3-mismatch");
        f->app->messageBox->button1->click();
        // Typing nothing leaves the text as it is but brings the field into focus. End then moves
        // the cursor behind the T, Backspace removes it, and the small t makes both fields equal.
        QVERIFY(f->type("resetPasswordVerifyInput", ""));
        QTest::keyClick(f->window(), Qt::Key_End);
        QTest::keyClick(f->window(), Qt::Key_Backspace);
        QTest::keyClick(f->window(), 't');
        QCOMPARE(reset()->resetPasswordVerifyField->text(), QStringLiteral("new-secret"));
        QCOMPARE(f->item("resetPasswordInput")->property("echoMode").toInt(), 2); // TextInput.Password
        f->clock.advance(1.0); // the app's keyboard is up under the field
        f->screenshot("recovery-3-new-password");
        QVERIFY(f->click("resetSubmit"));
        QTRY_COMPARE(f->currentPage(), QStringLiteral("FPSuccess"));
        // Index 0 is the one accepted attempt, because the mismatch above was stopped before a
        // request was made.
        QCOMPARE(server.requests("POST", NewPasswordPath)[0].header("Authorization"), QByteArray("bearer grant-ui"));
        QTRY_VERIFY(f->item("fpSuccessLogin") && f->item("fpSuccessLogin")->isVisible());
        QVERIFY(!f->app->hub->TextKeyboard->isActive());
        f->clock.advance(1.0); // the keyboard has slid down
        f->screenshot("recovery-4-success");
        QVERIFY(f->click("fpSuccessLogin"));
        QCOMPARE(f->currentPage(), QStringLiteral("Login"));
        QCOMPARE(f->app->loginPageController->login_phoneNumber->text(), Number);
        // The item takes over the controller's text through QML, so it is awaited, while the
        // controller itself is checked at once.
        QTRY_COMPARE(f->item("loginPhoneNumber")->property("text").toString(), Number);
    }
};

// Needs a GUI application because recoveryPagesOffscreen() opens a real window; the login and
// secrets tests do without one.
QTEST_MAIN(tst_PasswordRecovery)
#include "tst_password_recovery.moc"
