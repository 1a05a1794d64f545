// paintwall --photo IN --shade R,G,B --tap X,Y [--tap X,Y ...] [--erase X,Y,R ...] [--no-shading]
//           --out OUT.png [--mask-out MASK.png]
// Paints a picture as the wall painter's page does: each tap paints the surface under it with
// the shade (the page's default fill range), each erase takes paint away in a disc, in the order
// given; OUT is what the page shows, MASK is 255 where paint landed. Coordinates are the photo's
// pixels. Bad input: one line on stderr and exit status 2.
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/SurfacePainter.h"

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QStringList>
#include <cstdio>
#include <optional>

namespace {

// Only prints and hands back the status, so a caller must write "return fail(...)" to stop. The
// message must hold no line break if stderr is to get a single line.
int fail(const QString &message)
{
    std::fprintf(stderr, "paintwall: %s\n", qPrintable(message));
    return 2;
}

// "a,b[,c]" as exactly `count` integers.
std::optional<std::vector<int>> numbers(const QString &text, int count)
{
    // Empty parts are kept, so "1,,3" splits into three parts, passes the count and is then
    // refused by toInt on the empty one.
    const QStringList parts = text.split(',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> out;
    for (const QString &p : parts) {
        bool ok = false;
        // Spaces around a number are accepted, as in "1, 2"; text and values too large for an int
        // clear ok. Negative numbers pass, so the range is the caller's to check.
        const int v = p.trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        out.push_back(v);
    }
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString photoPath, outPath, maskPath;
    std::optional<std::vector<int>> shade;
    struct Step
    {
        bool erase;
        // X,Y for a tap and X,Y,R for an erase, so v[2] may be read only when erase is set.
        std::vector<int> v;
    };
    std::vector<Step> steps;
    bool shading = true;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        // --no-shading is tested before this is used, since it takes no value and may come last.
        // An unknown name in last place is reported as lacking a value; elsewhere it reaches the
        // final branch.
        const bool hasValue = i + 1 < args.size();
        if (a == "--no-shading") {
            shading = false;
        } else if (!hasValue) {
            return fail(QStringLiteral("%1 needs a value (or is unknown)").arg(a));
        } else if (a == "--photo") {
            photoPath = args[++i];
        } else if (a == "--out") {
            outPath = args[++i];
        } else if (a == "--mask-out") {
            maskPath = args[++i];
        } else if (a == "--shade") {
            shade = numbers(args[++i], 3);
            if (!shade || std::any_of(shade->begin(), shade->end(), [](int c) { return c < 0 || c > 255; }))
                return fail(QStringLiteral("malformed shade \"%1\": expected R,G,B from 0 to 255").arg(args[i]));
        } else if (a == "--tap" || a == "--erase") {
            const bool erase = a == "--erase";
            // Only the form and a positive R are checked here; the position has to wait until the
            // photo's size is known.
            const auto v = numbers(args[++i], erase ? 3 : 2);
            if (!v || (erase && (*v)[2] <= 0))
                return fail(QStringLiteral("malformed %1 \"%2\"").arg(a, args[i]));
            steps.push_back({erase, *v});
        } else {
            return fail(QStringLiteral("unknown argument %1").arg(a));
        }
    }
    if (photoPath.isEmpty() || outPath.isEmpty() || !shade)
        return fail(QStringLiteral("--photo, --shade and --out are required"));
    if (std::none_of(steps.begin(), steps.end(), [](const Step &s) { return !s.erase; }))
        return fail(QStringLiteral("at least one --tap is required"));
    QImageReader reader(photoPath);
    // Applies the orientation stored in the file, so tap and erase coordinates count in the
    // upright picture.
    reader.setAutoTransform(true);
    const QImage photo = reader.read();
    if (photo.isNull())
        return fail(QStringLiteral("cannot read the picture %1: %2").arg(photoPath, reader.errorString()));
    // Every step is checked before any is painted, so a bad one leaves no output behind. In a
    // picture 1024 wide, x may run from 0 to 1023.
    for (const Step &s : steps)
        if (!QRect(QPoint(), photo.size()).contains(QPoint(s.v[0], s.v[1])))
            return fail(QStringLiteral("%1 %2,%3 lies outside the %4×%5 picture")
                            .arg(s.erase ? "--erase" : "--tap")
                            .arg(s.v[0])
                            .arg(s.v[1])
                            .arg(photo.width())
                            .arg(photo.height()));

    // The page's canvas and brush with the panel's defaults and the shade.
    paint::PaintCanvas canvas;
    canvas.BeginInitialization();
    canvas.EndInitialization(photo);
    canvas.setPaintingEnabled(true);
    paint::SurfacePainter painter(&canvas);
    painter.photoChanged();
    QObject::connect(&canvas, &paint::PaintCanvas::strokeStarting, &canvas,
                     [&](QPointF at) { painter.StrokeStarting(at, paint::SurfacePainter::DefaultTolerance); });
    paint::Brush brush;
    brush.color = {(*shade)[0] / 255.0f, (*shade)[1] / 255.0f, (*shade)[2] / 255.0f, 1.0f};
    brush.size = 30;
    brush.softness = 0.3f;
    for (const Step &s : steps) {
        if (!s.erase) {
            // Set again for each tap, because an erase before it leaves the canvas with the
            // eraser's size.
            canvas.setBrush(brush);
            painter.Tap(QPoint(s.v[0], s.v[1]), paint::SurfacePainter::DefaultTolerance);
            continue;
        }
        paint::Brush eraser = brush;
        eraser.size = float(s.v[2]);
        canvas.setBrush(eraser);
        canvas.setErasing(true);
        // Half a pixel moves the point to the pixel's centre: 10,20 becomes 10.5,20.5. Ending the
        // stroke at once, with no movement, makes a single dab.
        canvas.BeginStroke(QPointF(s.v[0] + 0.5, s.v[1] + 0.5));
        canvas.EndStroke();
        // Without this, later taps would run with the canvas still in erasing mode.
        canvas.setErasing(false);
    }
    if (!canvas.composite(shading).save(outPath, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(outPath));
    if (!maskPath.isEmpty()) {
        const QImage layer = canvas.FirstLayerPicture();
        QImage mask(layer.size(), QImage::Format_Grayscale8);
        for (int y = 0; y < layer.height(); ++y) {
            // The cast needs a layer of 32 bits a pixel. Rows are fetched one by one because the
            // mask's may be padded to a multiple of four bytes.
            const auto *in = reinterpret_cast<const QRgb *>(layer.constScanLine(y));
            uchar *out = mask.scanLine(y);
            for (int x = 0; x < layer.width(); ++x)
                out[x] = qAlpha(in[x]) >= 128 ? 255 : 0;
        }
        if (!mask.save(maskPath, "PNG"))
            return fail(QStringLiteral("cannot write %1").arg(maskPath));
    }
    return 0;
}
