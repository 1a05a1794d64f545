// wallscenes OUTDIR [--count N] [--size WxH] [--seed S]: writes scene_K.png (the photo),
// scene_K_mask.png, scene_K_exact_J.png and scene_K_taps.txt ("litX litY shadowX shadowY").
#include "WallScenes.h"

#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>
#include <cstdio>

// Returns 2 for unusable arguments and 0 once the loop has run. A scene depends on its index, size
// and seed alone, so raising the count leaves earlier scenes unchanged.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty()) {
        std::fprintf(stderr, "usage: wallscenes OUTDIR [--count N] [--size WxH] [--seed S]\n");
        return 2;
    }
    const QString dir = args.takeFirst();
    int count = 12;
    QSize size(1600, 1200);
    quint32 seed = 1;
    // Options are read as name and value pairs; a last name without a value is ignored, and so is
    // an unknown pair.
    for (int i = 0; i + 1 < args.size(); i += 2) {
        if (args[i] == "--count")
            count = args[i + 1].toInt();
        else if (args[i] == "--seed")
            seed = args[i + 1].toUInt();
        else if (args[i] == "--size") {
            const QStringList wh = args[i + 1].split('x');
            // A missing or unreadable part becomes 0, which the minimum of 64 below rejects.
            size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
        }
    }
    // The directory is created last, so bad numbers leave the disk untouched.
    if (count < 1 || size.width() < 64 || size.height() < 64 || !QDir().mkpath(dir)) {
        std::fprintf(stderr, "wallscenes: bad arguments\n");
        return 2;
    }
    for (int k = 0; k < count; ++k) {
        const wallscenes::Scene s = wallscenes::generate(k, size, seed);
        const QString base = QDir(dir).filePath(QStringLiteral("scene_%1").arg(k));
        // PNG is lossless, so the file keeps the simulated noise and JPEG artefacts exactly.
        s.photo.save(base + ".png");
        s.wallMask.save(base + "_mask.png");
        for (size_t j = 0; j < s.exact.size(); ++j)
            s.exact[j].save(base + QStringLiteral("_exact_%1.png").arg(j));
        QFile taps(base + "_taps.txt");
        if (taps.open(QIODevice::WriteOnly | QIODevice::Text))
            QTextStream(&taps) << s.litTap.x() << ' ' << s.litTap.y() << ' ' << s.shadowTap.x() << ' '
                               << s.shadowTap.y() << '\n';
    }
    return 0;
}
