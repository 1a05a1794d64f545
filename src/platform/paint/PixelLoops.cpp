/*
 * Painting a dab goes in two steps: a raise function lifts a tile's coverage to the stamp and
 * widens the per-row spans, then a composite function blends the stroke's colour over the kept
 * original wherever coverage is non-zero. Compositing starts from that original each time, so
 * overlapping dabs of one stroke do not build up. Callers reach the functions through loops(),
 * which follows the path held in chosen(), and a Blend must be prepared before it is used. A
 * change to rounding in one path has to be made in the others, or their bytes stop matching.
 */
#include "platform/paint/PixelLoops.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define QX_PAINT_X86 1
#endif

namespace paint::pixels {

namespace {

constexpr int Row = 64; // a tile row, in pixels

// Rounded x × a / 255 without a division, for x and a up to 255. For 200 and 128, t is 25728, t >>
// 8 is 100, and 25828 >> 8 gives 100 (exactly 100.39).
inline quint32 mul255(quint32 x, quint32 a)
{
    const quint32 t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Each channel of `p` × a / 255, rounded as mul255.
inline quint32 byteMul(quint32 p, quint32 a)
{
    // Two channels share one word, 16 bits apart. A product plus rounding is at most 65025 + 128,
    // and the correction adds at most 254, so neither lane carries into the other.
    quint32 rb = (p & 0x00ff00ffu) * a + 0x00800080u;
    rb = ((rb + ((rb >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
    quint32 ag = ((p >> 8) & 0x00ff00ffu) * a + 0x00800080u;
    // No shift back down: the result already sits in the high byte of each lane, which is where
    // alpha and green belong.
    ag = (ag + ((ag >> 8) & 0x00ff00ffu)) & 0xff00ff00u;
    return rb | ag;
}

inline void raiseRowScalar(quint8 *row, const quint8 *stamp, int a, int b, int &first, int &last)
{
    // first > last marks a row where nothing rose; raiseRows tests for that.
    first = Row;
    last = -1;
    for (int x = a; x <= b; ++x) {
        const quint8 s = stamp[x - a];
        // Strictly greater, so a stamp that only equals the coverage does not widen the span to be
        // composited.
        if (s > row[x]) {
            row[x] = s;
            first = std::min(first, x);
            last = x;
        }
    }
}

// The rows of a dab, each raised by `raise(row, stamp, a, b, first, last)`.
template <class RaiseRow>
inline __attribute__((always_inline)) Risen raiseRows(const DabRows &d, RaiseRow raise)
{
    Risen out;
    const quint8 *stamp = d.stamp;
    for (int y = d.y0, k = 0; y <= d.y1; ++y, ++k, stamp += d.stride) {
        // Stamp columns become tile columns and are clipped. With shift -10, a span of 5..40 lands
        // on -5..30; left 0 clips it to 0..30, and the stamp is then read from column 10.
        const int a = std::max(d.left, d.stampFirst[k] + d.shift);
        const int b = std::min(d.right, d.stampLast[k] + d.shift);
        if (a > b)
            continue;
        int first, last;
        raise(d.coverage + y * Row, stamp + (a - d.shift), a, b, first, last);
        if (first > last)
            continue;
        // Widened, not replaced: the spans may still hold what earlier dabs raised.
        d.first[y] = qint16(std::min<int>(d.first[y], first));
        d.last[y] = qint16(std::max<int>(d.last[y], last));
        out.top = std::min(out.top, y);
        out.bottom = y;
        out.left = std::min(out.left, first);
        out.right = std::max(out.right, last);
    }
    return out;
}

Risen raiseScalar(const DabRows &d)
{
    return raiseRows(d, raiseRowScalar);
}

// The block of 8 pixels at x: whether it has coverage, and (with a `before`) where it was kept.
inline bool takeBlock(quint32 *out, quint32 *before, quint8 &saved, const quint8 *cov, int x)
{
    quint64 c8;
    std::memcpy(&c8, cov + x, 8);
    if (c8 == 0)
        return false; // never painted by this stroke: still what it was
    // A row's 64 pixels make eight blocks, one per bit: x 24 is block 3, bit value 8.
    const quint8 bit = quint8(1u << (x / 8));
    // The copy must precede the first write to the block and happen once, because afterwards out
    // holds blended colour instead of the original.
    if (before && !(saved & bit)) {
        std::memcpy(before + x, out + x, 8 * sizeof(quint32));
        saved |= bit;
    }
    return true;
}

void compositeScalar(quint32 *out, quint32 *before, quint8 &saved, const quint8 *cov, const Blend &blend, int a,
                     int b)
{
    // Starts at the block holding a: for 13..20 the blocks at 8 and 16 are visited, pixels 8..23.
    // A row is a multiple of 8 long, so the last block stays inside it.
    for (int x = a & ~7; x <= b; x += 8) {
        if (!takeBlock(out, before, saved, cov, x))
            continue;
        for (int i = x; i < x + 8; ++i) {
            const quint8 c = cov[i];
            // The plain addition cannot carry between channels: the colour part is at most c and
            // the kept part at most 255 - c.
            if (c)
                out[i] = blend.src[c] + (before ? byteMul(before[i], blend.keep[c]) : 0u);
        }
    }
}

#if defined(QX_PAINT_X86) && defined(__SSE2__)
inline void raiseRowSse2(quint8 *row, const quint8 *stamp, int a, int b, int &first, int &last)
{
    first = Row;
    last = -1;
    const quint8 *s = stamp - a; // s[x] for tile-local x, zero padding outside [a, b]
    // The load reaches at most 15 bytes beyond the span on either side, which StampPad covers. For
    // a = 20 the block begins at 16 and its first four stamp bytes are padding or zeros outside
    // the span.
    for (int x = a & ~15; x <= b; x += 16) {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(row + x));
        const __m128i m = _mm_max_epu8(d, _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + x)));
        // Equal bytes are those that did not rise, so the mask is flipped: a set bit is a raised
        // pixel.
        const unsigned rose = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(m, d))) ^ 0xffffu;
        if (rose) {
            _mm_storeu_si128(reinterpret_cast<__m128i *>(row + x), m);
            first = std::min(first, x + __builtin_ctz(rose));
            // Blocks go left to right, so the latest one with a rise holds the last column. With x
            // 16 and rose 0x30, bits 4 and 5, first is 20 and last is 16 + 31 - 26 = 21.
            last = x + 31 - __builtin_clz(rose);
        }
    }
}

// x × y / 255 per 16-bit lane, rounded as mul255: (t × 257) >> 16 equals (t + (t >> 8)) >> 8.
inline __m128i mul255x8(__m128i x, __m128i y)
{
    // The sum peaks at 65153, which fits an unsigned 16-bit lane; inputs above 255 would break
    // that.
    return _mm_mulhi_epu16(_mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

void compositeSse2(quint32 *out, quint32 *before, quint8 &saved, const quint8 *cov, const Blend &blend, int a,
                   int b)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    // B, G, R, A lanes of two pixels: the colour, opaque.
    const __m128i colour = _mm_unpacklo_epi8(_mm_set1_epi32(int(blend.colour | 0xff000000u)), zero);
    for (int x = a & ~7; x <= b; x += 8) {
        if (!takeBlock(out, before, saved, cov, x))
            continue;
        for (int h = x; h < x + 8; h += 4) {
            quint32 c4;
            std::memcpy(&c4, cov + h, 4);
            const __m128i c2 = _mm_unpacklo_epi8(_mm_cvtsi32_si128(int(c4)), _mm_cvtsi32_si128(int(c4)));
            const __m128i c4x = _mm_unpacklo_epi8(c2, c2); // each pixel's coverage in its four bytes
            const __m128i aLo = _mm_unpacklo_epi8(c4x, zero), aHi = _mm_unpackhi_epi8(c4x, zero);
            __m128i lo = mul255x8(colour, aLo), hi = mul255x8(colour, aHi);
            if (before) {
                const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(before + h));
                lo = _mm_add_epi16(lo, mul255x8(_mm_unpacklo_epi8(p, zero), _mm_sub_epi16(full, aLo)));
                hi = _mm_add_epi16(hi, mul255x8(_mm_unpackhi_epi8(p, zero), _mm_sub_epi16(full, aHi)));
            }
            // Each lane sums to at most 255, so the saturating pack changes no value.
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + h), _mm_packus_epi16(lo, hi));
        }
    }
}

// Same steps as raiseRowSse2, 32 pixels at a time, so up to 31 bytes either side of the span are
// read and StampPad may not shrink below that. The target attribute compiles this for AVX2
// whatever the build flags, so it may run only where the CPU has it.
__attribute__((target("avx2"))) inline void raiseRowAvx2(quint8 *row, const quint8 *stamp, int a, int b,
                                                         int &first, int &last)
{
    first = Row;
    last = -1;
    const quint8 *s = stamp - a;
    for (int x = a & ~31; x <= b; x += 32) {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(row + x));
        const __m256i m = _mm256_max_epu8(d, _mm256_loadu_si256(reinterpret_cast<const __m256i *>(s + x)));
        // All 32 mask bits are in use, so a plain complement is enough.
        const unsigned rose = ~unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(m, d)));
        if (rose) {
            _mm256_storeu_si256(reinterpret_cast<__m256i *>(row + x), m);
            first = std::min(first, x + __builtin_ctz(rose));
            last = x + 31 - __builtin_clz(rose);
        }
    }
}

Risen raiseSse2(const DabRows &d)
{
    return raiseRows(d, raiseRowSse2);
}

// raiseRows is always inlined, so its row loop is compiled here with AVX2 enabled.
__attribute__((target("avx2"))) Risen raiseAvx2(const DabRows &d)
{
    return raiseRows(d, raiseRowAvx2);
}

__attribute__((target("avx2"))) inline __m256i mul255x16(__m256i x, __m256i y)
{
    return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128)),
                              _mm256_set1_epi16(257));
}

__attribute__((target("avx2"))) void compositeAvx2(quint32 *out, quint32 *before, quint8 &saved,
                                                   const quint8 *cov, const Blend &blend, int a, int b)
{
    const __m256i full = _mm256_set1_epi16(255);
    // B, G, R, A lanes of four pixels: the colour, opaque.
    const __m256i colour = _mm256_cvtepu8_epi16(_mm_set1_epi32(int(blend.colour | 0xff000000u)));
    // Each of pixels 0..3 (4..7) of a block's coverage into its four channel lanes.
    const __m128i spreadLo = _mm_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3);
    const __m128i spreadHi = _mm_setr_epi8(4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 7, 7, 7, 7);
    for (int x = a & ~7; x <= b; x += 8) {
        // Does the work of takeBlock in place, with the copy into before sharing the load of p.
        quint64 c8;
        std::memcpy(&c8, cov + x, 8);
        if (c8 == 0)
            continue;
        const __m128i c = _mm_loadl_epi64(reinterpret_cast<const __m128i *>(cov + x));
        const __m256i aLo = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(c, spreadLo));
        const __m256i aHi = _mm256_cvtepu8_epi16(_mm_shuffle_epi8(c, spreadHi));
        __m256i lo = mul255x16(colour, aLo), hi = mul255x16(colour, aHi);
        if (before) {
            // A block's first composite reads what was there from the layer, and keeps it.
            const quint8 bit = quint8(1u << (x / 8));
            __m256i p;
            // On later visits out already holds blended colour; reading it again would apply the
            // stroke twice.
            if (saved & bit) {
                p = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(before + x));
            } else {
                p = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(out + x));
                _mm256_storeu_si256(reinterpret_cast<__m256i *>(before + x), p);
                saved |= bit;
            }
            lo = _mm256_add_epi16(lo, mul255x16(_mm256_cvtepu8_epi16(_mm256_castsi256_si128(p)),
                                                _mm256_sub_epi16(full, aLo)));
            hi = _mm256_add_epi16(hi, mul255x16(_mm256_cvtepu8_epi16(_mm256_extracti128_si256(p, 1)),
                                                _mm256_sub_epi16(full, aHi)));
        }
        // Packing works per 128-bit half: pixels come out as 0 1 4 5 | 2 3 6 7.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xd8);
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + x), packed);
    }
}
#endif

constexpr Loops Scalar{raiseScalar, compositeScalar};
#if defined(QX_PAINT_X86) && defined(__SSE2__)
constexpr Loops Sse2{raiseSse2, compositeSse2};
constexpr Loops Avx2{raiseAvx2, compositeAvx2};
#endif

bool supported(PixelPath path)
{
    switch (path) {
    case PixelPath::Scalar:
        return true;
#if defined(QX_PAINT_X86) && defined(__SSE2__)
    case PixelPath::Sse2:
        return true;
    case PixelPath::Avx2:
        // The CPU query needs its data set up first, which is not certain if this is reached
        // during static initialisation.
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2");
#else
    default:
        return false;
#endif
    }
    return false;
}

PixelPath best()
{
    // Widest first; the first path that can run wins.
    if (supported(PixelPath::Avx2))
        return PixelPath::Avx2;
    if (supported(PixelPath::Sse2))
        return PixelPath::Sse2;
    return PixelPath::Scalar;
}

std::atomic<PixelPath> &chosen()
{
    // best() runs once, on the first call, and the language makes that initialisation thread-safe.
    static std::atomic<PixelPath> path{best()};
    return path;
}

} // namespace

void Blend::prepare(quint32 straightColour)
{
    // Any alpha passed in is dropped; opacity comes through the coverage.
    colour = straightColour | 0xff000000u;
    for (quint32 c = 0; c < 256; ++c) {
        // For colour 0xff804020 and c 128 this gives 0x80402010: alpha is the coverage itself and
        // each channel is scaled by 128 / 255.
        src[c] = (c << 24) | (mul255((colour >> 16) & 0xff, c) << 16) | (mul255((colour >> 8) & 0xff, c) << 8) |
                 mul255(colour & 0xff, c);
        keep[c] = quint8(255 - c);
    }
}

const Loops &scalarLoops()
{
    return Scalar;
}

const Loops &loops()
{
    // Relaxed order is enough: the value only picks between constant tables, and no other data
    // depends on it.
    switch (chosen().load(std::memory_order_relaxed)) {
#if defined(QX_PAINT_X86) && defined(__SSE2__)
    case PixelPath::Avx2:
        return Avx2;
    case PixelPath::Sse2:
        return Sse2;
#endif
    default:
        return Scalar;
    }
}

} // namespace paint::pixels

namespace paint {

PixelPath pixelPath()
{
    return pixels::chosen().load();
}

bool setPixelPath(PixelPath path)
{
    // Checked before storing, so loops() cannot hand out functions this CPU is unable to run. A
    // reference already taken from loops() keeps its old path.
    if (!pixels::supported(path))
        return false;
    pixels::chosen().store(path);
    return true;
}

} // namespace paint
