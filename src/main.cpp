#include "app/App.h"
#include "app/SelfTest.h"
#include "app/UIManager.h"
#include "accounts/LoginPageController.h"
#include "net/FilePaths.h"
#include "platform/Analytics.h"
#include "platform/BackKey.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/CredentialStore.h"
#include "platform/IndexedCredentialStore.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "platform/Preferences.h"
#include "platform/SystemServices.h"
#include "platform/ui/AssetImageProvider.h"
#include "platform/ui/PictureProvider.h"
#include "app/LoadSceneOnStart.h"
#include "platform/SingleInstance.h"

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QtQml/QQmlExtensionPlugin>
#include <QQuickStyle>
#include <QQuickWindow>
#include <atomic>
#include <cstdio>
#include <optional>

// The view-model types (with the hub singleton) and the UI description, linked in statically.
Q_IMPORT_QML_PLUGIN(Quellix_CorePlugin)
Q_IMPORT_QML_PLUGIN(QuellixPlugin)

int main(int argc, char *argv[])
{
    QGuiApplication::setOrganizationName(QStringLiteral("Tovira"));
    QGuiApplication::setApplicationName(QStringLiteral("Tovira Quellix"));
    QGuiApplication::setApplicationVersion(QStringLiteral(QUELLIX_VERSION));
    QGuiApplication application(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));

    const QStringList arguments = application.arguments();
    const bool selfTest = arguments.contains(QStringLiteral("--self-test"));
    const bool pageTour = arguments.contains(QStringLiteral("--page-tour"));
    if (selfTest)
        SelfTest::InstallMessageCounter();

    QString configError;
    const AppConfig config = AppConfig::Load(AppConfig::PathFromArguments(arguments), &configError);
    if (!configError.isEmpty())
        std::fprintf(stderr, "configuration: %s (using the built-in one)\n", qPrintable(configError));

    FilePaths::Init();
    platform::RealClock clock;
    platform::Clock::setInstance(&clock);
    // A link of the app's own scheme passed on the command line is the launch link.
    QString launchUrl;
    for (const QString &argument : arguments.mid(1))
        if (argument.contains(QLatin1String("://")))
            launchUrl = argument;
    platform::DesktopSystemServices system(launchUrl);
    // One app per user: a later start hands its link to the running one and ends.
    platform::SingleInstance singleInstance;
    if (!selfTest && !pageTour && singleInstance.forwardToRunning(launchUrl))
        return 0;

    platform::SettingsPreferences preferences;
    platform::KeychainCredentialStore keychain(QGuiApplication::applicationName());
    // Remembered credentials of an install from before the index sit in the keychain.
    platform::IndexedCredentialStore credentials(&keychain, &preferences,
                                                 {LoginPageController::UsernameKey(), LoginPageController::RememberKey()});
    platform::DesktopAnalytics analytics;
    platform::QtCamera camera;
    platform::DesktopPermissions permissions;
    platform::DesktopGallery gallery;

    // The engine compiles the main screen in its loading thread while the app is composed and
    // the splash's faces are looked up here; the app outlives the engine.
    std::optional<App> composed;
    QQmlApplicationEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    const auto mainScreen = LoadSceneOnStart::Prepare(engine);
    App &app = composed.emplace(
        PlatformServices{&clock, &system, &preferences, &credentials, &analytics, &camera, &permissions, &gallery},
        std::move(config));
    LoadSceneOnStart::LookUpFaces();
    engine.addImageProvider(QLatin1String(ui::PictureProvider::Name), new ui::PictureProvider);
    engine.addImageProvider(QLatin1String(ui::AssetImageProvider::Name), new ui::AssetImageProvider);
    gallery.setEngine(&engine);
    if (!LoadSceneOnStart::Start(engine))
        return 1;
    platform::BackKeyFilter backKey([&app] { app.hub->OnBackKey(); });
    if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first())) {
        window->installEventFilter(&backKey);
        // Start-up benchmark: say so the moment the first frame is on screen, then quit.
        if (arguments.contains(QStringLiteral("--quit-after-first-frame")))
            QObject::connect(window, &QQuickWindow::frameSwapped, window, [] {
                static std::atomic_flag said;
                if (said.test_and_set())
                    return;
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
                QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
            }, Qt::DirectConnection);
    }
    QObject::connect(&singleInstance, &platform::SingleInstance::messageReceived, &system, [&](const QString &link) {
        if (!link.isEmpty())
            emit system.linkArrived(link);
        if (auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first()))
            window->requestActivate();
    });
    // The splash's first frame comes first; the stores and the server are read right after it
    // (or after half a second, should no frame come). A launch link and the self-test start
    // everything at once, in the usual order, as a linked page may need it.
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().first());
    // Later starts are listened for from then on too: setting up the socket (a private temporary
    // folder, named from the seeded random generator) costs the splash a few milliseconds.
    const auto startServices = [&app, &singleInstance] {
        app.StartServices();
        singleInstance.listen();
    };
    if (selfTest || pageTour || !launchUrl.isEmpty() || !window) {
        if (!selfTest && !pageTour)
            singleInstance.listen();
        app.Start();
    } else {
        app.StartSplash();
        QObject::connect(window, &QQuickWindow::frameSwapped, &app, startServices,
                         Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        clock.after(0.5, startServices);
    }

    if (selfTest)
        return SelfTest::Run(app, engine);
    if (pageTour)
        SelfTest::ServePageTour(app, engine);
    return application.exec();
}
