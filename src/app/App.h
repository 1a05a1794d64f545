#pragma once
// Composition of the main screen: creates every component, wires them, then starts them.
// main() and the tests build the app the same way, over their own platform services.
// Each subsystem is composed in its own small function; a controller is one line there
// (see the top of UIManager.h).
#include "platform/AppConfig.h"
#include "platform/Clock.h"
#include "platform/SystemServices.h"
#include "app/PageManager.h"
#include "app/UIManager.h"

#include <QObject>
#include <memory>
#include <utility>

namespace platform {
class Preferences;
class CredentialStore;
class Analytics;
class Camera;
class Permissions;
class Gallery;
class ShareService;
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
    // Missing: the desktop's (the clipboard and the file manager).
    platform::ShareService *share = nullptr;
};

class App : public QObject
{
    Q_OBJECT

public:
    App(PlatformServices platform, AppConfig config, QObject *parent = nullptr);
    ~App() override;

    // Starts every component; the hub's start-up sequence runs last.
    void Start();
    // The same in two steps, so that the first frame waits only for the splash: the shell and
    // the splash first, then (once it is on screen) the components that read the stores and
    // ask the server. StartServices runs once, however often it is called.
    void StartSplash();
    void StartServices();

    // The hub holds every controller (hub->DealerLocatorController, ...). The members below
    // are shortcuts kept for the tests that use them; a new controller needs none.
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
    RuntimeCamera *runtimeCamera = nullptr;
    PhotoSourceController *photoSource = nullptr;

private:
    void composeShell();
    void composeAccounts();
    void composeLocation();
    void composeCalculator();
    void composeServices();
    void composeVisualiser();
    void composeColours();
    void composeLoyalty();
    void composeNavigation();
    void keepAccountsApart();
    void registerPages(const AppConfig::json &pages);

    // Creates a component with `args` and this app as parent into `slot` (a hub member),
    // hands it its configuration section (named as the class) if it has Configure(json),
    // and returns it.
    template<class T, class... Args>
    T *make(T *&slot, Args &&...args)
    {
        slot = new T(std::forward<Args>(args)..., this);
        if constexpr (requires(const AppConfig::json &section) { slot->Configure(section); })
            slot->Configure(m_config.section(T::staticMetaObject.className()));
        return slot;
    }
    // Runs `method` of `receiver` each time the page of that name is shown.
    template<class T>
    T *onPageShown(const QString &page, T *receiver, void (T::*method)())
    {
        if (UIPages *p = pageManager->FindPage(page))
            connect(p, &UIPages::OnPageAppear, receiver, method);
        else
            warnMissingPage(page);
        return receiver;
    }
    static void warnMissingPage(const QString &page);
    // A page's list that failed to load: its retry asks again the way showing the page does.
    template<class T>
    T *retryWith(ui::ListLoad *load, T *receiver, void (T::*method)())
    {
        connect(load, &ui::ListLoad::retryRequested, receiver, method);
        return receiver;
    }

    PlatformServices m_platform;
    AppConfig m_config;
    std::unique_ptr<platform::Preferences> m_ownPreferences;
    bool m_servicesStarted = false;
};
