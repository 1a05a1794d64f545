/*
 * Assembles the app on test stores and drives it through its login controller. The constructor
 * prepares the data folder, clock and configuration, start() builds the app from them, and the
 * accessors reach into that app, so they need start() first. stop() destroys only the app and the
 * preferences object; the fixture owns the folder, credentials and clock, and so state survives a
 * restart().
 */
#include "SessionFixture.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/FilePaths.h"
#include "TestData.h"

#include <QDir>

SessionFixture::SessionFixture(ScriptedHttpServer &srv) : server(srv)
{
    FilePaths::Init(dataDir.path());
    seedShadeCatalogue(FilePaths::ToviraColorCodesJSON);
    platform::Clock::setInstance(&clock);
    config = AppConfig::Load({}).root();
    config["AuthenticationManager"]["baseURL"] = server.baseUrl(QStringLiteral("/api")).toStdString();
    server.on(QStringLiteral("GET"), CampaignPath(), 200, R"({"status":"OK","data":{"isCampaignActive":false}})");
}

SessionFixture::~SessionFixture()
{
    // The app holds pointers to the clock and stores of this fixture, so it has to go before them.
    stop();
    // Leaves the global clock alone if something else has been installed since.
    if (platform::Clock::instance() == &clock)
        platform::Clock::setInstance(nullptr);
}

QByteArray SessionFixture::UserAnswer(const QString &token, bool ambassador, bool referralUsed)
{
    AppConfig::json user = {{"id", "u-1"},
                            {"fullName", "Rahim Uddin"},
                            {"userName", "rahim"},
                            {"phoneNumber", "01711111111"},
                            {"token", token.toStdString()},
                            {"isUnderAmbassadorCampaign", ambassador},
                            {"isReferralCodeUsed", referralUsed}};
    AppConfig::json envelope = {{"status", "OK"}, {"statusCode", 200}, {"data", user}, {"message", "Logged in"}};
    return QByteArray::fromStdString(envelope.dump());
}

void SessionFixture::start()
{
    // A new object over the same INI file, so a restarted app sees the settings that were saved,
    // not leftovers in memory.
    preferences = std::make_unique<platform::SettingsPreferences>(QDir(dataDir.path()).filePath("settings.ini"));
    m_app = std::make_unique<App>(
        PlatformServices{&clock, &system, preferences.get(), store, &analytics}, AppConfig::FromJson(config));
    m_app->Start();
}

void SessionFixture::restart()
{
    // Has to come first, because start() replaces the preferences object that the running app
    // points to.
    stop();
    start();
}

void SessionFixture::stop()
{
    m_app.reset();
    preferences.reset();
}

void SessionFixture::signIn(const QString &number, const QString &password, bool remember)
{
    login()->login_phoneNumber->setText(number);
    login()->login_password->setText(password);
    login()->rememberMe->setIsOn(remember);
    login()->SignIn();
}

AuthenticationManager *SessionFixture::auth() const
{
    return m_app->authenticationManager;
}

LoginPageController *SessionFixture::login() const
{
    return m_app->loginPageController;
}

MessageBoxController *SessionFixture::box() const
{
    return m_app->messageBox;
}

QString SessionFixture::message() const
{
    // The text is read only while the box is shown, so text left in a hidden box is not mistaken
    // for a message.
    return box()->isShown() ? box()->messageText->text() : QString();
}

bool SessionFixture::loading() const
{
    return m_app->hub->loadingPanel->visible();
}

QString SessionFixture::currentPage() const
{
    UIPages *page = m_app->pageManager->currentPage();
    return page ? page->objectName() : QString();
}

QString SessionFixture::settingsFile() const
{
    return QDir(dataDir.path()).filePath("settings.ini");
}
