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

// A dab stamp over rows y0..y1 of one tile's coverage (rows of 64 bytes), columns left..right.
struct DabRows
{
    quint8 *coverage;
    // The tile's spans waiting to be composited, per row; widened by what rises.
    qint16 *first, *last;
    // The stamp row over tile row y0, at stamp column 0; its rows `stride` apart, each with
    // StampPad zero bytes either side.
    const quint8 *stamp;
    int stride;
    const qint16 *stampFirst, *stampLast; // per stamp row from the one over y0: its non-zero span
    int shift;                            // the tile column of stamp column 0
    int left, right, y0, y1;
};

// coverage = max(coverage, stamp) over the rows. The vector paths visit whole aligned blocks of
// each tile row around the stamp's span, so they need the stamp to hold zeros there: where the
// layer's right edge cut the span short, the caller takes the scalar path. Returns the box that
// rose, in tile pixels (empty: nothing did).
struct Risen
{
    int left = 64, top = 64, right = -1, bottom = -1;
    bool any() const { return bottom >= 0; }
};
using RaiseFn = Risen (*)(const DabRows &rows);

// out[x] = colour × cov[x] + before[x] × (255 − cov[x]) per channel, rounded, for x in [a, b] of a
// 64-pixel row, in whole aligned blocks of 8 (a pixel depends on its `before` and coverage alone,
// so redoing one that did not change is harmless); blocks without coverage are left as they are.
// `before` null: the row was transparent. Otherwise `out` still holds a block's `before` until the
// block is first composited: it is copied to `before` then, and bit x / 8 of `saved` set.
using CompositeFn = void (*)(quint32 *out, quint32 *before, quint8 &saved, const quint8 *cov, const Blend &blend,
                             int a, int b);
constexpr int BlockPixels = 8;

struct Loops
{
    RaiseFn raise;
    CompositeFn composite;
};

const Loops &loops();
const Loops &scalarLoops();

} // namespace pixels
} // namespace paint
