// Preset rooms: legend buttons taken from the end of the list, painting a surface (tinted, its
// legend button), painting off, the gallery file name and the hidden controls around a save,
// and each generated room painted in the real QML.
#include "AppFixture.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "colours/ColorManager.h"
#include "platform/paint/ScreenCapture.h"
#include "visualiser/PresetPaintingController.h"
#include "visualiser/PresetRoomCatalogue.h"

#include <QDirIterator>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtTest>

namespace {
// Stands in for the real screen with a white picture of a chosen size, so the size in a saved
// file's name does not depend on the display the test runs on.
class FixedScreen : public paint::ScreenCapture
{
public:
    QSize size{720, 1600};
    QSize screenSize() const override { return size; }
    QImage grabScreen() const override
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
};

// Makes a surface as large as the whole room, transparent except for an opaque grey block in rows
// 100 to 199 and columns x0 to x1 - 1. square(100, 200) fills columns 100 to 199, so blocks that
// share a limit touch without overlapping.
QImage square(int x0, int x1)
{
    QImage s(PresetRoomWidth, PresetRoomHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels; without this fill the surface could cover places
    // outside its block.
    s.fill(Qt::transparent);
    for (int y = 100; y < 200; ++y)
        for (int x = x0; x < x1; ++x)
            s.setPixel(x, y, qRgba(200, 200, 200, 255));
    return s;
}
} // namespace

// Tests the preset rooms first on a small made-up picture and then on each room of the catalogue.
// The helpers reach the controllers through the hub, prepareThree supplies the picture, and pick
// chooses the colour that the next tap applies. init gives each test a new fixture, so painted
// surfaces and chosen colours do not leak between tests. Only the last test loads the QML and
// paints by mouse; the others call the controllers directly.
class tst_PresetRooms : public QObject
{
    Q_OBJECT

    std::unique_ptr<AppFixture> f;
    // The controller keeps using this object after setScreen. cleanup destroys the fixture after
    // each test, so the controller is gone before the screen is.
    FixedScreen screen;

    PresetPaintingController *presets() const { return f->app->hub->PresetPaintingController; }
    ColorManager *colours() const { return f->app->hub->ColorManager; }
    MessageBoxController *box() const { return f->app->messageBox; }
    PresetLegendButton *legend(int i) const { return presets()->LegendButtons->itemAt<PresetLegendButton>(i); }
    void pick(const QString &code, QColor c)
    {
        // Colour, shade code and permission to paint are separate settings; a tap needs them all
        // to tint the surface and label its legend button.
        colours()->setSelectedColor({float(c.redF()), float(c.greenF()), float(c.blueF()), 1});
        colours()->setSelectedColorShadeCode(code);
        colours()->setCanPaint(true);
    }
    // A picture of three side-by-side surfaces.
    void prepareThree()
    {
        // The controller calls this function with the list that is to own the picture. The picture
        // must be created in that list and returned, and its surfaces keep the order of creation:
        // a is 0, b is 1, c is 2.
        presets()->PreparePresetImage([](ui::ItemList *root) {
            auto *p = root->instantiate<PresetPicture>("test", "Test");
            p->surfaces->instantiate<PaintSurface>("a", square(0, 100));
            p->surfaces->instantiate<PaintSurface>("b", square(100, 200));
            p->surfaces->instantiate<PaintSurface>("c", square(200, 300));
            return p;
        });
    }
    PaintSurface *surface(int i) const { return presets()->current()->surfaces->itemAt<PaintSurface>(i); }

private slots:
    void init()
    {
        f = std::make_unique<AppFixture>();
        // Started by hand, because most tests here never start the whole app.
        box()->Start();
        screen.size = QSize(720, 1600);
        presets()->setScreen(&screen);
    }
    void cleanup() { f.reset(); }

    void surfacesTakeButtonsFromTheEnd()
    {
        // Swaps the controller's own buttons for five new ones, so the indexes below are known.
        presets()->LegendButtons->clear();
        for (int i = 0; i < 5; ++i)
            presets()->LegendButtons->instantiate<PresetLegendButton>();
        legend(0)->label->setText("kept");
        prepareThree();
        QCOMPARE(f->app->pageManager->currentPage()->objectName(), QString("PresetImageEdit"));
        // Surface i takes button count - 1 - i: with five buttons, surface 0 gets 4, surface 1
        // gets 3 and surface 2 gets 2.
        QCOMPARE(surface(0)->LegendButton, legend(4));
        QCOMPARE(surface(1)->LegendButton, legend(3));
        QCOMPARE(surface(2)->LegendButton, legend(2));
        // Claimed buttons are hidden until their surface is tapped; the two left over stay visible
        // with their text untouched.
        for (int i = 2; i < 5; ++i)
            QVERIFY(!legend(i)->root->visible());
        QVERIFY(legend(0)->root->visible() && legend(1)->root->visible());
        QCOMPARE(legend(0)->label->text(), QString("kept"));
        QCOMPARE(surface(0)->presetPainting, colours());
    }

    void paintingASurface()
    {
        prepareThree();
        // Painting off: the button shows, the surface keeps its colour.
        presets()->ChangePresetImagePaintingStatus(false);
        // TapAt takes fractions of the room, not pixels: 0.15 of the width and 0.25 of the height
        // must both land between 100 and 199 to hit b.
        presets()->current()->TapAt(0.15, 0.25); // surface b
        QVERIFY(surface(1)->LegendButton->root->visible());
        QCOMPARE(surface(1)->surfaceImage->color(), QColor(Qt::white));
        QCOMPARE(surface(1)->LegendButton->label->text(), QString());

        // pick also allows painting again, which the start of this test had turned off.
        pick("BL1", QColor(0, 0, 255));
        surface(1)->button->click();
        pick("RD2", QColor(255, 128, 0));
        surface(1)->button->click();
        // The second colour replaces the first. No blue is left, so the tint starts from the
        // untouched shading each time.
        QCOMPARE(surface(1)->surfaceImage->color(), QColor(255, 128, 0));
        QCOMPARE(surface(1)->LegendButton->image->color(), QColor(255, 128, 0));
        QCOMPARE(surface(1)->LegendButton->label->text(), QString("RD2"));
        // Tinted: the colour multiplies the shading (200 grey).
        const QRgb px = surface(1)->surfaceImage->picture().pixel(150, 150);
        QCOMPARE(qRed(px), 200);
        // Integer arithmetic: 200 * 128 / 255 gives 100. Red stays at 200 * 255 / 255 = 200, and
        // blue falls to 0.
        QCOMPARE(qGreen(px), 200 * 128 / 255);
        QCOMPARE(qBlue(px), 0);
        QVERIFY(!surface(0)->LegendButton->root->visible());
        // Preparing another picture forgets this one.
        presets()->PreparePresetImage(0);
        // A count of one shows that the three-surface picture was removed, not merely covered by
        // the new one.
        QCOMPARE(presets()->presetImageRoot->count(), 1);
        QCOMPARE(presets()->current()->name(), QString("living"));
    }

    void saveNamesTheFileAndHidesTheControls()
    {
        // Fixes the date that goes into the file name, so the test gives the same name on any day.
        f->clock.setWallStart(QDateTime(QDate(2026, 1, 1), QTime(12, 0)));
        prepareThree();
        presets()->TakeScreenshotAndSave();
        // The controls vanish at once and return after one frame, which leaves them out of the
        // captured picture.
        QVERIFY(!presets()->controls->visible());
        f->clock.frame();
        QVERIFY(presets()->controls->visible());
        QTRY_VERIFY(f->message().startsWith("Image Saved to gallery "));
        // Searches subfolders too, since the gallery may save into an album below its pictures
        // folder.
        QDirIterator it(f->gallery->picturesFolder(), QDir::Files, QDirIterator::Subdirectories);
        QVERIFY(it.hasNext());
        QCOMPARE(QFileInfo(it.next()).fileName(), QString("Preset_Painter720x1600_01-01-2026.png"));
        // 1 January reads the same either way round; 5 March shows that the day comes before the
        // month.
        QCOMPARE(PresetPaintingController::FileName({1080, 2340}, QDate(2025, 3, 5)),
                 QString("Preset_Painter1080x2340_05-03-2025.png"));
    }

    void everyRoomPaintedInTheApp()
    {
        QVERIFY(f->loadQml());
        f->start();
        f->clock.advance(3);
        f->app->pageManager->ShowPage("PresetRooms", true);
        QTRY_VERIFY(f->item("presetRoom3"));
        f->screenshot("preset-rooms");
        const QColor shades[] = {QColor(46, 125, 150), QColor(196, 98, 70), QColor(120, 160, 90), QColor(230, 190, 80),
                                 QColor(150, 90, 140)};
        for (int room = 0; room < int(presetRooms().size()); ++room) {
            // Goes back to the list each round, because the tap below leaves the app on the edit
            // page.
            f->app->pageManager->ShowPage("PresetRooms", true);
            QTRY_VERIFY(f->item(QString("presetRoom%1").arg(room)));
            QQuickItem *tile = f->item(QString("presetRoom%1").arg(room));
            QTest::mouseClick(f->window(), Qt::LeftButton, {}, tile->mapToScene(QPointF(tile->width() / 2, 30)).toPoint());
            QTRY_COMPARE(f->app->pageManager->currentPage()->objectName(), QString("PresetImageEdit"));
            QTRY_VERIFY(f->item("presetTapArea"));
            PresetPicture *picture = presets()->current();
            // data() is read up to a terminating zero, so the names in the catalogue must be
            // zero-terminated.
            QCOMPARE(picture->name(), QString::fromUtf8(presetRooms()[size_t(room)].name.data()));
            // Tap the middle of each surface's largest row run.
            for (int s = 0; s < picture->surfaces->count(); ++s) {
                auto *surface = picture->surfaces->itemAt<PaintSurface>(s);
                const QImage shading = surface->surfaceImage->picture();
                QPoint best;
                int bestScore = -1;
                // Tries a coarse grid, each third row and tenth column, which is enough to find a
                // roomy spot without testing each pixel as a centre.
                for (int y = 2; y < PresetRoomHeight; y += 3)
                    for (int x = 5; x < PresetRoomWidth; x += 10)
                        if (surface->covers({x, y})) {
                            // Later surfaces lie above earlier ones. A point that one of them also
                            // covers would paint that surface instead, so it keeps a score of 0.
                            bool topmost = true;
                            for (int t = s + 1; t < picture->surfaces->count(); ++t)
                                topmost &= !picture->surfaces->itemAt<PaintSurface>(t)->covers({x, y});
                            int score = 0;
                            // Grows a cross around the point until one arm leaves the surface or
                            // the score reaches 60. If the nearest edge allows 12 steps, the score
                            // ends at 13. At x = 5 a score of 6 asks about column -1, so covers
                            // has to accept points outside the picture.
                            while (topmost && score < 60 && surface->covers({x + score, y}) && surface->covers({x - score, y})
                                   && surface->covers({x, y + score}) && surface->covers({x, y - score}))
                                ++score;
                            // Strictly greater, so the first of several equal points wins.
                            // Starting from -1 accepts even a score of 0, which the check after
                            // the loops then rejects.
                            if (score > bestScore) {
                                bestScore = score;
                                best = {x, y};
                            }
                        }
                Q_UNUSED(shading)
                QVERIFY2(bestScore > 0, qPrintable(surface->objectName()));
                // Room and surface number make the code unique within a room: room 2, surface 1
                // gives SH21. A sixth surface would reuse the first shade.
                pick(QString("SH%1%2").arg(room).arg(s), shades[s % 5]);
                QQuickItem *area = f->item("presetTapArea");
                // Scales from room pixels to the size of the tap area on screen: a point halfway
                // across the room lands halfway across the item.
                const QPointF at(area->width() * best.x() / PresetRoomWidth, area->height() * best.y() / PresetRoomHeight);
                QTest::mouseClick(f->window(), Qt::LeftButton, {}, area->mapToScene(at).toPoint());
                // The label carries this surface's own code only if the click reached this surface
                // and not a neighbour.
                QCOMPARE(surface->LegendButton->label->text(), QString("SH%1%2").arg(room).arg(s));
            }
            // Waits for the legend's last label, so the screenshot shows the complete legend.
            QTRY_VERIFY(f->item(QString("presetLegendLabel%1").arg(PresetPaintingController::LegendButtonCount - 1)));
            f->clock.frame();
            f->screenshot(QString("preset-room-%1").arg(QString::fromUtf8(presetRooms()[size_t(room)].name.data())));
        }
    }
};

QTEST_MAIN(tst_PresetRooms)
#include "tst_presetrooms.moc"
