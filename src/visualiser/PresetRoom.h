#pragma once
// A rendered preset room as tools/roomrender bakes it: the base picture and, per paintable
// surface, its coverage of each pixel (the coverages of a pixel add up to at most 255, exactly
// 255 where everything is paint) and its light, the linear colour the pixel takes per unit of
// reflectance. A surface given a shade of linear reflectance r shows light × r, so every shadow,
// bounce and texture of the render stays.
#include <QImage>
#include <QRect>
#include <QString>
#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace preset {

using Rgb = std::array<float, 3>; // linear, 0..1

// sRGB (0..1, gamma encoded) to linear, and linear to an 8-bit sRGB code.
float srgbToLinear(float c);
uchar linearToSrgb8(float l);
Rgb linearOf(const QColor &c);

// How the camera shows linear light: linear up to `knee`, then a soft shoulder that nears white
// only far above 1, so sunlit patches roll off as in a photograph instead of clipping. A knee
// of 1 is the plain clip at white; knees below 0.75 are taken as 0.75. The room's baker shows
// its render through the same curve.
class ToneCurve
{
public:
    // From a knee of 0.75 up the curve is white by twice the light of white, so the table ends
    // there; its step is under a fifth of the darkest sRGB code, and it fits a core's L1 cache.
    static constexpr float Range = 2;
    static constexpr int Steps = 32768;
    static constexpr float Scale = Steps / Range;

    static std::shared_ptr<const ToneCurve> make(float knee);
    static float apply(float knee, float l);

    float knee() const { return m_knee; }
    uchar encode(float l) const { return m_encode[size_t(std::clamp(l, 0.f, Range) * Scale + 0.5f)]; }
    // encode(l) for l = scaled / Scale with scaled >= 0: the painter scales its shade once.
    uchar encodeScaled(float scaled) const { return m_encode[size_t(std::min(scaled, float(Steps)) + 0.5f)]; }
    float decode(uchar code) const { return m_decode[code]; } // a shown code back to linear light

private:
    explicit ToneCurve(float knee);
    float m_knee;
    std::vector<uchar> m_encode;
    std::array<float, 256> m_decode{};
};

struct RoomSurface
{
    QString key;
    QString name;              // shown in the legend ("Left wall")
    QRect rect;                // bounds in the room picture
    Rgb base{};                // reflectance of the base render
    std::vector<uchar> coverage; // rect.width() × rect.height(), 0..255
    std::vector<float> light;  // 3 a pixel (RGB), linear

    uchar coverageAt(QPoint p) const
    {
        return rect.contains(p) ? coverage[size_t((p.y() - rect.y()) * rect.width() + p.x() - rect.x())] : 0;
    }
};

class RoomPicture
{
public:
    // Reads <folder>/room.json, base.jpg and one <key>.png a surface; null with `error` set when
    // any is missing or inconsistent.
    static std::shared_ptr<const RoomPicture> load(const QString &folder, QString *error = nullptr);

    QString name;
    QString title;
    QSize size;
    QImage base; // Format_RGB32, as the tone curve shows the render
    std::shared_ptr<const ToneCurve> tone = ToneCurve::make(1);
    std::vector<RoomSurface> surfaces;

    // The surface with the largest coverage of that pixel, or -1.
    int surfaceAt(QPoint p) const;
    // Repaints surface `s` into `image` (the room's size, Format_RGB32) with each surface's
    // reflectance: `shades[i]`, or its base colour when none. Pixels it shares with other
    // surfaces mix all of them by coverage.
    void paintSurface(QImage &image, int s, const std::vector<std::optional<Rgb>> &shades) const;

private:
    void paintEdge(QRgb *out, QPoint p, const std::vector<std::optional<Rgb>> &shades) const;
};

} // namespace preset
