// The preset painter against references in the same run: painting the largest surface of the
// full-size living room as the app does (light × shade, encoded to the shown 8-bit picture,
// edges mixed) against cv::multiply of that surface's light layer by a constant colour over the
// same pixels; and the repaint's faithfulness: the base render repainted with the shade of the
// committed check render (bench/data/rooms/living) against that render, 1.5 ÷ mean ΔE00 inside
// the surface, edge pixels weighted by their coverage.
#include "BenchSupport.h"
#include "colours/ColourDifference.h"
#include "visualiser/PresetRoom.h"

#include <QColor>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <opencv2/core.hpp>

namespace {

const QString RoomFolder = QStringLiteral(QUELLIX_SOURCE_DIR "/qml/images/rooms/living");
const QString CheckFolder = QStringLiteral(QUELLIX_SOURCE_DIR "/bench/data/rooms/living");

std::shared_ptr<const preset::RoomPicture> g_room;
int g_surface = -1;
const preset::Rgb Shade = preset::linearOf(QColor(110, 156, 138));

int largestSurface(const preset::RoomPicture &room)
{
    int best = 0;
    size_t most = 0;
    for (size_t i = 0; i < room.surfaces.size(); ++i)
        if (room.surfaces[i].coverage.size() > most) {
            most = room.surfaces[i].coverage.size();
            best = int(i);
        }
    return best;
}

void BM_PaintSurface_Ours(benchmark::State &state)
{
    QImage image = g_room->base;
    std::vector<std::optional<preset::Rgb>> shades(g_room->surfaces.size());
    shades[size_t(g_surface)] = Shade;
    for (auto _ : state) {
        g_room->paintSurface(image, g_surface, shades);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * int64_t(g_room->surfaces[size_t(g_surface)].coverage.size()));
}

void BM_PaintSurface_CvMultiply(benchmark::State &state)
{
    const preset::RoomSurface &s = g_room->surfaces[size_t(g_surface)];
    const cv::Mat light(s.rect.height(), s.rect.width(), CV_32FC3, const_cast<float *>(s.light.data()));
    cv::Mat out(light.size(), CV_32FC3);
    const cv::Scalar k(Shade[0], Shade[1], Shade[2]);
    for (auto _ : state) {
        cv::multiply(light, k, out);
        benchmark::DoNotOptimize(out.data);
    }
    state.SetItemsProcessed(state.iterations() * int64_t(s.coverage.size()));
}

void args(benchmark::internal::Benchmark *b)
{
    b->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true)->UseRealTime();
}
BENCHMARK(BM_PaintSurface_Ours)->Apply(args);
BENCHMARK(BM_PaintSurface_CvMultiply)->Apply(args);

ColourDifference::Lab lab(QRgb p)
{
    return ColourDifference::SrgbToLab(qRed(p) / 255.0, qGreen(p) / 255.0, qBlue(p) / 255.0);
}

// Mean ΔE00 between our repaint and the direct render, or a negative number when the files
// are missing.
double repaintError()
{
    QFile file(CheckFolder + QStringLiteral("/check.json"));
    const QImage direct = QImage(CheckFolder + QStringLiteral("/check.png")).convertToFormat(QImage::Format_RGB32);
    if (!file.open(QIODevice::ReadOnly) || direct.size() != g_room->size)
        return -1;
    const QJsonObject check = QJsonDocument::fromJson(file.readAll()).object();
    int s = -1;
    for (size_t i = 0; i < g_room->surfaces.size(); ++i)
        if (g_room->surfaces[i].key == check.value(QStringLiteral("surface")).toString())
            s = int(i);
    if (s < 0)
        return -1;
    std::vector<std::optional<preset::Rgb>> shades(g_room->surfaces.size());
    shades[size_t(s)] = preset::linearOf(QColor(check.value(QStringLiteral("colour")).toString()));
    QImage painted = g_room->base;
    g_room->paintSurface(painted, s, shades);
    const preset::RoomSurface &surface = g_room->surfaces[size_t(s)];
    double sum = 0, weight = 0;
    for (int y = surface.rect.top(); y <= surface.rect.bottom(); ++y)
        for (int x = surface.rect.left(); x <= surface.rect.right(); ++x)
            if (const int c = surface.coverageAt({x, y})) {
                sum += c * ColourDifference::CIEDE2000(lab(painted.pixel(x, y)), lab(direct.pixel(x, y)));
                weight += c;
            }
    std::printf("preset repaint: mean ΔE00 %.3f inside %s\n", sum / weight, qPrintable(surface.key));
    return sum / weight;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QString error;
    g_room = preset::RoomPicture::load(RoomFolder, &error);
    if (!g_room) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    g_surface = largestSurface(*g_room);
    const double de = repaintError();
    bench::addMeasured({"preset_repaint_de00", de > 0 ? 1.5 / de : 0, 1.0});
    return bench::runAndCompare(argc, argv,
                                {{"preset_surface_paint", "BM_PaintSurface_Ours/real_time",
                                  "BM_PaintSurface_CvMultiply/real_time", 0.5}});
}
