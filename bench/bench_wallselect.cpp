// One tap on a wall as the app runs it, on generated rooms with exact ground truth: how well the
// wall is found (IoU against the true wall mask, paint outside it), how close the paint's colour
// is to the exact render of the wall in that shade (CIEDE2000, the project's own), how often it
// clips where the render does not; and the whole tap's time (selection, the paint laid as one
// history entry, the shown tiles redone) against cv::floodFill with a mask from the same seed.
#include "BenchSupport.h"
#include "WallScenes.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/SurfacePainter.h"

#include <benchmark/benchmark.h>
#include <opencv2/imgproc.hpp>
#include <map>

namespace {

constexpr int SetSize = 12;

struct Tapper
{
    paint::PaintCanvas canvas;
    paint::SurfacePainter painter{&canvas};
    explicit Tapper(const QImage &photo, QColor shade)
    {
        canvas.EndInitialization(photo);
        canvas.setPaintingEnabled(true);
        painter.photoChanged();
        paint::Brush b;
        b.color = {float(shade.redF()), float(shade.greenF()), float(shade.blueF()), 1};
        canvas.setBrush(b);
        shown();
    }
    // What the page does after a tap: the changed tiles drawn again.
    void shown()
    {
        const std::vector<int> tiles = canvas.takeDirtyTiles();
        canvas.prepareTiles(tiles, true);
        for (int tile : tiles)
            benchmark::DoNotOptimize(canvas.displayTile(tile, true).constBits());
    }
    QImage painted() const
    {
        const QImage layer = canvas.FirstLayerPicture();
        QImage out(layer.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < layer.height(); ++y) {
            const auto *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
            for (int x = 0; x < layer.width(); ++x)
                out.scanLine(y)[x] = qAlpha(in[x]) >= 128 ? 255 : 0;
        }
        return out;
    }
};

void measureQuality()
{
    double iou1 = 0, iou2 = 0, leak = 0, de = 0, p95 = 0, clipped = 0;
    int colourRuns = 0;
    for (int k = 0; k < SetSize; ++k) {
        const wallscenes::Scene s = wallscenes::generate(k, QSize(1600, 1200), 1);
        for (int shade = 0; shade < int(s.shades.size()); ++shade) {
            Tapper t(s.photo, s.shades[size_t(shade)]);
            t.painter.Tap(s.litTap, paint::SurfacePainter::DefaultTolerance);
            const wallscenes::Score one = wallscenes::score(s, t.painted(), t.canvas.composite(true), shade);
            de += one.de00Mean;
            p95 += one.de00P95;
            clipped += one.clipped;
            ++colourRuns;
            if (shade)
                continue;
            iou1 += one.iou;
            leak += one.leak;
            t.painter.Tap(s.shadowTap, paint::SurfacePainter::DefaultTolerance);
            const wallscenes::Score two = wallscenes::score(s, t.painted());
            iou2 += two.iou;
        }
    }
    bench::addMeasured({"wall_select_iou", iou1 / SetSize, 0.93});
    bench::addMeasured({"wall_select_iou_two_taps", iou2 / SetSize, 0.97});
    bench::addMeasured({"wall_leak", 0.02 / std::max(1e-6, leak / SetSize), 1});
    bench::addMeasured({"repaint_de00", 2.0 / std::max(1e-6, de / colourRuns), 1});
    bench::addMeasured({"repaint_de00_p95", 5.0 / std::max(1e-6, p95 / colourRuns), 1});
    bench::addMeasured({"repaint_clipped", 0.01 / std::max(1e-6, clipped / colourRuns), 1});
}

const wallscenes::Scene &scene(int w, int h)
{
    static std::map<int, wallscenes::Scene> cache;
    auto it = cache.find(w);
    if (it == cache.end())
        it = cache.emplace(w, wallscenes::generate(0, QSize(w, h), 3)).first;
    return it->second;
}

void BM_WallTap(benchmark::State &state)
{
    const wallscenes::Scene &s = scene(int(state.range(0)), int(state.range(1)));
    Tapper t(s.photo, s.shades[0]);
    for (auto _ : state) {
        t.painter.Tap(s.litTap, paint::SurfacePainter::DefaultTolerance);
        t.shown();
        state.PauseTiming();
        t.canvas.Undo(); // the next tap paints the same bare wall
        t.shown();
        state.ResumeTiming();
    }
}

// The bare fill's range: the smallest floating per-channel range whose fill from the same seed
// covers at least 90 % of the wall (the job a tap does), found outside the timing.
int wallRange(const cv::Mat &picture, const wallscenes::Scene &s)
{
    const qint64 wall = [&] {
        qint64 n = 0;
        for (int y = 0; y < s.wallMask.height(); ++y)
            for (int x = 0; x < s.wallMask.width(); ++x)
                n += s.wallMask.constScanLine(y)[x] != 0;
        return n;
    }();
    cv::Mat mask(picture.rows + 2, picture.cols + 2, CV_8U);
    for (int range = 1; range < 40; ++range) {
        mask.setTo(0);
        const int area = cv::floodFill(picture, mask, cv::Point(s.litTap.x(), s.litTap.y()), cv::Scalar(), nullptr,
                                       cv::Scalar::all(range), cv::Scalar::all(range), 4 | cv::FLOODFILL_MASK_ONLY | (255 << 8));
        if (area >= wall * 9 / 10)
            return range;
    }
    return 40;
}

void BM_CvFloodFill(benchmark::State &state)
{
    const wallscenes::Scene &s = scene(int(state.range(0)), int(state.range(1)));
    const QImage rgb = s.photo.convertToFormat(QImage::Format_RGB888);
    const cv::Mat picture(rgb.height(), rgb.width(), CV_8UC3, const_cast<uchar *>(rgb.constBits()),
                          size_t(rgb.bytesPerLine()));
    static std::map<int, int> ranges;
    if (!ranges.count(rgb.width()))
        ranges[rgb.width()] = wallRange(picture, s);
    const int range = ranges[rgb.width()];
    cv::Mat mask(rgb.height() + 2, rgb.width() + 2, CV_8U);
    for (auto _ : state) {
        state.PauseTiming();
        mask.setTo(0);
        state.ResumeTiming();
        const int area = cv::floodFill(picture, mask, cv::Point(s.litTap.x(), s.litTap.y()), cv::Scalar(), nullptr,
                                       cv::Scalar::all(range), cv::Scalar::all(range),
                                       4 | cv::FLOODFILL_MASK_ONLY | (255 << 8));
        benchmark::DoNotOptimize(area);
    }
}

BENCHMARK(BM_WallTap)->Args({1600, 1200})->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_CvFloodFill)->Args({1600, 1200})->Args({4000, 3000})->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char **argv)
{
    measureQuality();
    return bench::runAndCompare(argc, argv,
                                {{"wall_tap_1600x1200", "BM_WallTap/1600/1200", "BM_CvFloodFill/1600/1200", 0.25},
                                 {"wall_tap_4000x3000", "BM_WallTap/4000/3000", "BM_CvFloodFill/4000/3000", 0.25}});
}
