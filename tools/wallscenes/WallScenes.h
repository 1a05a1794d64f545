#pragma once
// Seeded, deterministic photos of painted rooms with exact ground truth, for the wall painter's
// tests and benchmarks. Each pixel is light × reflectance in linear light, then sRGB, noise and
// JPEG. A scene has a window's light gradient across the wall, a soft cast shadow, a corner whose
// second wall is under dimmer light, a ceiling edge, a floor, and furniture, frames, a plant and a
// switch in front of the wall, some close to the wall's colour; the wall has a mild texture (in
// its light, as a relief is). For a few shades, the exact render has the wall's reflectance set
// to the shade (so where the wall is lit as it mostly is, the render is the shade itself).
#include <QColor>
#include <QImage>
#include <QPoint>
#include <QSize>
#include <vector>

namespace wallscenes {

struct Scene
{
    QImage photo;    // RGB32, as a camera would give it
    QImage wallMask; // Grayscale8, 255 on the wall
    QPoint litTap, shadowTap;
    QColor wall;               // the wall's own colour
    std::vector<QColor> shades; // the shades rendered exactly
    std::vector<QImage> exact;  // RGB32 per shade: the wall in that shade, the rest as in the photo
};

// The shades every scene is rendered in: a saturated mid tone, a bright pale one, a deep one.
std::vector<QColor> shades();

// Scene `index` of the set made from `seed`, at `size`.
Scene generate(int index, QSize size, quint32 seed = 1);

} // namespace wallscenes

namespace wallscenes {

// Scores of a painted picture against a scene: `painted` is 255 where paint landed.
struct Score
{
    double iou = 0;
    double leak = 0;       // paint outside the wall, as a share of the wall's area
    double de00Mean = 0;   // CIEDE2000 to the exact render, over painted pixels on the wall
    double de00P95 = 0;
    double clipped = 0;    // share of painted pixels with a channel at 0 or 255 where the render has none
};
Score score(const Scene &scene, const QImage &painted, const QImage &shown = QImage(), int shade = -1);

} // namespace wallscenes
