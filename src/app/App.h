#pragma once
// Composition of the main screen: creates every component, wires them, then starts them.
// main() and the tests build the app the same way, over their own platform services.
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/SystemServices.h"

#include <QObject>
#include <memory>

namespace platform {
class Preferences;
class CredentialStore;
class Analytics;
class Camera;
class Permissions;
class Gallery;
}

class UIManager;
class PageManager;
class MessageBoxController;
class HamburgerController;
class ErrorLogger;
class AuthenticationManager;
class LoginPageController;
class FacebookManager;
class FirebaseManager;
class LocationDataManager;
class RegistrationPageController;
class ServiceRequisitionController;
class PaintCalculationManager;
class DealerLocatorController;
class RuntimeCamera;
class PhotoSourceController;

struct PlatformServices
{
    platform::Clock *clock = nullptr;
    platform::SystemServices *system = nullptr;
    // Missing ones are replaced by in-memory stores and the desktop analytics file.
    platform::Preferences *preferences = nullptr;
    platform::CredentialStore *credentials = nullptr;
    platform::Analytics *analytics = nullptr;
    // Missing ones are replaced by Qt Multimedia's camera, desktop permissions and gallery.
    platform::Camera *camera = nullptr;
    platform::Permissions *permissions = nullptr;
    platform::Gallery *gallery = nullptr;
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
    LoginPageController *loginPageController = nullptr;
    FacebookManager *facebookManager = nullptr;
    FirebaseManager *firebaseManager = nullptr;
    LocationDataManager *locationDataManager = nullptr;
    RegistrationPageController *registrationPageController = nullptr;
    ServiceRequisitionController *serviceRequisitionController = nullptr;
    PaintCalculationManager *paintCalculationManager = nullptr;
    DealerLocatorController *dealerLocatorController = nullptr;
    RuntimeCamera *runtimeCamera = nullptr;
    PhotoSourceController *photoSource = nullptr;

private:
    void registerPages(const AppConfig::json &pages);

    PlatformServices m_platform;
    std::unique_ptr<platform::Preferences> m_ownPreferences;
};
