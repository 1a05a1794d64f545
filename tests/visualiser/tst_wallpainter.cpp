// The wall painter: the painting toolkit (dabs, tiles, history), the brush panel's push and pull,
// tool button states, the legend and the gallery file name, tap-to-fill, keeping the photo's
// shading, and the page in the real QML from a gallery photo to a saved screenshot.
#include "AppFixture.h"
#include "WallScenes.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorBankGenerator.h"
#include "colours/ColorManager.h"
#include "colours/ShadeCard.h"
#include "colours/ShadeFixtures.h"
#include "net/CacheFile.h"
#include "net/FilePaths.h"
#include "platform/PhotoPicker.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/ScreenCapture.h"
#include "visualiser/PaintToolButton.h"
#include "visualiser/Settings.h"
#include "visualiser/WallPainter.h"

#include <QBuffer>
#include <QAccessible>
#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>
#include <cmath>

namespace {

// A wall lit from the left: a grey gradient, darker to the right.
QImage shadowWall(int w = 256, int h = 256)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Integer arithmetic, so the light falls in small whole steps: at w = 256 the left
            // column is 230, x = 128 gives 155 and the last column 81. Blue sits 10 lower, at
            // least 71 there, so no channel leaves 0..255.
            const int v = 230 - 150 * x / w;
            image.setPixel(x, y, qRgb(v, v, v - 10));
        }
    return image;
}

// A screen of a fixed size whose picture is a plain colour.
class FixedScreen : public paint::ScreenCapture
{
public:
    // A test may set another size before it saves. The object lives as long as the test class, so
    // init() puts the default back before each run.
    QSize size{1080, 2340};
    bool fail = false;
    QSize screenSize() const override { return size; }
    QImage grabScreen() const override
    {
        if (fail)
            return {};
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

// Pearson's coefficient, from -1 to 1. An offset or a scale between the two rows doesn't change
// it, so it compares the course of the light and not its strength. Both vectors must have the same
// length and must vary: a constant one makes the divisor zero and the result no number.
double correlation(const std::vector<double> &a, const std::vector<double> &b)
{
    const double n = double(a.size());
    double ma = 0, mb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        ma += a[i];
        mb += b[i];
    }
    ma /= n;
    mb /= n;
    double sab = 0, saa = 0, sbb = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        sab += (a[i] - ma) * (b[i] - mb);
        saa += (a[i] - ma) * (a[i] - ma);
        sbb += (b[i] - mb) * (b[i] - mb);
    }
    return sab / std::sqrt(saa * sbb);
}

// A PNG whose header claims `width` x `height` and whose pixel data is one empty chunk: what a
// decoder meets before it has to decide whether to allocate the whole picture.
QByteArray pngHeaderOnly(quint32 width, quint32 height)
{
    // The checksum PNG requires, worked out bit by bit without a table. 0u - (c & 1u) is all ones
    // when the low bit is set and zero otherwise, so the polynomial is mixed in only for set bits.
    // The cast to quint8 keeps bytes above 0x7f from being sign-extended into the upper bits.
    auto crc32 = [](const QByteArray &data) {
        quint32 c = 0xffffffffu;
        for (char byte : data) {
            c ^= quint8(byte);
            for (int k = 0; k < 8; ++k)
                c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1u)));
        }
        return c ^ 0xffffffffu;
    };
    // PNG stores its numbers with the highest byte first, whatever the machine's own order: 60000
    // becomes 00 00 EA 60.
    auto be32 = [](quint32 v) {
        const char bytes[4] = {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
        return QByteArray(bytes, 4);
    };
    // The length counts the body alone, while the checksum covers type and body. An empty IDAT
    // therefore has length 0 and still carries a valid checksum, so a decoder can't turn the file
    // down for a broken chunk.
    auto chunk = [&](const QByteArray &type, const QByteArray &body) {
        return be32(quint32(body.size())) + type + body + be32(crc32(type + body));
    };
    // The length 5 is needed: without it the literal would end at its first zero byte and the
    // header would be three bytes short.
    const QByteArray ihdr = be32(width) + be32(height) + QByteArray("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", ihdr) + chunk("IDAT", {}) + chunk("IEND", {});
}

// The weights add up to 1, so a grey of value v has luma v, and green counts most. Turning pixels
// into one number lets a painted row be compared with the photo's row whatever the colours are.
double luma(QRgb c)
{
    return 0.299 * qRed(c) + 0.587 * qGreen(c) + 0.114 * qBlue(c);
}

} // namespace

// Each test function, and each row of a data-driven one, runs between init() and cleanup() on an
// app of its own, so no paint, page or message carries over. The toolkit tests use a bare
// PaintCanvas. The others go through the painter in the fixture, and those that call loadQml()
// also send real mouse events to the window. Animations and pauses move only when a test steps the
// fixture's clock, while the QTRY_ macros wait in real time for work done by the event loop.
class tst_WallPainter : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // The app is given this object's address, so it has to outlive the fixture. It does: cleanup()
    // destroys the fixture while the test class still stands.
    FixedScreen screen;

    // This and the accessors below look their object up on each call, because init() builds a new
    // app for every run and a kept pointer would be left dangling.
    UIManager *hub() const { return f->app->hub; }
    WallPainter *painter() const { return hub()->WallPainter; }
    paint::PaintCanvas *canvas() const { return painter()->rawImage->canvas; }
    MessageBoxController *box() const { return f->app->messageBox; }

    // Puts the app in the state that choosing a shade in the colour menu leaves: colour, code and
    // permission to paint. The brush itself doesn't change here. The panel hands the shade over on
    // a later clock frame, so a test that paints next must step the clock first.
    void pick(const QString &code, QColor c)
    {
        hub()->ColorManager->setSelectedColor({float(c.redF()), float(c.greenF()), float(c.blueF()), 1});
        hub()->ColorManager->setSelectedColorShadeCode(code);
        hub()->ColorManager->setCanPaint(true);
        canvas()->setPaintingEnabled(true);
    }
    // The painter on a photo, its page shown, a shade picked and the panel pushed once.
    void startOn(const QImage &photo)
    {
        painter()->AssignTextureandProceed(photo);
        pick("BL5907", QColor(40, 90, 200));
        // Two frames, because the panel spends the frame in which it meets a new brush on reading
        // that brush's values and pushes only on the next one. panelPushesShadeAndSliders checks
        // the same delay after replaceBrush().
        f->clock.frame();
        f->clock.frame();
    }
    // Searches subfolders too, so a picture saved into an album is found, and returns bare names
    // without their folders. The order is whatever the iterator gives, so the list suits checks
    // for no file or a single one. A folder that doesn't exist yet gives an empty list.
    QStringList galleryFiles() const
    {
        QStringList out;
        QDirIterator it(f->gallery->picturesFolder(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QFileInfo(it.next()).fileName();
        return out;
    }

private slots:
    void init()
    {
        f = std::make_unique<AppFixture>();
        // Started by hand because many tests read messages without ever calling f->start().
        box()->Start();
        screen.size = QSize(1080, 2340);
        screen.fail = false;
        // Replaces the real screen, so that the size in a file name is known and a save needs no
        // window. Tests that want the true window picture set another screen themselves.
        painter()->ColorSpaceController->setScreen(&screen);
    }
    // Runs after each data row as well, also when a check has ended the test early.
    void cleanup() { f.reset(); }

    // --- the toolkit -------------------------------------------------------------------------

    void strokeTouchesOnlyTheTilesItCrosses()
    {
        paint::PaintCanvas c;
        QImage photo(1024, 1024, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        c.EndInitialization(photo);
        // Taking the list also empties it. Without this call the tiles marked while the photo was
        // set up would be mixed with those of the stroke.
        c.takeDirtyTiles();
        c.setPaintingEnabled(true);
        paint::Brush b;
        b.size = 10;
        b.softness = 0;
        c.setBrush(b);
        // A fast horizontal stroke at y = 100 from x = 30 to 900 in three pointer moves.
        c.BeginStroke({30, 100});
        c.StrokeTo({400, 100});
        c.StrokeTo({900, 100});
        c.EndStroke();
        const std::vector<int> dirty = c.takeDirtyTiles();
        // Rows 90..110 lie in tile row 1 only; columns 20..910 in tile columns 0..14.
        std::vector<int> expected;
        // A tile's index is row * 16 + column: 1024 pixels make 16 tiles of 64 a side. Row 100 /
        // 64 = 1 and the last column 910 / 64 = 14, so the stroke covers the indices 16 to 30, in
        // rising order.
        for (int tx = 0; tx <= 14; ++tx)
            expected.push_back(1 * 16 + tx);
        QCOMPARE(dirty, expected);
        // No gap along the path, however far the pointer jumped between frames.
        const QImage layer = c.FirstLayerPicture();
        for (int x = 30; x <= 900; ++x)
            QVERIFY2(qAlpha(layer.pixel(x, 100)) == 255, qPrintable(QString::number(x)));
        // 30 pixels below the stroke's middle and so well outside a brush that reaches 10, and
        // already in the next row of tiles.
        QCOMPARE(qAlpha(layer.pixel(500, 130)), 0);
        // Tiles the stroke didn't reach must not exist at all, rather than exist and be
        // transparent. That is what keeps the memory of a mostly bare layer small.
        for (int t = 0; t < c.layer().tileCount(); ++t)
            if (t < 16 || t > 30)
                QVERIFY(!c.layer().tile(t));
    }

    void strokesAndFillsUndoAndRedoExactly()
    {
        paint::PaintCanvas c;
        c.EndInitialization(shadowWall(300, 200));
        c.setPaintingEnabled(true);
        QVERIFY(!c.CanUndo() && !c.CanRedo());
        const QImage empty = c.FirstLayerPicture();
        paint::Brush b;
        // Part opacity and a soft edge give many in-between values, so an undo that came only near
        // the old pixels would show in the exact comparisons below.
        b.color = {1, 0, 0, 0.6f};
        b.size = 25;
        b.softness = 0.7f;
        c.setBrush(b);
        c.BeginStroke({10, 10});
        c.StrokeTo({250, 150});
        c.EndStroke();
        const QImage one = c.FirstLayerPicture();
        b.color = {0, 0.5f, 0, 1};
        // The second stroke crosses the first and has self overlay on, so its undo has to bring
        // back pixels that were already painted, not just clear them.
        b.selfOverlay = true;
        c.setBrush(b);
        c.BeginStroke({250, 10});
        c.StrokeTo({20, 190});
        c.EndStroke();
        const QImage two = c.FirstLayerPicture();
        QImage region(300, 200, QImage::Format_Grayscale8);
        region.fill(0);
        for (int y = 50; y < 120; ++y)
            for (int x = 100; x < 280; ++x)
                region.setPixel(x, y, 255);
        c.FillRegion(region);
        const QImage three = c.FirstLayerPicture();
        // Makes sure each step changed the picture. If one had painted nothing, the undo checks
        // below would pass without proving anything.
        QVERIFY(one != empty && two != one && three != two);
        // A stroke is one step however many pointer moves it has, and so is a fill.
        QCOMPARE(c.historySize(), 3);

        c.Undo();
        QCOMPARE(c.FirstLayerPicture(), two);
        c.Undo();
        QCOMPARE(c.FirstLayerPicture(), one);
        c.Undo();
        QCOMPARE(c.FirstLayerPicture(), empty);
        QVERIFY(!c.CanUndo() && c.CanRedo());
        c.Redo();
        c.Redo();
        QCOMPARE(c.FirstLayerPicture(), two);
        // Clearing is a step of its own in the history, so one undo brings back both strokes at
        // once.
        c.ClearAll();
        QCOMPARE(c.FirstLayerPicture(), empty);
        c.Undo();
        QCOMPARE(c.FirstLayerPicture(), two);
        // A new stroke after an undo drops what could have been redone.
        c.Undo();
        c.BeginStroke({5, 5});
        c.EndStroke();
        QVERIFY(!c.CanRedo());
    }

    void opacityHardnessAndOverlay_data()
    {
        QTest::addColumn<float>("opacity");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<int>("alphaOnce");
        QTest::addColumn<int>("alphaCrossed");
        // 0.5 * 255 = 127.5, rounded to 128. Within one stroke a second dab at the same opacity
        // leaves it there.
        QTest::newRow("half, no overlay: crossing adds nothing") << 0.5f << false << 128 << 128;
        // The second dab covers half of what the first left open: 128 + (255 - 128) * 0.5 = 191.5,
        // so about 192. The checks allow a difference of 1 for rounding.
        QTest::newRow("half, overlay: crossing builds up") << 0.5f << true << 128 << 192;
        QTest::newRow("full") << 1.0f << false << 255 << 255;
    }
    void opacityHardnessAndOverlay()
    {
        QFETCH(float, opacity);
        QFETCH(bool, overlay);
        QFETCH(int, alphaOnce);
        QFETCH(int, alphaCrossed);
        paint::PaintCanvas c;
        c.EndInitialization(shadowWall(200, 200));
        c.setPaintingEnabled(true);
        paint::Brush b;
        b.color = {0, 0, 1, opacity};
        b.size = 6;
        // With no softness the dab has its full opacity at the centre, the pixel that is read, so
        // the expected alpha follows from the opacity alone.
        b.softness = 0;
        b.selfOverlay = overlay;
        c.setBrush(b);
        // One dab, then a second one far enough along to cross only once more at (100, 100).
        c.BeginStroke({100, 100});
        c.EndStroke();
        QVERIFY(qAbs(qAlpha(c.FirstLayerPicture().pixel(100, 100)) - alphaOnce) <= 1);
        // Back to an empty layer, otherwise the first dab would count towards the crossed value.
        c.Undo();
        c.BeginStroke({100, 100});
        // Lands on the spot of the first dab and inside the same stroke, since the rule about
        // building up concerns paint of one stroke only.
        c.Dab({100, 100});
        c.EndStroke();
        QVERIFY2(qAbs(qAlpha(c.FirstLayerPicture().pixel(100, 100)) - alphaCrossed) <= 1,
                 qPrintable(QString::number(qAlpha(c.FirstLayerPicture().pixel(100, 100)))));
    }

    void historyHoldsDeltasNotCopies()
    {
        paint::PaintCanvas c;
        QImage photo(1024, 1024, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        c.EndInitialization(photo);
        c.setPaintingEnabled(true);
        paint::Brush b;
        b.size = 20;
        c.setBrush(b);
        // The strokes stand 90 pixels apart, at x = 20 to 830, each running down nearly the whole
        // picture, so every one of them touches new tiles.
        for (int i = 0; i < 10; ++i) {
            c.BeginStroke({20.0 + i * 90, 20});
            c.StrokeTo({20.0 + i * 90, 1000});
            c.EndStroke();
        }
        // Ten strokes across the whole height take far less than one copy of the layer.
        QVERIFY2(c.historyBytes() < 1024 * 1024 * 4 / 8, qPrintable(QString::number(c.historyBytes())));
    }

    // Fills the whole photo with one shade and compares the two ways of showing it. Both come from
    // the same layer, so the shading is worked out while the picture is put together and can be
    // switched without painting again.
    void keepShadingFollowsThePhotosLight()
    {
        paint::PaintCanvas c;
        const QImage wall = shadowWall();
        c.EndInitialization(wall);
        c.setPaintingEnabled(true);
        QImage all(wall.size(), QImage::Format_Grayscale8);
        all.fill(255);
        paint::Brush b;
        b.color = {0.8f, 0.3f, 0.2f, 1};
        c.setBrush(b);
        c.FillRegion(all);
        std::vector<double> photoL, shadedL, flatL;
        const QImage shaded = c.composite(true), flat = c.composite(false);
        // Samples every third column of a single row, 86 values from bright to dark. The wall
        // changes only from left to right, so one row is enough.
        for (int x = 0; x < wall.width(); x += 3) {
            photoL.push_back(luma(wall.pixel(x, 100)));
            shadedL.push_back(luma(shaded.pixel(x, 100)));
            flatL.push_back(luma(flat.pixel(x, 100)));
        }
        // A correlation and not equality: the painted wall may be darker or have less contrast
        // than the photo, as long as its light falls the same way.
        QVERIFY2(correlation(photoL, shadedL) >= 0.9, qPrintable(QString::number(correlation(photoL, shadedL))));
        // The colour is the shade's: red dominates everywhere it is lit.
        QVERIFY(qRed(shaded.pixel(40, 100)) > 2 * qBlue(shaded.pixel(40, 100)));
        // Off: the plain blend shows one flat colour.
        QCOMPARE(flat.pixel(10, 10), flat.pixel(250, 200));
    }

    void screenshotPngDecodesToThePicture()
    {
        // A width of 333 makes rows of 999 bytes at three bytes a pixel, which is no multiple of
        // four, so a slip in the row padding would shift the picture and show up.
        QImage picture = shadowWall(333, 77);
        // Three different small values in one pixel reveal swapped channels or any loss in the
        // encoding, which a grey wall alone might hide.
        picture.setPixel(5, 5, qRgb(1, 2, 3));
        const QImage back = QImage::fromData(paint::ScreenCapture::EncodePng(picture), "PNG");
        QCOMPARE(back.size(), picture.size());
        // The decoder picks its own pixel format, and QImage's comparison fails for differing
        // formats even when the colours agree.
        QCOMPARE(back.convertToFormat(QImage::Format_RGB32), picture);
    }

    // --- Part components ---------------------------------------------------------------------

    void saveAsksTheGalleryWithLegend_data()
    {
        QTest::addColumn<QSize>("screenSize");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QString>("fileName");
        // Width X height, then day-month-year with leading zeros: 5 March 2025 gives 05-03-2025.
        // The other row has day 17, which can't pass for a month, so a swapped order fails.
        QTest::newRow("phone") << QSize(1080, 2340) << QDate(2025, 3, 5) << "Wall_Painter1080X2340_05-03-2025.png";
        QTest::newRow("small") << QSize(720, 1600) << QDate(2024, 12, 17) << "Wall_Painter720X1600_17-12-2024.png";
    }
    void saveAsksTheGalleryWithLegend()
    {
        QFETCH(QSize, screenSize);
        QFETCH(QDate, day);
        QFETCH(QString, fileName);
        screen.size = screenSize;
        // The date in the file name comes from the fixture's clock, so the expected name doesn't
        // depend on the day the test is run.
        f->clock.setWallStart(QDateTime(day, QTime(9, 0)));
        startOn(shadowWall());
        // Picked after startOn() has chosen another shade, and nothing is painted with either, so
        // the legend has to take the shade that is selected at the moment of saving.
        pick("1234", QColor(10, 200, 30));
        painter()->SendDataAndTakeSS();
        ColorSpaceController *space = painter()->ColorSpaceController;
        QCOMPARE(space->colorSpaceLegendRoot->count(), 1);
        auto *entry = space->colorSpaceLegendRoot->itemAt<LegendEntry>(0);
        QCOMPARE(entry->label->text(), QString("1234"));
        QCOMPARE(entry->image->color().rgb(), QColor(10, 200, 30).rgb());
        // The normal controls give way to the view with the legend before the screen is copied, so
        // that no buttons end up in the saved picture.
        QVERIFY(!space->regularView->visible() && space->screenShotView->visible());
        f->clock.advance(0.3);
        QVERIFY(galleryFiles().isEmpty()); // the 0.4 s pause first
        // Now 0.5 s in all, past the pause. The file and the message are then awaited with QTRY_
        // because they may arrive some turns of the event loop later.
        f->clock.advance(0.2);
        QTRY_COMPARE(galleryFiles(), QStringList{fileName});
        QTRY_VERIFY(f->message().startsWith(ColorSpaceController::SavedText));
        QCOMPARE(box()->icon->source(), box()->stateIcons.value("success"));
        QVERIFY(space->regularView->visible() && !space->screenShotView->visible());
        QVERIFY(space->saveScreenShotButton->interactable());
    }

    void legendNamesTheShadeSelectedNow_data()
    {
        QTest::addColumn<QStringList>("picks");
        QTest::addColumn<QString>("legend");
        QTest::newRow("three added, one saved") << QStringList{"A1", "B2", "C3"} << "C3";
        QTest::newRow("no pick: the starting empty code") << QStringList{} << "";
    }
    void legendNamesTheShadeSelectedNow()
    {
        QFETCH(QStringList, picks);
        QFETCH(QString, legend);
        // Called directly and not through startOn(), which would pick a shade and spoil the row
        // without any pick.
        painter()->AssignTextureandProceed(shadowWall());
        for (const QString &code : picks) {
            pick(code, QColor(100, 100, 100));
            painter()->AddToUsedColor();
        }
        QCOMPARE(painter()->usedColors.size(), picks.size());
        painter()->SendDataAndTakeSS();
        ColorSpaceController *space = painter()->ColorSpaceController;
        // Compares addresses: the save works on the painter's own list, not on a copy.
        QCOMPARE(space->usedColors, &painter()->usedColors);
        // One entry in both rows. Three added shades don't make three entries while nothing is
        // painted, and without a pick there is still one, with an empty label.
        QCOMPARE(space->colorSpaceLegendRoot->count(), 1);
        QCOMPARE(space->colorSpaceLegendRoot->itemAt<LegendEntry>(0)->label->text(), legend);
    }

    void failedSavesSayNotSaved()
    {
        ColorSpaceController *space = painter()->ColorSpaceController;
        UsedColors nothing;
        space->usedColors = &nothing;
        // Switched off first, so the check below proves that the failing path switches it on
        // again. Otherwise one failed save would leave the user unable to try another.
        space->saveScreenShotButton->setInteractable(false);
        space->SaveImageWithLegend();
        QCOMPARE(f->message(), ColorSpaceController::NothingText);
        QVERIFY(space->saveScreenShotButton->interactable());
        box()->Hide();
        // A gallery that cannot write: its album path is a file.
        startOn(shadowWall());
        // A plain file is put where the gallery expects its folder, so nothing can be created
        // beneath it. Only the parent folders are made. If the folder were already there, opening
        // the file would fail and the test would stop here.
        QFile blocker(f->gallery->picturesFolder());
        QDir().mkpath(QFileInfo(blocker).absolutePath());
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        painter()->SendDataAndTakeSS();
        f->clock.advance(0.5);
        QTRY_COMPARE(f->message(), ColorSpaceController::NotSavedText);
        QVERIFY(space->regularView->visible() && !space->screenShotView->visible());
    }

    void panelPushesShadeAndSliders()
    {
        startOn(shadowWall());
        Settings *s = painter()->settings;
        s->AlphaSlider->setValue(0.5);
        f->clock.frame();
        // Moving the slider alone doesn't touch the brush; the frame before this line carried the
        // value over. 0.5 and 0.25 are exact in binary, so they can be compared without a
        // tolerance.
        QCOMPARE(canvas()->brush().color[3], 0.5f);
        QCOMPARE(canvas()->brush().color[2], 200.0f / 255.0f);
        pick("RD1", QColor(255, 0, 0));
        f->clock.frame();
        // The new shade replaces red, green and blue, while the opacity stays with the slider: the
        // colour comes in with alpha 1 and leaves with 0.5.
        QCOMPARE(canvas()->brush().color, (std::array<float, 4>{1, 0, 0, 0.5f}));
        canvas()->BeginStroke({100, 100});
        canvas()->EndStroke();
        const QRgb layer = canvas()->FirstLayerPicture().pixel(100, 100);
        QVERIFY(qAbs(qAlpha(layer) - 128) <= 1);
        // Red reads 255 although the alpha is about 128, so the layer picture holds straight
        // colour. Premultiplied it would read about 128.
        QCOMPARE(qRed(layer), 255);
        QCOMPARE(qBlue(layer), 0);

        // Blur: width = size / 5, given once and taken away when switched off.
        s->SizeSlider->setValue(30);
        s->EnableBlur->setIsOn(true);
        f->clock.frame();
        // 30 / 5 = 6. A list with a single entry also shows that the effect isn't added anew on
        // each frame.
        QCOMPARE(canvas()->brush().postEffects, (std::vector<paint::BlurEffect>{{6}}));
        s->EnableBlur->setIsOn(false);
        f->clock.frame();
        QVERIFY(canvas()->brush().postEffects.empty());

        // Another brush: the panel takes its values and pushes nothing that frame.
        paint::Brush other;
        other.color = {0, 1, 0, 0.25f};
        other.size = 55;
        other.selfOverlay = true;
        canvas()->replaceBrush(other);
        f->clock.frame();
        QCOMPARE(s->AlphaSlider->value(), 0.25);
        QCOMPARE(s->SizeSlider->value(), 55.0);
        QVERIFY(s->SelfOverlay->isOn());
        // The new brush's green is still there, so the frame that read its values didn't write the
        // old shade over it.
        QCOMPARE(canvas()->brush().color[1], 1.0f);
        f->clock.frame();
        QCOMPARE(canvas()->brush().color[0], 1.0f); // pushed again: the shade
    }

    void brushPanelSlides()
    {
        ColorSpaceController *space = painter()->ColorSpaceController;
        QCOMPARE(space->slider->anchoredY(), 0.0);
        space->ToggleBrushPower();
        f->clock.advance(0.15);
        // Half of the 220 it travels, so the whole slide takes about 0.3 s. At some 733 units a
        // second, the tolerance of 8 is about a hundredth of a second.
        QVERIFY(qAbs(space->slider->anchoredY() + 110) < 8); // linear
        f->clock.advance(0.2);
        QCOMPARE(space->slider->anchoredY(), -220.0);
        QVERIFY(space->currentStateOfBrushSlider);
        space->ToggleBrushPower();
        f->clock.advance(0.35);
        QCOMPARE(space->slider->anchoredY(), 0.0);
        QVERIFY(!space->currentStateOfBrushSlider);
    }

    void toolButtonsActExactlyWhenTheyCan()
    {
        startOn(shadowWall());
        f->app->pageManager->ShowPage("PaintColor", false);
        // One digit per button in the order undo, redo, clear, save: "1011" means that all but
        // redo can be pressed.
        auto state = [&] {
            return QString("%1%2%3%4")
                .arg(painter()->undoTool->button->interactable())
                .arg(painter()->redoTool->button->interactable())
                .arg(painter()->clearTool->button->interactable())
                .arg(painter()->saveLayerTool->button->interactable());
        };
        QCOMPARE(state(), QString("0011"));
        canvas()->BeginStroke({50, 50});
        canvas()->EndStroke();
        // A stroke made directly on the canvas reaches the buttons with the next frame. After a
        // click on a tool the states below are right at once, so no frame is needed there.
        f->clock.frame();
        QCOMPARE(state(), QString("1011"));
        painter()->undoTool->button->click();
        QCOMPARE(state(), QString("0111"));
        painter()->redoTool->button->click();
        QCOMPARE(state(), QString("1011"));
        painter()->clearTool->button->click();
        QCOMPARE(qAlpha(canvas()->FirstLayerPicture().pixel(50, 50)), 0);
        // The layer goes to the data folder at 1024 × 512.
        painter()->saveLayerTool->button->click();
        QCOMPARE(f->message(), PaintToolButton::SavedText);
        QDirIterator it(QDir(f->dataDir.path()).filePath("ResData"), {"WallPainter_*.png"});
        QVERIFY(it.hasNext());
        QCOMPARE(QImage(it.next()).size(), QSize(1024, 512));
        // The flood filler's undo finds no filler and does nothing.
        painter()->UndoColorSpaceEdit();
        QVERIFY(!painter()->floodFiller);
    }

    void fillStopsAtAStrongEdge()
    {
        // Left: a wall with a soft shadow; right of x = 120: a dark door.
        QImage photo = shadowWall(200, 100);
        for (int y = 0; y < 100; ++y)
            for (int x = 120; x < 200; ++x)
                photo.setPixel(x, y, qRgb(60, 30, 20));
        startOn(photo);
        // From the tap at x = 20 to x = 110 the wall falls from 215 to 148, far more than a step
        // between neighbours, and must still be filled. At the door the photo drops from 141 to a
        // dark brown within one pixel, and there the fill has to stop.
        painter()->fillTolerance->setValue(12);
        painter()->FillAt({20, 50});
        const QImage layer = canvas()->FirstLayerPicture();
        QCOMPARE(qAlpha(layer.pixel(20, 50)), 255);
        QCOMPARE(qAlpha(layer.pixel(110, 10)), 255);
        // Five pixels inside the door and not on its first column, so a slightly softened edge is
        // allowed.
        QCOMPARE(qAlpha(layer.pixel(125, 50)), 0);
        QCOMPARE(painter()->imageMap, canvas()->picture()); // the photo itself is not filled
        QVERIFY(canvas()->CanUndo());
        canvas()->Undo();
        QCOMPARE(qAlpha(canvas()->FirstLayerPicture().pixel(20, 50)), 0);
        // Painting off: a tap fills nothing.
        canvas()->setPaintingEnabled(false);
        painter()->FillAt({20, 50});
        QVERIFY(!canvas()->CanUndo());
    }

    void leavingThePageShowsHome()
    {
        // Starts from a page that shows the home button, so its absence below is the painter's
        // doing.
        f->app->pageManager->ShowPage("Landing", false);
        startOn(shadowWall());
        QVERIFY(!hub()->HomemButton->visible());
        f->app->pageManager->ShowPage("Landing", false);
        QVERIFY(hub()->HomemButton->visible());
    }

    // --- the page ----------------------------------------------------------------------------

    // A generated room: one tap paints the wall, a second shade on it, Back asks before the
    // paint is thrown away, and the saved picture's legend names both shades in order.
    void tapPaintsAGeneratedRoom()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        const wallscenes::Scene room = wallscenes::generate(0, QSize(800, 600), 7);
        screen.size = QSize(412, 915);
        f->app->pageManager->ShowPage("Visualiser", true);
        painter()->AssignTextureandProceed(room.photo);
        // The tap positions below are worked out from the item's size, so the layout has to be
        // finished first.
        QTRY_VERIFY(f->item("paintCanvas") && f->item("paintCanvas")->width() > 200);
        pick("TL2208", QColor(38, 170, 171));
        f->clock.frame();
        f->clock.frame();
        f->screenshot("wall-painter-room-before");
        QQuickItem *view = f->item("paintCanvas");
        // Turns a pixel of the 800 x 600 photo into a point in the window. The half aims at the
        // pixel's middle: in a view 400 wide, pixel 400 lands at 400.5 / 2 = 200.25. This holds
        // because the view shows the whole photo.
        const auto at = [&](QPoint p) {
            return view->mapToScene(QPointF((p.x() + 0.5) * view->width() / 800, (p.y() + 0.5) * view->height() / 600)).toPoint();
        };
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, at(room.litTap));
        QCOMPARE(canvas()->historySize(), 1);
        QImage painted(800, 600, QImage::Format_Grayscale8);
        const QImage layer = canvas()->FirstLayerPicture();
        // Makes a plain mask for the score: a pixel counts as painted from alpha 128, so soft
        // edges fall on one side or the other.
        for (int y = 0; y < 600; ++y)
            for (int x = 0; x < 800; ++x)
                painted.scanLine(y)[x] = qAlpha(layer.pixel(x, y)) >= 128 ? 255 : 0;
        const wallscenes::Score score = wallscenes::score(room, painted);
        QVERIFY2(score.iou >= 0.85 && score.leak <= 0.03, qPrintable(QString("%1 %2").arg(score.iou).arg(score.leak)));
        f->clock.frame();
        f->screenshot("wall-painter-room-after");

        // A second shade over part of the wall with the brush.
        pick("RD5120", QColor(150, 62, 72));
        f->clock.frame();
        f->clock.frame();
        QVERIFY(f->click("brushToolButton"));
        QTest::mousePress(f->window(), Qt::LeftButton, {}, at(room.shadowTap));
        QTest::mouseMove(f->window(), at(room.shadowTap + QPoint(30, 20)));
        QTest::mouseRelease(f->window(), Qt::LeftButton, {}, at(room.shadowTap + QPoint(60, 40)));
        // Press, move and release count as one step, on top of the fill.
        QCOMPARE(canvas()->historySize(), 2);

        // Back with unsaved paint asks; "No" stays.
        hub()->OnBackKey();
        QCOMPARE(f->message(), WallPainter::DiscardText);
        box()->button2->click();
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PaintColor"));

        // Only the size is replaced, so the picture itself comes from the base class and shows the
        // real window.
        struct WindowScreen : paint::ScreenCapture
        {
            QSize screenSize() const override { return {412, 915}; }
        } windowScreen;
        painter()->ColorSpaceController->setScreen(&windowScreen);
        QVERIFY(f->click("saveScreenshotButton"));
        QTRY_VERIFY(f->item("paintLegend")->isVisible());
        QTRY_COMPARE(f->item("legendLabel0")->property("text").toString(), QString("TL2208"));
        QCOMPARE(f->item("legendLabel1")->property("text").toString(), QString("RD5120"));
        f->clock.advance(0.5);
        QTRY_VERIFY(f->message().startsWith(ColorSpaceController::SavedText));
        // The message is the fixed text followed by the file's path, so cutting off the text
        // leaves the path.
        const QImage shot(f->message().mid(ColorSpaceController::SavedText.size()));
        QVERIFY(!shot.isNull());
        QQuickItem *second = f->item("legendSwatch1");
        // The saved picture has one pixel per scene unit, so a point on the swatch can be looked
        // up directly. The colour must match exactly, as the swatch carries no shading.
        QCOMPARE(shot.pixelColor(second->mapToScene(QPointF(20, 20)).toPoint()).rgb(), QColor(150, 62, 72).rgb());
        box()->Hide();
        // Saved: Back leaves without asking.
        QVERIFY(!painter()->hasUnsavedPaint());
        hub()->OnBackKey();
        QVERIFY(f->app->pageManager->currentPage()->objectName() != QString("PaintColor"));
    }

    // A gallery file that cannot be read says so and leaves the page as it was: before any photo
    // on the start page, and while painting with the photo and strokes kept. Another pick works.
    void unreadableGalleryPhotos_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("name");
        // A valid PNG from which the damaged rows are cut, so each differs from a readable file in
        // a single way. The block around the buffer ends its use of the bytes before they are
        // read.
        QByteArray good;
        {
            QBuffer buffer(&good);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(shadowWall(64, 48).save(&buffer, "PNG"));
        }
        QTest::newRow("not an image") << QByteArray("Dear Karim, the shade card is attached.\n") << "letter.jpg";
        QTest::newRow("zero size") << QByteArray() << "empty.png";
        QTest::newRow("corrupt") << good.left(8) + QByteArray(200, '\x5a') << "broken.png";
        QTest::newRow("header cut off") << good.left(good.size() / 3) << "cut.png";
        // At four bytes a pixel 60000 x 60000 would need about 14 GB, so the photo has to be
        // turned down and not allocated.
        QTest::newRow("huge dimensions") << pngHeaderOnly(60000, 60000) << "huge.png";
        QTest::newRow("no width") << pngHeaderOnly(0, 600) << "flat.png";
    }
    void unreadableGalleryPhotos()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, name);
        const QString file = f->dataDir.filePath(name);
        {
            // The block closes the file, so the content is on disk before the painter opens it.
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(content);
        }
        f->app->pageManager->ShowPage("Visualiser", true);
        painter()->UseGalleryPhoto(file);
        QCOMPARE(f->message(), WallPainter::UnreadablePhotoMessage());
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("Visualiser"));
        QVERIFY(canvas()->picture().isNull());
        // Closes the message, so the same text further down can only come from the second attempt.
        box()->button1->click();

        // While painting: the photo and its stroke stay.
        startOn(shadowWall(120, 80));
        canvas()->BeginStroke({30, 30});
        canvas()->StrokeTo({90, 50});
        canvas()->EndStroke();
        QVERIFY(canvas()->CanUndo());
        const QImage photo = canvas()->picture();
        painter()->UseGalleryPhoto(file);
        QCOMPARE(f->message(), WallPainter::UnreadablePhotoMessage());
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PaintColor"));
        QCOMPARE(canvas()->picture(), photo);
        QVERIFY(canvas()->CanUndo());
        box()->button1->click();

        // After two failures a good photo still goes in, and its size proves that it took the
        // place of the one being painted.
        const QString other = f->dataDir.filePath("wall.png");
        QVERIFY(shadowWall(300, 200).save(other));
        painter()->UseGalleryPhoto(other);
        QCOMPARE(canvas()->picture().size(), QSize(300, 200));
    }

    // Through the real page: the gallery's answer is a file that is no picture.
    void unreadablePhotoInTheApp()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        const QString file = f->dataDir.filePath("wall.jpg");
        {
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            // A web page under a .jpg name: the ending says nothing about the content, which is
            // what has to decide.
            out.write("<html><body>Sign in to the hotel Wi-Fi</body></html>");
        }
        f->app->pageManager->ShowPage("Visualiser", true);
        QTRY_VERIFY(f->item("galleryButton") && f->item("galleryButton")->isVisible());
        QVERIFY(f->click("galleryButton"));
        QTRY_VERIFY(f->app->hub->PhotoPicker->isOpen());
        f->app->hub->PhotoPicker->Browse();
        QTRY_VERIFY(f->gallery->dialog());
        // The test can't work a file dialog by hand, so it sets the chosen file and accepts, which
        // sends the answer down the same path as a user's choice.
        f->gallery->dialog()->setProperty("selectedFile", QUrl::fromLocalFile(file));
        QMetaObject::invokeMethod(f->gallery->dialog(), "accept");
        QTRY_COMPARE(f->message(), WallPainter::UnreadablePhotoMessage());
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("Visualiser"));
        // The gallery must be free again after the failure, so that the user can pick another
        // photo.
        QVERIFY(!f->gallery->isBusy());
        f->screenshot("wall-painter-unreadable-photo");
    }

    // The shades on the wall show over the photo as it is painted, each a button to its card;
    // Back from the card returns to the painting as it was, without asking to discard it.
    void legendEntryOpensTheShadeCard()
    {
        // Written before the app starts, so that the catalogue it loads already holds the named
        // shade. The entry at index 15 is the one whose label is expected to carry that name.
        const std::vector<ToviraColorCodes> list = writeNamedCatalogue(10, 15, "Creamy Linen");
        QVERIFY(!list.empty());
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("Visualiser", true);
        painter()->AssignTextureandProceed(shadowWall(800, 600));
        QTRY_VERIFY(f->item("paintCanvas") && f->item("paintCanvas")->width() > 200);
        QVERIFY(!f->item("wallLegend")->isVisible());
        const ToviraColorCodes &shade = list[15];
        pick(shade.shadeCode, shade.Color().toQColor());
        f->clock.frame(); // the panel hands the shade to the brush
        f->clock.frame();
        QQuickItem *view = f->item("paintCanvas");
        QVERIFY(f->click("paintCanvas", QPointF(view->width() * 0.5, view->height() * 0.6)));
        QCOMPARE(canvas()->historySize(), 1);
        QTRY_VERIFY(f->item("wallLegendEntry0") && f->item("wallLegendEntry0")->isVisible());
        QQuickItem *entry = f->item("wallLegendEntry0");
        QCOMPARE(f->item("wallLegendLabel0")->property("text").toString(), shade.shadeCode + " Creamy Linen");
        // 48 units is the usual smallest touch target on Android.
        QVERIFY(entry->height() >= 48);
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(entry);
        QVERIFY(said);
        QCOMPARE(said->role(), QAccessible::Button);
        QCOMPARE(said->text(QAccessible::Name), shade.shadeCode + " Creamy Linen, open shade card");
        f->clock.advance(0.5);
        f->screenshot("wall-painter-legend");
        // Kept to compare pixel by pixel after the card has been opened and left.
        const QImage layer = canvas()->FirstLayerPicture();

        QVERIFY(f->click("wallLegendEntry0"));
        QTRY_COMPARE(f->currentPage(), ShadeCard::CardPage);
        QCOMPARE(hub()->ShadeCard->shadeCode(), shade.shadeCode);
        hub()->OnBackKey();
        QTRY_COMPARE(f->currentPage(), QString("PaintColor"));
        // No question about discarding: opening a card isn't leaving the painting.
        QVERIFY(f->message().isEmpty());
        QCOMPARE(canvas()->historySize(), 1);
        QCOMPARE(canvas()->FirstLayerPicture(), layer);
        QTRY_VERIFY(f->item("wallLegendEntry0") && f->item("wallLegendEntry0")->isVisible());
        // Undo takes the shade off the wall and out of the legend.
        canvas()->Undo();
        QTRY_VERIFY(!f->item("wallLegend")->isVisible());
    }

    void paintAPhotoInTheApp()
    {
        // The fixture's own catalogue goes first, and its removal is checked, so the families and
        // codes expected below can only come from the new one.
        QVERIFY(QFile::remove(FilePaths::ToviraColorCodesJSON));
        QVERIFY(CacheFile::WriteRecord(FilePaths::ToviraColorCodesJSON, familyCatalogue(24), true));
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        const QString file = f->dataDir.filePath("wall.png");
        QImage photo = shadowWall(800, 600);
        for (int y = 0; y < 600; ++y)
            for (int x = 560; x < 800; ++x)
                photo.setPixel(x, y, qRgb(90, 60, 40)); // a wooden door at the right
        QVERIFY(photo.save(file));
        screen.size = QSize(412, 915);

        f->app->pageManager->ShowPage("Visualiser", true);
        QTRY_VERIFY(f->item("galleryButton") && f->item("galleryButton")->isVisible());
        // A failed check inside a lambda leaves only the lambda. The failure is still recorded,
        // but the test carries on with the next step.
        auto press = [&](const QString &name, QPointF at = {-1, -1}) { QVERIFY2(f->click(name, at), qPrintable(name)); };
        press("galleryButton");
        // The photo lies outside the Pictures folder: "Browse…" from the grid.
        QTRY_VERIFY(f->app->hub->PhotoPicker->isOpen());
        f->app->hub->PhotoPicker->Browse();
        QTRY_VERIFY(f->gallery->dialog());
        f->gallery->dialog()->setProperty("selectedFile", QUrl::fromLocalFile(file));
        QMetaObject::invokeMethod(f->gallery->dialog(), "accept");
        QTRY_COMPARE(f->app->pageManager->currentPage()->objectName(), QString("PaintColor"));
        QTRY_VERIFY(f->item("paintCanvas") && f->item("paintCanvas")->width() > 200);

        // The colour menu: a family, then a shade.
        press("openColoursButton");
        f->clock.advance(0.5);
        QTRY_VERIFY(gridCell(f->item("familyGrid"), 0));
        press("family4"); // Reds
        QTRY_COMPARE(hub()->ColorBankGenerator->slideUpScrollParent->codes().value(0), QString("RD3800"));
        f->clock.advance(0.5);
        // The menu may or may not have closed when the family was chosen. The button is pressed
        // only if it did, so an open menu isn't disturbed.
        if (!hub()->currentStateOfColorMenu()) {
            press("openColoursButton");
            f->clock.advance(0.5);
        }
        QTRY_VERIFY(gridCell(f->item("familyGrid"), 0) && gridCell(f->item("familyGrid"), 0)->isVisible());
        {
            QQuickItem *cell = gridCell(f->item("familyGrid"), 0);
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, cell->mapToScene(QPointF(20, 20)).toPoint());
        }
        const QString code = hub()->ColorManager->selectedColorShadeCode();
        QVERIFY(!code.isEmpty());
        // Here no helper switched painting on: choosing a shade in the menu has to do it.
        QVERIFY(canvas()->paintingEnabled());
        f->clock.advance(0.5);
        QTRY_VERIFY(!f->item("colorMenu")->isVisible());

        // A stroke with the mouse across the wall.
        QQuickItem *view = f->item("paintCanvas");
        QCOMPARE(painter()->tool(), QString("pick"));
        press("brushToolButton");
        QCOMPARE(painter()->tool(), QString("brush"));
        auto at = [&](double u, double v) { return view->mapToScene(QPointF(view->width() * u, view->height() * v)).toPoint(); };
        QTest::mousePress(f->window(), Qt::LeftButton, {}, at(0.1, 0.3));
        // Six moves of 0.08 and 0.03 end at 0.58 and 0.48 of the view, the very point where the
        // button is released, so the release adds no jump.
        for (int i = 1; i <= 6; ++i)
            QTest::mouseMove(f->window(), at(0.1 + i * 0.08, 0.3 + i * 0.03));
        QTest::mouseRelease(f->window(), Qt::LeftButton, {}, at(0.58, 0.48));
        QVERIFY(canvas()->CanUndo());
        QTRY_VERIFY(f->item("undoButton")->isEnabled());
        // A tap paints the door.
        press("pickToolButton");
        QVERIFY(painter()->fillTool->isOn());
        press("paintCanvas", QPointF(view->width() * 0.85, view->height() * 0.8));
        QCOMPARE(canvas()->historySize(), 2);
        // The tap fell on photo pixel (680, 480). A painted pixel at (700, 500) shows that the
        // area was filled and not only the spot.
        QCOMPARE(qAlpha(canvas()->FirstLayerPicture().pixel(700, 500)), 255);
        press("brushPanelButton");
        f->clock.advance(0.4);
        f->screenshot("wall-painter-panel");
        press("brushPanelButton");
        f->clock.advance(0.4);
        f->screenshot("wall-painter");

        // Save: the legend shows while the screen is copied; the real window is the screen.
        struct WindowScreen : paint::ScreenCapture
        {
            QSize screenSize() const override { return {412, 915}; }
        } windowScreen;
        painter()->ColorSpaceController->setScreen(&windowScreen);
        press("saveScreenshotButton");
        QTRY_VERIFY(f->item("paintLegend")->isVisible());
        QTRY_COMPARE(f->item("legendLabel0")->property("text").toString(), code);
        f->clock.advance(0.5);
        QTRY_VERIFY(f->message().startsWith(ColorSpaceController::SavedText));
        const QString saved = f->message().mid(ColorSpaceController::SavedText.size());
        QImage shot(saved);
        QVERIFY2(!shot.isNull(), qPrintable(saved));
        QCOMPARE(QFileInfo(saved).fileName(), ColorSpaceController::FileName({412, 915}, f->clock.currentDateTime().date()));
        // The shade is on the wall and on the legend's swatch.
        const QColor shade = hub()->ColorManager->selectedQColor();
        QQuickItem *swatch = f->item("legendSwatch0");
        const QPoint swatchAt = swatch->mapToScene(QPointF(swatch->width() / 2, swatch->height() / 2)).toPoint();
        QCOMPARE(shot.pixelColor(swatchAt).rgb(), shade.rgb());
        const QColor door = shot.pixelColor(at(0.85, 0.8));
        // Only the hue is compared, since the door's own darkness changes how bright the paint
        // looks. A shade with saturation below 0.1 is almost grey, where hue means little, so it
        // passes without the comparison.
        QVERIFY2(qAbs(door.hueF() - shade.hueF()) < 0.08 || shade.saturationF() < 0.1,
                 qPrintable(door.name() + " vs " + shade.name()));
        QVERIFY(!f->item("paintLegend")->isVisible());
        box()->Hide();
    }
};

// Supplies main(). The class is declared in a .cpp file, so the code moc makes for its slots has
// to be included after it, or the program won't link.
QTEST_MAIN(tst_WallPainter)
#include "tst_wallpainter.moc"
