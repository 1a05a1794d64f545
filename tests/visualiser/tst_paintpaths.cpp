// The painting toolkit's pixel loops: the SSE2 and AVX2 paths give the plain C++ loops' bytes for
// every brush and place (sub-pixel centres, tile seams, the layer's cut-off edges, over earlier
// paint, through a mask), frame by frame; and a layer taken back to nothing paints as a new one.
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/PixelLoops.h"

#include <QtTest>

namespace {

// Not a multiple of the tile size either way: the right and bottom tiles are cut short.
constexpr QSize Layer(203, 150);

QImage photo()
{
    QImage image(Layer, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(200 - x / 2, 190 - y / 2, 120));
    return image;
}

QImage stripeMask()
{
    QImage mask(Layer, QImage::Format_Grayscale8);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.scanLine(y)[x] = uchar((x / 9) % 2 ? 255 : 60 + y);
    return mask;
}

struct Brushing
{
    paint::Brush brush;
    bool masked = false, invert = false;
    QList<QPointF> path;
};

// What the layer holds after each frame of two strokes (the second over the first) and after
// undoing both, on the given path.
QList<QImage> paintAll(paint::PixelPath path, const Brushing &b, bool frames = true)
{
    paint::setPixelPath(path);
    paint::PaintCanvas c;
    c.EndInitialization(photo());
    c.setPaintingEnabled(true);
    if (b.masked)
        c.setMask(stripeMask(), b.invert);
    QList<QImage> out;
    paint::Brush under;
    under.color = {0.1f, 0.7f, 0.3f, 0.7f};
    under.size = 23;
    under.softness = 0.6f;
    c.setBrush(under);
    c.BeginStroke({-4, 140});
    c.StrokeTo({190, 10.6});
    c.EndStroke();
    out << c.FirstLayerPicture();
    c.setBrush(b.brush);
    c.BeginStroke(b.path.front());
    for (qsizetype i = 1; i < b.path.size(); ++i) {
        c.StrokeTo(b.path[i]);
        // A frame: what is pending is composited, and the stroke goes on from there.
        if (frames)
            c.takeDirtyTiles();
        out << c.FirstLayerPicture();
    }
    c.EndStroke();
    out << c.FirstLayerPicture();
    c.Undo();
    out << c.FirstLayerPicture();
    c.Undo();
    out << c.FirstLayerPicture();
    return out;
}

} // namespace

class tst_PaintPaths : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        if (!paint::setPixelPath(paint::PixelPath::Avx2))
            paint::setPixelPath(paint::PixelPath::Sse2);
    }

    void everyPathPaintsTheSameBytes_data()
    {
        QTest::addColumn<float>("radius");
        QTest::addColumn<float>("softness");
        QTest::addColumn<float>("opacity");
        QTest::addColumn<bool>("overlay");
        QTest::addColumn<int>("mask"); // 0 none, 1 mask, 2 inverted
        QTest::addColumn<float>("blur");
        QTest::addColumn<QList<QPointF>>("path");
        const QList<QPointF> seams{{63.5, 2.25}, {64.75, 63.6}, {128.1, 127.9}, {140.5, 70.25}};
        const QList<QPointF> edges{{-3.6, -2.2}, {202.9, 5.5}, {199.3, 149.8}, {2.1, 148.4}, {-10, 60}};
        QTest::newRow("radius 40, soft, 0.8") << 40.0f << 0.5f << 0.8f << false << 0 << 0.0f << seams;
        QTest::newRow("radius 40 at the edges") << 40.0f << 0.5f << 0.8f << false << 0 << 0.0f << edges;
        QTest::newRow("hard, opaque, radius 7") << 7.0f << 0.0f << 1.0f << false << 0 << 0.0f << edges;
        QTest::newRow("radius 0.5") << 0.5f << 0.2f << 1.0f << false << 0 << 0.0f << seams;
        QTest::newRow("radius 2.3, faint") << 2.3f << 1.0f << 0.1f << false << 0 << 0.0f << edges;
        QTest::newRow("radius 90 past every edge") << 90.0f << 0.3f << 0.6f << false << 0 << 0.0f << edges;
        QTest::newRow("self-overlay") << 12.0f << 0.7f << 0.5f << true << 0 << 0.0f << seams;
        QTest::newRow("masked") << 18.0f << 0.4f << 0.9f << false << 1 << 0.0f << edges;
        QTest::newRow("mask inverted, overlay") << 18.0f << 0.4f << 0.9f << true << 2 << 0.0f << seams;
        QTest::newRow("blur 6 at size 30") << 30.0f << 0.2f << 1.0f << false << 0 << 6.0f << seams;
        // A faint rim the blur takes to nothing after a frame had shown it.
        QTest::newRow("blur 6, soft rim") << 58.5f << 1.0f << 1.0f << false << 0 << 6.0f << edges;
    }
    void everyPathPaintsTheSameBytes()
    {
        QFETCH(float, radius);
        QFETCH(float, softness);
        QFETCH(float, opacity);
        QFETCH(bool, overlay);
        QFETCH(int, mask);
        QFETCH(float, blur);
        QFETCH(QList<QPointF>, path);
        Brushing b;
        b.brush.color = {0.9f, 0.25f, 0.55f, opacity};
        b.brush.size = radius;
        b.brush.softness = softness;
        b.brush.selfOverlay = overlay;
        if (blur > 0)
            b.brush.postEffects.push_back({blur});
        b.masked = mask > 0;
        b.invert = mask == 2;
        b.path = path;

        const QList<QImage> plain = paintAll(paint::PixelPath::Scalar, b);
        // The strokes painted, and the undos took them back exactly.
        QVERIFY(plain[1] != plain[0] && plain[plain.size() - 3] != plain[0]);
        QCOMPARE(plain[plain.size() - 2], plain[0]);
        QImage empty(Layer, QImage::Format_ARGB32);
        empty.fill(0);
        QCOMPARE(plain.back(), empty);
        // Showing frames while painting leaves the same stroke as painting it unseen.
        QCOMPARE(paintAll(paint::PixelPath::Scalar, b, false)[plain.size() - 3], plain[plain.size() - 3]);

        int compared = 0;
        for (paint::PixelPath p : {paint::PixelPath::Sse2, paint::PixelPath::Avx2}) {
            if (!paint::setPixelPath(p))
                continue;
            const QList<QImage> fast = paintAll(p, b);
            QCOMPARE(fast.size(), plain.size());
            for (qsizetype i = 0; i < plain.size(); ++i)
                QVERIFY2(fast[i] == plain[i], qPrintable(QStringLiteral("path %1, picture %2").arg(int(p)).arg(i)));
            ++compared;
        }
        if (!compared)
            QSKIP("this CPU has only the plain loops");
    }

    // Tiles emptied again (by undo or clear) are painted as if never painted, and what is kept
    // for undo still takes a stroke back exactly.
    void emptiedLayerPaintsAsANewOne()
    {
        paint::PaintCanvas c;
        c.EndInitialization(photo());
        c.setPaintingEnabled(true);
        paint::Brush b;
        b.color = {0.3f, 0.3f, 0.9f, 0.75f};
        b.size = 30;
        b.softness = 0.5f;
        c.setBrush(b);
        const auto stroke = [&] {
            c.BeginStroke({20, 30});
            c.StrokeTo({180, 120});
            c.EndStroke();
            return c.FirstLayerPicture();
        };
        const QImage fresh = stroke();
        c.Undo();
        QCOMPARE(stroke(), fresh);
        c.ClearAll();
        QCOMPARE(stroke(), fresh);
        // Over its own paint a stroke builds up; undo takes it back to the first, then to nothing.
        QVERIFY(stroke() != fresh);
        c.Undo();
        QCOMPARE(c.FirstLayerPicture(), fresh);
        c.Undo();
        QImage empty(Layer, QImage::Format_ARGB32);
        empty.fill(0);
        QCOMPARE(c.FirstLayerPicture(), empty);
        c.Undo();
        QCOMPARE(c.FirstLayerPicture(), fresh);
    }
};

QTEST_MAIN(tst_PaintPaths)
#include "tst_paintpaths.moc"
