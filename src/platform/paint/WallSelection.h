#pragma once
// One tap selects a painted surface of a photo: the continuous area of the tapped paint, across
// changes of light (a window's gradient, soft shadows, the darker side of a corner) and around
// whatever stands in front of it.
//
// Paint under other light keeps its chromaticity (the share of red, green and blue in linear
// light) while its luminance changes, so the region grows over neighbours whose chromaticity is
// close to the paint's, with a loose limit on the step of luminance between them. It grows on a
// reduced level of the photo (an area average, about 500 pixels on the long side), so its cost
// does not depend on the photo's size; the edges are then refined at full resolution by a guided
// filter in a band along the region's border only, so what the photo adds costs linear time.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <memory>
#include <vector>

namespace paint {

// sRGB (0..255) to linear light (0..1).
const std::array<float, 256> &srgbToLinear();
// Linear luminance of an ARGB32 pixel, 0..1.
inline float linearLuminance(quint32 argb)
{
    const auto &lin = srgbToLinear();
    return 0.2126f * lin[(argb >> 16) & 0xff] + 0.7152f * lin[(argb >> 8) & 0xff] + 0.0722f * lin[argb & 0xff];
}

class WallSelector
{
public:
    // The chromaticity tolerance at slider value 1 (a distance in r/(r+g+b), g/(r+g+b)).
    static constexpr float ChromaPerStep = 0.0045f;
    // The long side of the reduced level the region grows on.
    static constexpr int LevelSide = 500;

    WallSelector();
    ~WallSelector();
    WallSelector(const WallSelector &) = delete;
    WallSelector &operator=(const WallSelector &) = delete;

    // Prepares a photo (once per photo): the reduced level and its features. Keeps a shallow
    // copy of the picture (ARGB32 or RGB32).
    void setPhoto(const QImage &photo);
    bool hasPhoto() const { return !m_photo.isNull(); }
    QSize size() const { return m_photo.size(); }
    int levelFactor() const { return m_factor; }

    struct Region
    {
        // Grayscale8 of the photo's size: 255 inside, anti-aliased along the edge, 0 outside.
        QImage alpha;
        // The box of the non-zero pixels.
        QRect bounds;
        // The surface's typical linear luminance: the median over the region (light × its
        // reflectance where the surface is lit as it mostly is).
        float reference = 0;
        // The paint's chromaticity (linear r and g over r + g + b) at the tap.
        float r = 0, g = 0;
        bool isEmpty() const { return bounds.isEmpty(); }
    };
    // The surface under `tap` (photo pixels); `tolerance` is the fill range slider's value.
    Region select(QPoint tap, float tolerance) const;
    // The surface's typical luminance around `at` without the edge work (for brush strokes).
    // The surface under `at` without its edge work: its reference and chromaticity only (for
    // brush strokes).
    Region referenceAt(QPoint at, float tolerance) const;

private:
    struct Level;
    // The region on the level (1 inside), in memory the next tap reuses.
    const std::vector<quint8> &grow(QPoint levelSeed, float tolerance, Region &out) const;
    float reference(const std::vector<quint8> &region) const;
    void refine(const std::vector<quint8> &region, Region &out) const;

    QImage m_photo;
    int m_factor = 1;
    std::unique_ptr<Level> m_level;
    mutable QImage m_alpha;
};

} // namespace paint
