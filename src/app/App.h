#pragma once
// Composition of the main screen: creates every component, wires them, then starts them.
// main() and the tests build the app the same way, over their own platform services.
#include "app/AppConfig.h"
#include "platform/Clock.h"
#include "platform/SystemServices.h"

#include <QObject>

class UIManager;
class PageManager;
class MessageBoxController;
class HamburgerController;
class ErrorLogger;
class AuthenticationManager;

struct PlatformServices
{
    platform::Clock *clock = nullptr;
    platform::SystemServices *system = nullptr;
};

class App : public QObject
{
    Q_OBJECT

public:
    App(PlatformServices platform, const AppConfig &config, QObject *parent = nullptr);
    ~App() override;

    // Starts every component; the hub's start-up sequence runs last.
    void Start();

    UIManager *hub = nullptr;
    PageManager *pageManager = nullptr;
    MessageBoxController *messageBox = nullptr;
    HamburgerController *hamburger = nullptr;
    ErrorLogger *errorLogger = nullptr;
    AuthenticationManager *authenticationManager = nullptr;

private:
    void registerPages(const AppConfig::json &pages);

    PlatformServices m_platform;
};
