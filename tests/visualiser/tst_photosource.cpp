// The photo for painting comes from the camera or the gallery and goes back to the gallery,
// driven through the real QML page.
#include "AppFixture.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "visualiser/PhotoSourceController.h"
#include "visualiser/RuntimeCamera.h"
#include "visualiser/WallPainter.h"

#include <QDir>
#include <QQuickItem>
#include <QQuickWindow>

#include <QtTest>

// Checks the route of a photo from the camera or a file into the app and on to the gallery folder.
// Each test builds its own AppFixture, so no photo, page or message carries over. The camera tests
// load the QML, feed a fake frame and step the clock by hand before they look at the camera's
// state. The file test needs no window and calls the controller directly.
class TestPhotoSource : public QObject
{
    Q_OBJECT

    static void press(AppFixture &f, const char *name)
    {
        // A failed check here returns only from press, not from the calling test, which then runs
        // on with the failure recorded.
        QQuickItem *button = f.item(QString::fromLatin1(name));
        QVERIFY2(button && button->isVisible() && button->isEnabled(), name);
        // Clicks the middle of the button, mapped to the scene because mouseClick wants window
        // coordinates.
        QTest::mouseClick(f.window(), Qt::LeftButton, {},
                          button->mapToScene(QPointF(button->width() / 2, button->height() / 2)).toPoint());
    }

private slots:
    void cameraPhotoShowsAndSaves()
    {
        AppFixture f;
        f.camera.present = true;
        // Wider than high, as a sideways sensor delivers it: 64 by 48 must come out as 48 by 64
        // after the quarter turn.
        f.camera.frame = QImage(64, 48, QImage::Format_RGBA8888);
        f.camera.frame.fill(QColor(200, 40, 40));
        QVERIFY(f.loadQml());
        f.start();
        f.app->pageManager->ShowPage(QStringLiteral("Visualiser"), true);

        press(f, "takePhotoButton");
        f.clock.advance(0.1);
        QVERIFY(f.app->runtimeCamera->camAvailable());
        f.app->runtimeCamera->shutterButton->click();
        QVERIFY(!f.app->runtimeCamera->camAvailable());
        // The still stands upright (the sideways frame turned a quarter turn) and is the canvas.
        QCOMPARE(f.app->hub->WallPainter->imageMap.size(), QSize(48, 64));
        QCOMPARE(f.app->pageManager->currentPage()->objectName(), QStringLiteral("PaintColor"));
        // Looks the item up anew on each try, so it may still be missing at first while the page
        // is being built.
        QTRY_VERIFY(f.item("paintCanvas") && f.item("paintCanvas")->isVisible());

        // The photo source keeps its own path to the album.
        f.app->photoSource->photo->setPicture(f.app->hub->WallPainter->imageMap);
        f.app->photoSource->SaveToGallery();
        // The save reports its result later, so the test waits for the message before it reads the
        // folder.
        QTRY_VERIFY(f.app->messageBox->isShown());
        QCOMPARE(f.app->messageBox->icon->source(), f.app->messageBox->stateIcons.value("success"));
        const QStringList saved = QDir(f.dataDir.filePath("Pictures/Tovira")).entryList({"*.png"});
        QCOMPARE(saved.size(), 1);
        // Still 48 by 64 on disk: saving must not turn the picture a second time.
        QCOMPARE(QImage(f.dataDir.filePath("Pictures/Tovira/" + saved.first())).size(), QSize(48, 64));
    }

    void backKeyClosesTheCameraWithoutAPhoto()
    {
        AppFixture f;
        f.camera.present = true;
        // The pixels are left unset, since no picture is taken in this test.
        f.camera.frame = QImage(64, 48, QImage::Format_RGBA8888);
        QVERIFY(f.loadQml());
        f.start();
        f.app->pageManager->ShowPage(QStringLiteral("Visualiser"), true);
        f.app->photoSource->TakePhoto();
        f.clock.advance(0.1);
        QVERIFY(f.app->runtimeCamera->camAvailable());
        f.app->hub->OnBackKey();
        QVERIFY(!f.app->runtimeCamera->camAvailable());
        QCOMPARE(f.app->pageManager->currentPage()->objectName(), QStringLiteral("Visualiser"));
        QVERIFY(!f.app->photoSource->photo->hasPicture());
    }

    void galleryFiles()
    {
        AppFixture f;
        f.start();
        const QString big = f.dataDir.filePath("big.jpg");
        // The source is written at 3000 by 2000, and both sides of the loaded photo are then held
        // against MaxPhotoSide.
        QImage(3000, 2000, QImage::Format_RGB32).save(big, "JPEG");
        f.app->photoSource->UsePhotoFile(big);
        const QSize loaded = f.app->photoSource->photo->picture().size();
        QVERIFY(loaded.width() <= PhotoSourceController::MaxPhotoSide && loaded.height() <= PhotoSourceController::MaxPhotoSide);
        // An empty picture measures 0 by 0 and would pass both limits above, so the width is
        // checked as well.
        QVERIFY(loaded.width() > 0);

        const QString broken = f.dataDir.filePath("broken.jpg");
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
        // Closed first, so that the bytes are on disk when the controller reads the file.
        file.close();
        f.app->photoSource->UsePhotoFile(broken);
        QVERIFY(f.app->messageBox->isShown());
        QVERIFY(f.app->messageBox->messageText->text().startsWith("This photo could not be opened."));
        QCOMPARE(f.app->photoSource->photo->picture().size(), loaded); // the earlier photo stays

        f.app->messageBox->Hide();
        // A new controller holds no photo. It shares the app's camera and gallery, and its refusal
        // appears in the app's own message box.
        PhotoSourceController empty(f.app->runtimeCamera, f.gallery.get());
        empty.SaveToGallery();
        QCOMPARE(f.app->messageBox->messageText->text(), QStringLiteral("Take or choose a photo first."));
    }
};

QTEST_MAIN(TestPhotoSource)
#include "tst_photosource.moc"
