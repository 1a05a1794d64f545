// Gallery load of a 4000×3000 JPEG to at most 1024 px a side, against libjpeg-turbo's own
// 1/4-scaled decode into 4-byte pixels (what the gallery hands out).
#include "BenchSupport.h"
#include "platform/Gallery.h"

#include <QBuffer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <random>
#include <vector>

namespace {

// Created on first use and kept until the program exits, when QTemporaryDir deletes the folder
// with the photo in it.
QTemporaryDir &dir()
{
    static QTemporaryDir d;
    return d;
}

// A photo-like 4000×3000 JPEG at quality 90.
const QString &photoPath()
{
    // The lambda runs once, on the first call; later calls return the stored path without drawing
    // or encoding again.
    static const QString path = [] {
        QImage image(4000, 3000, QImage::Format_RGB32);
        QPainter p(&image);
        QLinearGradient g(0, 0, 4000, 3000);
        g.setColorAt(0, QColor(180, 60, 40));
        g.setColorAt(0.5, QColor(230, 220, 140));
        g.setColorAt(1, QColor(40, 70, 160));
        p.fillRect(image.rect(), g);
        // The fixed seed repeats the same number sequence on every run, so the decoding work stays
        // comparable between runs.
        std::mt19937 rng(4);
        for (int i = 0; i < 4000; ++i) {
            p.setPen(QColor(int(rng() % 256), int(rng() % 256), int(rng() % 256)));
            p.drawEllipse(int(rng() % 4000), int(rng() % 3000), 4 + int(rng() % 200), 4 + int(rng() % 200));
        }
        // The painter must let go of the image before it is saved.
        p.end();
        const QString f = dir().filePath("photo.jpg");
        image.save(f, "JPG", 90);
        return f;
    }();
    return path;
}

QByteArray fileBytes()
{
    QFile f(photoPath());
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

void BM_GalleryLoad_Ours(benchmark::State &state)
{
    const QString &path = photoPath();
    for (auto _ : state) {
        QImage image = platform::Gallery::loadPicture(path, 1024);
        // A quarter of 4000×3000 is 1000×750, which fits in 1024; half would be 2000 wide. The
        // check keeps both benchmarks producing the same number of pixels.
        if (image.size() != QSize(1000, 750))
            state.SkipWithError("unexpected size");
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The same file read from disk each time, decoded by libjpeg at scale 1/4.
void BM_GalleryLoad_LibjpegQuarter(benchmark::State &state)
{
    const std::string path = photoPath().toStdString();
    // Declared outside the loop, so only the first turn allocates; later resizes to the same size
    // reuse the memory.
    std::vector<uchar> pixels;
    for (auto _ : state) {
        FILE *file = std::fopen(path.c_str(), "rb");
        jpeg_decompress_struct cinfo;
        jpeg_error_mgr err;
        // Set before the decompressor is created, since creation itself can already report errors
        // through it.
        cinfo.err = jpeg_std_error(&err);
        jpeg_create_decompress(&cinfo);
        jpeg_stdio_src(&cinfo, file);
        jpeg_read_header(&cinfo, TRUE);
        // The scale and colour space go between the two calls: reading the header sets the
        // defaults, and starting the decompression fixes the output size from them.
        cinfo.scale_num = 1;
        cinfo.scale_denom = 4;
        cinfo.out_color_space = JCS_EXT_BGRX;
        jpeg_start_decompress(&cinfo);
        // For this photo 1000 × 750 × 4 = 3,000,000 bytes.
        pixels.resize(size_t(cinfo.output_width) * cinfo.output_height * 4);
        while (cinfo.output_scanline < cinfo.output_height) {
            JSAMPROW row = pixels.data() + size_t(cinfo.output_scanline) * cinfo.output_width * 4;
            jpeg_read_scanlines(&cinfo, &row, 1);
        }
        jpeg_finish_decompress(&cinfo);
        jpeg_destroy_decompress(&cinfo);
        std::fclose(file);
        benchmark::DoNotOptimize(pixels.data());
    }
}

// UseRealTime adds "/real_time" to the reported name, which the names compared in main must match.
BENCHMARK(BM_GalleryLoad_Ours)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_GalleryLoad_LibjpegQuarter)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // This first call also draws and saves the photo, before any benchmark is timed.
    std::printf("gallery photo: %lld bytes\n", (long long)fileBytes().size());
    return bench::runAndCompare(argc, argv,
                                {{"gallery_load_4000x3000", "BM_GalleryLoad_Ours/real_time",
                                  "BM_GalleryLoad_LibjpegQuarter/real_time", 0.91}});
}
