// Paint Your Wall against a real tovira-server: the catalogue at start, a wall photo chosen in
// the gallery, a shade picked from the colour menu, a stroke, a tap-to-fill of the door, and
// the screenshot with its legend saved to the album; the saved PNG is read back pixel by pixel.
#include "AppFixture.h"
#include "ServerProcess.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorCodesController.h"
#include "colours/ColorManager.h"
#include "colours/ShadeFixtures.h"
#include "net/FilePaths.h"
#include "platform/PhotoPicker.h"
#include "platform/paint/PaintCanvas.h"
#include "visualiser/WallPainter.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

class tst_E2eVisualiser : public QObject
{
    Q_OBJECT

    ServerProcess server;
    std::unique_ptr<AppFixture> f;

    UIManager *hub() const { return f->app->hub; }
    MessageBoxController *box() const { return f->app->messageBox; }
    void press(const QString &name, QPointF at = {-1, -1}) { QVERIFY2(f->click(name, at), qPrintable(name)); }
    static bool sameHue(const QColor &a, const QColor &b)
    {
        const double d = std::abs(a.hueF() - b.hueF());
        return std::min(d, 1 - d) < 0.06 && a.saturationF() > 0.2;
    }

private slots:
    void initTestCase() { QVERIFY2(server.start(), qPrintable(server.errorString())); }

    void paintAWallPhotoAndSaveItWithTheLegend()
    {
        AppConfig::json root = AppFixture::offlineConfig().root();
        root["AuthenticationManager"]["baseURL"] = server.baseUrl().toStdString();
        root["AuthenticationManager"]["baseAssetURL"] = server.assetUrl().toStdString();
        f = std::make_unique<AppFixture>(AppConfig::FromJson(root));
        QFile::remove(FilePaths::ToviraColorCodesJSON);
        QVERIFY(f->loadQml());
        f->start();
        QTRY_COMPARE_WITH_TIMEOUT(hub()->ColorCodesController->catalogueSize(), 1500, 20000);
        f->clock.advance(3);

        // A wall lit from the left with a wooden door at the right.
        QImage photo(800, 600, QImage::Format_RGB32);
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x) {
                const int v = 235 - 140 * x / 800;
                photo.setPixel(x, y, x >= 560 ? qRgb(96, 62, 40) : qRgb(v, v, v - 8));
            }
        const QString file = f->dataDir.filePath("wall.png");
        QVERIFY(photo.save(file));

        f->app->pageManager->ShowPage("Visualiser", true);
        QTRY_VERIFY(f->item("galleryButton") && f->item("galleryButton")->isVisible());
        press("galleryButton");
        // The photo lies outside the Pictures folder: "Browse…" from the grid.
        QTRY_VERIFY(f->app->hub->PhotoPicker->isOpen());
        f->app->hub->PhotoPicker->Browse();
        QTRY_VERIFY(f->gallery->dialog());
        f->gallery->dialog()->setProperty("selectedFile", QUrl::fromLocalFile(file));
        QMetaObject::invokeMethod(f->gallery->dialog(), "accept");
        QTRY_COMPARE(f->currentPage(), QString("PaintColor"));
        QTRY_VERIFY(f->item("paintCanvas") && f->item("paintCanvas")->width() > 200);
        WallPainter *painter = hub()->WallPainter;
        paint::PaintCanvas *canvas = painter->rawImage->canvas;
        QCOMPARE(canvas->size(), QSize(800, 600));

        // The colour menu: the Reds, then their first shade.
        press("openColoursButton");
        f->clock.advance(0.5);
        QVERIFY(hub()->currentStateOfColorMenu());
        press("family4");
        QTRY_VERIFY(hub()->ColorBankGenerator->slideUpScrollParent->codes().value(0).startsWith("RD"));
        QTRY_VERIFY(gridCell(f->item("familyGrid"), 0));
        {
            QQuickItem *cell = gridCell(f->item("familyGrid"), 0);
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, cell->mapToScene(QPointF(20, 20)).toPoint());
        }
        const QString code = hub()->ColorManager->selectedColorShadeCode();
        QCOMPARE(code, hub()->ColorBankGenerator->slideUpScrollParent->codes().value(0));
        QVERIFY(canvas->paintingEnabled());
        f->clock.advance(0.5);
        QTRY_VERIFY(!f->item("colorMenu")->isVisible());
        const QColor shade = hub()->ColorManager->selectedQColor();

        // A stroke across the wall, drawn with the mouse and the brush.
        QQuickItem *view = f->item("paintCanvas");
        press("brushToolButton");
        auto at = [&](double u, double v) { return view->mapToScene(QPointF(view->width() * u, view->height() * v)).toPoint(); };
        QTest::mousePress(f->window(), Qt::LeftButton, {}, at(0.1, 0.3));
        for (int i = 1; i <= 8; ++i)
            QTest::mouseMove(f->window(), at(0.1 + i * 0.05, 0.3));
        QTest::mouseRelease(f->window(), Qt::LeftButton, {}, at(0.5, 0.3));
        QCOMPARE(canvas->historySize(), 1);
        // The door filled in one tap: it stops at the door's edge.
        press("pickToolButton");
        press("paintCanvas", QPointF(view->width() * 0.85, view->height() * 0.8));
        QCOMPARE(canvas->historySize(), 2);
        const QImage layer = canvas->FirstLayerPicture();
        QCOMPARE(qAlpha(layer.pixel(700, 500)), 255);
        QCOMPARE(qAlpha(layer.pixel(540, 500)), 0);
        f->screenshot("e2e-wall-painter");

        // Save with the legend; the window is the screen.
        press("saveScreenshotButton");
        QTRY_VERIFY(f->item("paintLegend")->isVisible());
        QTRY_COMPARE(f->item("legendLabel0")->property("text").toString(), code);
        // Where things are on the screen that is copied: the legend takes the toolbar's place.
        // A grab lays the legend out first (its row is positioned at the next polish), so the
        // places read below are where the copy will show them.
        f->window()->grabWindow();
        const QPoint strokeAt = at(0.3, 0.3), doorAt = at(0.85, 0.8), bareAt = at(0.3, 0.8);
        QQuickItem *swatch = f->item("legendSwatch0");
        const QPoint swatchAt = swatch->mapToScene(QPointF(swatch->width() / 2, swatch->height() / 2)).toPoint();
        QQuickItem *label = f->item("legendLabel0");
        const QRect labelRect = label->mapRectToScene(QRectF(0, 0, label->width(), label->height())).toRect();
        f->clock.advance(0.5);
        QTRY_VERIFY_WITH_TIMEOUT(f->message().startsWith(ColorSpaceController::SavedText), 10000);
        const QString saved = f->message().mid(ColorSpaceController::SavedText.size());
        const QSize screen = (QSizeF(f->window()->size()) * f->window()->devicePixelRatio()).toSize();
        QCOMPARE(QFileInfo(saved).fileName(), ColorSpaceController::FileName(screen, f->clock.currentDateTime().date()));
        QCOMPARE(QFileInfo(saved).dir().dirName(), QString("Tovira"));
        const QImage shot(saved);
        QCOMPARE(shot.size(), screen);
        QVERIFY(shot.save(QStringLiteral(QUELLIX_SCREENSHOT_DIR "/e2e-wall-painter-saved.png")));
        box()->Hide();

        // The legend: the shade's swatch and its code drawn beside it.
        QCOMPARE(shot.pixelColor(swatchAt).rgb(), shade.rgb());
        int ink = 0;
        for (int y = labelRect.top(); y <= labelRect.bottom(); ++y)
            for (int x = labelRect.left(); x <= labelRect.right(); ++x)
                ink += qGray(shot.pixel(x, y)) < 128;
        QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
        // The painted shade on the stroke and on the door, the light kept; the rest of the wall grey.
        const QColor stroke = shot.pixelColor(strokeAt);
        QVERIFY2(sameHue(stroke, shade), qPrintable(stroke.name() + " vs " + shade.name()));
        const QColor door = shot.pixelColor(doorAt);
        QVERIFY2(sameHue(door, shade), qPrintable(door.name() + " vs " + shade.name()));
        QVERIFY(door.lightnessF() < stroke.lightnessF()); // the dark door stays darker than the lit wall
        QVERIFY(shot.pixelColor(bareAt).saturationF() < 0.1);
        QVERIFY(f->item("paintToolbar")->isVisible());
        QVERIFY(!f->item("paintLegend")->isVisible());
    }
};

QTEST_MAIN(tst_E2eVisualiser)
#include "tst_e2e_visualiser.moc"
