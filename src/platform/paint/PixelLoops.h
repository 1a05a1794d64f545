#pragma once
// The paint layer's two inner loops (raising a tile row's coverage by a dab stamp row, and
// compositing a stroke's colour over what was there) in plain C++, SSE2 and AVX2. The widest the
// CPU runs is chosen on first use; every path gives the same bytes, so tests may switch paths.
#include <QtGlobal>
#include <array>

namespace paint {

enum class PixelPath { Scalar, Sse2, Avx2 };

PixelPath pixelPath();
// False, and nothing changes, when this CPU or build cannot run `path`.
bool setPixelPath(PixelPath path);

namespace pixels {

// Zero bytes either side of each dab stamp row: the vector paths read whole aligned blocks of a
// tile row, and the stamp must give nothing outside its span there.
constexpr int StampPad = 32;

// A stroke's colour by coverage (coverage already holds the opacity).
struct Blend
{
    quint32 colour = 0xff000000u;      // straight, alpha 255
    std::array<quint32, 256> src{};    // colour × c / 255, premultiplied, alpha c
    std::array<quint8, 256> keep{};    // 255 − c
    void prepare(quint32 straightColour);
};

// row[x] = max(row[x], stamp[x − a]) for tile-local x in [a, b]; `stamp` has StampPad zero bytes
// before and after its span, and whole blocks of the 64-byte row around [a, b] are visited, so
// the caller passes the scalar path where the stamp was cut short (at the layer's right edge).
// `first`..`last` get the bytes that rose (first > last: none).
using RaiseFn = void (*)(quint8 *row, const quint8 *stamp, int a, int b, int &first, int &last);

// out[x] = colour × cov[x] + before[x] × (255 − cov[x]) per channel, rounded, for x in [a, b] of a
// 64-pixel row (before null: transparent). Whole aligned blocks around [a, b] may be redone: a
// pixel depends on its `before` and coverage alone, so redoing one that did not change is harmless.
using CompositeFn = void (*)(quint32 *out, const quint32 *before, const quint8 *cov, const Blend &blend, int a,
                             int b);

struct Loops
{
    RaiseFn raise;
    CompositeFn composite;
};

const Loops &loops();
const Loops &scalarLoops();

} // namespace pixels
} // namespace paint
