// Flood fill against cv::floodFill (4-connected, in place, a range that gives the same region),
// and the undo memory a fill keeps.
#include "BenchSupport.h"
#include "visualiser/TextureFloodFIller.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <random>

namespace {

struct Case
{
    QImage picture;  // RGBA8888
    cv::Mat bgr;     // the same pixels for OpenCV
    QPoint seed;     // QImage coordinates (top row 0)
    float tolerance; // ours
    int range;       // OpenCV's per-channel range around the seed
};

constexpr int BaseR = 120, BaseG = 140, BaseB = 100;

// About 70 % of the picture is one connected region around obstacles of far colours. In the
// noisy case the region's pixels vary by up to 8 per channel and carry speckles of far colours,
// like a painted wall in a photo.
Case makeCase(int side, bool noisy)
{
    std::mt19937 rng(side + noisy);
    QImage image(side, side, QImage::Format_RGBA8888);
    std::uniform_int_distribution<int> noise(-8, 8);
    std::uniform_int_distribution<int> far(50, 110);
    auto farColour = [&](uchar *p) {
        p[0] = uchar(BaseR + (rng() & 1 ? far(rng) : -far(rng)));
        p[1] = uchar(BaseG + (rng() & 1 ? far(rng) : -far(rng)));
        p[2] = uchar(std::clamp(BaseB + (rng() & 1 ? far(rng) : -far(rng)), 0, 255));
        p[3] = 255;
    };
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
    // Obstacles: discs of one far colour each, about 30 % of the area.
    const int discs = 60;
    std::uniform_int_distribution<int> pos(0, side - 1);
    const int radius = int(side * 0.025);
    for (int i = 0; i < discs; ++i) {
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
    Case c;
    c.seed = QPoint(side / 2, side / 2);
    // The seed sits on the region's base colour so a fixed range around it covers the noise.
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            uchar *p = image.scanLine(c.seed.y() + dy) + 4 * (c.seed.x() + dx);
            p[0] = BaseR, p[1] = BaseG, p[2] = BaseB, p[3] = 255;
        }
    c.picture = image;
    cv::Mat rgba(side, side, CV_8UC4, image.bits(), size_t(image.bytesPerLine()));
    cv::cvtColor(rgba, c.bgr, cv::COLOR_RGBA2BGR);
    // Region pixels differ from the seed by at most 8 per channel (24 in sum), obstacles by
    // at least 50 in every channel (150 in sum): tolerance 2 takes sums up to 39, range 8 per
    // channel; uniform: tolerance 5 takes sums up to 97 and the range is 0.
    c.tolerance = noisy ? 2.0f : 5.0f;
    c.range = noisy ? 8 : 0;
    return c;
}

const Case &getCase(int side, bool noisy)
{
    static std::map<std::pair<int, bool>, Case> cases;
    auto it = cases.find({side, noisy});
    if (it == cases.end())
        it = cases.emplace(std::make_pair(side, noisy), makeCase(side, noisy)).first;
    return it->second;
}

const QColor FillColour(250, 20, 200);

int openCvFill(cv::Mat &m, const Case &c)
{
    const cv::Scalar range(c.range, c.range, c.range);
    return cv::floodFill(m, cv::Point(c.seed.x(), c.seed.y()), cv::Scalar(200, 20, 250), nullptr, range,
                         range, 4 | cv::FLOODFILL_FIXED_RANGE);
}

qsizetype ourFill(QImage &picture, const Case &c, bool undo, qsizetype *undoBytes = nullptr,
                  QRect *box = nullptr)
{
    TextureFloodFIller filler(&picture, undo);
    filler.FloodFillArea(c.seed.x(), picture.height() - 1 - c.seed.y(), FillColour, c.tolerance);
    if (undoBytes)
        *undoBytes = filler.undoBytes();
    if (box)
        *box = filler.lastChangedRect();
    return filler.lastFilledPixels();
}

// Both fills must take the same pixels, or the comparison means nothing.
void checkSameRegion(int side, bool noisy)
{
    const Case &c = getCase(side, noisy);
    cv::Mat m = c.bgr.clone();
    const int theirs = openCvFill(m, c);
    QImage picture = c.picture.copy();
    qsizetype bytes = 0;
    QRect box;
    const qsizetype ours = ourFill(picture, c, true, &bytes, &box);
    const char *kind = noisy ? "noisy" : "uniform";
    std::printf("floodfill %d² %s: %lld pixels filled (%.0f %%), OpenCV %d\n", side, kind,
                (long long)ours, 100.0 * double(ours) / (double(side) * side), theirs);
    if (ours != theirs) {
        std::fprintf(stderr, "pixel counts differ: ours %lld, OpenCV %d\n", (long long)ours, theirs);
        std::exit(3);
    }
    const double allowed = 4.0 * box.width() * box.height();
    bench::addMeasured({"undo_memory_" + std::to_string(side) + "_" + kind, allowed / double(bytes), 1.0});
}

void BM_FloodFill_Ours(benchmark::State &state)
{
    const Case &c = getCase(int(state.range(0)), state.range(1));
    QImage picture = c.picture.copy();
    TextureFloodFIller filler(&picture, true);
    qsizetype filled = 0;
    for (auto _ : state) {
        filler.FloodFillArea(c.seed.x(), picture.height() - 1 - c.seed.y(), FillColour, c.tolerance);
        filled = filler.lastFilledPixels();
        state.PauseTiming();
        filler.Undo(); // puts the picture back for the next fill
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * filled);
}

// The same fill without undo, to show what keeping the old pixels costs.
void BM_FloodFill_OursNoUndo(benchmark::State &state)
{
    const Case &c = getCase(int(state.range(0)), state.range(1));
    QImage picture = c.picture.copy();
    TextureFloodFIller filler(&picture, false);
    qsizetype filled = 0;
    for (auto _ : state) {
        filler.FloodFillArea(c.seed.x(), picture.height() - 1 - c.seed.y(), FillColour, c.tolerance);
        filled = filler.lastFilledPixels();
        state.PauseTiming();
        std::memcpy(picture.bits(), c.picture.constBits(), size_t(picture.sizeInBytes()));
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * filled);
}

void BM_FloodFill_OpenCV(benchmark::State &state)
{
    const Case &c = getCase(int(state.range(0)), state.range(1));
    cv::Mat m = c.bgr.clone();
    int filled = 0;
    for (auto _ : state) {
        filled = openCvFill(m, c);
        state.PauseTiming();
        c.bgr.copyTo(m);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * filled);
}

void args(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"side", "noisy"});
    for (int side : {1024, 4096})
        for (int noisy : {0, 1})
            b->Args({side, noisy});
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_FloodFill_Ours)->Apply(args);
BENCHMARK(BM_FloodFill_OursNoUndo)->Apply(args);
BENCHMARK(BM_FloodFill_OpenCV)->Apply(args);

} // namespace

int main(int argc, char **argv)
{
    cv::setNumThreads(1);
    std::vector<bench::Comparison> comparisons;
    for (int side : {1024, 4096})
        for (int noisy : {0, 1}) {
            checkSameRegion(side, noisy);
            const std::string arg = "/side:" + std::to_string(side) + "/noisy:" + std::to_string(noisy);
            comparisons.push_back({"floodfill_" + std::to_string(side) + (noisy ? "_noisy" : "_uniform"),
                                   "BM_FloodFill_Ours" + arg + "/real_time",
                                   "BM_FloodFill_OpenCV" + arg + "/real_time", 1.0});
        }
    return bench::runAndCompare(argc, argv, comparisons);
}
