/*
 * Turns a baked room folder into a RoomPicture and repaints its surfaces in other shades. load()
 * decodes the pictures once into linear light and coverage; after that, painting multiplies light
 * by reflectance and looks the result up in the room's ToneCurve. paintSurface() writes wholly
 * covered pixels itself and leaves shared ones to paintEdge(), which mixes them from the stored
 * data and not from the image, so the order in which surfaces are painted does not change the
 * result.
 */
#include "visualiser/PresetRoom.h"

#include <QColor>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cmath>

namespace preset {

namespace {

// Linear 0..1 to sRGB codes in steps fine enough that the darkest codes round as exactly as
// the formula (a step is under a fifth of a code everywhere).
constexpr int EncodeSteps = 16384;

// decode takes an sRGB byte to linear light. encode goes back: entry i holds the byte for light i
// / EncodeSteps, and the one extra entry is for light of exactly 1.
struct Tables
{
    std::array<float, 256> decode{};
    std::array<uchar, EncodeSteps + 1> encode{};
    Tables()
    {
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            decode[size_t(i)] = float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        for (int i = 0; i <= EncodeSteps; ++i) {
            const double l = double(i) / EncodeSteps;
            const double c = l <= 0.0031308 ? l * 12.92 : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
            encode[size_t(i)] = uchar(std::lround(255 * c));
        }
    }
};
const Tables &tables()
{
    // Filled at the first call, so a ToneCurve can be built at any time, and C++ runs this
    // initialisation once even when threads race for it.
    static const Tables t;
    return t;
}

// Needs l >= 0, as only the top is bounded. Adding 0.5 before the cut picks the nearest step:
// light 0.5 gives 8192.5, so entry 8192, which holds code 188.
inline uchar encode(const Tables &t, float l)
{
    return t.encode[size_t(std::min(l, 1.f) * EncodeSteps + 0.5f)];
}

std::shared_ptr<const RoomPicture> fail(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return nullptr;
}

} // namespace

float srgbToLinear(float c)
{
    c = std::clamp(c, 0.f, 1.f);
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Negative light is raised to 0 here because encode() has no lower bound of its own.
uchar linearToSrgb8(float l)
{
    return encode(tables(), std::max(l, 0.f));
}

// The shoulder leaves the straight part with slope 1, so no edge shows at the knee, and it
// approaches 1 without passing it. With a knee of 0.75, light 1 shows as 0.75 + 0.25 × (1 - e^-1),
// about 0.908, and light 2 as about 0.998, which rounds to code 255.
float ToneCurve::apply(float knee, float l)
{
    if (l <= knee)
        return std::max(l, 0.f);
    // Also keeps the division below from having a zero `soft`.
    if (knee >= 1)
        return 1;
    const float soft = 1 - knee;
    return knee + soft * (1 - std::exp(-(l - knee) / soft));
}

ToneCurve::ToneCurve(float knee)
    : m_knee(knee), m_encode(size_t(Steps) + 1)
{
    const Tables &t = tables();
    // Entry i stands for light i × Range / Steps. The curve and the sRGB encoding are folded into
    // one table, so painting a channel costs a single lookup.
    for (int i = 0; i <= Steps; ++i)
        m_encode[size_t(i)] = t.encode[size_t(std::lround(apply(knee, float(i) * Range / Steps) * EncodeSteps))];
    // The inverse of apply(), solved for l. Code 255 would need infinite light, so the logarithm's
    // argument is held at 1e-6 and the result at Range: with a knee of 0.75 the formula gives
    // about 3.45 and the table stores 2.
    for (int i = 0; i < 256; ++i) {
        const float shown = std::min(t.decode[size_t(i)], 1.f);
        const float soft = 1 - knee;
        m_decode[size_t(i)] = shown <= knee || soft <= 0 ? shown
                                                         : std::min(Range, knee - soft * std::log(std::max(1 - (shown - knee) / soft, 1e-6f)));
    }
}

// The plain clip is one shared object, as each new RoomPicture starts with it before load() sets
// the room's own curve. Other knees build a new table at each call.
std::shared_ptr<const ToneCurve> ToneCurve::make(float knee)
{
    knee = std::clamp(knee, 0.75f, 1.f);
    if (knee >= 1) {
        static const std::shared_ptr<const ToneCurve> clip(new ToneCurve(1));
        return clip;
    }
    return std::shared_ptr<const ToneCurve>(new ToneCurve(knee));
}

Rgb linearOf(const QColor &c)
{
    return {srgbToLinear(float(c.redF())), srgbToLinear(float(c.greenF())), srgbToLinear(float(c.blueF()))};
}

std::shared_ptr<const RoomPicture> RoomPicture::load(const QString &folder, QString *error)
{
    auto room = std::make_shared<RoomPicture>();
    QFile metaFile(folder + QStringLiteral("/room.json"));
    if (!metaFile.open(QIODevice::ReadOnly))
        return fail(error, QStringLiteral("no room.json in ") + folder);
    // Text that does not parse gives an empty object, so width and height read as 0 and the size
    // check below rejects the room.
    const QJsonObject meta = QJsonDocument::fromJson(metaFile.readAll()).object();
    room->name = meta.value(QStringLiteral("name")).toString();
    room->title = meta.value(QStringLiteral("title")).toString();
    room->size = QSize(meta.value(QStringLiteral("width")).toInt(), meta.value(QStringLiteral("height")).toInt());
    room->tone = ToneCurve::make(float(meta.value(QStringLiteral("toneKnee")).toDouble(1)));
    room->base = QImage(folder + QStringLiteral("/base.jpg")).convertToFormat(QImage::Format_RGB32);
    if (room->base.isNull() || room->base.size() != room->size || room->size.isEmpty())
        return fail(error, QStringLiteral("the base picture of ") + folder + QStringLiteral(" is missing or of another size"));

    const Tables &t = tables();
    const QRect frame(QPoint(0, 0), room->size);
    for (const QJsonValue &v : meta.value(QStringLiteral("surfaces")).toArray()) {
        const QJsonObject o = v.toObject();
        RoomSurface s;
        s.key = o.value(QStringLiteral("key")).toString();
        s.name = o.value(QStringLiteral("name")).toString();
        const QJsonArray base = o.value(QStringLiteral("base")).toArray();
        for (int c = 0; c < 3; ++c)
            s.base[size_t(c)] = float(base.at(c).toDouble());
        const float lightMax = float(o.value(QStringLiteral("lightMax")).toDouble());
        // ARGB32 is not premultiplied, so a pixel of low coverage still carries its full light in
        // the colour channels.
        const QImage png = QImage(folder + QLatin1Char('/') + s.key + QStringLiteral(".png")).convertToFormat(QImage::Format_ARGB32);
        s.rect = QRect(QPoint(o.value(QStringLiteral("x")).toInt(), o.value(QStringLiteral("y")).toInt()), png.size());
        // paintSurface() adds the rect's offset to row pointers without checking bounds, so a
        // surface reaching outside the picture must fail here. Written as !(lightMax > 0), the
        // test turns away NaN as well as zero and a missing value.
        if (png.isNull() || !frame.contains(s.rect) || !(lightMax > 0))
            return fail(error, QStringLiteral("surface ") + s.key + QStringLiteral(" of ") + folder + QStringLiteral(" is unreadable"));
        const int w = s.rect.width(), h = s.rect.height();
        s.coverage.resize(size_t(w) * size_t(h));
        s.light.resize(size_t(w) * size_t(h) * 3);
        for (int y = 0; y < h; ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(png.constScanLine(y));
            for (int x = 0; x < w; ++x) {
                const size_t i = size_t(y) * size_t(w) + size_t(x);
                const QRgb p = line[x];
                s.coverage[i] = uchar(qAlpha(p));
                // The PNG stores light as a fraction of lightMax, sRGB encoded. With lightMax 2,
                // byte 188 decodes to about 0.5 and stands for light of about 1.
                s.light[i * 3] = t.decode[size_t(qRed(p))] * lightMax;
                s.light[i * 3 + 1] = t.decode[size_t(qGreen(p))] * lightMax;
                s.light[i * 3 + 2] = t.decode[size_t(qBlue(p))] * lightMax;
            }
        }
        // The position in this list is the index that surfaceAt() returns and that `shades` is
        // read by.
        room->surfaces.push_back(std::move(s));
    }
    if (room->surfaces.empty())
        return fail(error, QStringLiteral("no surfaces in ") + folder);
    return room;
}

// Starting from 0 with a strict comparison means an uncovered pixel, or one outside the picture,
// gives -1, and equal coverages go to the earlier surface.
int RoomPicture::surfaceAt(QPoint p) const
{
    int best = -1, most = 0;
    for (size_t i = 0; i < surfaces.size(); ++i)
        if (const int c = surfaces[i].coverageAt(p); c > most) {
            most = c;
            best = int(i);
        }
    return best;
}

// After one shade changes, repainting that surface alone is enough: the pixels that depend on it
// are those it covers, and shared ones are mixed anew from all their surfaces.
void RoomPicture::paintSurface(QImage &image, int s, const std::vector<std::optional<Rgb>> &shades) const
{
    if (s < 0 || s >= int(surfaces.size()) || image.size() != size || image.format() != QImage::Format_RGB32)
        return;
    const ToneCurve &t = *tone;
    const RoomSurface &surface = surfaces[size_t(s)];
    // `shades` may be shorter than the list of surfaces; those past its end count as unpainted.
    const bool painted = shades.size() > size_t(s) && shades[size_t(s)];
    const Rgb k = painted ? *shades[size_t(s)] : surface.base;
    // Light and reflectance are never negative, so only the top of the table needs a bound.
    const float ks[3] = {std::max(k[0], 0.f) * ToneCurve::Scale, std::max(k[1], 0.f) * ToneCurve::Scale,
                         std::max(k[2], 0.f) * ToneCurve::Scale};
    const int w = surface.rect.width();
    for (int y = 0; y < surface.rect.height(); ++y) {
        auto *out = reinterpret_cast<QRgb *>(image.scanLine(y + surface.rect.y())) + surface.rect.x();
        const auto *original = reinterpret_cast<const QRgb *>(base.constScanLine(y + surface.rect.y())) + surface.rect.x();
        const uchar *cov = surface.coverage.data() + size_t(y) * size_t(w);
        const float *light = surface.light.data() + size_t(y) * size_t(w) * 3;
        if (!painted) {
            // Back to the render itself, except where a painted neighbour shares a pixel.
            for (int x = 0; x < w; ++x)
                if (cov[x] == 255)
                    out[x] = original[x];
                else if (cov[x])
                    paintEdge(out + x, QPoint(x + surface.rect.x(), y + surface.rect.y()), shades);
            continue;
        }
        for (int x = 0; x < w; ++x) {
            if (cov[x] == 255) {
                out[x] = 0xff000000u | uint(t.encodeScaled(light[3 * x] * ks[0])) << 16
                         | uint(t.encodeScaled(light[3 * x + 1] * ks[1])) << 8 | t.encodeScaled(light[3 * x + 2] * ks[2]);
            } else if (cov[x]) {
                paintEdge(out + x, QPoint(x + surface.rect.x(), y + surface.rect.y()), shades);
            }
        }
    }
}

// A pixel the surface shares with other surfaces or with the rest of the room: each surface
// adds its coverage of light × reflectance; what is not paint keeps its part of the base.
void RoomPicture::paintEdge(QRgb *out, QPoint p, const std::vector<std::optional<Rgb>> &shades) const
{
    const ToneCurve &t = *tone;
    float sum[3] = {0, 0, 0}, asBase[3] = {0, 0, 0};
    int total = 0;
    bool anyPainted = false;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        const RoomSurface &s = surfaces[i];
        const int c = s.coverageAt(p);
        if (!c)
            continue;
        // Adds up the paint's share of the pixel; what is missing to 255 belongs to the rest of
        // the room.
        total += c;
        anyPainted |= shades.size() > i && shades[i].has_value();
        // Light is indexed within the surface's own rect. The coverage test above has already
        // shown that p lies inside it.
        const size_t at = (size_t(p.y() - s.rect.y()) * size_t(s.rect.width()) + size_t(p.x() - s.rect.x())) * 3;
        const Rgb k = shades.size() > i && shades[i] ? *shades[i] : s.base;
        for (int ch = 0; ch < 3; ++ch) {
            sum[ch] += c / 255.f * s.light[at + size_t(ch)] * k[size_t(ch)];
            asBase[ch] += c / 255.f * s.light[at + size_t(ch)] * s.base[size_t(ch)];
        }
    }
    const QRgb b = base.pixel(p);
    // Copying the base pixel brings the render back exactly, without rounding from decoding and
    // encoding again.
    if (!anyPainted) {
        *out = b;
        return;
    }
    if (total < 255) {
        // The base was stored through the tone curve, so it has to go back to linear light before
        // anything is subtracted from it.
        const float basePx[3] = {t.decode(uchar(qRed(b))), t.decode(uchar(qGreen(b))), t.decode(uchar(qBlue(b)))};
        // What the base shows beyond its paint is the unpainted part. Say coverage is 0.4, light 1
        // and base reflectance 0.5: the paint gave 0.2, and a base pixel of 0.5 leaves 0.3. A
        // shade of 0.8 then shows 0.32 + 0.3 = 0.62. Rounding can push the difference below 0,
        // hence the bound.
        for (int ch = 0; ch < 3; ++ch)
            sum[ch] += std::max(0.f, basePx[ch] - asBase[ch]);
    }
    *out = 0xff000000u | uint(t.encode(sum[0])) << 16 | uint(t.encode(sum[1])) << 8 | t.encode(sum[2]);
}

} // namespace preset
