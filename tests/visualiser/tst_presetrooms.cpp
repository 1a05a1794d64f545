// Preset rooms: the baked rooms (masks that partition the paint, the repaint against a direct
// render), legend buttons taken from the end of the list, painting and painting off, undo, redo
// and reset, the legend texts, the gallery file name and the hidden controls around a save, and
// every room tapped and painted in the real QML with the picture holding still.
#include "AppFixture.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorManager.h"
#include "colours/ColourDifference.h"
#include "colours/ShadeCard.h"
#include "colours/ShadeFixtures.h"
#include "platform/paint/ScreenCapture.h"
#include "visualiser/PresetPaintingController.h"
#include "visualiser/PresetRoomCatalogue.h"

#include <QAccessible>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// Answers a screen capture with a plain white picture of the chosen size, so a save works without
// a real display and its result is known in advance.
class FixedScreen : public paint::ScreenCapture
{
public:
    // Also ends up in the saved file's name: 720 × 1600 here gives the "720x1600" that
    // saveNamesTheFileAndHidesTheControls expects.
    QSize size{720, 1600};
    QSize screenSize() const override { return size; }
    QImage grabScreen() const override
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

// A 300 × 200 room of three side-by-side surfaces, each 100 wide and lit by 0.5; the first two
// share column 100 half and half, the third leaves its last column to the rest of the room.
std::shared_ptr<const preset::RoomPicture> threeSurfaces()
{
    auto room = std::make_shared<preset::RoomPicture>();
    room->name = "test";
    room->title = "Test";
    room->size = QSize(300, 200);
    room->base = QImage(room->size, QImage::Format_RGB32);
    room->base.fill(qRgb(128, 128, 128));
    // Surface i gets key i, so the titles are "Wall a", "Wall b" and "Wall c", which the legend
    // checks spell out.
    const char *keys[] = {"a", "b", "c"};
    for (int i = 0; i < 3; ++i) {
        preset::RoomSurface s;
        s.key = keys[i];
        s.name = QString("Wall ") + keys[i];
        // In picture columns a spans 0 to 100, b 100 to 199 and c 200 to 299. Only a is 101 wide,
        // and its extra column is the one it shares with b.
        s.rect = QRect(i * 100, 0, i == 0 ? 101 : 100, 200);
        s.base = {0.5f, 0.5f, 0.5f};
        // Coverage is one byte per pixel of the surface's own rectangle, row by row, not of the
        // whole picture. Light below uses the same order with three floats per pixel, hence the
        // size times 3.
        s.coverage.assign(size_t(s.rect.width() * 200), 255);
        s.light.assign(s.coverage.size() * 3, 0.5f);
        for (int y = 0; y < 200; ++y) {
            // Index 100 of a's 101-wide row is picture column 100. The 128 here and b's 127 add up
            // to 255, so the shared column is fully covered without overlapping.
            if (i == 0)
                s.coverage[size_t(y * 101 + 100)] = 128;
            // The first entry of b's row is the same picture column 100, because b's rectangle
            // starts there.
            if (i == 1)
                s.coverage[size_t(y * 100)] = 127;
            // Entry 99 of c's row is picture column 299. With coverage 0 it lies inside c's
            // rectangle but belongs to no surface, which gives the tests a spot where neither a
            // tap nor a repaint may change anything.
            if (i == 2)
                s.coverage[size_t(y * 100 + 99)] = 0;
        }
        room->surfaces.push_back(std::move(s));
    }
    return room;
}

QString roomsFolder(const QString &room) { return presetRoomFolder(room.toStdString()); }

// SrgbToLab is given channels from 0 to 1, so the 8-bit codes are divided by 255.0; an integer 255
// would turn every code below 255 into 0.
ColourDifference::Lab lab(QRgb p)
{
    return ColourDifference::SrgbToLab(qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0);
}
} // namespace

// Each test gets its own app from init. The tests on the three-surface room drive the controller
// directly and compare exact pixels; those that call loadQml and start go through the real pages
// with mouse events.
class tst_PresetRooms : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // The controller is handed this object's address in init, so it has to outlive the app;
    // cleanup ends the app after each test while this member still exists.
    FixedScreen screen;

    PresetPaintingController *presets() const { return f->app->hub->PresetPaintingController; }
    ColorManager *colours() const { return f->app->hub->ColorManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    // The index is the button's place in the list, not the surface's. Surfaces take buttons from
    // the end, so with five buttons surface 0 belongs to legend(4).
    PresetLegendButton *legend(int i) const { return presets()->LegendButtons->itemAt<PresetLegendButton>(i); }
    // Sets all that a tap needs: the colour, the code for the legend and the permission to paint.
    // paintingASurface turns painting off first and then relies on a pick alone to make the next
    // tap paint.
    void pick(const QString &code, QColor c)
    {
        colours()->setSelectedColor({float(c.redF()), float(c.greenF()), float(c.blueF()), 1});
        colours()->setSelectedColorShadeCode(code);
        colours()->setCanPaint(true);
    }
    // The controller calls this function with the list that is to hold the picture, and the
    // picture is created inside that list. It runs on the fixture's clock, so tests decide when
    // time passes. Afterwards current() is the three-surface room.
    void prepareThree()
    {
        presets()->PreparePresetImage(
            [this](ui::ItemList *root) { return root->instantiate<PresetPicture>(threeSurfaces(), &f->clock); });
    }
    PaintSurface *surface(int i) const { return presets()->current()->surface(i); }
    // The picture as painted so far. Tests keep the returned image and compare it after later taps
    // and undos.
    QImage pixels() const { return presets()->current()->picture->picture(); }
    // Taps the room picture of the page at (u, v) of the picture, as a finger would.
    void tapPicture(double u, double v)
    {
        // Both u and v run from 0 to 1 across the tap area, so the same numbers work for whatever
        // size the page gives the picture. mapToScene turns the point into the window coordinates
        // that mouseClick expects.
        QQuickItem *area = f->item("presetTapArea");
        QVERIFY(area);
        const QPointF at(area->width() * u, area->height() * v);
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, area->mapToScene(at).toPoint());
    }
    void openRoomInApp(int room)
    {
        // Needs loadQml and start to have run, since it works on real QML items. The tile appears
        // some time after the page is shown, hence the waiting check before it is used.
        f->app->pageManager->ShowPage("PresetRooms", true);
        QTRY_VERIFY(f->item(QString("presetRoom%1").arg(room)));
        QQuickItem *tile = f->item(QString("presetRoom%1").arg(room));
        // The grid scrolls: bring the tile into view first.
        auto *grid = qobject_cast<QQuickItem *>(f->item("presetRoomGrid"));
        // Runs before the tile's position is read: scrolling moves the tile, so a point worked out
        // earlier would hit whatever is there now.
        QMetaObject::invokeMethod(grid, "positionViewAtIndex", Q_ARG(int, room), Q_ARG(int, 3 /* Contain */));
        f->clock.frame();
        // Aims at the middle of the tile's width but 40 px below its top edge, not at its centre.
        QTest::mouseClick(f->window(), Qt::LeftButton, {}, tile->mapToScene(QPointF(tile->width() / 2, 40)).toPoint());
        QTRY_COMPARE(f->app->pageManager->currentPage()->objectName(), QString("PresetImageEdit"));
        QTRY_VERIFY(f->item("presetTapArea"));
        // Guards the callers, which go on to use surface positions that hold only for this room: a
        // click on a neighbouring tile would also open the edit page.
        QCOMPARE(presets()->currentRoom(), room);
    }

private slots:
    // Runs before every test function and every data row, so paint, undo steps and the opened page
    // never carry over from one row to the next.
    void init()
    {
        f = std::make_unique<AppFixture>();
        box()->Start();
        // The screen object is shared by all tests while the app is new each time, so its size is
        // set back here.
        screen.size = QSize(720, 1600);
        presets()->setScreen(&screen);
    }
    void cleanup() { f.reset(); }

    // Every pixel's coverages add up to at most 255 (no overlaps); no pixel amid paint is left
    // to nobody (no gaps: thinner-than-a-pixel objects leave partly covered ones); partly
    // covered pixels are the edges, a small share of the picture.
    void masksPartitionThePaint_data()
    {
        // One row for the small room of the test data, then one for each room in the app's own
        // list, so a room added to that list is checked without touching this test.
        QTest::addColumn<QString>("folder");
        QTest::newRow("small living room") << QStringLiteral(QUELLIX_TEST_ROOMS "/living");
        for (const PresetRoomSpec &r : presetRooms())
            QTest::newRow(r.name.data()) << roomsFolder(QString::fromUtf8(r.name.data()));
    }
    void masksPartitionThePaint()
    {
        QFETCH(QString, folder);
        QString error;
        const auto room = preset::RoomPicture::load(folder, &error);
        QVERIFY2(room, qPrintable(error));
        QVERIFY(room->surfaces.size() >= 4);
        const int w = room->size.width(), h = room->size.height();
        // Held as int because the sum of several coverages may pass 255, and that overflow is
        // exactly what the test has to see; bytes would wrap round and hide it.
        std::vector<int> total(size_t(w * h), 0);
        for (const preset::RoomSurface &s : room->surfaces) {
            int full = 0;
            for (int y = 0; y < s.rect.height(); ++y)
                for (int x = 0; x < s.rect.width(); ++x) {
                    const int c = s.coverage[size_t(y * s.rect.width() + x)];
                    // Moves from the surface's own coordinates to the picture's by adding the
                    // rectangle's corner. A surface whose rectangle starts at x = 100 adds its
                    // first entry to column 100 of the total.
                    total[size_t((y + s.rect.y()) * w + x + s.rect.x())] += c;
                    full += c == 255;
                }
            // A surface has to own more than 100 pixels outright; one made of partly covered edge
            // pixels alone would be too thin to tap or to see painted.
            QVERIFY2(full > 100, qPrintable(s.key));
            // Every surface has a size, so an estimate of the room needs nothing typed.
            const QString name = QFileInfo(folder).fileName();
            // Sizes are looked up by the folder's last part and the surface key, so the small test
            // room, whose folder is also called "living", is looked up under that name.
            QVERIFY2(presetSurfaceFacts(name, s.key).area > 0, qPrintable(name + "/" + s.key + " has no area"));
        }
        int partial = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int t = total[size_t(y * w + x)];
                QVERIFY2(t <= 255, qPrintable(QString("%1,%2 covered %3").arg(x).arg(y).arg(t)));
                // Fully covered pixels need no further look. Border pixels are skipped because the
                // neighbour loops below would read outside the picture.
                if (t == 255 || x == 0 || y == 0 || x == w - 1 || y == h - 1)
                    continue;
                // Stays true only if all eight neighbours are fully covered; the pixel itself is
                // left out, as its own total is what is being judged.
                bool surrounded = true;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx)
                        surrounded &= (dx == 0 && dy == 0) || total[size_t((y + dy) * w + x + dx)] == 255;
                // A total of 0 is a fault only in the middle of paint. Next to furniture or other
                // unpainted things at least one neighbour is below 255, so surrounded is false and
                // the pixel passes.
                QVERIFY2(!surrounded || t > 0, qPrintable(QString("gap at %1,%2").arg(x).arg(y)));
                partial += t > 0;
            }
        // Edges are anti-aliased: partly covered pixels exist, but only along edges.
        QVERIFY(partial > 0);
        // Less than a tenth of the picture: a 300 × 200 room could have at most 5999 partly
        // covered pixels. Blurred or misplaced masks would go over that.
        QVERIFY(partial < w * h / 10);
    }

    // The small room rendered again with one surface in a known shade: the repaint of the base
    // render with that shade matches the direct render inside the surface.
    void repaintMatchesTheDirectRender()
    {
        // The folder holds the base room, check.png with the direct render, and check.json naming
        // the repainted surface and its colour.
        const QString folder = QStringLiteral(QUELLIX_TEST_ROOMS "/living");
        const auto room = preset::RoomPicture::load(folder);
        QVERIFY(room);
        QFile checkFile(folder + "/check.json");
        QVERIFY(checkFile.open(QIODevice::ReadOnly));
        const QJsonObject check = QJsonDocument::fromJson(checkFile.readAll()).object();
        const QImage direct = QImage(folder + "/check.png").convertToFormat(QImage::Format_RGB32);
        QCOMPARE(direct.size(), room->size);
        int s = -1;
        for (size_t i = 0; i < room->surfaces.size(); ++i)
            if (room->surfaces[i].key == check["surface"].toString())
                s = int(i);
        QVERIFY(s >= 0);
        // One entry per surface, in the room's order; an empty entry means the surface keeps its
        // base colour. Shades are given in linear light, hence linearOf on the sRGB colour from
        // the file.
        std::vector<std::optional<preset::Rgb>> shades(room->surfaces.size());
        shades[size_t(s)] = preset::linearOf(QColor(check["colour"].toString()));
        QImage painted = room->base;
        room->paintSurface(painted, s, shades);

        const preset::RoomSurface &surface = room->surfaces[size_t(s)];
        // Sums the colour difference to the direct render twice: for the repaint and for the
        // untouched base. The second shows how far the shade is from the original, without which a
        // small first number would prove little.
        double ours = 0, before = 0;
        int n = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence <= in both
        // loops. Only coverage 255 is compared, since edge pixels also mix in what lies next to
        // the surface.
        for (int y = surface.rect.top(); y <= surface.rect.bottom(); ++y)
            for (int x = surface.rect.left(); x <= surface.rect.right(); ++x)
                if (surface.coverageAt({x, y}) == 255) {
                    ours += ColourDifference::CIEDE2000(lab(painted.pixel(x, y)), lab(direct.pixel(x, y)));
                    before += ColourDifference::CIEDE2000(lab(room->base.pixel(x, y)), lab(direct.pixel(x, y)));
                    ++n;
                }
        // Makes the averages rest on a fair number of pixels, and rules out dividing by zero
        // below.
        QVERIFY(n > 1000);
        qInfo("mean ΔE00 %.3f over %d pixels (unpainted %.2f)", ours / n, n, before / n);
        // The shade has to differ clearly from the base render. If it were close to it, a repaint
        // that did nothing could pass the limit of 1.5.
        QVERIFY(before / n > 10);
        QVERIFY(ours / n < 1.5);
        // Pixels of other surfaces and of the furniture are left as they were.
        const preset::RoomSurface &other = room->surfaces[size_t(s == 0 ? 1 : 0)];
        // Every seventh pixel each way is enough of a sample. Pixels the painted surface covers
        // even partly are left out, because those are allowed to change.
        for (int y = other.rect.top(); y <= other.rect.bottom(); y += 7)
            for (int x = other.rect.left(); x <= other.rect.right(); x += 7)
                if (other.coverageAt({x, y}) == 255 && !surface.coverageAt({x, y}))
                    QCOMPARE(painted.pixel(x, y), room->base.pixel(x, y));
    }

    // The camera's shoulder: below the knee it is the plain sRGB code; above, light rolls off
    // towards white instead of clipping; a shown code reads back as the light that made it,
    // so a shared edge pixel keeps the part that is not paint. Painting goes through it.
    void toneCurveRollsOffAndReadsBack()
    {
        // The argument is the knee: light up to 0.8 is encoded as plain sRGB, and the roll-off
        // starts there.
        const auto tone = preset::ToneCurve::make(0.8f);
        for (float l : {0.f, 0.002f, 0.1f, 0.5f, 0.79f})
            QCOMPARE(tone->encode(l), preset::linearToSrgb8(l));
        int last = tone->encode(0.8f);
        // Starts from the code at the knee and climbs in steps of 0.05. Equal neighbouring codes
        // are fine, as the curve flattens, but a drop would show as a dark ring around a bright
        // spot.
        for (float l = 0.85f; l < 3.5f; l += 0.05f) {
            QVERIFY(tone->encode(l) >= last);
            last = tone->encode(l);
        }
        // White paint in a light of 1 has to stay under code 250, so that stronger light still has
        // codes left to use; the next check asks for at least 6 codes more at 1.6.
        QVERIFY(tone->encode(1.f) < 250);
        QVERIFY(tone->encode(1.6f) > tone->encode(1.f) + 5);
        // Exact for all 256 codes: a pixel that is decoded, left alone and encoded again must not
        // shift by even one step.
        for (int code = 0; code < 256; ++code)
            QCOMPARE(int(tone->encode(tone->decode(uchar(code)))), code);
        // With the knee at 1 there is no shoulder left, and light beyond 1 simply clips to white.
        QCOMPARE(preset::ToneCurve::make(1)->encode(2.f), uchar(255));

        // threeSurfaces returns a const room, so a copy is made whose tone and light can be
        // changed.
        auto room = std::make_shared<preset::RoomPicture>(*threeSurfaces());
        room->tone = tone;
        // Light 2 on surface b, with the white reflectance of 1 set below, gives a linear 2 that
        // plain sRGB would clip.
        std::fill(room->surfaces[1].light.begin(), room->surfaces[1].light.end(), 2.f);
        std::vector<std::optional<preset::Rgb>> shades(3);
        shades[1] = preset::Rgb{1, 1, 1};
        QImage painted = room->base;
        room->paintSurface(painted, 1, shades);
        QCOMPARE(qRed(painted.pixel(150, 50)), int(tone->encode(2.f)));
        // Column 100 mixes in linear light before the curve is applied: a's 0.5 × 0.5 = 0.25
        // weighted 128/255, plus b's 2 weighted 127/255, about 1.12 in all. That is above the
        // knee, so the roll-off works on the mixture and not on each part.
        QCOMPARE(qRed(painted.pixel(100, 50)), int(tone->encode(128 / 255.f * 0.25f + 127 / 255.f * 2.f)));
    }

    void surfacesTakeButtonsFromTheEnd()
    {
        // Five known buttons replace whatever the list held, so the expected pairs can be written
        // out: surface i gets button 4 - i.
        presets()->LegendButtons->clear();
        for (int i = 0; i < 5; ++i)
            presets()->LegendButtons->instantiate<PresetLegendButton>();
        // A marker on a button that three surfaces do not reach; it must still be there after the
        // room is prepared.
        legend(0)->label->setText("kept");
        prepareThree();
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PresetImageEdit"));
        QCOMPARE(surface(0)->LegendButton, legend(4));
        QCOMPARE(surface(1)->LegendButton, legend(3));
        QCOMPARE(surface(2)->LegendButton, legend(2));
        // Buttons taken by a surface start hidden and appear once it is tapped; the two left over
        // are not touched and stay visible.
        for (int i = 2; i < 5; ++i)
            QVERIFY(!legend(i)->root->visible());
        QVERIFY(legend(0)->root->visible() && legend(1)->root->visible());
        QCOMPARE(legend(0)->label->text(), QString("kept"));
        QCOMPARE(surface(0)->presetPainting, colours());
    }

    void paintingASurface()
    {
        // Column 150 of 300 lies in the middle of surface b, so every tap at u = 0.5 goes there.
        prepareThree();
        // Painting off: the button shows, the surface keeps its colour.
        presets()->ChangePresetImagePaintingStatus(false);
        presets()->current()->TapAt(0.5, 0.5); // surface b
        QVERIFY(surface(1)->LegendButton->root->visible());
        // White is what an unpainted surface's image holds; the picture itself must still equal
        // the base.
        QCOMPARE(surface(1)->surfaceImage->color(), QColor(Qt::white));
        QCOMPARE(surface(1)->LegendButton->label->text(), QString());
        QCOMPARE(pixels(), presets()->current()->room().base);

        // Two shades one after the other on the same surface: the second replaces the first and
        // does not mix with it, so no trace of blue is left in the pixel checked below.
        pick("BL1", QColor(0, 0, 255));
        presets()->current()->TapAt(0.5, 0.5);
        pick("RD2", QColor(255, 128, 0));
        presets()->current()->TapAt(0.5, 0.5);
        QCOMPARE(surface(1)->surfaceImage->color(), QColor(255, 128, 0));
        QCOMPARE(surface(1)->LegendButton->image->color(), QColor(255, 128, 0));
        QCOMPARE(surface(1)->LegendButton->label->text(), QString("Wall b — RD2"));
        // light 0.5 × reflectance: linear 0.5 (code 188) and 0.5 × 0.2158 (code 92).
        const QRgb px = pixels().pixel(150, 50);
        QCOMPARE(qRed(px), 188);
        QCOMPARE(qGreen(px), 92);
        QCOMPARE(qBlue(px), 0);
        // The shared column mixes a (base 0.5 × 0.5) and b by coverage; c's uncovered column
        // keeps the base picture.
        const QRgb shared = pixels().pixel(100, 50);
        // Linear 0.25 from a and 0.5 from b, each weighted by its coverage, come to about 0.37.
        // Mixing the 8-bit codes instead would give another value.
        QCOMPARE(qRed(shared), int(preset::linearToSrgb8(128 / 255.f * 0.25f + 127 / 255.f * 0.5f)));
        QCOMPARE(pixels().pixel(299, 50), qRgb(128, 128, 128));
        QCOMPARE(pixels().pixel(50, 50), presets()->current()->room().base.pixel(50, 50));
        QVERIFY(!surface(0)->LegendButton->root->visible());
        // Tapping off every surface paints nothing.
        presets()->current()->TapAt(0.999, 0.5);
        // 0.999 × 300 falls in column 299, where c's coverage is 0, and 1.5 is outside the picture
        // altogether. Neither may paint c, although the first lies inside its rectangle.
        presets()->current()->TapAt(1.5, 0.5);
        QVERIFY(!surface(2)->shade().painted);
    }

    void undoRedoAndReset()
    {
        // Four taps make three steps: G1 on a, Y2 on c, R3 on a. The second Y2 changes nothing and
        // so adds no step, which the three undos below depend on.
        prepareThree();
        PresetPicture *p = presets()->current();
        const QImage base = pixels();
        QVERIFY(!p->canUndo() && !p->canRedo() && !p->anyPainted());
        pick("G1", QColor(20, 160, 60));
        p->TapAt(0.1, 0.5);
        const QImage afterA = pixels();
        pick("Y2", QColor(230, 200, 40));
        p->TapAt(0.9, 0.5);
        p->TapAt(0.9, 0.5); // the same shade again is no new step
        pick("R3", QColor(200, 30, 30));
        p->TapAt(0.1, 0.5);
        const QImage afterAll = pixels();

        // Takes back R3 only, so a returns to the shade it had before, G1, and not to its bare
        // state.
        p->Undo();
        QCOMPARE(surface(0)->LegendButton->label->text(), QString("Wall a — G1"));
        QCOMPARE(surface(2)->LegendButton->label->text(), QString("Wall c — Y2"));
        // Now c is bare again. Had the repeated Y2 tap been kept as a step of its own, this undo
        // would have used it up and c would still be painted.
        p->Undo();
        QCOMPARE(pixels(), afterA);
        QVERIFY(!surface(2)->LegendButton->root->visible());
        QVERIFY(!surface(2)->shade().painted);
        p->Undo();
        QCOMPARE(pixels(), base);
        QVERIFY(!surface(0)->LegendButton->root->visible());
        QVERIFY(!p->canUndo() && p->canRedo());
        // An undo with an empty history has to leave the picture and the redo steps alone; the
        // three redos that follow need all three steps.
        p->Undo(); // nothing left
        QCOMPARE(pixels(), base);

        p->Redo();
        p->Redo();
        p->Redo();
        QCOMPARE(pixels(), afterAll);
        QCOMPARE(surface(0)->surfaceImage->color(), QColor(200, 30, 30));
        QVERIFY(!p->canRedo());

        // Clears both painted surfaces together: the picture, the surface colours and the legend
        // entries all go back to the start.
        p->ResetRoom();
        QCOMPARE(pixels(), base);
        QVERIFY(!p->anyPainted());
        QVERIFY(!surface(0)->LegendButton->root->visible() && !surface(2)->LegendButton->root->visible());
        QCOMPARE(surface(0)->surfaceImage->color(), QColor(Qt::white));
        p->Undo(); // the reset is undone as one step
        QCOMPARE(pixels(), afterAll);
        QCOMPARE(surface(2)->LegendButton->label->text(), QString("Wall c — Y2"));
        // A new change after undoing drops the redo steps.
        p->Undo();
        // After two undos the R3 tap and the reset are waiting to be redone. Painting b starts a
        // new branch, and both have to go.
        pick("B4", QColor(30, 30, 200));
        p->TapAt(0.5, 0.5);
        QVERIFY(!p->canRedo());
        QVERIFY(surface(1)->shade().painted);
    }

    void legendTexts_data()
    {
        // The rule behind the rows: the code follows the surface's title after a dash, and the
        // name follows the code only if there is one and it differs from the code. Without a code
        // there is no dash either.
        QTest::addColumn<QString>("surface");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("named shade") << "Left wall" << "CR2031" << "Creamy Linen" << "Left wall — CR2031 Creamy Linen";
        QTest::newRow("shade without a name") << "Left wall" << "CR2031" << "" << "Left wall — CR2031";
        QTest::newRow("name is the code") << "Door" << "CR2031" << "CR2031" << "Door — CR2031";
        QTest::newRow("no code yet") << "Ceiling" << "" << "" << "Ceiling";
    }
    void legendTexts()
    {
        QFETCH(QString, surface);
        QFETCH(QString, code);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QCOMPARE(PaintSurface::LegendText(surface, code, name), text);
    }

    void saveNamesTheFileAndHidesTheControls()
    {
        // The file name carries the date of the app's clock, so the clock is set to a known day
        // before the save.
        f->clock.setWallStart(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
        prepareThree();
        presets()->TakeScreenshotAndSave();
        // The controls vanish at once but the picture is taken with a later frame; after that
        // frame they are back. Checking both sides of frame() shows that they are hidden only for
        // the grab.
        QVERIFY(!presets()->controls->visible());
        f->clock.frame();
        QVERIFY(presets()->controls->visible());
        QTRY_VERIFY(f->message().startsWith("Image Saved to gallery "));
        QDirIterator it(f->gallery->picturesFolder(), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(it.hasNext());
        const QString saved = it.next();
        QCOMPARE(QFileInfo(saved).fileName(), QString("Preset_Painter720x1600_01-01-2026.png"));
        // The saved message offers to share that picture, through the share service.
        MessageBoxController *box = MessageBoxController::instance;
        QCOMPARE(box->button2->text(), QString("Share"));
        box->button2->click();
        QTRY_COMPARE(QGuiApplication::clipboard()->mimeData()->text(), QString("A room painted with Tovira shades"));
        // Settles the order of the date: 5 March comes out as 05-03, day first. The name checked
        // above cannot show this, as its day and month are the same.
        QCOMPARE(PresetPaintingController::FileName({1080, 2340}, QDate(2025, 3, 5)),
                 QString("Preset_Painter1080x2340_05-03-2025.png"));
    }

    // A finger on each surface of each room, through the page: the surface under it is painted
    // and named in the legend, and the picture does not move as legend entries appear.
    void tappingPaintsTheSurfaceUnderTheFinger_data()
    {
        // The room is an index into the app's list, and u and v are fractions of the picture.
        // Reordering the rooms or rendering one with another layout means these rows have to
        // follow.
        QTest::addColumn<int>("room");
        QTest::addColumn<double>("u");
        QTest::addColumn<double>("v");
        QTest::addColumn<QString>("key");
        // The middle of the largest open part of each surface.
        QTest::newRow("living backwall") << 0 << 0.891 << 0.303 << "backwall";
        QTest::newRow("living leftwall") << 0 << 0.075 << 0.295 << "leftwall";
        QTest::newRow("living rightwall") << 0 << 0.983 << 0.252 << "rightwall";
        QTest::newRow("living ceiling") << 0 << 0.773 << 0.126 << "ceiling";
        QTest::newRow("living door") << 0 << 0.105 << 0.418 << "door";
        QTest::newRow("living window") << 0 << 0.547 << 0.555 << "window";
        QTest::newRow("bedroom backwall") << 1 << 0.576 << 0.368 << "backwall";
        QTest::newRow("bedroom leftwall") << 1 << 0.227 << 0.293 << "leftwall";
        QTest::newRow("bedroom ceiling") << 1 << 0.750 << 0.103 << "ceiling";
        QTest::newRow("bedroom window") << 1 << 0.051 << 0.350 << "window";
        QTest::newRow("kitchen backwall") << 2 << 0.851 << 0.234 << "backwall";
        QTest::newRow("kitchen leftwall") << 2 << 0.116 << 0.226 << "leftwall";
        QTest::newRow("kitchen ceiling") << 2 << 0.305 << 0.095 << "ceiling";
        QTest::newRow("kitchen cabinets") << 2 << 0.112 << 0.745 << "cabinets";
        QTest::newRow("kitchen window") << 2 << 0.476 << 0.481 << "window";
        QTest::newRow("kids backwall") << 3 << 0.212 << 0.279 << "backwall";
        QTest::newRow("kids leftwall") << 3 << 0.060 << 0.481 << "leftwall";
        QTest::newRow("kids rightwall") << 3 << 0.956 << 0.354 << "rightwall";
        QTest::newRow("kids ceiling") << 3 << 0.796 << 0.094 << "ceiling";
        QTest::newRow("kids window") << 3 << 0.627 << 0.518 << "window";
        QTest::newRow("kids bookshelf") << 3 << 0.951 << 0.694 << "bookshelf";
        QTest::newRow("balcony housewall") << 4 << 0.878 << 0.797 << "housewall";
        QTest::newRow("balcony endwall") << 4 << 0.613 << 0.472 << "endwall";
        QTest::newRow("balcony parapet") << 4 << 0.054 << 0.854 << "parapet";
        QTest::newRow("balcony ceiling") << 4 << 0.550 << 0.101 << "ceiling";
        QTest::newRow("balcony grille") << 4 << 0.043 << 0.619 << "grille";
        QTest::newRow("balcony window") << 4 << 0.796 << 0.608 << "window";
        QTest::newRow("housefront frontwall") << 5 << 0.239 << 0.631 << "frontwall";
        QTest::newRow("housefront sidewall") << 5 << 0.202 << 0.480 << "sidewall";
        QTest::newRow("housefront boundary") << 5 << 0.135 << 0.761 << "boundary";
        QTest::newRow("housefront gate") << 5 << 0.707 << 0.743 << "gate";
        QTest::newRow("housefront windows") << 5 << 0.734 << 0.596 << "windows";
        QTest::newRow("housefront bands") << 5 << 0.258 << 0.273 << "bands";
        QTest::newRow("dining backwall") << 6 << 0.780 << 0.298 << "backwall";
        QTest::newRow("dining leftwall") << 6 << 0.072 << 0.278 << "leftwall";
        QTest::newRow("dining rightwall") << 6 << 0.936 << 0.254 << "rightwall";
        QTest::newRow("dining ceiling") << 6 << 0.194 << 0.118 << "ceiling";
        QTest::newRow("dining door") << 6 << 0.985 << 0.661 << "door";
        QTest::newRow("dining window") << 6 << 0.238 << 0.511 << "window";
        QTest::newRow("shopfront frontwall") << 7 << 0.164 << 0.249 << "frontwall";
        QTest::newRow("shopfront shutter") << 7 << 0.218 << 0.659 << "shutter";
        QTest::newRow("shopfront signboard") << 7 << 0.107 << 0.520 << "signboard";
        QTest::newRow("shopfront windows") << 7 << 0.182 << 0.332 << "windows";
        QTest::newRow("shopfront bands") << 7 << 0.229 << 0.194 << "bands";
    }
    void tappingPaintsTheSurfaceUnderTheFinger()
    {
        QFETCH(int, room);
        QFETCH(double, u);
        QFETCH(double, v);
        QFETCH(QString, key);
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        openRoomInApp(room);
        QQuickItem *image = f->item("presetRoomImage");
        // Taken before the tap, for the comparison at the end that shows the picture has not
        // moved.
        const QRectF before = image->mapRectToScene(image->boundingRect());
        pick("CR2031", QColor(222, 196, 150));
        tapPicture(u, v);
        PresetPicture *p = presets()->current();
        PaintSurface *painted = nullptr;
        for (int i = 0; i < p->surfaces->count(); ++i)
            if (p->surface(i)->shade().painted) {
                // Fails on a second painted surface, so the loop proves that exactly one was
                // painted and not just that the right one was among them.
                QVERIFY(!painted);
                painted = p->surface(i);
            }
        QVERIFY(painted);
        QCOMPARE(painted->objectName(), key);
        QCOMPARE(painted->LegendButton->label->text(), painted->title() + " — CR2031");
        // The QML items are named by the button's index in the list, so that index is looked up
        // from the button the surface took.
        int button = 0;
        while (legend(button) != painted->LegendButton)
            ++button;
        // Waits for the label before measuring again: the page lays out the new entry later than
        // the tap, and an earlier comparison would pass without showing anything.
        QTRY_VERIFY(f->item(QString("presetLegendLabel%1").arg(button))->isVisible());
        QCOMPARE(image->mapRectToScene(image->boundingRect()), before);
    }

    // Zoomed in and panned, a tap still lands on the surface under the finger.
    void tapWhileZoomed()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        openRoomInApp(0);
        PresetPicture *p = presets()->current();
        PinchScroll *zoom = p->pinchScroll;
        QQuickItem *area = f->item("presetTapArea");
        // Zooms about a point off the centre, which leaves the content shifted both ways. The
        // clock then moves on so that the zoom has reached its full 2.5 before it is checked.
        zoom->Pinch(2.5, area->width() * 0.3, area->height() * 0.6);
        f->clock.advance(2);
        QCOMPARE(zoom->zoom(), 2.5);
        zoom->Pan(-40, 25);
        f->clock.advance(1);
        // With both offsets above 0, a tap handler that forgot to add them would hit another place
        // in the room.
        QVERIFY(zoom->contentX() > 0 && zoom->contentY() > 0);
        // Where a finger on the view lands in the room: the first point of a grid that is well
        // inside one surface.
        int expected = -1;
        QPointF finger;
        // Both loops stop as soon as a surface is found, before finger is set again, so finger
        // keeps the point that belongs to expected.
        for (int j = 1; j < 9 && expected < 0; ++j)
            for (int i = 1; i < 9 && expected < 0; ++i) {
                finger = QPointF(i / 9.0, j / 9.0);
                // Goes from the view back to the room: add the scroll offset, then divide by the
                // zoomed size. In a view 400 wide at zoom 2.5 and scrolled by 200, the middle
                // gives (200 + 200) / 1000 = 0.4.
                const double u = (area->width() * finger.x() + zoom->contentX()) / (area->width() * zoom->zoom());
                const double v = (area->height() * finger.y() + zoom->contentY()) / (area->height() * zoom->zoom());
                const QPoint px(int(u * p->room().size.width()), int(v * p->room().size.height()));
                // Wholly that surface a few pixels around, since the finger lands on whole points.
                const int s = p->room().surfaceAt(px);
                bool inside = s >= 0;
                // Looks at the four corners 8 pixels away diagonally: d runs through (-8,-8),
                // (8,-8), (-8,8) and (8,8). All must belong fully to the same surface.
                for (int d = 0; d < 4 && inside; ++d)
                    inside = p->room().surfaces[size_t(s)].coverageAt(px + QPoint(d % 2 ? 8 : -8, d / 2 ? 8 : -8)) == 255;
                if (inside)
                    expected = s;
            }
        QVERIFY(expected >= 0);
        pick("CR2031", QColor(222, 196, 150));
        tapPicture(finger.x(), finger.y());
        QVERIFY(p->surface(expected)->shade().painted);
        // A drag pans and paints nothing.
        const QPoint from = area->mapToScene(QPointF(area->width() * 0.6, area->height() * 0.3)).toPoint();
        const double x0 = zoom->contentX();
        QTest::mousePress(f->window(), Qt::LeftButton, {}, from);
        // Five moves of 10 px to the left make 50 px in all. Dragging left shows what lies further
        // right, so contentX grows by the same 50.
        for (int i = 1; i <= 5; ++i)
            QTest::mouseMove(f->window(), from + QPoint(-10 * i, 0));
        QTest::mouseRelease(f->window(), Qt::LeftButton, {}, from + QPoint(-50, 0));
        QCOMPARE(zoom->contentX(), x0 + 50);
        QVERIFY(!p->canRedo());
        // A single undo has to leave the room bare, which shows that the tap was the only step and
        // the drag added none.
        p->Undo();
        QVERIFY(!p->anyPainted());
    }

    // A legend entry is a button to its shade's card; Back returns to the room as it was painted.
    void legendEntryOpensTheShadeCard()
    {
        // Written before the app starts, since the catalogue is loaded at the start. The shade at
        // index 15 is the one that carries the name.
        const std::vector<ToviraColorCodes> list = writeNamedCatalogue(10, 15, "Creamy Linen");
        QVERIFY(!list.empty());
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        openRoomInApp(0);
        const ToviraColorCodes &shade = list[15];
        pick(shade.shadeCode, shade.Color().toQColor());
        PresetPicture *p = presets()->current();
        p->surface(0)->button->click();
        int button = 0;
        while (legend(button) != p->surface(0)->LegendButton)
            ++button;
        QQuickItem *entry = f->item(QString("presetLegendButton%1").arg(button));
        QTRY_VERIFY(entry && entry->isVisible());
        // A finger needs a target of some size, so the entry must be at least 48 high, however
        // short its text is.
        QVERIFY(entry->height() >= 48);
        const QString named = p->surface(0)->title() + " — " + shade.shadeCode + " Creamy Linen";
        QAccessibleInterface *said = QAccessible::queryAccessibleInterface(entry);
        QVERIFY(said);
        // A screen reader must hear a button whose name says both what was painted and what
        // pressing it does.
        QCOMPARE(said->role(), QAccessible::Button);
        QCOMPARE(said->text(QAccessible::Name), named + ", open shade card");
        f->clock.frame();
        f->screenshot("preset-room-legend");
        // Kept before leaving the page, to compare with the picture after coming back.
        const QImage painted = pixels();

        QVERIFY(f->click(entry->objectName()));
        QTRY_COMPARE(f->currentPage(), ShadeCard::CardPage);
        QCOMPARE(f->app->hub->ShadeCard->shadeCode(), shade.shadeCode);
        f->app->hub->OnBackKey();
        QTRY_COMPARE(f->currentPage(), QString("PresetImageEdit"));
        // The same object, not an equal one: the room was kept while the card was open and not
        // built again, which is also why its undo step is still there.
        QCOMPARE(presets()->current(), p);
        QVERIFY(p->surface(0)->shade().painted);
        QCOMPARE(pixels(), painted);
        QTRY_VERIFY(f->item(entry->objectName())->isVisible());
        QVERIFY(p->canUndo());
    }

    // Every room before and after two surfaces are painted, for the eye; the picture fills the
    // width and stays put as two legend rows appear.
    void everyRoomPaintedInTheApp()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("PresetRooms", true);
        QTRY_VERIFY(f->item("presetRoom1"));
        f->clock.frame();
        f->screenshot("preset-rooms");
        // Two shades per room, in the order of the app's room list.
        const QColor shades[][2] = {{QColor(142, 176, 160), QColor(120, 70, 50)},   {QColor(206, 170, 196), QColor(240, 236, 220)},
                                    {QColor(236, 200, 120), QColor(90, 120, 150)},  {QColor(250, 190, 120), QColor(70, 150, 200)},
                                    {QColor(190, 210, 150), QColor(214, 140, 90)},    {QColor(240, 205, 160), QColor(120, 40, 40)},
                                    {QColor(200, 215, 190), QColor(150, 60, 40)},   {QColor(245, 225, 170), QColor(40, 90, 140)}};
        // A room added without its pair of shades stops here, before the loop would read past the
        // end of the table.
        QCOMPARE(presetRooms().size(), std::size(shades));
        for (int room = 0; room < int(presetRooms().size()); ++room) {
            openRoomInApp(room);
            const QString name = QString::fromUtf8(presetRooms()[size_t(room)].name.data());
            f->clock.frame();
            f->screenshot("preset-room-" + name + "-before");
            QQuickItem *image = f->item("presetRoomImage");
            const QRectF before = image->mapRectToScene(image->boundingRect());
            QCOMPARE(before.width(), double(f->window()->width()));
            PresetPicture *p = presets()->current();
            // The two surfaces with the most pixels of their own.
            std::vector<std::pair<long, int>> sizes;
            for (int i = 0; i < p->surfaces->count(); ++i) {
                const auto &s = p->room().surfaces[size_t(i)];
                // The count is negated so that the ascending sort puts the largest first: 900,
                // 4000 and 2500 become -4000, -2500 and -900. Equal counts fall back to the lower
                // index, so the choice is the same on every run.
                sizes.push_back({-long(std::count(s.coverage.begin(), s.coverage.end(), uchar(255))), i});
            }
            std::sort(sizes.begin(), sizes.end());
            for (int k = 0; k < 2; ++k) {
                pick(QString("SH%1%2").arg(room).arg(k), shades[room][k]);
                // Presses the surface's own button and so needs no tap position; which surfaces
                // are largest is only known here.
                p->surface(sizes[size_t(k)].second)->button->click();
            }
            QTRY_VERIFY(f->item(QString("presetLegendLabel%1").arg(PresetPaintingController::LegendButtonCount - 1)));
            f->clock.frame();
            // Same check as for a single tap, now with two legend entries and for every room.
            QCOMPARE(image->mapRectToScene(image->boundingRect()), before);
            f->screenshot("preset-room-" + name + "-painted");
        }
    }
};

QTEST_MAIN(tst_PresetRooms)
#include "tst_presetrooms.moc"
