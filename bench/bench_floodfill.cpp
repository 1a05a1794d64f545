// Flood fill against cv::floodFill (4-connected, in place, a range that gives the same region),
// and the undo memory a fill keeps.
//
// Our fills keep their undo records, as the app's filler keeps every one: a repetition runs a
// fixed number of fills on one filler and frees the records only after it. Both sides start
// each fill from the same picture (copied back outside the timing). Large blocks always come
// fresh from the kernel (a fixed mmap threshold), so no fill writes into memory another one
// freed, as in an app that keeps its records. Working memory that is not a record (our
// filler's bitmask, OpenCV's mask) is kept from fill to fill on both sides.
#include "BenchSupport.h"
#include "visualiser/TextureFloodFIller.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <malloc.h>
#include <map>
#include <random>

namespace {

enum Kind { Uniform, Noisy, Photo };
const char *kindName(int k)
{
    return k == Uniform ? "uniform" : k == Noisy ? "noisy" : "photo";
}

struct Case
{
    QImage picture;  // RGBA8888
    cv::Mat bgr;     // the same pixels for OpenCV
    QPoint seed;     // QImage coordinates (top row 0)
    float tolerance; // ours
    int range;       // OpenCV's per-channel range around the seed
};

constexpr int BaseR = 120, BaseG = 140, BaseB = 100;
const QColor FillColour(250, 20, 200);

// Our test (sum of channel differences against the tolerance) and OpenCV's (each channel
// within the range) agree on every pixel these pictures hold; the few where they would not
// (noise plus an edge) are made obstacle pixels, so both fills take the same region.
void makeTestsAgree(QImage &image, QPoint seed, float tolerance, int range)
{
    const uchar *s = image.constScanLine(seed.y()) + 4 * seed.x();
    const TextureFloodFIller::Color R = TextureFloodFIller::Color::fromRgba8(s[0], s[1], s[2], s[3]);
    const int sr = s[0], sg = s[1], sb = s[2];
    for (int y = 0; y < image.height(); ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x, p += 4) {
            const bool ours = TextureFloodFIller::ColorTest(R, TextureFloodFIller::Color::fromRgba8(p[0], p[1], p[2], p[3]),
                                                            tolerance / 100.0f);
            const bool theirs = std::abs(p[0] - sr) <= range && std::abs(p[1] - sg) <= range && std::abs(p[2] - sb) <= range;
            if (ours != theirs)
                p[0] = uchar(sr + 100), p[1] = uchar(sg - 100), p[2] = uchar(sb + 100);
        }
    }
}

// Noisy: about 70 % of the picture is one connected region around discs of far colours; its
// pixels vary by up to 8 per channel and carry speckles of far colours, like a painted wall.
// Uniform: the same with no noise. Photo: a lit wall (two gradients), a plaster texture, and
// the edges of a room: a window, a door, a sofa, a skirting board, with soft borders.
QImage makePicture(int side, int kind, std::mt19937 &rng)
{
    QImage image(side, side, QImage::Format_RGBA8888);
    std::uniform_int_distribution<int> noise(-8, 8);
    std::uniform_int_distribution<int> far(50, 110);
    auto farColour = [&](uchar *p) {
        p[0] = uchar(BaseR + (rng() & 1 ? far(rng) : -far(rng)));
        p[1] = uchar(BaseG + (rng() & 1 ? far(rng) : -far(rng)));
        p[2] = uchar(std::clamp(BaseB + (rng() & 1 ? far(rng) : -far(rng)), 0, 255));
        p[3] = 255;
    };
    if (kind == Photo) {
        std::uniform_int_distribution<int> grain(-3, 3);
        for (int y = 0; y < side; ++y) {
            uchar *p = image.scanLine(y);
            for (int x = 0; x < side; ++x, p += 4) {
                // Light from the upper left: up to 7 levels across the wall, a slower warm shift.
                const double lx = double(x) / side, ly = double(y) / side;
                const int light = int(std::lround(3.5 - 7.0 * (0.6 * lx + 0.4 * ly)));
                const int warm = int(std::lround(2.0 * std::sin(6.0 * lx + 3.0 * ly)));
                const int g = grain(rng);
                p[0] = uchar(BaseR + light + warm + g);
                p[1] = uchar(BaseG + light + g + grain(rng) / 2);
                p[2] = uchar(BaseB + light - warm + g);
                p[3] = 255;
            }
        }
        auto rect = [&](int x0, int y0, int x1, int y1, QRgb c, int soft) {
            for (int y = std::max(0, y0 - soft); y < std::min(side, y1 + soft); ++y) {
                uchar *row = image.scanLine(y);
                for (int x = std::max(0, x0 - soft); x < std::min(side, x1 + soft); ++x) {
                    const int dx = std::max({x0 - x, x - (x1 - 1), 0}), dy = std::max({y0 - y, y - (y1 - 1), 0});
                    const int d = std::max(dx, dy);
                    const double a = soft ? std::clamp(1.0 - double(d) / (soft + 1), 0.0, 1.0) : (d == 0);
                    uchar *p = row + 4 * x;
                    p[0] = uchar(std::lround(p[0] * (1 - a) + qRed(c) * a));
                    p[1] = uchar(std::lround(p[1] * (1 - a) + qGreen(c) * a));
                    p[2] = uchar(std::lround(p[2] * (1 - a) + qBlue(c) * a));
                }
            }
        };
        const int s = side;
        rect(s / 10, s / 8, s * 4 / 10, s / 2, qRgb(200, 215, 235), 2);            // window
        rect(s / 10 + s / 70, s / 8 + s / 70, s * 4 / 10 - s / 70, s / 2 - s / 70, qRgb(90, 120, 160), 1);
        rect(s * 7 / 10, s / 5, s * 9 / 10, s * 9 / 10, qRgb(70, 45, 30), 1);        // door
        rect(s / 6, s * 11 / 20, s * 6 / 10, s * 8 / 10, qRgb(40, 60, 70), 3);       // sofa
        rect(0, s * 9 / 10, s, s, qRgb(235, 235, 230), 1);                          // skirting
        for (int i = 0; i < 40; ++i) {                                             // frames, switches
            const int x = int(rng() % unsigned(s)), y = int(rng() % unsigned(s * 8 / 10));
            rect(x, y, x + 8 + int(rng() % unsigned(s / 30)), y + 8 + int(rng() % unsigned(s / 30)),
                 qRgb(int(rng() % 80), int(rng() % 80 + 170), int(rng() % 80)), 1);
        }
        return image;
    }
    const bool noisy = kind == Noisy;
    for (int y = 0; y < side; ++y) {
        uchar *p = image.scanLine(y);
        for (int x = 0; x < side; ++x, p += 4) {
            if (noisy && rng() % 50 == 0) {
                farColour(p);
                continue;
            }
            p[0] = uchar(BaseR + (noisy ? noise(rng) : 0));
            p[1] = uchar(BaseG + (noisy ? noise(rng) : 0));
            p[2] = uchar(BaseB + (noisy ? noise(rng) : 0));
            p[3] = 255;
        }
    }
    std::uniform_int_distribution<int> pos(0, side - 1);
    const int radius = int(side * 0.025);
    for (int i = 0; i < 60; ++i) {
        const int cx = pos(rng), cy = pos(rng), r = int(side * 0.03) + int(rng() % unsigned(radius));
        uchar colour[4];
        farColour(colour);
        for (int y = std::max(0, cy - r); y <= std::min(side - 1, cy + r); ++y) {
            uchar *row = image.scanLine(y);
            for (int x = std::max(0, cx - r); x <= std::min(side - 1, cx + r); ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                    std::memcpy(row + 4 * x, colour, 4);
        }
    }
    return image;
}

Case makeCase(int side, int kind)
{
    std::mt19937 rng(unsigned(side * 3 + kind));
    QImage image = makePicture(side, kind, rng);
    Case c;
    // On the wall, away from the room's furniture; on its base colour so a range covers the noise.
    c.seed = kind == Photo ? QPoint(side / 2, side / 20) : QPoint(side / 2, side / 2);
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            uchar *p = image.scanLine(c.seed.y() + dy) + 4 * (c.seed.x() + dx);
            p[0] = BaseR, p[1] = BaseG, p[2] = BaseB, p[3] = 255;
        }
    // Noisy: within 8 per channel (24 in sum) against obstacles 50 or more in every channel:
    // tolerance 2 takes sums up to 38, range 8. Photo: light, grain and warmth stay within 12
    // per channel: tolerance 2, range 12. Uniform: tolerance 5, range 0.
    c.tolerance = kind == Uniform ? 5.0f : 2.0f;
    c.range = kind == Uniform ? 0 : kind == Noisy ? 8 : 12;
    makeTestsAgree(image, c.seed, c.tolerance, c.range);
    c.picture = image;
    cv::Mat rgba(side, side, CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    cv::cvtColor(rgba, c.bgr, cv::COLOR_RGBA2BGR);
    return c;
}

const Case &getCase(int side, int kind)
{
    static std::map<std::pair<int, int>, Case> cases;
    auto it = cases.find({side, kind});
    if (it == cases.end())
        it = cases.emplace(std::make_pair(side, kind), makeCase(side, kind)).first;
    return it->second;
}

// A fill within a range needs a mask of (w + 2) x (h + 2), cleared before each fill; it is kept
// from fill to fill, as our filler keeps its working memory. An exact fill (range 0) takes
// OpenCV's simpler path, which needs none.
int openCvFill(cv::Mat &m, const Case &c, cv::Mat &mask)
{
    const cv::Scalar range(c.range, c.range, c.range);
    const cv::Point seed(c.seed.x(), c.seed.y());
    const int flags = 4 | cv::FLOODFILL_FIXED_RANGE;
    if (c.range == 0)
        return cv::floodFill(m, seed, cv::Scalar(200, 20, 250), nullptr, range, range, flags);
    mask.create(m.rows + 2, m.cols + 2, CV_8UC1);
    mask.setTo(0);
    return cv::floodFill(m, mask, seed, cv::Scalar(200, 20, 250), nullptr, range, range, flags);
}

// Fills per repetition: every record is kept until the repetition ends (at most ~200 MB).
int fillsPerRepetition(int side)
{
    return side <= 1024 ? 16 : side <= 2048 ? 8 : 4;
}

// Both fills must take the same pixels, or the comparison means nothing.
void checkSameRegion(int side, int kind)
{
    const Case &c = getCase(side, kind);
    cv::Mat m = c.bgr.clone(), mask;
    const int theirs = openCvFill(m, c, mask);
    QImage picture = c.picture.copy();
    TextureFloodFIller filler(&picture, true);
    filler.FloodFillArea(c.seed.x(), picture.height() - 1 - c.seed.y(), FillColour, c.tolerance);
    const qsizetype ours = filler.lastFilledPixels();
    const QRect box = filler.lastChangedRect();
    const qsizetype bytes = filler.undoBytes();
    std::printf("floodfill %d² %s: %lld pixels filled (%.0f %% of the picture), OpenCV %d; undo %.2f B per "
                "filled pixel, %.2f B per pixel of the changed box\n",
                side, kindName(kind), (long long)ours, 100.0 * double(ours) / (double(side) * side), theirs,
                double(bytes) / double(ours), double(bytes) / (double(box.width()) * box.height()));
    if (ours != theirs) {
        std::fprintf(stderr, "pixel counts differ: ours %lld, OpenCV %d\n", (long long)ours, theirs);
        std::exit(3);
    }
    for (int y = 0; y < side; ++y) { // and the same pixels
        const uchar *a = picture.constScanLine(y);
        const uchar *b = m.ptr(y);
        for (int x = 0; x < side; ++x)
            if ((a[4 * x] == 250 && a[4 * x + 1] == 20 && a[4 * x + 2] == 200) != (b[3 * x] == 200 && b[3 * x + 1] == 20 && b[3 * x + 2] == 250)) {
                std::fprintf(stderr, "regions differ at %d,%d\n", x, y);
                std::exit(3);
            }
    }
    filler.Undo();
    if (picture != c.picture) {
        std::fprintf(stderr, "undo did not restore the picture\n");
        std::exit(3);
    }
    const double allowed = 4.0 * box.width() * box.height();
    // A flat colour's record is one value per run, whatever the size: it says nothing about a
    // wall, so it is shown beside the noisy and photo lines and is no goal.
    if (kind == Uniform)
        std::printf("undo_memory_%d_uniform (no goal) %.3f\n", side, allowed / double(bytes));
    else
        bench::addMeasured({"undo_memory_" + std::to_string(side) + "_" + kindName(kind), allowed / double(bytes), 1.0});
}

void BM_FloodFill_Ours(benchmark::State &state)
{
    const Case &c = getCase(int(state.range(0)), int(state.range(1)));
    QImage picture = c.picture.copy();
    TextureFloodFIller filler(&picture, true); // keeps every record, as the app's does
    qsizetype filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(picture.bits(), c.picture.constBits(), size_t(picture.sizeInBytes()));
        state.ResumeTiming();
        filler.FloodFillArea(c.seed.x(), picture.height() - 1 - c.seed.y(), FillColour, c.tolerance);
        filled = filler.lastFilledPixels();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * filled);
    state.counters["undo_MB"] = double(filler.undoBytes()) / 1e6;
}

void BM_FloodFill_OpenCV(benchmark::State &state)
{
    const Case &c = getCase(int(state.range(0)), int(state.range(1)));
    cv::Mat m = c.bgr.clone(), mask;
    int filled = 0;
    for (auto _ : state) {
        state.PauseTiming();
        c.bgr.copyTo(m);
        state.ResumeTiming();
        filled = openCvFill(m, c, mask);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * filled);
}

const int Sides[] = {1024, 2048, 4096};
const int Kinds[] = {Uniform, Noisy, Photo};

std::string argString(int side, int kind)
{
    return "/side:" + std::to_string(side) + "/kind:" + std::to_string(kind) + "/iterations:" +
           std::to_string(fillsPerRepetition(side)) + "/real_time";
}

} // namespace

int main(int argc, char **argv)
{
    // Large blocks from mmap and back to the kernel on free, for both sides.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    cv::setNumThreads(1);
    std::vector<bench::Comparison> comparisons;
    for (int side : Sides)
        for (int kind : Kinds) {
            checkSameRegion(side, kind);
            for (auto *fn : {BM_FloodFill_Ours, BM_FloodFill_OpenCV}) {
                const std::string name = fn == BM_FloodFill_Ours ? "BM_FloodFill_Ours" : "BM_FloodFill_OpenCV";
                benchmark::RegisterBenchmark(name.c_str(), fn)
                    ->ArgNames({"side", "kind"})->Args({side, kind})->Iterations(fillsPerRepetition(side))
                    ->Unit(benchmark::kMillisecond)->Repetitions(7)->ReportAggregatesOnly(true)->UseRealTime();
            }
            // The uniform fills are timed and printed above (a flat colour is one run per row,
            // nothing like a wall) but compared only beside the photos, not as goals.
            if (kind == Uniform)
                continue;
            comparisons.push_back({"floodfill_" + std::to_string(side) + "_" + kindName(kind),
                                   "BM_FloodFill_Ours" + argString(side, kind),
                                   "BM_FloodFill_OpenCV" + argString(side, kind), 1.0});
        }
    return bench::runAndCompare(argc, argv, comparisons);
}
