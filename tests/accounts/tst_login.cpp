// Login against the scripted server: validation, the answer's outcomes, remember-me across
// restarts, guest login and the end of the session on the login page.
#include "ScriptedHttpServer.h"
#include "SessionFixture.h"
#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/HttpResponseExtention.h"

#include <QSignalSpy>
#include <QStandardPaths>
#include <QTest>

// The server and the fixture are local to each test and each data row, so scripted answers and
// recorded requests do not carry over. The usual order is to script the answers, call start(),
// wait for the campaign check that the app sends by itself, open the login page and sign in.
// Results are read from three sides: the controllers and the hub, the requests the server
// recorded, and the fixture's credential store and preferences. What depends on an answer is
// awaited with a QTRY macro, because the event loop has to run first; what the app does within the
// call itself is checked at once.
class tst_Login : public QObject
{
    Q_OBJECT

    static QString currentPage(const SessionFixture &f)
    {
        // With no page showing the name is empty, so a comparison fails with a readable message
        // instead of reading through a null pointer.
        auto *page = f.app()->pageManager->currentPage();
        return page ? page->objectName() : QString();
    }
    // The app as a user finds it: splash first, then the login page.
    static void openLoginPage(SessionFixture &f)
    {
        f.app()->pageManager->ShowPage(QStringLiteral("Login"), true);
        // A failed check in this helper records the failure but returns only from the helper; the
        // calling test goes on with its next line.
        QCOMPARE(currentPage(f), QStringLiteral("Login"));
    }
    // Expects exactly one campaign request, so it fits only the first start of a fixture. Tests
    // that restart the app compare with 2 or 3 themselves.
    static void waitForCampaignCheck(SessionFixture &f)
    {
        // Until its answer is read: the check's request object goes once its handler has run.
        QTRY_COMPARE(f.server.requests("GET", SessionFixture::CampaignPath()).size(), 1);
        // The server records the request before the app has read the answer. Without this second
        // wait a test could go on while campaignAvailibility is still unset by the check.
        QTRY_VERIFY(f.auth()->findChildren<EventDrivenHelperBase *>().isEmpty());
    }
    static bool isLoggedIn(const SessionFixture &f)
    {
        // A guest has a userInfo too, as guestLogin() shows, so its presence alone does not mean
        // that somebody has signed in.
        return f.auth()->userInfo.has_value() && !f.app()->hub->isGuest();
    }
    QList<ui::Button *> gatedButtons(const SessionFixture &f)
    {
        // The login page's own list. The tests expect these buttons to be interactable after a
        // login, and not after a guest login or a sign-out.
        return f.login()->AuthorizationBasedButtons;
    }

private slots:
    // Must run before the first fixture is built: test mode redirects the QStandardPaths
    // locations, which keeps a run away from the user's real settings. QtTest calls initTestCase()
    // ahead of all test functions.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void validation_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("message"); // empty: the login is sent

        QTest::newRow("empty number") << "" << "pw" << "All fields are required!";
        QTest::newRow("empty password") << "01711111111" << "" << "All fields are required!";
        QTest::newRow("both empty") << "" << "" << "All fields are required!";
        // Both fields are filled here, so the row gets past the "required" check and reaches the
        // length check.
        QTest::newRow("10 digits") << "0171111111" << "pw" << "Invalid Phone Number. Phone Number must contain 11 digits";
        // Twelve digits are no number to cut to eleven: the field refuses them.
        QTest::newRow("twelve digits are refused") << "017111111112" << "pw" << "All fields are required!";
        QTest::newRow("11 digits") << "01711111111" << "pw" << "";
        // The blank and the quote must arrive unchanged, which shows that the password is neither
        // trimmed nor pasted into the JSON without escaping.
        QTest::newRow("password sent as typed") << "01711111111" << "p w\"x" << "";
        // The text has 11 characters and would pass a plain length check. The field drops the
        // sign, leaving 8801711111, which is ten digits, so the length message follows.
        QTest::newRow("a plus sign is not taken") << "+8801711111" << "pw"
                                                  << "Invalid Phone Number. Phone Number must contain 11 digits";
    }

    void validation()
    {
        QFETCH(QString, number);
        QFETCH(QString, password);
        QFETCH(QString, message);
        ScriptedHttpServer srv;
        // Only rows that pass validation get this refusal. It keeps the app on the login page;
        // what the various answers lead to is the business of answer().
        srv.on("POST", SessionFixture::LoginPath(), 400, R"({"errors":[{"errorList":["no"]}]})");
        SessionFixture f(srv);
        f.start();
        waitForCampaignCheck(f);
        openLoginPage(f);

        f.signIn(number, password, false);
        // Validation fails inside signIn() itself, so box, panel and request objects can be
        // checked without waiting.
        if (!message.isEmpty()) {
            QVERIFY(f.box()->isShown());
            QCOMPARE(f.box()->messageText->text(), message);
            QVERIFY(!f.app()->hub->loadingPanel->visible());
            QVERIFY(f.login()->findChildren<EventDrivenHelperBase *>().isEmpty()); // no request made
            // Gives a request that was queued by mistake a turn of the event loop to leave, so
            // that the empty list below means something.
            QCoreApplication::processEvents();
            QVERIFY(srv.requests("POST", SessionFixture::LoginPath()).isEmpty());
            return;
        }
        QVERIFY(!f.box()->isShown());
        // The panel goes up within signIn(), before any answer can be handled, so a plain check is
        // enough.
        QVERIFY(f.app()->hub->loadingPanel->visible());
        QTRY_COMPARE(srv.requests("POST", SessionFixture::LoginPath()).size(), 1);
        const auto sent = srv.requests("POST", SessionFixture::LoginPath()).first();
        const auto body = Records::json::parse(sent.body.toStdString());
        // Both sides are dumped by the same JSON type, so the spacing of the sent body does not
        // matter and a mismatch prints as text. fcmToken has to be present as null; a body that
        // left the key out would fail.
        QCOMPARE(QString::fromStdString(body.dump()),
                 QString::fromStdString(Records::json{{"phoneNumber", number.left(11).toStdString()},
                                                      {"password", password.toStdString()},
                                                      {"fcmToken", nullptr}}
                                            .dump()));
        QCOMPARE(sent.header("X-Tovira-Client"), QByteArray("quellix")); // the configured extra header
        // Lets the refusal be handled before the fixture and the server go out of scope.
        QTRY_VERIFY(!f.app()->hub->loadingPanel->visible());
    }

    void answer_data()
    {
        // A status of 0 is never sent by the server: answer() moves the base URL to an address
        // where nothing answers.
        QTest::addColumn<int>("status"); // 0: nobody listens
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("campaign"); // campaign check at start: 1 running, 0 not, 500 failing
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("ambassadorShown");
        QTest::addColumn<bool>("referralShown");

        // Expected texts are taken from HttpResponseExtention where it has them, so these rows
        // test which message is chosen and not its wording.
        const QString standard401 = HttpResponseExtention::ServerErrorMessage(401);
        // As the rows below use it, UserAnswer() takes the token, then whether the user is an
        // ambassador, then whether the referral code has been used.
        QTest::newRow("user") << 200 << SessionFixture::UserAnswer("tok-1") << 0 << true << "" << false << true;
        QTest::newRow("ambassador while a campaign runs")
            << 200 << SessionFixture::UserAnswer("tok-1", true) << 1 << true << "" << true << true;
        QTest::newRow("ambassador, no campaign")
            << 200 << SessionFixture::UserAnswer("tok-1", true) << 0 << true << "" << false << true;
        QTest::newRow("ambassador, campaign check failed")
            << 200 << SessionFixture::UserAnswer("tok-1", true) << 500 << true << "" << false << true;
        QTest::newRow("referral code already used")
            << 200 << SessionFixture::UserAnswer("tok-1", false, true) << 0 << true << "" << false << false;
        // The entry of errorList is shown whole, in preference to a text built from the status
        // code.
        QTest::newRow("refused with an error text")
            << 400
            << QByteArray(R"({"status":"Error","errors":[{"propertyName":"password","errorList":["Wrong password. Try again."]}]})")
            << 0 << false << "Wrong password. Try again." << false << false;
        QTest::newRow("refused without error text") << 401 << QByteArray(R"({"message":"Unauthorized","errors":[]})") << 0
                                                    << false << standard401 << false << false;
        QTest::newRow("refused without envelope") << 502 << QByteArray("<html>Bad gateway</html>") << 0 << false
                                                  << HttpResponseExtention::ServerErrorMessage(502) << false << false;
        QTest::newRow("server unreachable") << 0 << QByteArray() << 0 << false
                                            << HttpResponseExtention::NoConnectionMessage() << false << false;
        // A 200 alone is no login. With data null the user stays signed out and sees the server
        // error text for code 200.
        QTest::newRow("success without a user") << 200 << QByteArray(R"({"status":"OK","data":null})") << 0 << false
                                                << HttpResponseExtention::ServerErrorMessage(200) << false << false;
        // An empty token would replace the stored one and sign every later request as nobody.
        QTest::newRow("success without a token") << 200 << SessionFixture::UserAnswer("") << 0 << false
                                                 << HttpResponseExtention::ServerErrorMessage(200) << false << false;
    }

    void answer()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(int, campaign);
        QFETCH(bool, loggedIn);
        QFETCH(QString, message);
        QFETCH(bool, ambassadorShown);
        QFETCH(bool, referralShown);

        ScriptedHttpServer srv;
        SessionFixture f(srv);
        // The campaign answer has to be scripted before start(), since the start sends the check.
        if (campaign == 500)
            srv.on("GET", SessionFixture::CampaignPath(), 500, "");
        else
            srv.on("GET", SessionFixture::CampaignPath(), 200,
                   campaign ? R"({"data":{"isCampaignActive":true}})" : R"({"data":{"isCampaignActive":false}})");
        srv.on("POST", SessionFixture::LoginPath(), status, body);
        f.start();
        waitForCampaignCheck(f);
        // A failed check counts as no campaign: for 500 the right side is false, the same as for
        // 0.
        QCOMPARE(f.auth()->campaignAvailibility, campaign == 1);
        // Puts away whatever box the start may have left, so that isShown() below speaks of the
        // login only.
        f.box()->Hide();
        // The address changes only now because waitForCampaignCheck() needs the check to reach the
        // server first.
        if (status == 0)
            f.auth()->baseURL = ScriptedHttpServer::unreachableBaseUrl("/api");
        openLoginPage(f);

        // Remember-me is on, otherwise the checks of the stored token and password could not tell
        // success from failure.
        f.signIn("01711111111", "pw-1", true);
        QTRY_VERIFY(!f.app()->hub->loadingPanel->visible());
        QCOMPARE(isLoggedIn(f), loggedIn);
        // The box and the message go together: a successful login must show none.
        QCOMPARE(f.box()->isShown(), !message.isEmpty());
        if (!message.isEmpty())
            QCOMPARE(f.box()->messageText->text(), message);
        // Only a request that never reached a server offers to send it again.
        if (!message.isEmpty())
            QCOMPARE(f.box()->button1->text(), status == 0 ? QStringLiteral("Try again") : QStringLiteral("OK"));
        // The ambassador button needs both an ambassador and a running campaign; either one alone
        // leaves it hidden. The referral button needs a login whose code is still unused.
        QCOMPARE(f.login()->ambassadorButton->visible(), ambassadorShown);
        QCOMPARE(f.login()->referalUseButton->visible(), referralShown);
        QCOMPARE(f.app()->hub->HomemButton->visible(), loggedIn);
        if (loggedIn)
            for (ui::Button *b : gatedButtons(f))
                QVERIFY(b->interactable());
        QCOMPARE(currentPage(f), loggedIn ? QStringLiteral("Landing") : QStringLiteral("Login"));
        // Nothing is stored unless the login succeeded.
        QTRY_COMPARE(f.credentials.values.contains("bearerToken"), loggedIn);
        QCOMPARE(f.credentials.values.contains("password"), loggedIn);
        // The number goes to the preferences while password and token go to the credential store.
        // A refused login leaves the key unset, which reads as an empty string.
        QCOMPARE(f.preferences->GetString("username"), loggedIn ? QStringLiteral("01711111111") : QString());
        if (loggedIn) {
            QCOMPARE(f.auth()->userInfo->fullName, QStringLiteral("Rahim Uddin"));
            QCOMPARE(f.auth()->bearerToken(), QStringLiteral("tok-1"));
            QCOMPARE(f.credentials.values.value("bearerToken"), QStringLiteral("tok-1"));
            // The login page stays on the page stack beneath Landing after a successful login.
            QVERIFY(f.app()->pageManager->Breadcrumb().contains(f.app()->pageManager->FindPage("Login")));
        }
    }

    // A second sign-in sent while the first is unanswered: each answer stores what its own
    // request sent, never the other's nor nothing.
    void secondSignInWhilePending()
    {
        ScriptedHttpServer srv;
        // The token is built from the number in the request, for example 01711111111 gives
        // tok-01711111111. A stored token therefore tells which of the two requests it belongs to.
        srv.on("POST", SessionFixture::LoginPath(), [](const ScriptedHttpServer::Request &r) {
            const auto body = Records::json::parse(r.body.toStdString());
            return ScriptedHttpServer::Response{
                200, SessionFixture::UserAnswer("tok-" + QString::fromStdString(body["phoneNumber"].get<std::string>()))};
        });
        SessionFixture f(srv);
        f.start();
        waitForCampaignCheck(f);
        openLoginPage(f);
        f.signIn("01711111111", "pw-first", true);
        // The event loop does not run between the two calls, so the first answer cannot have been
        // handled yet.
        f.signIn("01899999999", "pw-second", true);
        QTRY_COMPARE(srv.requests("POST", SessionFixture::LoginPath()).size(), 2);
        QTRY_VERIFY(!f.app()->hub->loadingPanel->visible());
        // Both request objects must be gone before the stores are read; until then the later
        // answer could still replace what the first one stored.
        QTRY_COMPARE(f.login()->findChildren<EventDrivenHelperBase *>().size(), 0);
        const QString number = f.preferences->GetString("username");
        const QString password = f.credentials.values.value("password");
        const QString token = f.credentials.values.value("bearerToken");
        // The answers may be handled in either order, so both pairs are right. A mixture such as
        // 01899999999 with pw-first is not.
        QVERIFY2((number == "01711111111" && password == "pw-first") || (number == "01899999999" && password == "pw-second"),
                 qPrintable(number + " / " + password));
        QCOMPARE(token, "tok-" + number);
    }

    // Remember-me as the user lives it across three starts.
    void rememberMeAcrossRestarts()
    {
        ScriptedHttpServer srv;
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-first"));
        SessionFixture f(srv);
        f.start();
        waitForCampaignCheck(f);
        // Nothing has been remembered yet, so the field starts empty and the toggle off. The later
        // starts are measured against this.
        QCOMPARE(f.login()->login_phoneNumber->text(), QString());
        QVERIFY(!f.login()->rememberMe->isOn());
        f.signIn("01711111111", "first-pw", true);
        QTRY_COMPARE(currentPage(f), QStringLiteral("Landing"));

        // Second start: filled in; the app starts signed out, so the session the last run left
        // open is ended on the server and its token forgotten.
        f.restart();
        // The number is there as soon as the app has started, whereas the password comes from the
        // credential store through a callback and has to be awaited.
        QCOMPARE(f.login()->login_phoneNumber->text(), QStringLiteral("01711111111"));
        QVERIFY(f.login()->rememberMe->isOn());
        QTRY_COMPARE(f.login()->login_password->text(), QStringLiteral("first-pw"));
        QTRY_COMPARE(srv.requests("GET", SessionFixture::CampaignPath()).size(), 2);
        // With no token the header is the bare word "bearer": the new session does not take over
        // the stored token.
        QCOMPARE(srv.requests("GET", SessionFixture::CampaignPath()).last().header("Authorization"), QByteArray("bearer"));
        QTRY_COMPARE(srv.requests("POST", SessionFixture::SignOutPath()).size(), 1);
        // The old token is used once more, to end its own session, although the app never takes it
        // as its current token.
        QCOMPARE(srv.requests("POST", SessionFixture::SignOutPath()).last().header("Authorization"),
                 QByteArray("bearer tok-first"));
        QTRY_VERIFY(!f.credentials.values.contains("bearerToken"));
        QVERIFY(f.auth()->bearerToken().isEmpty());

        // Signing in as someone else without remember-me erases nothing remembered, and keeps
        // the token in memory only.
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-second"));
        openLoginPage(f);
        f.login()->login_password->setText(QString());
        f.signIn("01899999999", "second-pw", false);
        QTRY_COMPARE(currentPage(f), QStringLiteral("Landing"));
        QCOMPARE(f.auth()->bearerToken(), QStringLiteral("tok-second"));
        // The first run's token was removed at the second start, so a token found here could only
        // come from this login.
        QVERIFY(!f.credentials.values.contains("bearerToken"));

        f.restart();
        // The first user's number and password come back, which shows that the login without
        // remember-me did not overwrite them.
        QCOMPARE(f.login()->login_phoneNumber->text(), QStringLiteral("01711111111"));
        QVERIFY(f.login()->rememberMe->isOn()); // once remembered, the toggle starts on
        QTRY_COMPARE(f.login()->login_password->text(), QStringLiteral("first-pw"));
        // One check for each of the three starts, so last() below is the one sent by the third.
        QTRY_COMPARE(srv.requests("GET", SessionFixture::CampaignPath()).size(), 3);
        QCOMPARE(srv.requests("GET", SessionFixture::CampaignPath()).last().header("Authorization"), QByteArray("bearer"));
        QVERIFY(f.auth()->bearerToken().isEmpty());

        // The password lives in the credential store, never in the preferences file.
        QFile settings(f.settingsFile());
        QVERIFY(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll();
        // Finding the number proves that the right file was read and has been written. On an empty
        // file the next line would pass without testing anything.
        QVERIFY(text.contains("01711111111"));
        // The prefix "tok-" covers both tokens, tok-first and tok-second.
        QVERIFY(!text.contains("first-pw") && !text.contains("second-pw") && !text.contains("tok-"));
    }

    void guestLogin()
    {
        ScriptedHttpServer srv;
        SessionFixture f(srv);
        // Planted before the start while remember-me is off, so the last check can show that a
        // token in the store is not picked up.
        f.credentials.values.insert("bearerToken", "tok-kept");
        f.start();
        waitForCampaignCheck(f);
        // Shown by hand so that GuestLogin() has something to hide; otherwise the check of this
        // button could pass without any effect of the call.
        f.login()->ambassadorButton->show();

        // The results are checked right after the call, without running the event loop.
        f.login()->GuestLogin();
        QVERIFY(f.app()->hub->isGuest());
        QVERIFY(f.auth()->userInfo);
        QCOMPARE(f.auth()->userInfo->userName, QStringLiteral("Guest"));
        // A guest's number is an empty string and not a null one, while the id below is null. Qt
        // tells the two apart, and the test holds both.
        QVERIFY(f.auth()->userInfo->phoneNumber.isEmpty() && !f.auth()->userInfo->phoneNumber.isNull());
        QVERIFY(!f.auth()->userInfo->isUnderAmbassadorCampaign);
        QVERIFY(f.auth()->userInfo->id.isNull());
        // Over an empty list the loop below would pass without checking a single button.
        QVERIFY(!gatedButtons(f).isEmpty());
        for (ui::Button *b : gatedButtons(f))
            QVERIFY2(!b->interactable(), qPrintable(b->objectName()));
        for (ui::Element *e : f.login()->AuthorizedObjects)
            QVERIFY(!e->visible());
        QVERIFY(!f.app()->hub->HomemButton->visible());
        QVERIFY(!f.login()->ambassadorButton->visible());
        QCOMPARE(currentPage(f), QStringLiteral("Splash")); // the caller shows the next page
        // Nothing was remembered, so the keychain was not asked: a guest carries no one's token.
        QVERIFY(f.auth()->bearerToken().isEmpty());
    }

    // Without remember-me the keychain is never asked, at start or at login.
    void keychainOnlyWithRememberMe()
    {
        // Counts each read, write and removal and then hands it to the in-memory store, so the app
        // sees a working store and the counter sees every use.
        struct CountingStore : platform::MemoryCredentialStore
        {
            int asked = 0;
            void Read(const QString &key, ReadDone done) override
            {
                ++asked;
                MemoryCredentialStore::Read(key, std::move(done));
            }
            void Write(const QString &key, const QString &value, WriteDone done) override
            {
                ++asked;
                MemoryCredentialStore::Write(key, value, std::move(done));
            }
            void Remove(const QString &key) override
            {
                ++asked;
                MemoryCredentialStore::Remove(key);
            }
        } store;
        ScriptedHttpServer srv;
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-1"));
        SessionFixture f(srv);
        // Set before start() so that the start's own accesses count too. The store is declared
        // ahead of the fixture and is therefore destroyed after it.
        f.store = &store;
        f.start();
        waitForCampaignCheck(f);
        openLoginPage(f);
        f.signIn("01711111111", "pw", false);
        QTRY_COMPARE(currentPage(f), QStringLiteral("Landing"));
        QCOMPARE(f.auth()->bearerToken(), QStringLiteral("tok-1"));
        openLoginPage(f);
        f.restart();
        QTRY_COMPARE(srv.requests("GET", SessionFixture::CampaignPath()).size(), 2);
        // Runs events that are still queued, so that a late access to the store would be counted
        // as well.
        QCoreApplication::processEvents();
        // One total for the first start, the login and the restart: a single access in any of them
        // fails the test.
        QCOMPARE(store.asked, 0);
    }

    // Every way out of a session ends it for good: the server is told, the token is forgotten,
    // and no back action leads into a page of the session again.
    void signOutEndsTheSession_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("Home's exit question") << "exit";
        QTest::newRow("Sign Out in the side menu") << "menu";
        QTest::newRow("Sign Out from a deeper page") << "deep";
    }

    void signOutEndsTheSession()
    {
        QFETCH(QString, path);
        ScriptedHttpServer srv;
        srv.on("POST", SessionFixture::LoginPath(), 200, SessionFixture::UserAnswer("tok-1"));
        SessionFixture f(srv);
        f.start();
        waitForCampaignCheck(f);
        openLoginPage(f);
        // Without remember-me the token exists in memory only, and the sign-out still has to
        // present it to the server.
        f.signIn("01711111111", "pw", false);
        QTRY_COMPARE(currentPage(f), QStringLiteral("Landing"));
        QVERIFY(f.app()->hub->HomemButton->visible());
        PageManager *pages = f.app()->pageManager;

        if (path == "exit") {
            pages->OnBackButtonPressed(); // Home asks first
            QVERIFY(f.box()->isShown());
            QCOMPARE(f.box()->messageText->text(), QStringLiteral("Are you Sure to Exit?"));
            f.box()->button1->click();
            // The fixture counts the quit request instead of ending the process, so the test can
            // go on to check the session.
            QCOMPARE(f.system.quitCount, 1); // "Yes" leaves the app
        } else {
            // Puts one more page above Landing, so that the sign-out has to clear more than the
            // page directly above Login.
            if (path == "deep")
                pages->ShowPage(QStringLiteral("Loyalty"), true);
            // The test makes no separate sign-out call: going to Login through Open() has to end
            // the session by itself.
            pages->Open(QStringLiteral("Login"));
            QCOMPARE(currentPage(f), QStringLiteral("Login"));
        }
        // User and token are gone at once, before the sign-out request has been answered.
        QVERIFY(!f.auth()->userInfo);
        QVERIFY(f.auth()->bearerToken().isEmpty());
        QTRY_COMPARE(srv.requests("POST", SessionFixture::SignOutPath()).size(), 1);
        // The app's token is already empty at this point, so the request must have taken its token
        // before that was cleared.
        QCOMPARE(srv.requests("POST", SessionFixture::SignOutPath()).last().header("Authorization"),
                 QByteArray("bearer tok-1"));
        if (path != "exit") {
            QVERIFY(!f.app()->hub->HomemButton->visible());
            for (ui::Button *b : gatedButtons(f))
                QVERIFY2(!b->interactable(), qPrintable(b->objectName()));
            // Back as often as the user likes: never into the session's pages.
            for (int i = 0; i < 4; ++i) {
                pages->OnBackButtonPressed();
                // Where there is a second button it declines the question. button1 would confirm
                // it, as the exit branch above does with "Yes"; a box with one button is closed by
                // that one.
                if (f.box()->isShown())
                    f.box()->button2->visible() ? f.box()->button2->click() : f.box()->button1->click();
                // Checked after each press, so a session page that shows only briefly between two
                // presses is caught too.
                QVERIFY2(currentPage(f) == "Login" || currentPage(f) == "Splash", qPrintable(currentPage(f)));
            }
        }
    }
};

// Runs on a QCoreApplication without a GUI: the pages and buttons are checked as controller
// objects, not on screen. The .moc include below is needed because the Q_OBJECT class is defined
// in this .cpp file.
QTEST_GUILESS_MAIN(tst_Login)
#include "tst_login.moc"
