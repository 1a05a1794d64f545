// The camera page's QML bound to a RuntimeCamera over a test camera, offscreen.
#include "support/FakeCamera.h"
#include "visualiser/RuntimeCamera.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>

// Links the plugin of a statically built QML module into this executable, where nothing else would
// refer to it.
Q_IMPORT_QML_PLUGIN(QuellixPlugin)

class TestCameraView : public QObject
{
    Q_OBJECT

    platform::ManualClock m_clock;
    // One test object runs all the functions, so the fakes keep their state between them; each
    // test sets the camera fields it relies on.
    FakeCamera m_camera;
    FakePermissions m_permissions;

    // Members are destroyed in reverse order: the root item first, then the window, and last the
    // engine that its bindings need.
    struct Page
    {
        QQmlEngine engine;
        QQuickWindow window;
        std::unique_ptr<QQuickItem> root;
        // Searches by objectName through all levels and gives null when there is none, which the
        // tests use to prove that an item was not created.
        QQuickItem *item(const char *name) const { return root->findChild<QQuickItem *>(name); }
    };

    std::unique_ptr<Page> load(RuntimeCamera *cam)
    {
        auto page = std::make_unique<Page>();
        page->engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&page->engine, QUrl(QStringLiteral("qrc:/qt/qml/Quellix/components/CameraView.qml")));
        if (component.isError())
            qWarning() << component.errors();
        // The camera is passed at creation, so the bindings see it on their first evaluation.
        page->root.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties({{"camera", QVariant::fromValue<QObject *>(cam)}})));
        if (!page->root)
            return nullptr;
        page->window.resize(412, 915);
        // Sets only the visual parent, which puts the item in the scene; the unique_ptr still owns
        // it.
        page->root->setParentItem(page->window.contentItem());
        page->root->setSize(QSizeF(412, 915));
        page->window.show();
        return page;
    }

private slots:
    void init()
    {
        // Turns any warning, QML binding errors included, into a failure. It applies to the
        // current test function only, hence its place in init().
        QTest::failOnWarning(QRegularExpression(".*"));
        m_permissions.granted = {QStringLiteral("android.permission.CAMERA")};
    }

    void showsThePreviewAndControls()
    {
        m_camera.present = true;
        m_camera.lieOnSide = false;
        // Declared before the page, so the page and its bindings are gone before the camera is.
        RuntimeCamera cam(&m_camera, &m_permissions, &m_clock);
        auto page = load(&cam);
        QVERIFY(page);
        QVERIFY(!page->root->isVisible());
        QVERIFY(!page->item("CameraPreview")); // no video output before the camera runs

        cam.StartCamera();
        m_camera.deliver(QImage(1280, 720, QImage::Format_RGBA8888));
        m_clock.frame();
        QVERIFY(page->root->isVisible());
        QVERIFY(page->item("CameraShutter")->isVisible());
        QVERIFY(page->item("CameraClose")->isVisible());
        QVERIFY(!page->item("CameraMessage")->isVisible());
        QVERIFY(m_camera.preview); // the page handed over where frames are drawn
        // A landscape frame on a portrait screen: fits the width, after the scale by 16:9.
        QQuickItem *preview = page->item("CameraPreview");
        // width() leaves out the item's scale, so it is multiplied back: 231.75 * 1280 / 720 =
        // 412, the window's width. Rounding absorbs floating-point error.
        QCOMPARE(qRound(preview->width() * 1280.0 / 720.0), 412);

        int photos = 0;
        cam.OnPhotoCapture.AddListener([&](const QImage &) { ++photos; });
        // Emits the signal by name, with no need for mouse positions. The call is direct on this
        // thread, so the count can be checked on the next line.
        QMetaObject::invokeMethod(page->item("CameraShutter"), "clicked");
        QCOMPARE(photos, 1);
        QVERIFY(!page->root->isVisible());
    }

    void saysSoWhenThereIsNoCamera()
    {
        m_camera.present = false;
        RuntimeCamera cam(&m_camera, &m_permissions, &m_clock);
        auto page = load(&cam);
        QVERIFY(page);
        cam.StartCamera();
        // The page has to open even without a camera, or the message would never be seen.
        QVERIFY(page->root->isVisible());
        QQuickItem *message = page->item("CameraMessage");
        QVERIFY(message->isVisible());
        QCOMPARE(message->property("text").toString(), QStringLiteral("No camera was found on this device."));
        QVERIFY(!page->item("CameraShutter")->isVisible());
        QVERIFY(!page->item("CameraPreview")); // a device without a camera never makes one
        QMetaObject::invokeMethod(page->item("CameraClose"), "clicked");
        QVERIFY(!page->root->isVisible());
        QVERIFY(!cam.camAvailable());
    }
};

QTEST_MAIN(TestCameraView)
#include "tst_cameraview.moc"
