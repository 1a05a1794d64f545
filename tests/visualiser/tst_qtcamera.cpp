// Qt Multimedia's camera as the app reaches it: a module loaded on first use, never at start.
// Runs with the multimedia backend installed here; this machine has no camera device.
#include "platform/Camera.h"

#include <QFile>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>

namespace {
bool moduleMapped()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libquellix_qtcamera.so");
}
} // namespace

class TestQtCamera : public QObject
{
    Q_OBJECT

private slots:
    void moduleLoadsOnFirstUseAndFindsNoCamera()
    {
        platform::QtCamera camera;
        QVERIFY(!moduleMapped());
        QVERIFY(!camera.sessionCreated());
        QVERIFY(!camera.isRunning());
        QCOMPARE(camera.frameSize(), QSize());
        QVERIFY(camera.framePixels().isNull());
        camera.start(); // nothing to start: no camera was opened
        QVERIFY(!moduleMapped());
        if (!platform::QtCamera::backendAvailable())
            QSKIP("no multimedia backend installed");

        QVERIFY(!camera.hasCamera());
        QVERIFY(moduleMapped());
        QVERIFY(!camera.open()); // no video input on this machine
        QVERIFY(camera.sessionCreated());
        QVERIFY(!camera.isRunning());
        QCOMPARE(camera.frameSize(), QSize());
        camera.setPreviewSink(nullptr);
        camera.stop();
    }
};

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    TestQtCamera test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qtcamera.moc"
