#pragma once
// The whole app against a ScriptedHttpServer, over stores that outlive the app so that a
// test can restart it: QSettings in an INI file, an in-memory credential store, and the
// desktop analytics file, all in one temporary data folder.
//
//   ScriptedHttpServer srv;
//   SessionFixture f(srv);              // scripts a "no campaign" answer by default
//   f.start();
//   f.signIn("01711111111", "pw", true);
//   f.restart();                        // a new app over the same stores
#include "FakeSystemServices.h"
#include "ScriptedHttpServer.h"
#include "app/App.h"
#include "platform/Analytics.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"

#include <QTemporaryDir>
#include <memory>

class AuthenticationManager;
class LoginPageController;
class MessageBoxController;

class SessionFixture
{
public:
    explicit SessionFixture(ScriptedHttpServer &server);
    ~SessionFixture();

    // The server paths of the built-in configuration, under the base "/api".
    static QString LoginPath() { return QStringLiteral("/api/account/login"); }
    static QString CampaignPath() { return QStringLiteral("/api/campaign/current"); }
    static QString SignOutPath() { return QStringLiteral("/api/account/logout"); }
    // A login answer for `phone` with this token.
    static QByteArray UserAnswer(const QString &token, bool ambassador = false, bool referralUsed = false);

    // Builds and starts the app (config may be changed before).
    void start();
    // Ends the app and starts a new one over the same stores.
    void restart();
    void stop();

    // Types the credentials, sets remember-me and presses sign in.
    void signIn(const QString &number, const QString &password, bool remember);

    App *app() const { return m_app.get(); }
    AuthenticationManager *auth() const;
    LoginPageController *login() const;
    MessageBoxController *box() const;
    // As AppFixture: the shown message's text (else empty), the loading panel, the current page.
    QString message() const;
    bool loading() const;
    QString currentPage() const;
    QString settingsFile() const;

    ScriptedHttpServer &server;
    AppConfig::json config;
    QTemporaryDir dataDir;
    platform::ManualClock clock;
    FakeSystemServices system;
    platform::MemoryCredentialStore credentials;
    platform::DesktopAnalytics analytics;
    std::unique_ptr<platform::SettingsPreferences> preferences;
    // The store the app uses; the in-memory one unless a test puts the real keychain here.
    platform::CredentialStore *store = &credentials;

private:
    std::unique_ptr<App> m_app;
};
