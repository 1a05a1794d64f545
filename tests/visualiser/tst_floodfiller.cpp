// The flood filler against the fill as written out step by step on 0–1 float pixels.
#include "visualiser/TextureFloodFIller.h"

#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <deque>
#include <random>

using Color = TextureFloodFIller::Color;

namespace {

// Pixels as the fill describes them: 0–1 floats, row 0 at the bottom.
struct FloatPicture
{
    // Pixel (x, y) sits at P[x + y * w], with y counted upwards, the same way the filler counts
    // the y of a seed.
    int w = 0, h = 0;
    std::vector<Color> P;
};

// Converting to RGBA8888 first puts the bytes in r, g, b, a order whatever format the picture has,
// so one loop reads them all.
FloatPicture toFloats(const QImage &image)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    FloatPicture f{rgba.width(), rgba.height(), {}};
    f.P.reserve(size_t(f.w) * size_t(f.h));
    for (int y = 0; y < f.h; ++y) {
        const uchar *row = rgba.constScanLine(f.h - 1 - y);
        for (int x = 0; x < f.w; ++x)
            f.P.push_back(Color::fromRgba8(row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]));
    }
    return f;
}

// Compares squared distance, so 1e-10 means a distance of 0.00001. One 8-bit step in a single
// channel is about 0.0039, hence two stored colours pass only when they are identical. Alpha
// counts here, although the similarity test ignores it.
bool approximatelyEqual(const Color &a, const Color &b)
{
    const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
    return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

// The fill as stated: FIFO of seeds, scan right then left, queue the pixels above and below.
void referenceFill(FloatPicture &f, int aX, int aY, const Color &fill, float tolerance)
{
    // Callers give tolerance on a 0–100 scale while ColorTest takes it on 0–1, so 10 becomes 0.1.
    const float tol = tolerance / 100.0f;
    // This has to be a copy: the seed pixel is painted during the fill, and a reference would then
    // compare everything with the fill colour. Each pixel is measured against the seed, not its
    // neighbour, so a gradient cannot carry the fill along step by step.
    const Color R = f.P[size_t(aX + aY * f.w)];
    auto at = [&](int x, int y) -> Color & { return f.P[size_t(x + y * f.w)]; };
    // Painting a pixel makes it equal to fill and so closes it for good. That is what ends the
    // fill, even when the fill colour is itself similar to the seed.
    auto open = [&](int x, int y) {
        return TextureFloodFIller::ColorTest(R, at(x, y), tol) && !approximatelyEqual(at(x, y), fill);
    };
    // Without this early return the left scan would still start at aX - 1 after the right scan had
    // stopped at the seed.
    if (!open(aX, aY))
        return; // nothing changes when the seed itself fails, even if a neighbour would pass
    // Coordinates are held in 16 bits, so positions up to 32767 can be represented.
    std::deque<TextureFloodFIller::Point> queue{{qint16(aX), qint16(aY)}};
    // Handles one pixel: paints it if open and queues the open pixels above and below. The result
    // tells the scan whether to go on. The same pixel may be queued several times, so openness is
    // tested again here and not taken from the time of queueing.
    auto step = [&](int i, int y) {
        if (!open(i, y))
            return false;
        at(i, y) = fill;
        if (y + 1 < f.h && open(i, y + 1))
            queue.push_back({qint16(i), qint16(y + 1)});
        if (y > 0 && open(i, y - 1))
            queue.push_back({qint16(i), qint16(y - 1)});
        return true;
    };
    // First in, first out: the order of visits differs from a stack, but every queued position
    // gets both scans.
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        // The right scan starts at x itself and so paints the queued pixel; the left scan below
        // starts one pixel further left.
        for (int i = x; i < f.w && step(i, y); ++i) {}
        // The left scan runs even if another seed has already painted the queued pixel and the
        // right scan stopped at once.
        if (x > 0)
            for (int i = x - 1; i >= 0 && step(i, y); --i) {}
    }
}

// The comparison is bit for bit, so a fill colour from fromQColor must have exactly the floats
// that fromRgba8 gives for the stored bytes. A tolerance here would hide a pixel that is off by a
// rounding step.
bool samePixels(const FloatPicture &a, const FloatPicture &b)
{
    if (a.w != b.w || a.h != b.h)
        return false;
    for (size_t i = 0; i < a.P.size(); ++i)
        if (std::memcmp(&a.P[i], &b.P[i], sizeof(Color)) != 0) {
            // The y printed counts from the bottom. With a width of 509, index 1020 is reported as
            // x=2 y=2.
            qWarning("first difference at x=%d y=%d", int(i % size_t(a.w)), int(i / size_t(a.w)));
            return false;
        }
    return true;
}

// Builds a picture one pixel high, where counting rows from the top or the bottom is the same and
// the seed's y is 0. The format is fixed because comparing two QImages also compares their
// formats.
QImage row(std::initializer_list<QRgb> pixels)
{
    QImage image(int(pixels.size()), 1, QImage::Format_RGBA8888);
    int x = 0;
    for (QRgb p : pixels)
        image.setPixel(x++, 0, p);
    return image;
}

// A photo-like picture: gradients, noise, blobs of a few colours and thin barriers.
QImage busyPicture(int w, int h, QImage::Format format, unsigned seed)
{
    // A fixed seed makes the picture repeatable, so a failing pixel can be found again on the next
    // run.
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> noise(-6, 6);
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < w; ++x) {
            // At 1024 by 1024 red runs from 120 to 159, green from 90 to 139 and blue from 60 to
            // 89, before noise.
            int r = 120 + (x * 40) / w, g = 90 + (y * 50) / h, b = 60 + ((x + y) * 30) / (w + h);
            // Blobs are blocks of 97 by 61 pixels, one in five along each row and column of
            // blocks, starting with the block in the top-left corner.
            if (((x / 97) + (y / 61)) % 5 == 0) { r = 30; g = 200; b = 90; }
            if ((x + 2 * y) % 211 < 2 || (3 * x - y + 4096) % 307 == 0) { r = 10; g = 10; b = 10; }
            // Red and blue share one draw while green takes its own, so the grain is partly common
            // to the channels and partly not.
            const int n = noise(rng);
            p[4 * x] = uchar(std::clamp(r + n, 0, 255));
            p[4 * x + 1] = uchar(std::clamp(g + noise(rng), 0, 255));
            p[4 * x + 2] = uchar(std::clamp(b + n, 0, 255));
            // About one pixel in seven is partly transparent, so a fill or an undo that mishandles
            // alpha shows up.
            p[4 * x + 3] = uchar(rng() % 7 == 0 ? 200 : 255);
        }
    }
    return image.convertToFormat(format);
}

// Walls to fill, each meant to keep its undo in a different way: one flat colour; a painted
// wall's noise (within 8 a channel) with far speckles; a lit, grainy wall with furniture; noise
// too wide to pack; alpha that varies; a channel ramp whose spread is 31 in the top half and 32
// in the bottom half; one whose spread is 15 in the top half and 16 in the bottom half.
enum WallKind { Flat, NoisyWall, LitWall, WideNoise, VaryingAlpha, RampAtPackLimit, RampAtNibbleLimit };

QImage wallPicture(WallKind kind, int w, int h, QImage::Format format, unsigned seed)
{
    std::mt19937 rng(seed);
    // Every draw advances the one generator. Adding, removing or reordering a pick changes all
    // that follows, including where the obstacles land.
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    QImage image(w, h, QImage::Format_RGBA8888);
    for (int y = 0; y < h; ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < w; ++x, p += 4) {
            int r = 120, g = 140, b = 100, a = 255;
            switch (kind) {
            case Flat:
                break;
            case NoisyWall:
                // One pixel in fifty is a speckle. It lies 100 + 90 + 140 = 330 from the base
                // colour in byte sum, while tolerance 2 admits sums below about 39, so speckles
                // leave holes in the filled region.
                if (pick(0, 49) == 0) {
                    r = 20, g = 230, b = 240;
                } else {
                    // Two wall pixels can differ by 16 a channel, 48 in all, which is over the
                    // limit of about 39 at tolerance 2. Depending on the seed, the noise itself
                    // can therefore also leave gaps.
                    r += pick(-8, 8), g += pick(-8, 8), b += pick(-8, 8);
                }
                break;
            case LitWall: {
                // The light falls from 20 at the top left to -28 at the bottom right for a 509 by
                // 300 wall: 20 - 39 - 9. The colour drifts across the picture while neighbours
                // stay close.
                const int light = 20 - (40 * x) / w - (10 * y) / h, grain = pick(-3, 3);
                r += light + grain, g += light + grain + pick(-1, 1), b += light + grain;
                break;
            }
            case WideNoise:
                r += pick(-20, 20), g += pick(-20, 20), b += pick(-20, 20);
                break;
            case VaryingAlpha:
                r += pick(-4, 4), a = pick(100, 255);
                break;
            case RampAtPackLimit:
                // Only the modulus differs between the halves: x % 32 reaches 31 and x % 33
                // reaches 32, so one fill covers data on both sides of the limit.
                r += y < h / 2 ? x % 32 : x % 33;
                break;
            case RampAtNibbleLimit:
                g += y < h / 2 ? x % 16 : x % 17;
                b += (x + y) % 5;
                break;
            }
            // Nothing is clamped before these casts. The kinds above stay within 0–255 at the
            // sizes used here, and a new kind has to do so too or its values wrap round.
            p[0] = uchar(r), p[1] = uchar(g), p[2] = uchar(b), p[3] = uchar(a);
        }
    }
    // Obstacles: a few discs of a far colour, soft-edged on the lit wall.
    for (int i = 0; i < 6; ++i) {
        // The largest radius is w / 10 and must not be below 5, since the distribution needs its
        // low bound no higher than its high one. The picture therefore has to be at least 50 wide;
        // the 70-wide one gives radii of 5 to 7.
        const int cx = pick(0, w - 1), cy = pick(0, h - 1), radius = pick(5, w / 10);
        // A margin of 2 is enough for the soft edge: cover is 1/3 at two pixels outside the radius
        // and reaches 0 at three.
        for (int y = std::max(0, cy - radius - 2); y <= std::min(h - 1, cy + radius + 2); ++y)
            for (int x = std::max(0, cx - radius - 2); x <= std::min(w - 1, cx + radius + 2); ++x) {
                const double d = std::hypot(x - cx, y - cy) - radius;
                // On the lit wall cover fades over three pixels, so d = 1 gives 2/3 disc and 1/3
                // wall, and the fill meets a slope of in-between colours. The other kinds get a
                // hard edge, with cover either 1 or 0.
                const double cover = kind == LitWall ? std::clamp(1.0 - d / 3.0, 0.0, 1.0) : (d <= 0);
                uchar *p = image.scanLine(y) + 4 * x;
                // Alpha is left as it was, so on the wall with varying alpha the discs vary too.
                p[0] = uchar(std::lround(p[0] * (1 - cover) + 30 * cover));
                p[1] = uchar(std::lround(p[1] * (1 - cover) + 40 * cover));
                p[2] = uchar(std::lround(p[2] * (1 - cover) + 200 * cover));
            }
    }
    return image.convertToFormat(format);
}

} // namespace

// Most checks run a fill on a small or generated picture and compare it with a written-out result
// or with referenceFill, then undo it and compare with a copy taken before. Qt Test runs each
// private slot as a test, and a slot ending in _data supplies the rows for its namesake.
class TestFloodFiller : public QObject
{
    Q_OBJECT

private slots:
    void smallPictures_data()
    {
        QTest::addColumn<QImage>("picture");
        QTest::addColumn<int>("x");
        QTest::addColumn<QColor>("fill");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QImage>("expected");

        const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255), green = qRgb(0, 255, 0);
        QTest::newRow("red red blue, tolerance 10") << row({red, red, blue}) << 0 << QColor(green) << 10.0f
                                                    << row({green, green, blue});
        // The test is strict: a difference of 0 is not below a limit of 0, so even the seed fails.
        QTest::newRow("tolerance 0 fills nothing") << row({red, red, blue}) << 0 << QColor(green) << 0.0f
                                                   << row({red, red, blue});
        // At tolerance 30 the limit is a byte sum of about 585, so red, 510 away from green, would
        // count as similar. Only the seed already having the fill colour keeps it unchanged.
        QTest::newRow("seed already the fill colour") << row({green, red, green}) << 0 << QColor(green)
                                                      << 30.0f << row({green, red, green});
        // Tolerance 10 takes a mean channel difference below 0.255 (65 of 255), not above.
        QTest::newRow("mean difference 64 is similar, 66 is not")
            << row({qRgb(100, 100, 100), qRgb(164, 164, 164), qRgb(166, 166, 166)}) << 0
            << QColor(green) << 10.0f << row({green, green, qRgb(166, 166, 166)});
        // The last red matches the seed but lies behind a blue pixel that already has the fill
        // colour, so the fill cannot get to it.
        QTest::newRow("fill spreads both ways from the middle")
            << row({red, red, red, blue, red}) << 1 << QColor(blue) << 5.0f << row({blue, blue, blue, blue, red});
        // The first pixel goes from transparent to opaque green: alpha plays no part in choosing
        // pixels, yet the fill writes it.
        QTest::newRow("alpha is ignored by the test") << row({qRgba(9, 9, 9, 0), qRgba(9, 9, 9, 255)}) << 1
                                                      << QColor(green) << 1.0f << row({green, green});
        // Black and white differ by 765, the largest byte sum there is, and 765 / 19.5075 is about
        // 39.22. At 39.3 the limit is about 766.6, which takes in everything.
        QTest::newRow("tolerance above 39.2 takes every colour")
            << row({qRgb(0, 0, 0), qRgb(255, 255, 255)}) << 0 << QColor(red) << 39.3f << row({red, red});
    }

    void smallPictures()
    {
        QFETCH(QImage, picture);
        QFETCH(int, x);
        QFETCH(QColor, fill);
        QFETCH(float, tolerance);
        QFETCH(QImage, expected);
        // QImage copies share their pixels until one of them is written to, so this keeps the old
        // content at little cost.
        const QImage before = picture;
        TextureFloodFIller filler(&picture, true);
        QSignalSpy committed(&filler, &TextureFloodFIller::textureChanged);
        filler.FloodFillArea(x, 0, fill, tolerance);
        QCOMPARE(picture, expected);
        // The signal comes once for each fill, not once for each pixel or run, and also for the
        // rows in which no pixel changes.
        QCOMPARE(committed.count(), 1);
        QCOMPARE(filler.undoDepth(), 1); // pushed even when nothing changed
        filler.Undo();
        QCOMPARE(picture, before);
        QCOMPARE(filler.undoDepth(), 0);
    }

    void undoesFillsOneByOne()
    {
        QImage picture = row({qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
        const QImage original = picture;
        TextureFloodFIller filler(&picture, true);
        filler.FloodFillArea(0, 0, Qt::green, 10);
        const QImage afterFirst = picture;
        // The seed is now the blue pixel and its neighbour already has the fill colour, so this
        // fill changes one pixel and its undo must restore just that one.
        filler.FloodFillArea(2, 0, Qt::green, 10);
        QCOMPARE(picture, row({qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 255, 0)}));
        filler.Undo();
        QCOMPARE(picture, afterFirst);
        filler.Undo();
        QCOMPARE(picture, original);
        // The spy is made after both undos so that it sees only the call on an empty stack, which
        // must neither change the picture nor announce a change.
        QSignalSpy committed(&filler, &TextureFloodFIller::textureChanged);
        filler.Undo();
        QCOMPARE(picture, original);
        QCOMPARE(committed.count(), 0);
    }

    void undoOffNeverPushes()
    {
        QImage picture = row({qRgb(255, 0, 0), qRgb(255, 0, 0), qRgb(0, 0, 255)});
        TextureFloodFIller filler(&picture, false);
        filler.FloodFillArea(0, 0, Qt::green, 10);
        QCOMPARE(filler.undoDepth(), 0);
        QCOMPARE(filler.undoBytes(), 0);
        filler.Undo();
        QCOMPARE(picture, row({qRgb(0, 255, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)}));
    }

    void refusesWhatItCannotFill_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("seed");
        QTest::newRow("left of the picture") << QSize(4, 4) << QPoint(-1, 0);
        // Rows count from the bottom, so with a height of 4 the valid y are 0 to 3, and 4 is just
        // past the top row.
        QTest::newRow("above the picture") << QSize(4, 4) << QPoint(0, 4);
        // One more than a signed 16-bit coordinate can hold.
        QTest::newRow("wider than 32767") << QSize(32768, 1) << QPoint(0, 0);
    }

    // A refused call leaves no undo record, unlike an accepted fill that changes nothing.
    // Otherwise a user's next undo would appear to do nothing.
    void refusesWhatItCannotFill()
    {
        QFETCH(QSize, size);
        QFETCH(QPoint, seed);
        QImage picture(size, QImage::Format_RGBA8888);
        picture.fill(Qt::red);
        const QImage before = picture;
        TextureFloodFIller filler(&picture, true);
        filler.FloodFillArea(seed.x(), seed.y(), Qt::green, 10);
        QCOMPARE(picture, before);
        QCOMPARE(filler.undoDepth(), 0);
    }

    void largestPictureFills()
    {
        QImage picture(32767, 2, QImage::Format_RGBA8888);
        picture.fill(Qt::red);
        TextureFloodFIller filler(&picture, true);
        // The seed is the top-right corner, whose x is the highest a picture of the widest size
        // has. Reaching pixel (0, 0) proves the scan ran the full width.
        filler.FloodFillArea(32766, 1, Qt::blue, 10);
        QCOMPARE(filler.lastFilledPixels(), qsizetype(2 * 32767));
        QCOMPARE(picture.pixelColor(0, 0), QColor(Qt::blue));
    }

    // The fast path decides every colour exactly as the float formula does, including
    // tolerances whose threshold falls within float rounding of a whole byte sum.
    void similarityMatchesFormulaForEveryColour_data()
    {
        QTest::addColumn<QRgb>("ref");
        QTest::addColumn<float>("tolerance");
        QTest::newRow("grey, 10") << qRgb(128, 128, 128) << 10.0f;
        // Channels near 0 and 255 leave room for a large difference on one side only.
        QTest::newRow("dark, 2.5") << qRgb(3, 250, 17) << 2.5f;
        // 195 / 19.5075 puts the threshold on the byte sum 195 itself.
        QTest::newRow("threshold on a whole sum") << qRgb(200, 40, 90) << float(195.0 / 19.5075);
        QTest::newRow("just under a whole sum") << qRgb(0, 0, 0) << std::nextafter(float(60.0 / 19.5075), 0.0f);
        // The limit is a byte sum of about 1.17, so just white and the three colours one step
        // below it in a single channel are similar.
        QTest::newRow("tiny") << qRgb(255, 255, 255) << 0.06f;
    }

    void similarityMatchesFormulaForEveryColour()
    {
        QFETCH(QRgb, ref);
        QFETCH(float, tolerance);
        const uchar refBytes[4] = {uchar(qRed(ref)), uchar(qGreen(ref)), uchar(qBlue(ref)), 255};
        quint32 stored;
        // Copying the bytes gives the pixel word as it lies in memory, so the test holds on
        // machines of either byte order.
        std::memcpy(&stored, refBytes, 4);
        // Similarity takes the tolerance on the 0–100 scale, whereas ColorTest below gets it
        // divided by 100.
        const TextureFloodFIller::Similarity sim(stored, tolerance, QImage::Format_RGBA8888);
        const Color R = Color::fromRgba8(refBytes[0], refBytes[1], refBytes[2], 255);
        // Mismatches are counted and checked once at the end because the loop visits 16,777,216
        // colours, too many for a QCOMPARE each.
        int mismatches = 0, similar = 0;
        for (int r = 0; r < 256; ++r)
            for (int g = 0; g < 256; ++g)
                for (int b = 0; b < 256; ++b) {
                    const uchar px[4] = {uchar(r), uchar(g), uchar(b), 255};
                    quint32 p;
                    std::memcpy(&p, px, 4);
                    const bool expected = TextureFloodFIller::ColorTest(R, Color::fromRgba8(r, g, b, 255),
                                                                        tolerance / 100.0f);
                    similar += expected;
                    mismatches += sim.test(p) != expected;
                }
        QCOMPARE(mismatches, 0);
        // Guards against both sides agreeing only because they reject every colour.
        QVERIFY(similar > 0);
    }

    void matchesTheFillAsWrittenOut_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QPoint>("seed");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("gradient, tolerance 10") << int(QImage::Format_RGBA8888) << QPoint(500, 500) << 10.0f
                                                << QColor(250, 250, 20);
        // The limit is a byte sum of about 15.6, while noise alone can put two pixels 36 apart.
        // The region is therefore ragged, with many short runs.
        QTest::newRow("noise decides, tolerance 0.8") << int(QImage::Format_RGBA8888) << QPoint(3, 1020)
                                                      << 0.8f << QColor(0, 0, 255, 128);
        // Counted from the bottom, y 1015 is image row 8, which lies in the blob covering the
        // top-left corner.
        QTest::newRow("green blobs") << int(QImage::Format_RGBA8888) << QPoint(10, 1015) << 1.0f
                                     << QColor(255, 0, 255);
        QTest::newRow("ARGB32 picture") << int(QImage::Format_ARGB32) << QPoint(700, 200) << 6.0f
                                        << QColor(12, 34, 56);
        // Near this seed the wall is about (159, 139, 89), only 42 in byte sum from the fill
        // colour, where 195 is allowed. Painted pixels still look similar, so only the check for
        // the fill colour stops them from being taken again.
        QTest::newRow("fill colour inside the region") << int(QImage::Format_RGBA8888) << QPoint(1000, 4)
                                                       << 10.0f << QColor(150, 120, 75);
        // Byte sums of exactly 30 are left to the float formula, row after row.
        QTest::newRow("threshold on a whole sum") << int(QImage::Format_RGBA8888) << QPoint(500, 500)
                                                  << float(30.0 / 19.5075) << QColor(250, 250, 20);
    }

    void matchesTheFillAsWrittenOut()
    {
        QFETCH(int, format);
        QFETCH(QPoint, seed);
        QFETCH(float, tolerance);
        QFETCH(QColor, fill);
        QImage picture = busyPicture(1024, 1024, QImage::Format(format), 7);
        for (int i = 0; i < 1024; i += 3) // pixels that already have the fill colour stop the fill
            picture.setPixelColor(i, (i * 7) % 1024, fill);
        // Taken after the scattered fill-coloured pixels are set, as undo has to bring those back
        // too.
        const QImage original = picture;
        FloatPicture expected = toFloats(picture);
        referenceFill(expected, seed.x(), seed.y(), Color::fromQColor(fill), tolerance);

        TextureFloodFIller filler(&picture, true);
        filler.FloodFillArea(seed.x(), seed.y(), fill, tolerance);
        // A fill that stopped near its seed would match the reference without proving much, so a
        // fair-sized region is required.
        QVERIFY(filler.lastFilledPixels() > 1000);
        QVERIFY(samePixels(toFloats(picture), expected));

        // Undo keeps at most 4 bytes per pixel of the changed region's bounding box.
        const QRect box = filler.lastChangedRect();
        QVERIFY2(filler.undoBytes() <= 4 * qsizetype(box.width()) * box.height(),
                 qPrintable(QStringLiteral("%1 bytes for %2 pixels in a box of %3")
                                .arg(filler.undoBytes()).arg(filler.lastFilledPixels()).arg(box.width() * box.height())));
        filler.Undo();
        QCOMPARE(picture, original);
    }

    // Fills stacked on one filler each take the region the fill as written out takes, keep at
    // most `maxBytesPerPixel` of undo per changed pixel, and undo one by one back to each
    // picture before them; filling again after the undos gives the first result again.
    void stackedFillsUndoInOrder_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("format");
        QTest::addColumn<float>("tolerance");
        QTest::addColumn<double>("maxBytesPerPixel");
        // The last column bounds undo bytes per changed pixel. It sits above the expected cost to
        // leave room for bookkeeping: 0.5 where one colour covers the wall, up to 4.3 where alpha
        // varies too and whole four-byte pixels may be kept.
        QTest::newRow("flat wall") << int(Flat) << int(QImage::Format_RGBA8888) << 2.0f << 0.5;
        QTest::newRow("noisy wall") << int(NoisyWall) << int(QImage::Format_RGBA8888) << 2.0f << 2.6;
        QTest::newRow("lit wall") << int(LitWall) << int(QImage::Format_RGBA8888) << 4.0f << 2.6;
        QTest::newRow("lit wall, ARGB32") << int(LitWall) << int(QImage::Format_ARGB32) << 4.0f << 2.6;
        QTest::newRow("noise too wide to pack") << int(WideNoise) << int(QImage::Format_RGBX8888) << 4.0f << 3.3;
        QTest::newRow("varying alpha") << int(VaryingAlpha) << int(QImage::Format_RGBA8888) << 2.0f << 4.3;
        QTest::newRow("ramp at the packing limit") << int(RampAtPackLimit) << int(QImage::Format_RGBA8888) << 2.0f
                                                   << 3.3;
        QTest::newRow("ramp at the nibble limit") << int(RampAtNibbleLimit) << int(QImage::Format_RGBA8888) << 2.0f
                                                  << 1.9;
    }

    void stackedFillsUndoInOrder()
    {
        QFETCH(int, kind);
        QFETCH(int, format);
        QFETCH(float, tolerance);
        QFETCH(double, maxBytesPerPixel);
        QImage picture = wallPicture(WallKind(kind), 509, 300, QImage::Format(format), 11);
        struct Fill
        {
            QPoint seed;
            QColor colour;
            float tolerance;
        };
        // Colours alternate so that a later fill can repaint what an earlier one painted. With one
        // colour twice in a row, the second fill would stop at its seed wherever the first had
        // already been.
        const Fill fills[] = {{{254, 150}, QColor(250, 20, 200), tolerance},
                              {{3, 290}, QColor(10, 250, 10), tolerance},
                              {{500, 5}, QColor(250, 20, 200), 2 * tolerance}};
        TextureFloodFIller filler(&picture, true);
        std::vector<QImage> before;
        // undoBytes is the total over all records, so the total before each fill is remembered and
        // subtracted to get the size of the newest record.
        qsizetype held = 0;
        for (const Fill &f : fills) {
            before.push_back(picture);
            FloatPicture expected = toFloats(picture);
            referenceFill(expected, f.seed.x(), f.seed.y(), Color::fromQColor(f.colour), f.tolerance);
            filler.FloodFillArea(f.seed.x(), f.seed.y(), f.colour, f.tolerance);
            QVERIFY(samePixels(toFloats(picture), expected));
            const qsizetype filled = filler.lastFilledPixels(), bytes = filler.undoBytes() - held;
            held = filler.undoBytes();
            if (filled < 1000)
                continue; // a record's fixed part outweighs a few pixels
            const QRect box = filler.lastChangedRect();
            QVERIFY2(bytes <= 4 * qsizetype(box.width()) * box.height(), qPrintable(QString::number(bytes)));
            QVERIFY2(double(bytes) <= maxBytesPerPixel * double(filled),
                     qPrintable(QStringLiteral("%1 bytes for %2 pixels").arg(bytes).arg(filled)));
        }
        QVERIFY(filler.lastFilledPixels() > 0);
        // The same first fill done by a fresh filler without undo, as a reference for the refill
        // at the end.
        const QImage afterFirst = [&] {
            QImage copy = before[0];
            TextureFloodFIller other(&copy, false);
            other.FloodFillArea(fills[0].seed.x(), fills[0].seed.y(), fills[0].colour, fills[0].tolerance);
            return copy;
        }();
        // Records come off newest first, so the snapshots are walked backwards.
        for (int i = int(before.size()) - 1; i >= 0; --i) {
            filler.Undo();
            QCOMPARE(picture, before[size_t(i)]);
        }
        QCOMPARE(filler.undoBytes(), 0);
        // The filler has been through three fills and three undos by now. Anything left over from
        // them in its working state would make this differ from the fresh filler's result.
        filler.FloodFillArea(fills[0].seed.x(), fills[0].seed.y(), fills[0].colour, fills[0].tolerance);
        QCOMPARE(picture, afterFirst);
    }

    // One filler through hundreds of fills, and a picture that changes size between them:
    // every fill still takes exactly the region the fill as written out takes.
    void manyFillsOnOneFiller()
    {
        QImage picture = wallPicture(NoisyWall, 70, 9, QImage::Format_RGBA8888, 3);
        TextureFloodFIller filler(&picture, true);
        // The first colour is the wall's own base and the third is the speckles' colour, so fills
        // keep meeting pixels that already have the fill colour. The second is only 5 away from
        // the first in byte sum, well inside the limit of about 58.5 at tolerance 3.
        const QColor colours[] = {QColor(120, 140, 100), QColor(122, 138, 101), QColor(20, 230, 240)};
        for (int i = 0; i < 300; ++i) {
            if (i == 150) {
                // Assigning to the same variable keeps the address the filler was given, while the
                // size and pixels behind it change.
                picture = wallPicture(LitWall, 131, 67, QImage::Format_RGBA8888, 5);
                filler.Undo(); // made for the other picture: refused, and the new one is kept
                QCOMPARE(picture, wallPicture(LitWall, 131, 67, QImage::Format_RGBA8888, 5));
            }
            // The steps 37 and 11 share no factor with the widths 70 and 131 or the heights 9 and
            // 67, so over 150 fills the seeds visit every column and row of each picture.
            const QPoint seed((i * 37) % picture.width(), (i * 11) % picture.height());
            const QColor &colour = colours[i % 3];
            FloatPicture expected = toFloats(picture);
            referenceFill(expected, seed.x(), seed.y(), Color::fromQColor(colour), 3.0f);
            filler.FloodFillArea(seed.x(), seed.y(), colour, 3.0f);
            QVERIFY2(samePixels(toFloats(picture), expected), qPrintable(QString::number(i)));
        }
    }

    // An opaque photo of a wall (fine grain, no two neighbours alike) keeps about three bytes
    // per changed pixel, and its undo still restores every byte.
    void opaqueWallKeepsThreeBytesAPixel()
    {
        QImage picture = busyPicture(1024, 1024, QImage::Format_RGBA8888, 7);
        // The generated picture has some pixels with alpha 200. Making them all opaque leaves
        // three channels that vary.
        for (int y = 0; y < picture.height(); ++y) {
            uchar *p = picture.scanLine(y);
            for (int x = 0; x < picture.width(); ++x)
                p[4 * x + 3] = 255;
        }
        const QImage original = picture;
        TextureFloodFIller filler(&picture, true);
        filler.FloodFillArea(500, 500, QColor(1, 2, 3), 10.0f);
        const qsizetype filled = filler.lastFilledPixels();
        QVERIFY(filled > 10000);
        QVERIFY2(filler.undoBytes() < qsizetype(3.3 * double(filled)), qPrintable(QString::number(filler.undoBytes())));
        filler.FloodFillArea(10, 10, QColor(4, 5, 6), 30.0f); // a second record on top
        // The first undo takes off the second fill, the next the first. The second record was made
        // from an already filled picture, so the other order could not restore the original.
        filler.Undo();
        filler.Undo();
        QCOMPARE(picture, original);
    }
};

// QImage needs no window system, so a core application is enough and the test also runs without a
// display.
QTEST_GUILESS_MAIN(TestFloodFiller)
#include "tst_floodfiller.moc"
