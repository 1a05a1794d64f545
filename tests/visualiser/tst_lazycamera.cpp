// The app's start on a device without a multimedia backend (QT_MEDIA_BACKEND=none, where any
// use of Qt Multimedia would stop the process): the real QtCamera and the real QML, offscreen.
// Nothing of the camera exists until the camera page opens, and then it says there is none.
#include "FakeSystemServices.h"
#include "app/App.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/FilePaths.h"
#include "platform/Camera.h"
#include "platform/Gallery.h"
#include "platform/Permissions.h"
#include "platform/ui/AssetImageProvider.h"
#include "platform/ui/PictureProvider.h"
#include "visualiser/RuntimeCamera.h"

#include <QDir>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QtQml/QQmlExtensionPlugin>

// The QML module is linked in statically, so its plugin has to be imported by name; without this
// the engine could not resolve the module that Main.qml belongs to.
Q_IMPORT_QML_PLUGIN(QuellixPlugin)

namespace {

// Searches depth first and returns the first match, the root itself included, or nullptr. It walks
// visual children, so it also finds what a Loader or a delegate has placed in the scene. The root
// must not be null.
QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = findItem(child, name))
            return found;
    return nullptr;
}

AppConfig offline()
{
    // A copy of the JSON, so it outlives the temporary config it was read from and can be edited
    // before a new config is built from it.
    AppConfig::json root = AppConfig::Load({}).root();
    root["AuthenticationManager"].erase("checkAmbassadorCampaign");
    return AppConfig::FromJson(root);
}

} // namespace

// Both tests share one app and one engine, and Qt Test runs them in the order written. The splash
// test must stay first, because it checks that CameraView does not exist yet and the second test
// creates it.
class TestLazyCamera : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // App gets these services by address. They are declared before m_app so that they outlive it:
    // members are destroyed in reverse order.
    platform::ManualClock m_clock;
    FakeSystemServices m_system;
    platform::QtCamera m_camera;
    platform::DesktopPermissions m_permissions;
    platform::DesktopGallery m_gallery;
    std::unique_ptr<App> m_app;
    std::unique_ptr<QQmlApplicationEngine> m_engine;

    // value(0) gives null when no root object was loaded, so a broken Main.qml fails the check in
    // initTestCase instead of crashing.
    QQuickWindow *window() const { return qobject_cast<QQuickWindow *>(m_engine->rootObjects().value(0)); }
    QQuickItem *item(const char *name) const { return findItem(window()->contentItem(), QString::fromLatin1(name)); }

private slots:
    void initTestCase()
    {
        FilePaths::Init(m_dir.path());
        platform::Clock::setInstance(&m_clock);
        // The style has to be chosen before any QML that imports Qt Quick Controls is loaded.
        QQuickStyle::setStyle(QStringLiteral("Material"));
        m_gallery.setPicturesFolder(m_dir.filePath(QStringLiteral("Pictures")));
        PlatformServices services;
        services.clock = &m_clock;
        services.system = &m_system;
        services.camera = &m_camera;
        services.permissions = &m_permissions;
        services.gallery = &m_gallery;
        m_app = std::make_unique<App>(services, offline());
        m_engine = std::make_unique<QQmlApplicationEngine>();
        m_engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
        // The engine takes ownership of the image providers, so nothing here deletes them.
        m_engine->addImageProvider(QLatin1String(ui::PictureProvider::Name), new ui::PictureProvider);
        m_engine->addImageProvider(QLatin1String(ui::AssetImageProvider::Name), new ui::AssetImageProvider);
        m_gallery.setEngine(m_engine.get());
        // Set before load, so that bindings to hub find it when they are first evaluated.
        m_engine->rootContext()->setContextProperty(QStringLiteral("hub"), m_app->hub);
        m_engine->load(QUrl(QStringLiteral("qrc:/qt/qml/Quellix/Main.qml")));
        QVERIFY(window());
        m_app->Start();
    }

    void cleanupTestCase()
    {
        // The engine goes first, while the hub its QML refers to still exists; the clock instance
        // is cleared last, once the app is gone.
        m_engine.reset();
        m_app.reset();
        platform::Clock::setInstance(nullptr);
    }

    void startsOnTheSplashWithoutTouchingTheCamera()
    {
        QVERIFY(!platform::QtCamera::backendAvailable());
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QQuickItem *splash = item("pageSplash");
        QVERIFY(splash);
        QVERIFY(splash->isVisible());
        QVERIFY(!m_camera.sessionCreated());
        QVERIFY(!item("CameraView")); // its Loader has made nothing yet
        // Asked after the session check on purpose: hasCamera is the call that may load the
        // multimedia module.
        QVERIFY(!m_camera.hasCamera());
        const QString dir = QStringLiteral(QUELLIX_SCREENSHOT_DIR);
        // QImage::save does not create folders. The next test saves to the same folder and relies
        // on this call.
        QDir().mkpath(dir);
        QVERIFY(window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("splash-no-multimedia.png"))));
    }

    void cameraPageSaysThereIsNoCamera()
    {
        m_app->runtimeCamera->StartCamera();
        QQuickItem *view = item("CameraView");
        QVERIFY(view);
        QVERIFY(view->isVisible());
        QQuickItem *message = item("CameraMessage");
        QVERIFY(message && message->isVisible());
        QCOMPARE(message->property("text").toString(), QStringLiteral("No camera was found on this device."));
        QVERIFY(!item("CameraPreview"));
        // The preview is not created at all, but the shutter exists and is merely hidden, so it
        // can be dereferenced here.
        QVERIFY(!item("CameraShutter")->isVisible());
        QVERIFY(!m_camera.sessionCreated());
        const QString dir = QStringLiteral(QUELLIX_SCREENSHOT_DIR);
        QVERIFY(window()->grabWindow().save(QDir(dir).filePath(QStringLiteral("camera-no-multimedia.png"))));

        // Emits the button's signal by name, which needs no mouse position. The handlers run
        // before the call returns, so the next line can check at once.
        QMetaObject::invokeMethod(item("CameraClose"), "clicked");
        QVERIFY(!view->isVisible());
        QVERIFY(!m_app->runtimeCamera->camAvailable());
    }
};

int main(int argc, char **argv)
{
    // Before anything could reach Qt Multimedia.
    qputenv("QT_MEDIA_BACKEND", "none");
    QGuiApplication app(argc, argv);
    // Declared after the application object, so the windows and the engine it holds are destroyed
    // before that object.
    TestLazyCamera test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_lazycamera.moc"
