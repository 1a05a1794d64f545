// The painting toolkit against references in the same run: dab rendering against libmypaint and
// against a pre-rendered dab sprite drawn with QPainter,
// one frame of a fast stroke (dabs plus re-uploading what changed) against uploading the whole
// layer, the history's bytes against 4 B per changed pixel, and the screenshot PNG encoder
// against cv::imencode (time and size).
#include "BenchSupport.h"
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/ScreenCapture.h"

extern "C" {
#include <mypaint-fixed-tiled-surface.h>
#include <mypaint-surface.h>
}

#include <QGuiApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <cstring>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>
#include <random>

namespace {

constexpr int Side = 1024;
constexpr int DabsPerBatch = 100;

QImage gray(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(180, 180, 175));
    return image;
}

std::vector<QPointF> dabPositions(int n)
{
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> d(50, Side - 50);
    std::vector<QPointF> out;
    for (int i = 0; i < n; ++i)
        out.emplace_back(d(rng), d(rng));
    return out;
}

void ourDabs(benchmark::State &state, bool overPaint)
{
    paint::PaintCanvas canvas;
    canvas.EndInitialization(gray(Side, Side));
    canvas.setPaintingEnabled(true);
    paint::Brush b;
    b.color = {0.2f, 0.4f, 0.8f, 0.8f};
    b.size = 40;
    b.softness = 0.5f;
    if (overPaint) {
        // Earlier paint under the whole layer: every pixel a dab changes must be kept for undo.
        QImage all(Side, Side, QImage::Format_Grayscale8);
        all.fill(255);
        paint::Brush under = b;
        under.color = {0.9f, 0.8f, 0.1f, 0.5f};
        canvas.setBrush(under);
        canvas.FillRegion(all);
        canvas.takeDirtyTiles();
    }
    canvas.setBrush(b);
    const auto at = dabPositions(DabsPerBatch);
    for (auto _ : state) {
        canvas.BeginStroke(at[0]);
        for (int i = 1; i < DabsPerBatch; ++i)
            canvas.Dab(at[size_t(i)]);
        benchmark::DoNotOptimize(canvas.takeDirtyTiles());
        state.PauseTiming();
        // Closing the stroke (its history entry) and undoing it are not dab rendering.
        canvas.EndStroke();
        canvas.Undo();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * DabsPerBatch);
}

void BM_OurDabs_r40(benchmark::State &state)
{
    ourDabs(state, false);
}

// The same dabs over paint (not compared: libmypaint's cost does not depend on what is under).
void BM_OurDabs_r40_OverPaint(benchmark::State &state)
{
    ourDabs(state, true);
}

void BM_MyPaintDabs_r40(benchmark::State &state)
{
    MyPaintFixedTiledSurface *surface = mypaint_fixed_tiled_surface_new(Side, Side);
    MyPaintSurface *s = mypaint_fixed_tiled_surface_interface(surface);
    const auto at = dabPositions(DabsPerBatch);
    for (auto _ : state) {
        mypaint_surface_begin_atomic(s);
        for (int i = 0; i < DabsPerBatch; ++i)
            mypaint_surface_draw_dab(s, float(at[size_t(i)].x()), float(at[size_t(i)].y()), 40, 0.2f, 0.4f, 0.8f, 0.8f,
                                     0.5f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f);
        MyPaintRectangle roi;
        mypaint_surface_end_atomic(s, &roi);
        benchmark::DoNotOptimize(roi);
    }
    state.SetItemsProcessed(state.iterations() * DabsPerBatch);
    mypaint_surface_unref(s);
}

// The fastest plain way to lay the same dabs: one dab drawn once into a sprite (the same colour,
// opacity and soft profile), then drawn at each position with QPainter.
void BM_SpriteDabs_r40(benchmark::State &state)
{
    constexpr int Radius = 40;
    const auto profile = paint::dabProfile(0.5f);
    QImage sprite(2 * Radius + 1, 2 * Radius + 1, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < sprite.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(sprite.scanLine(y));
        for (int x = 0; x < sprite.width(); ++x) {
            const double dx = x - Radius, dy = y - Radius;
            const double t = std::min(1.0, (dx * dx + dy * dy) / (Radius * Radius));
            const int alpha = int(std::lround(profile[size_t(t * 256)] * 0.8));
            line[x] = qPremultiply(qRgba(51, 102, 204, alpha));
        }
    }
    QImage layer(Side, Side, QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    const auto at = dabPositions(DabsPerBatch);
    for (auto _ : state) {
        QPainter painter(&layer);
        for (int i = 0; i < DabsPerBatch; ++i)
            painter.drawImage(at[size_t(i)] - QPointF(Radius, Radius), sprite);
        painter.end();
        benchmark::DoNotOptimize(layer.constBits());
    }
    state.SetItemsProcessed(state.iterations() * DabsPerBatch);
}

// A finger at 3,000 px/s moves 48 px in a 16 ms frame.
void BM_OurStrokeFrame(benchmark::State &state)
{
    paint::PaintCanvas canvas;
    canvas.EndInitialization(gray(Side, Side));
    canvas.setPaintingEnabled(true);
    paint::Brush b;
    b.size = 30;
    canvas.setBrush(b);
    canvas.takeDirtyTiles();
    std::vector<uchar> texture(size_t(Side) * Side * 4);
    double x = 60, y = 200, dx = 48;
    canvas.BeginStroke({x, y});
    for (auto _ : state) {
        x += dx;
        if (x > Side - 60 || x < 60) {
            // One stroke per sweep across the layer, so every frame paints where this stroke has
            // not been yet (a stroke that crossed its own path would change nothing there). Ending
            // the stroke and taking it back is the finger's lift, not a frame of the stroke.
            state.PauseTiming();
            canvas.EndStroke();
            canvas.Undo();
            canvas.takeDirtyTiles();
            dx = -dx;
            y = y > Side - 100 ? 200 : y + 40;
            canvas.BeginStroke({x - dx, y});
            state.ResumeTiming();
        }
        canvas.StrokeTo({x, y});
        // Upload: every dirty tile, composited for display, into its place of the texture.
        for (int tile : canvas.takeDirtyTiles()) {
            const QImage t = canvas.displayTile(tile, true);
            const QRect r = canvas.layer().tileRect(tile);
            for (int row = 0; row < r.height(); ++row)
                std::memcpy(texture.data() + (size_t(r.y() + row) * Side + r.x()) * 4, t.constScanLine(row),
                            size_t(r.width()) * 4);
        }
        benchmark::DoNotOptimize(texture.data());
    }
    canvas.EndStroke();
}

void BM_WholeLayerUpload(benchmark::State &state)
{
    const QImage layer = gray(Side, Side);
    std::vector<uchar> texture(size_t(Side) * Side * 4);
    for (auto _ : state) {
        std::memcpy(texture.data(), layer.constBits(), texture.size());
        benchmark::DoNotOptimize(texture.data());
        benchmark::ClobberMemory();
    }
}

// A screen of the app: header, tool rows, text, and a photo with paint on it.
QImage screenshot()
{
    QImage image(1080, 2340, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 1080, 150, QColor(4, 120, 185));
    std::mt19937 rng(5);
    std::normal_distribution<double> noise(0, 4);
    QImage photo(1080, 1500, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(photo.scanLine(y));
        for (int x = 0; x < photo.width(); ++x) {
            const int v = std::clamp(int(220 - x / 12 - y / 30 + noise(rng)), 0, 255);
            line[x] = x > 300 && x < 700 && y > 400 && y < 1100 ? qRgb(v * 40 / 255, v * 120 / 255, v * 200 / 255)
                                                                : qRgb(v, v, v - 8);
        }
    }
    p.drawImage(0, 150, photo);
    p.setPen(QColor(31, 41, 51));
    QFont font;
    font.setPixelSize(40);
    p.setFont(font);
    for (int i = 0; i < 6; ++i) {
        p.drawRoundedRect(QRectF(20 + i * 175, 1700, 160, 100), 16, 16);
        p.drawText(QRectF(20 + i * 175, 1700, 160, 100), Qt::AlignCenter, QStringLiteral("Tool %1").arg(i));
    }
    p.fillRect(40, 2100, 1000, 140, QColor(4, 120, 185));
    p.end();
    return image;
}

const QImage &shot()
{
    static const QImage s = screenshot();
    return s;
}

void BM_OurPng(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(paint::ScreenCapture::EncodePng(shot()));
}

void BM_CvPng(benchmark::State &state)
{
    const QImage &s = shot();
    // cv works on BGR rows; the conversion is its caller's, as grabbing the screen is ours.
    cv::Mat bgra(s.height(), s.width(), CV_8UC4, const_cast<uchar *>(s.constBits()), size_t(s.bytesPerLine()));
    cv::Mat bgr;
    std::vector<uchar> out;
    for (auto _ : state) {
        cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
        cv::imencode(".png", bgr, out);
        benchmark::DoNotOptimize(out.data());
    }
}

void measureSizes()
{
    const QImage &s = shot();
    cv::Mat bgra(s.height(), s.width(), CV_8UC4, const_cast<uchar *>(s.constBits()), size_t(s.bytesPerLine()));
    cv::Mat bgr;
    cv::cvtColor(bgra, bgr, cv::COLOR_BGRA2BGR);
    std::vector<uchar> cvBytes;
    cv::imencode(".png", bgr, cvBytes);
    const QByteArray ours = paint::ScreenCapture::EncodePng(s);
    bench::addMeasured({"screenshot_png_size", double(cvBytes.size()) / double(ours.size()), 0.95});

    // The history after 50 strokes against 4 B for every pixel they changed.
    paint::PaintCanvas canvas;
    canvas.EndInitialization(gray(Side, Side));
    canvas.setPaintingEnabled(true);
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> pos(40, Side - 40);
    qint64 changed = 0;
    for (int i = 0; i < 50; ++i) {
        paint::Brush b;
        b.color = {float(i % 5) / 5, 0.5f, 0.3f, i % 2 ? 1.0f : 0.6f};
        b.size = 10 + float(i % 4) * 10;
        b.softness = 0.4f;
        canvas.setBrush(b);
        const QImage before = canvas.FirstLayerPicture();
        canvas.BeginStroke({pos(rng), pos(rng)});
        for (int k = 0; k < 4; ++k)
            canvas.StrokeTo({pos(rng), pos(rng)});
        canvas.EndStroke();
        const QImage after = canvas.FirstLayerPicture();
        for (int y = 0; y < Side; ++y) {
            const auto *a = reinterpret_cast<const quint32 *>(before.constScanLine(y));
            const auto *c = reinterpret_cast<const quint32 *>(after.constScanLine(y));
            for (int x = 0; x < Side; ++x)
                changed += a[x] != c[x];
        }
    }
    bench::addMeasured({"undo_memory_strokes", 4.0 * double(changed) / double(canvas.historyBytes()), 1.0});
}

BENCHMARK(BM_OurDabs_r40)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurDabs_r40_OverPaint)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MyPaintDabs_r40)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteDabs_r40)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurStrokeFrame)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WholeLayerUpload)->Repetitions(5)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OurPng)->Repetitions(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CvPng)->Repetitions(5)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // Text in the sample screen needs fonts, which need an application (no window).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    measureSizes();
    return bench::runAndCompare(argc, argv,
                                {{"brush_dabs_r40", "BM_OurDabs_r40", "BM_MyPaintDabs_r40", 5.0},
                                 {"brush_dabs_r40_sprite", "BM_OurDabs_r40", "BM_SpriteDabs_r40", 1.0},
                                 {"stroke_frame_1024", "BM_OurStrokeFrame", "BM_WholeLayerUpload", 2.0},
                                 {"screenshot_png_1080x2340", "BM_OurPng", "BM_CvPng", 0.83}});
}
