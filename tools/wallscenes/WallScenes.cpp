/*
 * Builds a synthetic room photo with its ground truth, and scores a painted result against it.
 * generate draws the room's geometry and furniture from one seeded generator, shades each pixel as
 * light times reflectance, and writes photo, mask and exact renders in the same pass. Noise and
 * JPEG then alter the photo alone, after which its pixels outside the wall are copied into the
 * exact renders and the tap points are chosen. Since the random draws form one sequence, adding,
 * removing or reordering one changes what follows it in the scene. score needs just the finished
 * scene and the images to compare.
 */
#include "WallScenes.h"

#include <QBuffer>
#include <algorithm>
#include <array>
#include <cmath>

namespace wallscenes {

namespace {

// splitmix64: the same numbers on every platform and library.
struct Random
{
    quint64 state;
    // The state steps by an odd constant, so it passes through all 2^64 values before repeating;
    // the shifts and multiplications scramble the copy that is returned. Unsigned wraparound is
    // intended.
    quint64 next()
    {
        quint64 z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    }
    // Dropping 11 bits leaves 53, which a double holds exactly, so the fraction runs from 0 up to
    // but not including 1.
    double uniform(double a = 0, double b = 1) { return a + (b - a) * double(next() >> 11) / double(1ull << 53); }
    // Box-Muller, keeping the cosine half only: each call uses two draws and gives a deviate of
    // mean 0 and deviation 1.
    double gauss()
    {
        // uniform can return 0, whose logarithm is minus infinity; the floor of 1e-12 limits the
        // result to about 7.4 either way.
        const double u = std::max(1e-12, uniform()), v = uniform();
        return std::sqrt(-2 * std::log(u)) * std::cos(2 * M_PI * v);
    }
};

// A colour in linear light, where products and blends are physically meaningful. Components may
// pass 1; encode does the clamping.
struct Lin
{
    double r, g, b;
    Lin operator*(double k) const { return {r * k, g * k, b * k}; }
    Lin operator*(const Lin &o) const { return {r * o.r, g * o.g, b * o.b}; }
    Lin operator+(const Lin &o) const { return {r + o.r, g + o.g, b + o.b}; }
};

// The sRGB decoding curve for a 0..255 channel: codes up to 10 take the straight segment, and 128
// gives about 0.216.
double toLinear(double c)
{
    c /= 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
Lin toLinear(QColor c) { return {toLinear(c.red()), toLinear(c.green()), toLinear(c.blue())}; }
// The inverse curve, returned unrounded in 0..255 so that callers round once. Light above 1
// saturates at 255; 0.5 gives about 187.5.
double encode(double v)
{
    v = std::clamp(v, 0.0, 1.0);
    return 255.0 * (v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
}

// Smooth value noise in -1..1 on a lattice of `cell` pixels.
struct Noise
{
    quint64 seed;
    // Hashes a lattice point with the seed, so no table is stored. The unsigned casts keep
    // negative coordinates well defined; the low 16 bits map 0 to -1 and 65535 to 1.
    double lattice(int x, int y) const
    {
        quint64 h = seed ^ (quint64(quint32(x)) * 0x9e3779b1ull) ^ (quint64(quint32(y)) * 0x85ebca77ull << 16);
        h ^= h >> 33;
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 33;
        return double(h & 0xffff) / 32767.5 - 1;
    }
    // Coordinates are in cells, so callers divide pixels by the cell size first. The fractions are
    // eased before the four corners are blended (0.25 becomes about 0.156), which flattens the
    // slope at cell borders and avoids visible creases.
    double at(double x, double y) const
    {
        const int x0 = int(std::floor(x)), y0 = int(std::floor(y));
        double fx = x - x0, fy = y - y0;
        fx = fx * fx * (3 - 2 * fx);
        fy = fy * fy * (3 - 2 * fy);
        const double a = lattice(x0, y0), b = lattice(x0 + 1, y0), c = lattice(x0, y0 + 1), d = lattice(x0 + 1, y0 + 1);
        return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
    }
};

// A rounded box: signed distance in pixels (negative inside).
struct Box
{
    double x0, y0, x1, y1, radius = 0;
    double distance(double x, double y) const
    {
        const double cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        // The half sizes shrink by the radius and the final subtraction grows the shape back,
        // which rounds the corners while the straight sides stay at x0, y0, x1 and y1. This
        // expects a radius of at most half the shorter side.
        const double hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
        const double qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
        return std::hypot(std::max(qx, 0.0), std::max(qy, 0.0)) + std::min(std::max(qx, qy), 0.0) - radius;
    }
};

struct Ellipse
{
    double cx, cy, rx, ry;
    // An approximation: k is 1 on the outline, and the excess is scaled by the smaller radius.
    // With radii 95 and 130, a point 13 pixels beyond the long tip gives 9.5. Both radii must be
    // nonzero.
    double distance(double x, double y) const
    {
        const double k = std::hypot((x - cx) / rx, (y - cy) / ry);
        return (k - 1) * std::min(rx, ry);
    }
};

// A one-pixel antialiasing ramp: 1 at half a pixel inside the edge, 0.5 on it, 0 at half a pixel
// outside.
double coverage(double distance) { return std::clamp(0.5 - distance, 0.0, 1.0); }

// Something in front of the wall: a shape, its colour (two for a picture), its own shading.
struct Thing
{
    enum Kind { Solid, Framed, Foliage } kind = Solid;
    Box box{};
    Ellipse ellipse{};
    // Chooses which shape counts; the other one stays zeroed and must not be measured.
    bool round = false;
    Lin colour{}, second{};
    // The border is the frame's width in pixels, read for Framed alone; shade multiplies the light
    // the thing receives.
    double border = 0, shade = 1;
    double distance(double x, double y) const { return round ? ellipse.distance(x, y) : box.distance(x, y); }
};

const std::array<QColor, 8> WallColours = {QColor(214, 196, 160), QColor(160, 190, 200), QColor(205, 172, 150),
                                           QColor(190, 205, 170), QColor(226, 206, 130), QColor(176, 166, 204),
                                           QColor(120, 166, 156), QColor(232, 186, 176)};

} // namespace

// The order matters: a position here is the index into Scene::exact and the shade argument of
// score.
std::vector<QColor> shades()
{
    return {QColor(38, 170, 171), QColor(236, 228, 206), QColor(150, 62, 72)};
}

Scene generate(int index, QSize size, quint32 seed)
{
    // Scenes 0 and 1 of seed 1 start from states 1000020 and 1007939, so each scene can be made
    // without generating those before it.
    Random rnd{quint64(seed) * 1000003ull + quint64(index) * 7919ull + 17};
    const int W = size.width(), H = size.height();
    const double s = W / 1600.0; // sizes are drawn for 1600 pixels across
    Scene scene;
    scene.wall = WallColours[size_t(index) % WallColours.size()];
    const Lin wall = toLinear(scene.wall), ceiling = toLinear(QColor(242, 242, 238));
    const Lin floorA = toLinear(QColor(150, 102, 62)), floorB = toLinear(QColor(118, 78, 46));
    const double ceilY = H * rnd.uniform(0.05, 0.11), floorY = H * rnd.uniform(0.79, 0.86);
    const double cornerX = W * rnd.uniform(0.64, 0.76);
    const double sideLight = rnd.uniform(0.5, 0.62);
    // Braced initialisers are evaluated left to right, so the draws inside them have a fixed
    // order, unlike those in a call's arguments.
    const Ellipse shadow{W * rnd.uniform(0.2, 0.45), H * rnd.uniform(0.3, 0.5), W * rnd.uniform(0.08, 0.14),
                         H * rnd.uniform(0.12, 0.2)};
    const double shadowSoft = 40 * s, shadowDepth = rnd.uniform(0.45, 0.6);
    const Noise relief{rnd.next()}, grain{rnd.next()}, leaves{rnd.next()};

    // Painted in the order they are added, so a later thing covers an earlier one where they
    // overlap.
    std::vector<Thing> things;
    const auto near = [&](const Lin &c) {
        // A colour close to the wall's, yet another material: a few percent off in chromaticity.
        const double k = rnd.uniform(0.72, 0.9);
        // Red rises by 6 to 10 percent and blue falls by as much relative to green, on top of the
        // common darkening by k.
        return Lin{c.r * k * rnd.uniform(1.06, 1.1), c.g * k, c.b * k * rnd.uniform(0.9, 0.94)};
    };
    {   // a sofa of nearly the wall's colour, standing on the floor
        Thing t;
        const double x0 = W * rnd.uniform(0.06, 0.2);
        t.box = {x0, floorY - H * rnd.uniform(0.2, 0.26), x0 + W * rnd.uniform(0.3, 0.36), floorY + H * 0.07, 18 * s};
        t.colour = near(wall);
        t.shade = 0.9;
        things.push_back(t);
    }
    // The second picture starts at 0.33 of the width or beyond, while the first ends by 0.08 +
    // 0.05 + 0.18 = 0.31, so they never overlap. The second ends by 0.56, short of the corner's
    // minimum of 0.64.
    for (int i = 0, n = 1 + int(rnd.next() % 2); i < n; ++i) {   // framed pictures
        Thing t;
        t.kind = Thing::Framed;
        const double x0 = W * (0.08 + 0.25 * i + rnd.uniform(0, 0.05)), y0 = H * rnd.uniform(0.2, 0.3);
        t.box = {x0, y0, x0 + W * rnd.uniform(0.12, 0.18), y0 + H * rnd.uniform(0.14, 0.22)};
        t.colour = rnd.uniform() < 0.5 ? toLinear(QColor(78, 50, 32)) : toLinear(QColor(238, 236, 230));
        // One draw a statement: the order of a call's arguments differs between compilers.
        const double hue = rnd.uniform(), saturation = rnd.uniform(0.3, 0.8), value = rnd.uniform(0.3, 0.9);
        t.second = toLinear(QColor::fromHsvF(hue, saturation, value));
        t.border = 14 * s;
        things.push_back(t);
    }
    {   // a plant in a pot near the corner
        Thing pot;
        const double cx = cornerX - W * rnd.uniform(0.06, 0.1);
        pot.box = {cx - 40 * s, floorY - 90 * s, cx + 40 * s, floorY + 20 * s, 6 * s};
        pot.colour = toLinear(QColor(176, 92, 60));
        things.push_back(pot);
        Thing leaf;
        leaf.kind = Thing::Foliage;
        leaf.round = true;
        // The foliage reaches down to floorY - 70 s, below the pot's top at floorY - 90 s, so the
        // leaves hang over the rim. Its half width of 95 s is just under the minimum offset of
        // 0.06 W, which keeps it left of the corner.
        leaf.ellipse = {cx, floorY - 200 * s, 95 * s, 130 * s};
        leaf.colour = toLinear(QColor(62, 112, 52));
        things.push_back(leaf);
    }
    {   // a switch on the second wall
        Thing t;
        const double x0 = cornerX + W * rnd.uniform(0.05, 0.12), y0 = H * rnd.uniform(0.45, 0.52);
        t.box = {x0, y0, x0 + 30 * s, y0 + 46 * s, 3 * s};
        t.colour = toLinear(QColor(244, 243, 238));
        things.push_back(t);
    }
    {   // a speaker of a colour near the wall's, on the floor by the second wall
        Thing t;
        const double x0 = W * rnd.uniform(0.82, 0.88);
        t.box = {x0, floorY - H * 0.2, x0 + W * 0.07, floorY + H * 0.04, 4 * s};
        t.colour = near(wall) * 0.8;
        things.push_back(t);
    }
    {   // a dark table in front of the first wall
        Thing t;
        // The right edge is at most 0.54 + 0.09 = 0.63 of the width, left of the nearest possible
        // corner at 0.64.
        const double x0 = W * rnd.uniform(0.48, 0.54);
        t.box = {x0, floorY - H * 0.1, x0 + W * 0.09, floorY + H * 0.1, 2 * s};
        t.colour = toLinear(QColor(60, 44, 36));
        things.push_back(t);
    }

    // The light, before it is scaled so the wall is mostly lit at 1.
    const auto light = [&](double x, double y) {
        // Falls off exponentially from the left edge: 1.17 at x = 0 and about 0.82 at 0.45 W,
        // before a slight dimming away from 0.4 of the height.
        double l = 0.62 + 0.55 * std::exp(-x / (0.45 * W)) * (1 - 0.15 * std::abs(y / H - 0.4));
        if (x > cornerX)
            l *= sideLight * (1 + 0.1 * (x - cornerX) / W);
        const double d = shadow.distance(x, y);
        // The shadow's edge is a smooth ramp from shadowSoft pixels inside the outline to as many
        // outside; on the outline itself t is 0.5. The second wall gets no shadow.
        const double t = std::clamp(0.5 - d / (2 * shadowSoft), 0.0, 1.0);
        l *= 1 - shadowDepth * t * t * (3 - 2 * t) * (x < cornerX ? 1 : 0);
        l *= 1 + 0.025 * relief.at(x / (9 * s), y / (9 * s)) + 0.012 * relief.at(x / (2.5 * s) + 50, y / (2.5 * s));
        return l;
    };
    // The scale: the median light over the wall, from a coarse grid.
    std::vector<double> samples;
    // The grid includes wall hidden behind furniture, because light knows nothing of the things.
    for (int y = int(ceilY) + 2; y < int(floorY); y += std::max(1, H / 60))
        for (int x = 0; x < W; x += std::max(1, W / 80))
            samples.push_back(light(x + 0.5, y + 0.5));
    // A median is not pulled by the bright window side or the shadow as a mean would be. Dividing
    // by it puts typical wall light at 1, where an exact render shows the shade unchanged.
    std::nth_element(samples.begin(), samples.begin() + long(samples.size() / 2), samples.end());
    const double scale = 1.0 / samples[samples.size() / 2];

    const std::vector<QColor> renderShades = shades();
    scene.shades = renderShades;
    std::vector<Lin> shadeLin;
    for (const QColor &c : renderShades)
        shadeLin.push_back(toLinear(c));
    scene.photo = QImage(W, H, QImage::Format_RGB32);
    scene.wallMask = QImage(W, H, QImage::Format_Grayscale8);
    // These images start with undefined pixels: the main loop fills the wall, and the copy after
    // the JPEG step fills the rest.
    for (size_t i = 0; i < renderShades.size(); ++i)
        scene.exact.emplace_back(W, H, QImage::Format_RGB32);
    for (int y = 0; y < H; ++y) {
        auto *out = reinterpret_cast<QRgb *>(scene.photo.scanLine(y));
        uchar *mask = scene.wallMask.scanLine(y);
        for (int x = 0; x < W; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            const double l = light(px, py) * scale;
            // The room: ceiling, walls (the corner a faint line of shade), floor.
            const double aCeil = coverage(py - ceilY), aFloor = coverage(floorY - py);
            // The remainder makes the three shares add up to 1, so the ceiling and floor edges
            // blend without a dark or bright seam.
            const double aWall = std::max(0.0, 1 - aCeil - aFloor);
            // Cells 50 times as long as they are high stretch the noise into streaks along the
            // boards.
            const double plank = 0.5 + 0.5 * grain.at(px / (400 * s), py / (8 * s));
            Lin c = ceiling * (aCeil * 0.92 * scale * 0.9) + wall * (aWall * l) +
                    (floorA * plank + floorB * (1 - plank)) * (aFloor * (0.75 + 0.3 * px / W) * scale * 0.8);
            double wallShare = aWall;
            for (const Thing &t : things) {
                const double a = coverage(t.distance(px, py));
                if (a <= 0)
                    continue;
                Lin own = t.colour;
                // Deeper than the border lies the picture, brightening from 0.6 at its left side
                // to 1 at its right.
                if (t.kind == Thing::Framed && t.box.distance(px, py) < -t.border)
                    own = t.second * (0.6 + 0.4 * (px - t.box.x0) / (t.box.x1 - t.box.x0));
                if (t.kind == Thing::Foliage)
                    own = t.colour * (0.6 + 0.4 * leaves.at(px / (12 * s), py / (12 * s)));
                // Things catch the room's light without the wall's relief.
                const double top = t.round ? t.ellipse.cy - t.ellipse.ry : t.box.y0;
                const double bottom = t.round ? t.ellipse.cy + t.ellipse.ry : t.box.y1;
                // The light follows the wall's horizontal falloff but skips the corner and the
                // shadow, and drops to 0.85 at the thing's bottom. The minimum height of 1 avoids
                // a division by zero.
                const double lt = (0.62 + 0.55 * std::exp(-px / (0.45 * W))) * scale * t.shade *
                                  (0.85 + 0.15 * std::clamp((bottom - py) / std::max(1.0, bottom - top), 0.0, 1.0));
                c = c * (1 - a) + own * (a * lt);
                // Tracks how much of the pixel still shows wall: a wall share of 0.6 under a thing
                // covering 0.3 leaves 0.42, which is not counted as wall.
                wallShare *= 1 - a;
            }
            const bool onWall = wallShare >= 0.5;
            mask[x] = onWall ? 255 : 0;
            out[x] = qRgb(int(std::lround(encode(c.r))), int(std::lround(encode(c.g))), int(std::lround(encode(c.b))));
            for (size_t i = 0; i < shadeLin.size(); ++i) {
                auto *e = reinterpret_cast<QRgb *>(scene.exact[i].scanLine(y));
                if (onWall) {
                    // Wall pixels take the full shade without edge blending, and later get neither
                    // noise nor JPEG, so they stay an ideal reference.
                    const Lin v = shadeLin[i] * l;
                    e[x] = qRgb(int(std::lround(encode(v.r))), int(std::lround(encode(v.g))), int(std::lround(encode(v.b))));
                }
            }
        }
    }
    // The camera: sensor noise, then JPEG.
    for (int y = 0; y < H; ++y) {
        auto *out = reinterpret_cast<QRgb *>(scene.photo.scanLine(y));
        for (int x = 0; x < W; ++x) {
            // This part is shared by the three channels and varies brightness; the smaller draw
            // inside ch adds colour noise.
            const double n = rnd.gauss() * 1.6;
            const auto ch = [&](int v) { return std::clamp(int(std::lround(v + n + rnd.gauss() * 0.8)), 0, 255); };
            // Separate declarations fix the order of the draws as red, green, blue.
            const int r = ch(qRed(out[x])), g = ch(qGreen(out[x])), b = ch(qBlue(out[x]));
            out[x] = qRgb(r, g, b);
        }
    }
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    scene.photo.save(&buffer, "JPEG", 90);
    // The decoder chooses its own pixel format, and the code below reads rows as QRgb, hence the
    // conversion.
    scene.photo = QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB32);
    // Must follow the JPEG round trip, so that off the wall the exact renders match the final
    // photo bit for bit.
    for (auto &e : scene.exact)
        for (int y = 0; y < H; ++y) {
            auto *row = reinterpret_cast<QRgb *>(e.scanLine(y));
            const auto *photo = reinterpret_cast<const QRgb *>(scene.photo.constScanLine(y));
            const uchar *mask = scene.wallMask.constScanLine(y);
            for (int x = 0; x < W; ++x)
                if (!mask[x])
                    row[x] = photo[x];
        }

    // Taps well inside the wall: the brightest spot of the first wall, and a spot of the second.
    const int margin = std::max(4, int(24 * s));
    // Tests a coarse grid around the point rather than each pixel: with a margin of 24 the step is
    // 8, giving 7 by 7 probes. The bounds are checked before the mask is read.
    const auto inside = [&](int x, int y) {
        for (int dy = -margin; dy <= margin; dy += std::max(1, margin / 3))
            for (int dx = -margin; dx <= margin; dx += std::max(1, margin / 3)) {
                const int xx = x + dx, yy = y + dy;
                if (xx < 0 || yy < 0 || xx >= W || yy >= H || !scene.wallMask.constScanLine(yy)[xx])
                    return false;
            }
        return true;
    };
    // Below any possible light, so the first eligible spot is accepted. If none qualifies, litTap
    // stays at (0, 0).
    double best = -1;
    for (int y = int(ceilY) + margin; y < int(floorY) - margin; y += std::max(1, H / 40))
        for (int x = margin; x < int(cornerX) - margin; x += std::max(1, W / 50))
            // Lit, but not where the camera clips: the brightest spot below 1.2 × the typical light.
            if (inside(x, y) && light(x, y) > best && light(x, y) * scale < 1.2) {
                best = light(x, y);
                scene.litTap = QPoint(x, y);
            }
    // Takes the first fitting spot from the top. The break leaves the inner loop, and the isNull
    // test ends the outer one; a found point is never null because its x lies beyond the corner.
    for (int y = int(ceilY) + margin; y < int(floorY) - margin && scene.shadowTap.isNull(); y += std::max(1, H / 40))
        for (int x = int(cornerX) + margin; x < W - margin; x += std::max(1, W / 50))
            if (inside(x, y)) {
                scene.shadowTap = QPoint(x, y);
                break;
            }
    return scene;
}

} // namespace wallscenes

#include "colours/ColourDifference.h"

namespace wallscenes {

// The images must match the scene's size, with painted holding one byte per pixel. With a negative
// shade or a null shown image the colour scores stay 0; otherwise shade must index Scene::exact.
Score score(const Scene &scene, const QImage &painted, const QImage &shown, int shade)
{
    Score out;
    qint64 wallArea = 0, both = 0, either = 0, outside = 0;
    std::vector<double> de;
    qint64 paintedOnWall = 0, clipped = 0;
    const bool colour = shade >= 0 && !shown.isNull();
    const auto lab = [](QRgb c) { return ColourDifference::SrgbToLab(qRed(c) / 255.0, qGreen(c) / 255.0, qBlue(c) / 255.0); };
    const auto extreme = [](QRgb c) {
        return qRed(c) == 0 || qRed(c) == 255 || qGreen(c) == 0 || qGreen(c) == 255 || qBlue(c) == 0 || qBlue(c) == 255;
    };
    for (int y = 0; y < painted.height(); ++y) {
        const uchar *p = painted.constScanLine(y), *m = scene.wallMask.constScanLine(y);
        for (int x = 0; x < painted.width(); ++x) {
            const bool in = m[x], on = p[x] >= 128;
            wallArea += in;
            both += in && on;
            either += in || on;
            outside += on && !in;
            if (colour && in && on) {
                const QRgb ours = shown.pixel(x, y), exact = scene.exact[size_t(shade)].pixel(x, y);
                // Every fourth pixel is plenty for the distribution.
                if ((x + y) % 4 == 0)
                    de.push_back(ColourDifference::CIEDE2000(lab(ours), lab(exact)));
                ++paintedOnWall;
                // Counts clipping that the painting introduced; a pixel whose exact colour already
                // has a channel at 0 or 255 is not held against it.
                clipped += extreme(ours) && !extreme(exact);
            }
        }
    }
    // With 100 wall pixels, 90 of them painted and 10 more painted outside, iou is 90 / 110, about
    // 0.82, and leak is 0.1. Empty denominators give 0.
    out.iou = either ? double(both) / double(either) : 0;
    out.leak = wallArea ? double(outside) / double(wallArea) : 0;
    if (!de.empty()) {
        double sum = 0;
        for (double d : de)
            sum += d;
        out.de00Mean = sum / double(de.size());
        // Only the element at this index needs its sorted place: 200 samples use index 190. The
        // index stays below the size for any non-empty list.
        std::nth_element(de.begin(), de.begin() + long(de.size() * 95 / 100), de.end());
        out.de00P95 = de[de.size() * 95 / 100];
    }
    out.clipped = paintedOnWall ? double(clipped) / double(paintedOnWall) : 0;
    return out;
}

} // namespace wallscenes
