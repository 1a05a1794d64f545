// The in-app camera over a test camera, test permissions and a ManualClock.
#include "app/PageManager.h"
#include "support/FakeCamera.h"
#include "app/MessageBoxController.h"
#include "visualiser/RuntimeCamera.h"

#include <QTest>
#include <random>

namespace {

// A picture whose pixel values are their index, counted row by row from the bottom row.
QImage numbered(int w, int h)
{
    // Four bytes per pixel, so a scan line can be written as quint32 values. QImage keeps its top
    // row first, hence the flip through h - 1 - y. For 4 by 2 the bottom row reads 0 1 2 3 and the
    // top row 4 5 6 7.
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            reinterpret_cast<quint32 *>(image.scanLine(h - 1 - y))[x] = quint32(x + y * w);
    return image;
}

// Rows from the bottom, each as its pixel values.
QList<QList<quint32>> rowsFromBottom(const QImage &image)
{
    QList<QList<quint32>> rows;
    for (int y = image.height() - 1; y >= 0; --y) {
        // Copies exactly width() values per row, so row padding never enters a comparison. The
        // cast needs a 32-bit pixel format.
        const auto *p = reinterpret_cast<const quint32 *>(image.constScanLine(y));
        rows.append(QList<quint32>(p, p + image.width()));
    }
    return rows;
}

// Wires a RuntimeCamera to the test camera, permissions and clock. cam holds pointers to the three
// members above it, so it must stay declared last: it is then built after them and destroyed
// before them. Time stands still until a test calls frame() or advance().
struct Rig
{
    platform::ManualClock clock;
    FakeCamera camera;
    FakePermissions permissions;
    RuntimeCamera cam{&camera, &permissions, &clock};

    // The permission is granted by default; tests of the asking path clear it before
    // StartCamera().
    Rig() { permissions.granted = {QStringLiteral("android.permission.CAMERA")}; }
    // Leaves the camera open with one picture delivered and one clock frame run, the state the
    // preview tests read. Only works while the permission is granted.
    void openWith(const QImage &frame)
    {
        cam.StartCamera();
        camera.deliver(frame);
        clock.frame();
    }
};

} // namespace

class TestRuntimeCamera : public QObject
{
    Q_OBJECT

private slots:
    void rotatesAQuarterTurn_data()
    {
        QTest::addColumn<bool>("clockwise");
        QTest::addColumn<QList<QList<quint32>>>("rows");
        // Clockwise, the left column (0 below 4) becomes the top row, read 0 4. Rows are listed
        // from the bottom, so that pair comes last.
        QTest::newRow("clockwise") << true << QList<QList<quint32>>{{3, 7}, {2, 6}, {1, 5}, {0, 4}};
        // Anticlockwise, the left column becomes the bottom row, with 4 now on the left, so {4, 0}
        // comes first.
        QTest::newRow("anticlockwise") << false << QList<QList<quint32>>{{4, 0}, {5, 1}, {6, 2}, {7, 3}};
    }

    void rotatesAQuarterTurn()
    {
        QFETCH(bool, clockwise);
        QFETCH(QList<QList<quint32>>, rows);
        const QImage turned = RuntimeCamera::RotateTexture(numbered(4, 2), clockwise);
        QCOMPARE(turned.size(), QSize(2, 4));
        QCOMPARE(rowsFromBottom(turned), rows);
    }

    // Sizes that are not whole blocks of four, every 32-bit format and one that is not.
    void rotatesLikeQImage_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("format");
        // 67 by 130 leaves 3 columns and 2 rows over after blocks of four, 1001 by 3 never fills a
        // block's height, and 256 by 64 divides evenly.
        for (QSize s : {QSize(1, 1), QSize(3, 7), QSize(67, 130), QSize(256, 64), QSize(1001, 3)})
            QTest::addRow("%dx%d", s.width(), s.height()) << s << int(QImage::Format_RGBA8888);
        QTest::newRow("ARGB32") << QSize(65, 66) << int(QImage::Format_ARGB32);
        // Three bytes per pixel: 13 pixels take 39 bytes, which QImage pads to 40, so this row
        // also covers padded scan lines.
        QTest::newRow("RGB888") << QSize(13, 9) << int(QImage::Format_RGB888);
    }

    void rotatesLikeQImage()
    {
        QFETCH(QSize, size);
        QFETCH(int, format);
        QImage image(size, QImage::Format_RGBA8888);
        // Seeding with the width gives the same pixels on each run, so a failure can be repeated.
        // Alpha is forced opaque so that converting to a format without alpha loses none of the
        // picture.
        std::mt19937 rng(size.width());
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, quint32(rng()) | 0xFF000000u);
        image = image.convertToFormat(QImage::Format(format));
        for (bool clockwise : {true, false}) {
            const QImage turned = RuntimeCamera::RotateTexture(image, clockwise);
            QCOMPARE(turned.format(), image.format());
            // Qt's own rotation is the reference. Its y axis points down, so a positive angle
            // turns clockwise.
            QCOMPARE(turned, image.transformed(QTransform().rotate(clockwise ? 90 : -90)));
        }
        QVERIFY(RuntimeCamera::RotateTexture(QImage(), true).isNull());
    }

    void asksForThePermissionUntilGranted()
    {
        Rig rig;
        rig.permissions.granted.clear();
        rig.cam.StartCamera();
        // The request goes out inside StartCamera(), before any clock frame has run.
        QCOMPARE(rig.permissions.requested, QStringList{"android.permission.CAMERA"});
        for (int i = 0; i < 3; ++i) {
            rig.clock.frame();
            QVERIFY(!rig.cam.root->visible());
            QVERIFY(!rig.cam.camAvailable());
        }
        QCOMPARE(rig.camera.opens, 0);
        // Counted from here because the frames above have already tested the permission; only the
        // difference matters.
        const int testsBefore = rig.permissions.tests;
        rig.permissions.granted = {QStringLiteral("android.permission.CAMERA")};
        // The frame that first sees the grant must also open the camera, start it and show the
        // window.
        rig.clock.frame();
        QCOMPARE(rig.permissions.tests, testsBefore + 1); // one test per frame
        QVERIFY(rig.cam.camAvailable());
        QVERIFY(rig.cam.root->visible());
        QCOMPARE(rig.camera.opens, 1);
        QVERIFY(rig.camera.running);
        QVERIFY(!rig.cam.waitingForPermission());
        rig.clock.advance(1.0);
        QCOMPARE(rig.permissions.tests, testsBefore + 1); // the routine has ended
        QCOMPARE(rig.permissions.requested.size(), 1);
    }

    // "Don't allow" ends the wait and says how to go on.
    void refusedPermissionIsSaid()
    {
        Rig rig;
        MessageBoxController box;
        // The box is never handed to the Rig; it has to exist and be started before the refusal
        // for the message to appear in it.
        box.Start();
        rig.permissions.granted.clear();
        rig.cam.StartCamera();
        QVERIFY(rig.cam.waitingForPermission());
        // The wait must end during the signal itself, as no clock frame runs before the checks.
        emit rig.permissions.refused(QStringLiteral("android.permission.CAMERA"));
        QVERIFY(!rig.cam.waitingForPermission());
        QVERIFY(!rig.cam.camAvailable());
        QVERIFY(box.isShown());
        QCOMPARE(box.messageText->text(), RuntimeCamera::PermissionRefusedMessage());
        rig.clock.advance(1.0);
        QCOMPARE(rig.camera.opens, 0);
    }

    void grantedAtOnceOpensWithoutAsking()
    {
        Rig rig;
        rig.cam.StartCamera();
        QVERIFY(rig.permissions.requested.isEmpty());
        // No clock frame has run: with the permission already held, opening finishes within
        // StartCamera().
        QVERIFY(rig.cam.camAvailable());
        QVERIFY(rig.cam.background->visible());
        QVERIFY(!rig.cam.noCameraMessage->visible());
    }

    void fitsThePreview_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("rotation");
        QTest::addColumn<double>("ratio");
        QTest::addColumn<QVector3D>("scale");
        QTest::addColumn<double>("turn");
        // 1280 / 720 is about 1.7778, the ratio for a quarter-turned picture; unturned it is 720 /
        // 1280 = 0.5625. The expected turn is the camera's rotation negated, and mirroring flips
        // only the sign of the y scale.
        const float r = 1280.0f / 720.0f;
        QTest::newRow("portrait") << int(Qt::PortraitOrientation) << false << 90 << 1.7778 << QVector3D(r, r, r)
                                  << -90.0;
        QTest::newRow("landscape-left") << int(Qt::LandscapeOrientation) << false << 0 << 0.5625
                                        << QVector3D(0.5625f, 0.5625f, 0.5625f) << 0.0;
        QTest::newRow("mirrored") << int(Qt::PortraitOrientation) << true << 270 << 1.7778 << QVector3D(r, -r, r)
                                  << -270.0;
    }

    void fitsThePreview()
    {
        QFETCH(int, orientation);
        QFETCH(bool, mirrored);
        QFETCH(int, rotation);
        QFETCH(double, ratio);
        QFETCH(QVector3D, scale);
        QFETCH(double, turn);
        Rig rig;
        rig.camera.orientation = Qt::ScreenOrientation(orientation);
        rig.camera.mirrored = mirrored;
        rig.camera.rotation = rotation;
        // The pixels are left uninitialised, since only the size affects the fit. The camera's
        // properties are set first so that they hold when it opens.
        rig.openWith(QImage(1280, 720, QImage::Format_RGBA8888));
        // Rounded to four decimals because the table holds 1.7778, not the exact quotient.
        QCOMPARE(qRound(rig.cam.fit->aspectRatio() * 10000), qRound(ratio * 10000));
        QVERIFY(qFuzzyCompare(rig.cam.fit->scale(), scale));
        QCOMPARE(rig.cam.fit->rotation(), turn);
    }

    void photoGoesToTheSubscriberThenCloses()
    {
        Rig rig;
        rig.openWith(numbered(4, 2));
        QList<QList<quint32>> received;
        bool openDuringHandler = false;
        rig.cam.OnPhotoCapture.RemoveAllListeners();
        rig.cam.OnPhotoCapture.AddListener([&](const QImage &texture) {
            received = rowsFromBottom(texture);
            // Read inside the handler to pin the order: the photo is handed over first, and the
            // camera closes afterwards.
            openDuringHandler = rig.cam.camAvailable();
        });
        rig.cam.shutterButton->click();
        // The same rows as the clockwise case of rotatesAQuarterTurn: the frame is turned before
        // it reaches the subscriber.
        QCOMPARE(received, (QList<QList<quint32>>{{3, 7}, {2, 6}, {1, 5}, {0, 4}}));
        QVERIFY(openDuringHandler);
        QVERIFY(!rig.cam.camAvailable());
        QVERIFY(!rig.cam.root->visible());
        QVERIFY(!rig.camera.running);
    }

    void uprightFramesAreNotTurned()
    {
        Rig rig;
        rig.camera.lieOnSide = false; // a desktop webcam
        rig.openWith(numbered(4, 2));
        QImage received;
        rig.cam.OnPhotoCapture.AddListener([&](const QImage &texture) { received = texture; });
        rig.cam.TakePhoto();
        QCOMPARE(rowsFromBottom(received), rowsFromBottom(numbered(4, 2)));
    }

    void photoWithoutSubscriberStillCloses()
    {
        Rig rig;
        rig.openWith(numbered(4, 2));
        rig.cam.TakePhoto();
        QVERIFY(!rig.cam.camAvailable());
        QVERIFY(!rig.cam.root->visible());
        // Exactly one stop, so closing does not stop the camera twice.
        QCOMPARE(rig.camera.stops, 1);
    }

    void shutterBeforeTheFirstFrameWaits()
    {
        Rig rig;
        rig.cam.StartCamera();
        int photos = 0;
        rig.cam.OnPhotoCapture.AddListener([&](const QImage &) { ++photos; });
        rig.cam.TakePhoto();
        QCOMPARE(photos, 0);
        // A press with no frame yet must leave the camera open, so that a later press can still
        // succeed.
        QVERIFY(rig.cam.camAvailable());
        rig.camera.deliver(numbered(4, 2));
        rig.cam.TakePhoto();
        QCOMPARE(photos, 1);
    }

    void closeAndBackKeyCloseWithoutAPhoto()
    {
        Rig rig;
        PageManager pages;
        pages.setCamera(&rig.cam);
        int photos = 0;
        rig.cam.OnPhotoCapture.AddListener([&](const QImage &) { ++photos; });

        rig.openWith(numbered(4, 2));
        pages.OnBackButtonPressed();
        QVERIFY(!rig.cam.camAvailable());
        QVERIFY(!rig.cam.root->visible());
        QVERIFY(!rig.camera.running);

        rig.openWith(numbered(4, 2));
        QCOMPARE(rig.camera.opens, 2); // each opening makes a new camera
        rig.cam.closeButton->click();
        QVERIFY(!rig.cam.camAvailable());
        // One count covers both ways of closing, as the listener was added before the first
        // opening.
        QCOMPARE(photos, 0);
    }

    void noCameraShowsAMessage()
    {
        Rig rig;
        rig.camera.present = false;
        rig.cam.StartCamera();
        // The window still opens without a camera, otherwise the message could not be seen.
        QVERIFY(rig.cam.root->visible());
        QVERIFY(rig.cam.noCameraMessage->visible());
        QCOMPARE(rig.cam.noCameraMessage->text(), QStringLiteral("No camera was found on this device."));
        QVERIFY(!rig.cam.background->visible());
        QVERIFY(!rig.cam.shutterButton->visible());
        rig.cam.TakePhoto(); // nothing to take: no crash, stays open
        QVERIFY(rig.cam.camAvailable());
        PageManager pages;
        pages.setCamera(&rig.cam);
        // The back key must work in this state too, where no preview or shutter is shown.
        pages.OnBackButtonPressed();
        QVERIFY(!rig.cam.root->visible());
    }

    void firstInstanceIsTheInstance()
    {
        Rig first;
        QCOMPARE(RuntimeCamera::instance, &first.cam);
        {
            Rig second;
            // A second camera must not take over the pointer, and its destruction below must not
            // clear it.
            QCOMPARE(RuntimeCamera::instance, &first.cam);
        }
        QCOMPARE(RuntimeCamera::instance, &first.cam);
    }
};

QTEST_MAIN(TestRuntimeCamera)
#include "tst_runtimecamera.moc"
