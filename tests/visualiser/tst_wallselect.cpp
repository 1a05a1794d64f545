// One tap on generated rooms with exact ground truth: the wall found and only the wall, the
// shadowed side added by a second tap, the paint's colour lit as the photo against the exact
// render, no clipping on a bright shade, the mask protecting and its inversion exposing, erase,
// undo and redo pixel-exact over taps and strokes; and the command-line painter's errors.
#include "WallScenes.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/SurfacePainter.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QSize SceneSize(1024, 768);

// The scene painted as the page paints it, with the page's defaults.
struct Painting
{
    paint::PaintCanvas canvas;
    paint::SurfacePainter painter{&canvas};
    explicit Painting(const QImage &photo, QColor shade = QColor(38, 170, 171))
    {
        canvas.EndInitialization(photo);
        canvas.setPaintingEnabled(true);
        painter.photoChanged();
        QObject::connect(&canvas, &paint::PaintCanvas::strokeStarting, &canvas,
                         [this](QPointF at) { painter.StrokeStarting(at, paint::SurfacePainter::DefaultTolerance); });
        setShade(shade);
    }
    void setShade(QColor c)
    {
        paint::Brush b = canvas.brush();
        b.color = {float(c.redF()), float(c.greenF()), float(c.blueF()), 1};
        canvas.setBrush(b);
    }
    bool tap(QPoint p) { return painter.Tap(p, paint::SurfacePainter::DefaultTolerance); }
    QImage painted() const
    {
        const QImage layer = canvas.FirstLayerPicture();
        QImage out(layer.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < layer.height(); ++y)
            for (int x = 0; x < layer.width(); ++x)
                out.scanLine(y)[x] = qAlpha(layer.pixel(x, y)) >= 128 ? 255 : 0;
        return out;
    }
};

const wallscenes::Scene &scene(int index)
{
    static std::map<int, wallscenes::Scene> cache;
    auto it = cache.find(index);
    if (it == cache.end())
        it = cache.emplace(index, wallscenes::generate(index, SceneSize, 7)).first;
    return it->second;
}

} // namespace

class tst_WallSelect : public QObject
{
    Q_OBJECT

private slots:
    void oneTapFindsTheWall_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 6; ++i)
            QTest::newRow(qPrintable(QStringLiteral("scene %1").arg(i))) << i;
    }
    void oneTapFindsTheWall()
    {
        QFETCH(int, index);
        const wallscenes::Scene &s = scene(index);
        Painting p(s.photo, s.shades[0]);
        QVERIFY(p.tap(s.litTap));
        const QImage shown = p.canvas.composite(true);
        wallscenes::Score one = wallscenes::score(s, p.painted(), shown, 0);
        QVERIFY2(one.iou >= 0.85, qPrintable(QString::number(one.iou)));
        QVERIFY2(one.leak <= 0.02, qPrintable(QString::number(one.leak)));
        // The paint's colour, lit as the photo: close to the exact render of the wall in it.
        QVERIFY2(one.de00Mean <= 2.5, qPrintable(QString::number(one.de00Mean)));
        QVERIFY2(one.clipped <= 0.01, qPrintable(QString::number(one.clipped)));
        // The second tap on the shadowed side adds what the first missed, as one more step.
        p.tap(s.shadowTap);
        const wallscenes::Score two = wallscenes::score(s, p.painted());
        QVERIFY2(two.iou >= 0.85, qPrintable(QString::number(two.iou)));
        QVERIFY2(two.leak <= 0.03, qPrintable(QString::number(two.leak)));
    }

    // Wall right up to what stands in front of it: JPEG smears colour a few pixels across a dark
    // leaf's or the ceiling's edge, and the old wall colour must not show there as a fringe.
    void edgesArePaintedUpToTheObjects_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QSize>("size");
        // The share of the wall near edges left partly unpainted (the fringe left 0.25, 0.06 and
        // 0.18 of it; a narrow gap the tap cannot reach by the pot stays in the room's share).
        QTest::addColumn<double>("most");
        // The room the page's screenshot shows (leaves, the ceiling), and two more at another level.
        QTest::newRow("room 800x600") << 0 << QSize(800, 600) << 0.16;
        QTest::newRow("scene 3") << 3 << SceneSize << 0.05;
        QTest::newRow("scene 5") << 5 << SceneSize << 0.06;
    }
    void edgesArePaintedUpToTheObjects()
    {
        QFETCH(int, index);
        QFETCH(QSize, size);
        QFETCH(double, most);
        const wallscenes::Scene s = size == SceneSize ? scene(index) : wallscenes::generate(index, size, 7);
        Painting p(s.photo, s.shades[0]);
        QVERIFY(p.tap(s.litTap));
        QVERIFY(p.tap(s.shadowTap));
        const QImage layer = p.canvas.FirstLayerPicture();
        // Wall pixels two to eight pixels from the nearest other thing, and how many of them the
        // paint left partly uncovered.
        const int w = s.wallMask.width(), h = s.wallMask.height();
        const auto wallAt = [&](int x, int y) { return x < 0 || y < 0 || x >= w || y >= h || s.wallMask.constScanLine(y)[x]; };
        qint64 near = 0, fringe = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (!s.wallMask.constScanLine(y)[x])
                    continue;
                int distance = 9;
                for (int dy = -8; dy <= 8; ++dy)
                    for (int dx = -8; dx <= 8; ++dx)
                        if (!wallAt(x + dx, y + dy))
                            distance = std::min(distance, std::max(std::abs(dx), std::abs(dy)));
                if (distance < 2 || distance > 8)
                    continue;
                ++near;
                fringe += qAlpha(reinterpret_cast<const QRgb *>(layer.constScanLine(y))[x]) < 230;
            }
        QVERIFY(near > 0);
        const double share = double(fringe) / double(near);
        QVERIFY2(share <= most, qPrintable(QString::number(share)));
    }

    void brightShadeRollsOffInsteadOfClipping()
    {
        const wallscenes::Scene &s = scene(4); // a bright yellow wall
        Painting p(s.photo, s.shades[1]);
        QVERIFY(p.tap(s.litTap));
        const wallscenes::Score sc = wallscenes::score(s, p.painted(), p.canvas.composite(true), 1);
        QVERIFY2(sc.clipped <= 0.01, qPrintable(QString::number(sc.clipped)));
        QVERIFY2(sc.de00P95 <= 5, qPrintable(QString::number(sc.de00P95)));
        // "Keep shading" off: the plain shade, flat.
        const QImage flat = p.canvas.composite(false);
        QCOMPARE(flat.pixel(s.litTap), s.shades[1].rgb());
    }

    void maskProtectsAndInvertedExposes()
    {
        const wallscenes::Scene &s = scene(1);
        const QPoint covered = s.litTap, tap = s.litTap + QPoint(0, 60);
        Painting plain(s.photo);
        QVERIFY(plain.tap(tap));
        const QImage free = plain.canvas.FirstLayerPicture();
        QCOMPARE(qAlpha(free.pixel(covered)), 255);
        for (bool invert : {false, true}) {
            Painting p(s.photo);
            p.canvas.PaintMask(covered, covered, 20);
            // The mask protects what it covers: the canvas paints where it is dark.
            p.canvas.setMask(p.canvas.maskPicture(), !invert);
            p.tap(tap);
            const QImage layer = p.canvas.FirstLayerPicture();
            QCOMPARE(qAlpha(layer.pixel(covered)), invert ? 255 : 0);
            QCOMPARE(qAlpha(layer.pixel(tap)), invert ? 0 : qAlpha(free.pixel(tap)));
        }
    }

    void eraseUndoAndRedoAreExact()
    {
        const wallscenes::Scene &s = scene(2);
        Painting p(s.photo);
        const QImage start = p.canvas.composite(true);
        QVERIFY(p.tap(s.litTap));
        const QImage afterTap = p.canvas.composite(true);
        p.setShade(QColor(150, 62, 72));
        p.canvas.BeginStroke(QPointF(s.litTap) + QPointF(0, 40));
        p.canvas.StrokeTo(QPointF(s.litTap) + QPointF(120, 40));
        p.canvas.EndStroke();
        const QImage afterStroke = p.canvas.composite(true);
        p.canvas.setErasing(true);
        p.canvas.BeginStroke(QPointF(s.litTap));
        p.canvas.EndStroke();
        p.canvas.setErasing(false);
        const QImage afterErase = p.canvas.composite(true);
        QCOMPARE(afterErase.pixel(s.litTap), s.photo.pixel(s.litTap)); // the photo shows again
        QCOMPARE(p.canvas.historySize(), 3); // one step per tap and per stroke
        const std::vector<QImage> states{start, afterTap, afterStroke, afterErase};
        for (int i = 2; i >= 0; --i) {
            p.canvas.Undo();
            QVERIFY2(p.canvas.composite(true) == states[size_t(i)], qPrintable(QString::number(i)));
        }
        for (int i = 1; i <= 3; ++i) {
            p.canvas.Redo();
            QVERIFY2(p.canvas.composite(true) == states[size_t(i)], qPrintable(QString::number(i)));
        }
    }

    void paintwallRunsAndRefusesBadInput_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<int>("status");
        QTest::newRow("works") << QStringList{"--shade", "38,170,171", "--tap", "TAP", "--erase", "TAP,10"} << 0;
        QTest::newRow("unreadable picture") << QStringList{"--photo", "/nonexistent.png", "--shade", "1,2,3", "--tap", "1,1"} << 2;
        QTest::newRow("tap outside") << QStringList{"--shade", "1,2,3", "--tap", "1024,10"} << 2;
        QTest::newRow("malformed shade") << QStringList{"--shade", "1,2", "--tap", "5,5"} << 2;
        QTest::newRow("shade out of range") << QStringList{"--shade", "1,2,300", "--tap", "5,5"} << 2;
    }
    void paintwallRunsAndRefusesBadInput()
    {
        QFETCH(QStringList, args);
        QFETCH(int, status);
        QTemporaryDir dir;
        const wallscenes::Scene &s = scene(0);
        const QString photo = dir.filePath("photo.png"), out = dir.filePath("out.png"), mask = dir.filePath("mask.png");
        QVERIFY(s.photo.save(photo));
        const QString tap = QStringLiteral("%1,%2").arg(s.litTap.x()).arg(s.litTap.y());
        for (QString &a : args)
            a.replace("TAP", tap);
        if (!args.contains("--photo"))
            args << "--photo" << photo;
        args << "--out" << out << "--mask-out" << mask;
        QProcess run;
        run.start(QUELLIX_PAINTWALL_BIN, args);
        QVERIFY(run.waitForFinished(60000));
        QCOMPARE(run.exitCode(), status);
        const QString err = QString::fromUtf8(run.readAllStandardError());
        if (status) {
            QCOMPARE(err.count('\n'), 1);
            QVERIFY(err.startsWith("paintwall: "));
            return;
        }
        // The same pixels as the app's path, the erased disc taken back out of the mask.
        Painting p(s.photo, QColor(38, 170, 171));
        p.tap(s.litTap);
        const QImage painted(mask);
        QCOMPARE(painted.size(), s.photo.size());
        QCOMPARE(qGray(painted.pixel(s.litTap)), 0);
        QCOMPARE(qGray(painted.pixel(s.litTap + QPoint(40, 0))), 255);
        QCOMPARE(QImage(out).convertToFormat(QImage::Format_RGB32).pixel(s.litTap + QPoint(40, 0)),
                 p.canvas.composite(true).pixel(s.litTap + QPoint(40, 0)));
    }
};

QTEST_GUILESS_MAIN(tst_WallSelect)
#include "tst_wallselect.moc"
