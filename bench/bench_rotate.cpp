// RotateTexture against cv::rotate into a newly allocated destination (both make a new picture).
// Each result is kept, as TakePhoto hands its picture to a subscriber that keeps it: the last
// few stay alive on both sides, and large blocks always come fresh from the kernel (a fixed
// mmap threshold), so no destination is memory the previous turn just left in cache.
#include "BenchSupport.h"
#include "visualiser/RuntimeCamera.h"

#include <benchmark/benchmark.h>
#include <opencv2/core.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <array>
#include <malloc.h>
#include <map>
#include <random>

namespace {

QImage photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGBA8888);
    std::mt19937 rng(w);
    for (int y = 0; y < h; ++y) {
        auto *p = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < w; ++x)
            p[x] = quint32(rng());
    }
    return image;
}

const QImage &picture(int w, int h)
{
    static std::map<std::pair<int, int>, QImage> cache;
    auto it = cache.find({w, h});
    if (it == cache.end())
        it = cache.emplace(std::make_pair(w, h), photo(w, h)).first;
    return it->second;
}

constexpr size_t Kept = 4;

void BM_Rotate_Ours(benchmark::State &state)
{
    const QImage &src = picture(int(state.range(0)), int(state.range(1)));
    std::array<QImage, Kept> kept;
    size_t i = 0;
    for (auto _ : state) {
        QImage turned = RuntimeCamera::RotateTexture(src, true);
        benchmark::DoNotOptimize(turned.constBits());
        kept[i++ % Kept] = std::move(turned); // frees the oldest
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * src.width() * src.height());
}

void BM_Rotate_OpenCV(benchmark::State &state)
{
    const QImage &image = picture(int(state.range(0)), int(state.range(1)));
    const cv::Mat src(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                      size_t(image.bytesPerLine()));
    std::array<cv::Mat, Kept> kept;
    size_t i = 0;
    for (auto _ : state) {
        cv::Mat turned; // a new destination each time, as RotateTexture makes a new picture
        cv::rotate(src, turned, cv::ROTATE_90_CLOCKWISE);
        benchmark::DoNotOptimize(turned.data);
        kept[i++ % Kept] = std::move(turned);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * image.width() * image.height());
}

void args(benchmark::internal::Benchmark *b)
{
    b->ArgNames({"w", "h"})->Args({1920, 1080})->Args({4000, 3000});
    b->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
}

BENCHMARK(BM_Rotate_Ours)->Apply(args);
BENCHMARK(BM_Rotate_OpenCV)->Apply(args);

// Both must make the same picture.
void checkSame()
{
    const QImage &image = picture(1920, 1080);
    const cv::Mat src(image.height(), image.width(), CV_8UC4, const_cast<uchar *>(image.constBits()),
                      size_t(image.bytesPerLine()));
    cv::Mat theirs;
    cv::rotate(src, theirs, cv::ROTATE_90_CLOCKWISE);
    const QImage ours = RuntimeCamera::RotateTexture(image, true);
    for (int y = 0; y < ours.height(); ++y)
        if (std::memcmp(ours.constScanLine(y), theirs.ptr(y), size_t(ours.width()) * 4) != 0) {
            std::fprintf(stderr, "rotated pictures differ in row %d\n", y);
            std::exit(3);
        }
}

} // namespace

int main(int argc, char **argv)
{
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    cv::setNumThreads(1);
    checkSame();
    std::vector<bench::Comparison> comparisons;
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{4000, 3000}}) {
        const std::string arg = "/w:" + std::to_string(w) + "/h:" + std::to_string(h) + "/real_time";
        comparisons.push_back({"rotate_" + std::to_string(w) + "x" + std::to_string(h), "BM_Rotate_Ours" + arg,
                               "BM_Rotate_OpenCV" + arg, 1.0});
    }
    return bench::runAndCompare(argc, argv, comparisons);
}
