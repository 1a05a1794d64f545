#include "visualiser/TextureFloodFIller.h"
#include "platform/Logging.h"

#include <QLoggingCategory>
#include <algorithm>
#include <atomic>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(Q_OS_LINUX)
#include <cerrno>
#include <sys/mman.h>
#endif

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// AVX2 is not in the baseline instruction set the app is built for; the similarity test takes
// it when the processor has it.
#if defined(__GNUC__) && defined(__x86_64__)
#define QX_FILL_AVX2 1
#include <immintrin.h>
#endif

namespace {

// The similarity formula, in 32-bit floats and in this order of operations.
inline float difference(const TextureFloodFIller::Color &R, const TextureFloodFIller::Color &C)
{
    const float dr = std::fabs(R.r - C.r) / 255.0f;
    const float dg = std::fabs(R.g - C.g) / 255.0f;
    const float db = std::fabs(R.b - C.b) / 255.0f;
    return ((dr + dg) + db) / 3.0f * 100.0f;
}

inline float floatFromBits(quint32 bits)
{
    float f;
    std::memcpy(&f, &bits, sizeof f);
    return f;
}

inline quint32 bitsFromFloat(float f)
{
    quint32 bits;
    std::memcpy(&bits, &f, sizeof bits);
    return bits;
}

bool isArgbFamily(QImage::Format f)
{
    return f == QImage::Format_ARGB32 || f == QImage::Format_RGB32;
}

bool isSupported(QImage::Format f)
{
    return isArgbFamily(f) || f == QImage::Format_RGBA8888 || f == QImage::Format_RGBX8888;
}

// The fill colour as the picture stores it (formats without alpha store it opaque).
quint32 storedColor(const QColor &c, QImage::Format format)
{
    const QColor rgb = c.toRgb();
    const bool opaque = format == QImage::Format_RGB32 || format == QImage::Format_RGBX8888;
    const int a = opaque ? 255 : rgb.alpha();
    if (isArgbFamily(format))
        return qRgba(rgb.red(), rgb.green(), rgb.blue(), a);
    const uchar bytes[4] = {uchar(rgb.red()), uchar(rgb.green()), uchar(rgb.blue()), uchar(a)};
    quint32 v;
    std::memcpy(&v, bytes, 4);
    return v;
}

// Whether a stored 8-bit pixel can hold the fill colour exactly: colour equality is on the
// colour as given, so a fill colour between two 8-bit steps equals no pixel.
bool storable(const QColor &c, QImage::Format format)
{
    const QRgba64 v = c.toRgb().rgba64();
    const bool opaque = format == QImage::Format_RGB32 || format == QImage::Format_RGBX8888;
    const auto exact = [](quint16 x) { return x % 257 == 0; };
    return exact(v.red()) && exact(v.green()) && exact(v.blue()) && (opaque ? v.alpha() == 65535 : exact(v.alpha()));
}

// Byte index of alpha within a stored pixel; the other three bytes are r, g, b in some order,
// and the integer distance does not care which.
int alphaByte(bool argb)
{
    if (!argb)
        return 3;
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? 3 : 0;
}

inline int byteDistance(quint32 a, quint32 b, int alphaIndex)
{
    uchar x[4], y[4];
    std::memcpy(x, &a, 4);
    std::memcpy(y, &b, 4);
    int d = 0;
    for (int i = 0; i < 4; ++i)
        if (i != alphaIndex)
            d += std::abs(int(x[i]) - int(y[i]));
    return d;
}

} // namespace

// ---------------------------------------------------------------------------------------------
// Similarity

TextureFloodFIller::Similarity::Similarity(quint32 ref, float tolerance, QImage::Format format)
    : m_ref(ref), m_argb(isArgbFamily(format))
{
    m_refColor = decode(ref);
    m_threshold = tolerance / 100.0f;

    // D = s / 3 * 100 rises with s = (dr + dg) + db, so "D < threshold" is "s < S" for one float
    // S. Each channel term is its byte difference / 65025 within 6e-10, and s within 3.2e-9 of
    // (sum of byte differences) / 65025; sums further than 1e-7 from S are decided by the sum.
    const auto below = [this](float s) { return s / 3.0f * 100.0f < m_threshold; };
    const float sMax = 0.0125f; // above any s three channels can make (3 / 255)
    if (!below(0.0f))
        return; // nothing is similar (tolerance 0, negative or NaN)
    if (below(sMax)) {
        m_yesMax = m_maybeMax = 765;
        return;
    }
    quint32 lo = 0, hi = bitsFromFloat(sMax); // below(lo), !below(hi)
    while (hi - lo > 1) {
        const quint32 mid = lo + (hi - lo) / 2;
        (below(floatFromBits(mid)) ? lo : hi) = mid;
    }
    const double S = floatFromBits(hi);
    constexpr double margin = 1e-7;
    for (int d = 0; d <= 765; ++d) {
        const double v = d / 65025.0;
        if (v + margin < S)
            m_yesMax = d;
        if (v - margin < S)
            m_maybeMax = d;
    }
}

TextureFloodFIller::Color TextureFloodFIller::Similarity::decode(quint32 pixel) const
{
    if (m_argb)
        return Color::fromRgba8(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel));
    uchar b[4];
    std::memcpy(b, &pixel, 4);
    return Color::fromRgba8(b[0], b[1], b[2], b[3]);
}

bool TextureFloodFIller::Similarity::exact(quint32 pixel) const
{
    return difference(m_refColor, decode(pixel)) < m_threshold;
}

bool TextureFloodFIller::Similarity::test(quint32 pixel) const
{
    const int d = byteDistance(pixel, m_ref, alphaByte(m_argb));
    if (d <= m_yesMax)
        return true;
    if (d > m_maybeMax)
        return false;
    return exact(pixel);
}

bool TextureFloodFIller::ColorTest(const Color &c1, const Color &c2, float tol)
{
    return difference(c1, c2) < tol;
}

// ---------------------------------------------------------------------------------------------

namespace {

// How one run of old pixels is kept. The header has two bits for it: Full and Nibbles share
// code 0 and a byte after the header tells them apart (both are rarer than the other three).
enum RunMode : quint8 {
    Full,     // four bytes a pixel
    Plain,    // one colour: kept once (a flat wall)
    OneAlpha, // one alpha (a photo): kept once, then three bytes a pixel
    Packed,   // one alpha, channels spanning at most 32 values: the smallest, then two bytes a pixel
    Nibbles,  // one alpha, channels spanning at most 16 values: the smallest, then 1.5 bytes a pixel
};

// A run's place, stored in front of its pixels relative to the run before it: fills take runs
// next to each other, so most places take two bytes. A first byte holds the mode (two bits),
// the row step (two bits: up, same row, down, or a row number follows) and n when below 16;
// then come the row number if needed, the column step and, for longer runs, n, as numbers of
// seven bits a byte; code 0 ends with the byte that names the mode.
struct RunPlace
{
    int y = 0, x = 0;
};
constexpr size_t MaxHeaderBytes = 10;

inline uchar *putNumber(uchar *o, quint32 v)
{
    for (; v >= 0x80; v >>= 7)
        *o++ = uchar(v | 0x80);
    *o++ = uchar(v);
    return o;
}

inline const uchar *getNumber(const uchar *in, quint32 &v)
{
    v = 0;
    for (int shift = 0;; shift += 7) {
        const uchar b = *in++;
        v |= quint32(b & 0x7F) << shift;
        if (!(b & 0x80))
            return in;
    }
}

inline uchar *putHeader(uchar *o, RunPlace &prev, int y, int x, int n, RunMode mode)
{
    const int dy = y - prev.y;
    const int step = dy >= -1 && dy <= 1 ? dy + 1 : 3;
    *o++ = uchar((mode & 3) | step << 2 | (n < 16 ? n : 0) << 4);
    if (step == 3) {
        const quint16 row = quint16(y);
        std::memcpy(o, &row, 2);
        o += 2;
    }
    const int dx = x - prev.x;
    o = putNumber(o, dx >= 0 ? quint32(dx) << 1 : (quint32(-dx) << 1) - 1);
    if (n >= 16)
        o = putNumber(o, quint32(n));
    if ((mode & 3) == 0)
        *o++ = uchar(mode >> 2);
    prev = {y, x};
    return o;
}

inline const uchar *getHeader(const uchar *in, RunPlace &prev, int &n, RunMode &mode)
{
    const uchar first = *in++;
    mode = RunMode(first & 3);
    const int step = first >> 2 & 3;
    if (step == 3) {
        quint16 row;
        std::memcpy(&row, in, 2);
        in += 2;
        prev.y = row;
    } else {
        prev.y += step - 1;
    }
    quint32 v;
    in = getNumber(in, v);
    prev.x += v & 1 ? -int((v + 1) >> 1) : int(v >> 1);
    n = first >> 4;
    if (n == 0) {
        in = getNumber(in, v);
        n = int(v);
    }
    if (mode == Full && *in++)
        mode = Nibbles;
    return in;
}

// Each byte's smallest and largest value over a run of pixels.
struct ByteRange
{
    quint32 min, max;
};

inline quint32 bytewise(quint32 a, quint32 b, bool takeMax)
{
    quint32 r = 0;
    for (int s = 0; s < 32; s += 8) {
        const quint32 x = a >> s & 0xFF, y = b >> s & 0xFF;
        r |= (takeMax ? std::max(x, y) : std::min(x, y)) << s;
    }
    return r;
}

inline ByteRange byteRange(const quint32 *p, int n)
{
#if defined(__SSE2__)
    // Four pixels at a time; the last four overlap the ones before (a pixel seen twice changes
    // neither end), and a run under four repeats its pixels.
    __m128i lo = n >= 4 ? _mm_loadu_si128(reinterpret_cast<const __m128i *>(p))
                        : _mm_set_epi32(int(p[n - 1]), int(p[n / 2]), int(p[n > 1]), int(p[0]));
    __m128i hi = lo;
    int i = 4;
    for (; i + 4 <= n; i += 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i));
        lo = _mm_min_epu8(lo, v);
        hi = _mm_max_epu8(hi, v);
    }
    if (i < n && n >= 4) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n - 4));
        lo = _mm_min_epu8(lo, v);
        hi = _mm_max_epu8(hi, v);
    }
    lo = _mm_min_epu8(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(1, 0, 3, 2)));
    lo = _mm_min_epu8(lo, _mm_shuffle_epi32(lo, _MM_SHUFFLE(2, 3, 0, 1)));
    hi = _mm_max_epu8(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(1, 0, 3, 2)));
    hi = _mm_max_epu8(hi, _mm_shuffle_epi32(hi, _MM_SHUFFLE(2, 3, 0, 1)));
    return {quint32(_mm_cvtsi128_si32(lo)), quint32(_mm_cvtsi128_si32(hi))};
#else
    ByteRange r{p[0], p[0]};
    for (int i = 1; i < n; ++i)
        r = {bytewise(r.min, p[i], false), bytewise(r.max, p[i], true)};
    return r;
#endif
}

// Packed: each pixel as its distance from the run's smallest value, five bits a channel in
// sixteen (bytes 0, 1, 2 at bits 0, 5, 10; byte 3 is alpha and one value over the run).
inline quint16 pack555(quint32 d)
{
    return quint16((d & 0x1F) | (d >> 3 & 0x3E0) | (d >> 6 & 0x7C00));
}

inline quint32 unpack555(quint16 v)
{
    return quint32(v & 0x1F) | quint32(v >> 5 & 0x1F) << 8 | quint32(v >> 10 & 0x1F) << 16;
}

void packRun(const quint32 *src, int n, quint32 base, uchar *out)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i b = _mm_set1_epi32(int(base));
    const __m128i m0 = _mm_set1_epi32(0x1F), m1 = _mm_set1_epi32(0x3E0), m2 = _mm_set1_epi32(0x7C00);
    auto pack4 = [&](const quint32 *p) {
        const __m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)), b);
        return _mm_or_si128(_mm_or_si128(_mm_and_si128(d, m0), _mm_and_si128(_mm_srli_epi32(d, 3), m1)),
                            _mm_and_si128(_mm_srli_epi32(d, 6), m2));
    };
    for (; i + 8 <= n; i += 8, out += 16) // values below 2^15: the signed narrowing keeps them
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packs_epi32(pack4(src + i), pack4(src + i + 4)));
    if (i < n && n >= 8) { // the last eight again: the overlap is written with the same values
        out -= 2 * (i + 8 - n);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(out), _mm_packs_epi32(pack4(src + n - 8), pack4(src + n - 4)));
        return;
    }
#endif
    for (; i < n; ++i, out += 2) {
        const quint16 v = pack555(src[i] - base); // no byte is below the base's: no borrows
        std::memcpy(out, &v, 2);
    }
}

// Nibbles: each pixel as its distance from the run's smallest value, four bits a channel: n
// bytes of byte 0 | byte 1 << 4, then (n + 1) / 2 bytes holding byte 2 of two pixels each.
void packNibbles(const quint32 *src, int n, quint32 base, uchar *out)
{
    uchar *low = out, *high = out + n;
    int i = 0;
#if defined(__SSE2__)
    const __m128i b = _mm_set1_epi32(int(base));
    const __m128i lo4 = _mm_set1_epi32(0x0F), hi4 = _mm_set1_epi32(0xF0), byte = _mm_set1_epi32(0xFF);
    auto sixteen = [&](int i) {
        __m128i l[4], h[4];
        for (int k = 0; k < 4; ++k) {
            const __m128i d = _mm_sub_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(src + i + 4 * k)), b);
            l[k] = _mm_or_si128(_mm_and_si128(d, lo4), _mm_and_si128(_mm_srli_epi32(d, 4), hi4));
            h[k] = _mm_srli_epi32(d, 16); // alpha's distance is 0
        }
        _mm_storeu_si128(reinterpret_cast<__m128i *>(low + i),
                         _mm_packus_epi16(_mm_packs_epi32(l[0], l[1]), _mm_packs_epi32(l[2], l[3])));
        // Sixteen values as words; each pair of words as one 32-bit lane, folded into a byte.
        __m128i w0 = _mm_packs_epi32(h[0], h[1]), w1 = _mm_packs_epi32(h[2], h[3]);
        w0 = _mm_and_si128(_mm_or_si128(w0, _mm_srli_epi32(w0, 12)), byte);
        w1 = _mm_and_si128(_mm_or_si128(w1, _mm_srli_epi32(w1, 12)), byte);
        _mm_storel_epi64(reinterpret_cast<__m128i *>(high + i / 2),
                         _mm_packus_epi16(_mm_packs_epi32(w0, w1), _mm_setzero_si128()));
    };
    for (; i + 16 <= n; i += 16)
        sixteen(i);
    if (i < n && n >= 16) { // the last sixteen from an even pixel again, at most one left after
        i = (n - 16) & ~1;
        sixteen(i);
        i += 16;
    }
#endif
    for (; i < n; ++i) {
        const quint32 d = src[i] - base; // no byte is below the base's: no borrows
        low[i] = uchar((d & 0x0F) | (d >> 4 & 0xF0));
        const uchar h = uchar(d >> 16 & 0x0F);
        high[i / 2] = i & 1 ? uchar(high[i / 2] | h << 4) : h;
    }
}

void unpackNibbles(const uchar *in, int n, quint32 base, quint32 *dst)
{
    const uchar *high = in + n;
    for (int i = 0; i < n; ++i) {
        const quint32 l = in[i], h = high[i / 2] >> (i & 1 ? 4 : 0) & 0x0F;
        dst[i] = base + ((l & 0x0F) | (l & 0xF0) << 4 | h << 16);
    }
}

void unpackRun(const uchar *in, int n, quint32 base, quint32 *dst)
{
    for (int i = 0; i < n; ++i, in += 2) {
        quint16 v;
        std::memcpy(&v, in, 2);
        dst[i] = base + unpack555(v); // each byte stays within the run's largest: no carries
    }
}

#if defined(QX_FILL_AVX2)
// Sixty-four pixels against the reference: which are similar for sure (sure) and which only the
// float formula decides (edge); pixels equal to the fill colour are neither when Stop.
template<bool Stop, bool Maybe>
__attribute__((target("avx2"))) void classify64Avx2(const quint32 *px, quint32 ref, quint32 fill, int yesMax,
                                                    int maybeMax, quint64 &sure, quint64 &edge)
{
    const __m256i r = _mm256_set1_epi32(int(ref));
    const __m256i f = _mm256_set1_epi32(int(fill));
    const __m256i rgb = _mm256_set1_epi32(0x00010101); // byte weights: alpha counts for nothing
    const __m256i ones = _mm256_set1_epi16(1);
    const __m256i yesLimit = _mm256_set1_epi32(yesMax + 1);
    const __m256i maybeLimit = _mm256_set1_epi32(maybeMax + 1);
    quint64 s = 0, e = 0;
    for (int i = 0; i < 64; i += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(px + i));
        const __m256i ad = _mm256_or_si256(_mm256_subs_epu8(p, r), _mm256_subs_epu8(r, p));
        const __m256i d = _mm256_madd_epi16(_mm256_maddubs_epi16(ad, rgb), ones);
        const __m256i yes = _mm256_cmpgt_epi32(yesLimit, d);
        __m256i taken = yes;
        if constexpr (Stop)
            taken = _mm256_andnot_si256(_mm256_cmpeq_epi32(p, f), yes);
        s |= quint64(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(taken)))) << i;
        if constexpr (Maybe) {
            __m256i no = yes;
            if constexpr (Stop)
                no = _mm256_or_si256(no, _mm256_cmpeq_epi32(p, f));
            const __m256i between = _mm256_andnot_si256(no, _mm256_cmpgt_epi32(maybeLimit, d));
            e |= quint64(unsigned(_mm256_movemask_ps(_mm256_castsi256_ps(between)))) << i;
        }
    }
    sure = s;
    edge = e;
}

bool haveAvx2()
{
    static const bool have = __builtin_cpu_supports("avx2");
    return have;
}

// byteRange and packRun eight pixels at a time, for runs of at least 8 and 16 pixels.
__attribute__((target("avx2"))) ByteRange byteRangeAvx2(const quint32 *p, int n)
{
    __m256i lo = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p)), hi = lo;
    for (int i = 8; i < n; i += 8) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i *>(p + std::min(i, n - 8)));
        lo = _mm256_min_epu8(lo, v);
        hi = _mm256_max_epu8(hi, v);
    }
    __m128i l = _mm_min_epu8(_mm256_castsi256_si128(lo), _mm256_extracti128_si256(lo, 1));
    __m128i h = _mm_max_epu8(_mm256_castsi256_si128(hi), _mm256_extracti128_si256(hi, 1));
    l = _mm_min_epu8(l, _mm_shuffle_epi32(l, _MM_SHUFFLE(1, 0, 3, 2)));
    l = _mm_min_epu8(l, _mm_shuffle_epi32(l, _MM_SHUFFLE(2, 3, 0, 1)));
    h = _mm_max_epu8(h, _mm_shuffle_epi32(h, _MM_SHUFFLE(1, 0, 3, 2)));
    h = _mm_max_epu8(h, _mm_shuffle_epi32(h, _MM_SHUFFLE(2, 3, 0, 1)));
    return {quint32(_mm_cvtsi128_si32(l)), quint32(_mm_cvtsi128_si32(h))};
}

__attribute__((target("avx2"))) void packRunAvx2(const quint32 *src, int n, quint32 base, uchar *out)
{
    const __m256i b = _mm256_set1_epi32(int(base));
    const __m256i m0 = _mm256_set1_epi32(0x1F), m1 = _mm256_set1_epi32(0x3E0), m2 = _mm256_set1_epi32(0x7C00);
    // Sixteen at a time; the last sixteen overlap the ones before with the same values.
    for (int i = 0; i < n; i += 16) {
        const int at = std::min(i, n - 16);
        __m256i v[2];
        for (int k = 0; k < 2; ++k) {
            const __m256i d = _mm256_sub_epi8(_mm256_loadu_si256(reinterpret_cast<const __m256i *>(src + at + 8 * k)), b);
            v[k] = _mm256_or_si256(_mm256_or_si256(_mm256_and_si256(d, m0), _mm256_and_si256(_mm256_srli_epi32(d, 3), m1)),
                                   _mm256_and_si256(_mm256_srli_epi32(d, 6), m2));
        }
        const __m256i packed = _mm256_packs_epi32(v[0], v[1]); // within each 128-bit half
        _mm256_storeu_si256(reinterpret_cast<__m256i *>(out + 2 * at), _mm256_permute4x64_epi64(packed, 0xD8));
    }
}
#endif

// The run's range, and its packing, as fast as this processor does them.
inline ByteRange runRange(const quint32 *p, int n)
{
#if defined(QX_FILL_AVX2)
    if (n >= 8 && haveAvx2())
        return byteRangeAvx2(p, n);
#endif
    return byteRange(p, n);
}

inline void packRunFast(const quint32 *src, int n, quint32 base, uchar *out)
{
#if defined(QX_FILL_AVX2)
    if (n >= 16 && haveAvx2())
        return packRunAvx2(src, n, base, out);
#endif
    packRun(src, n, base, out);
}

} // namespace

// Undo: the old values of the pixels a fill changed, run by run in the order the fill took
// them, each behind a header saying where it was and how it is kept (see RunMode). Pixels a fill
// takes are all close to one colour, so most runs pack into two bytes a pixel. The bytes live in
// blocks that double in size as the fill grows, so nothing is ever copied to make room; each
// block is given back down to what was written once it is full.
struct TextureFloodFIller::UndoRecord
{
    QSize size; // of the picture filled, so an undo never writes into a different one
    QImage::Format format = QImage::Format_Invalid;
    int alpha = 3; // byte index of alpha in a stored pixel
    qsizetype runs = 0;

    struct Block
    {
        uchar *data;
        size_t used;
    };
    std::vector<Block> blocks;

    UndoRecord() = default;
    UndoRecord(const UndoRecord &) = delete;
    UndoRecord &operator=(const UndoRecord &) = delete;
    ~UndoRecord()
    {
        for (const Block &b : blocks)
            std::free(b.data);
        std::free(m_data);
    }

    // A run of n pixels at (x, y) is about to be overwritten: keep its old values.
    void save(int y, int x, const quint32 *src, int n)
    {
        const ByteRange range = runRange(src, n);
        if (n <= Piece || range.min == range.max || nibbles(range, n)) {
            savePiece(y, x, src, n, range);
            return;
        }
        // A long run that does not pack tightly whole goes in pieces, each with its own
        // smallest value, so a gradient across a wall still packs.
        for (; n > 0; x += Piece, src += Piece, n -= Piece) {
            const int m = std::min(n, Piece);
            savePiece(y, x, src, m, runRange(src, m));
        }
    }

    bool packs(ByteRange range, int n) const
    {
        const quint32 spread = range.max - range.min; // bytewise: no byte of min exceeds max's
        return Q_BYTE_ORDER == Q_LITTLE_ENDIAN && alpha == 3 && n >= 4 && (spread & 0xFFE0E0E0) == 0;
    }
    bool nibbles(ByteRange range, int n) const
    {
        return packs(range, n) && ((range.max - range.min) & 0x00F0F0F0) == 0;
    }

    Q_ALWAYS_INLINE void savePiece(int y, int x, const quint32 *src, int n, ByteRange range)
    {
        // Worst case: header, four bytes a pixel, and the spare pixel the three-byte copy writes.
        uchar *const start = room(MaxHeaderBytes + 4 * size_t(n) + 4);
        const quint32 spread = range.max - range.min;
        const quint32 alphaMask = quint32(0xFF) << (8 * alpha);
        const RunMode mode = spread == 0          ? Plain
                             : nibbles(range, n)    ? Nibbles
                             : packs(range, n)      ? Packed
                             : !(spread & alphaMask) ? OneAlpha
                                                     : Full;
        uchar *o = putHeader(start, m_place, y, x, n, mode);
        switch (mode) {
        case Plain:
            std::memcpy(o, src, 4);
            o += 4;
            break;
        case Packed:
            std::memcpy(o, &range.min, 4);
            packRunFast(src, n, range.min, o + 4);
            o += 4 + 2 * size_t(n);
            break;
        case Nibbles:
            std::memcpy(o, &range.min, 4);
            packNibbles(src, n, range.min, o + 4);
            o += 4 + size_t(n) + size_t(n + 1) / 2;
            break;
        case OneAlpha: {
            const uchar *in = reinterpret_cast<const uchar *>(src);
            *o++ = in[alpha];
            if (alpha == 3) {
                // Four pixels at a time into twelve bytes; then four bytes written, three kept,
                // the next pixel overwriting the alpha.
                int i = 0;
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
                for (; i + 4 <= n; i += 4, in += 16, o += 12) {
                    quint32 p[4];
                    std::memcpy(p, in, 16);
                    const quint64 lo = quint64(p[0] & 0xFFFFFF) | quint64(p[1] & 0xFFFFFF) << 24 | quint64(p[2]) << 48;
                    const quint32 hi = (p[2] >> 16 & 0xFF) | p[3] << 8;
                    std::memcpy(o, &lo, 8);
                    std::memcpy(o + 8, &hi, 4);
                }
#endif
                for (; i < n; ++i, in += 4, o += 3)
                    std::memcpy(o, in, 4);
            } else {
                for (int i = 0; i < n; ++i, in += 4, o += 3)
                    o[0] = in[1], o[1] = in[2], o[2] = in[3];
            }
            break;
        }
        case Full:
            std::memcpy(o, src, 4 * size_t(n));
            o += 4 * size_t(n);
            break;
        }
        m_used += size_t(o - start);
        ++runs;
    }

    void finish()
    {
        closeBlock();
        blocks.shrink_to_fit();
    }

    // Also restores what a fill cut short by a failed allocation had saved (its block still open).
    void restore(uchar *bits, qsizetype bytesPerLine) const
    {
        RunPlace place;
        for (const Block &b : blocks)
            restoreBlock(b.data, b.data + b.used, place, bits, bytesPerLine);
        if (m_data)
            restoreBlock(m_data, m_data + m_used, place, bits, bytesPerLine);
    }

    void restoreBlock(const uchar *in, const uchar *end, RunPlace &place, uchar *bits, qsizetype bytesPerLine) const
    {
        while (in < end) {
            int n;
            RunMode mode;
            in = getHeader(in, place, n, mode);
            quint32 *dst = reinterpret_cast<quint32 *>(bits + place.y * bytesPerLine) + place.x;
            switch (mode) {
            case Plain: {
                quint32 v;
                std::memcpy(&v, in, 4);
                in += 4;
                std::fill_n(dst, n, v);
                break;
            }
            case OneAlpha: {
                const uchar a = *in++;
                uchar *out = reinterpret_cast<uchar *>(dst);
                for (int i = 0; i < n; ++i, in += 3, out += 4) {
                    if (alpha == 3)
                        out[0] = in[0], out[1] = in[1], out[2] = in[2], out[3] = a;
                    else
                        out[0] = a, out[1] = in[0], out[2] = in[1], out[3] = in[2];
                }
                break;
            }
            case Packed: {
                quint32 base;
                std::memcpy(&base, in, 4);
                unpackRun(in + 4, n, base, dst);
                in += 4 + 2 * size_t(n);
                break;
            }
            case Nibbles: {
                quint32 base;
                std::memcpy(&base, in, 4);
                unpackNibbles(in + 4, n, base, dst);
                in += 4 + size_t(n) + size_t(n + 1) / 2;
                break;
            }
            case Full:
                std::memcpy(dst, in, 4 * size_t(n));
                in += 4 * size_t(n);
                break;
            }
        }
    }

    qsizetype bytes() const
    {
        constexpr qsizetype mallocHeader = 16;
        qsizetype total = qsizetype(sizeof(*this)) + mallocHeader;
        if (blocks.capacity())
            total += qsizetype(blocks.capacity() * sizeof(Block)) + mallocHeader;
        for (const Block &b : blocks)
            total += qsizetype(b.used) + mallocHeader;
        return total;
    }

private:
    static constexpr int Piece = 128;
    static constexpr size_t FirstBlock = 16 * 1024;
    static constexpr size_t LargestBlock = 4 * 1024 * 1024;

    uchar *room(size_t need)
    {
        if (m_used + need > m_capacity) {
            closeBlock();
            m_capacity = std::max(std::min(m_next, LargestBlock), need);
            m_next = m_capacity * 2;
            m_data = static_cast<uchar *>(std::malloc(m_capacity));
            if (!m_data)
                throw std::bad_alloc();
            m_used = 0;
            m_populated = 0;
        }
        if (m_used + need > m_populated)
            populate(m_used + need);
        return m_data + m_used;
    }

    // Fresh pages fault in one by one as they are first written; asking the kernel for the next
    // stretch in one call costs a fraction of that. Only a little beyond what is needed is
    // asked for, so a block's unwritten tail stays untouched.
    void populate(size_t upTo)
    {
        static constexpr size_t Stretch = 64 * 1024;
        const size_t end = std::min(m_capacity, std::max(upTo, m_populated + Stretch));
#if defined(MADV_POPULATE_WRITE)
        const uintptr_t page = 4096;
        const uintptr_t from = (reinterpret_cast<uintptr_t>(m_data + m_populated) + page - 1) & ~(page - 1);
        const uintptr_t to = reinterpret_cast<uintptr_t>(m_data + end) & ~(page - 1);
        if (to > from && s_populate.load(std::memory_order_relaxed))
            if (madvise(reinterpret_cast<void *>(from), to - from, MADV_POPULATE_WRITE) != 0 && errno == EINVAL)
                s_populate.store(false, std::memory_order_relaxed); // a kernel without it
#endif
        m_populated = end;
    }
    static inline std::atomic<bool> s_populate{true};

    void closeBlock()
    {
        if (!m_data)
            return;
        if (m_used == 0) {
            std::free(m_data);
        } else {
            if (m_used < m_capacity)
                if (void *p = std::realloc(m_data, m_used))
                    m_data = static_cast<uchar *>(p);
            blocks.push_back({m_data, m_used});
        }
        m_data = nullptr;
        m_used = m_capacity = 0;
    }

    RunPlace m_place; // of the last run saved
    uchar *m_data = nullptr; // the block being written
    size_t m_used = 0, m_capacity = 0, m_populated = 0;
    size_t m_next = FirstBlock;
};

// Working memory of the fill, kept by the filler between fills: which pixels may still be
// filled, 64 to a word, computed the first time a fill reaches the word. A word is valid in a
// fill when its stamp is that fill's.
struct TextureFloodFIller::Scratch
{
    int w = 0, h = 0, words = 0;
    std::unique_ptr<quint64[]> avail;
    std::unique_ptr<quint8[]> stamp;
    quint8 current = 0;

    // Prepares for one fill of a w x h picture; returns the stamp valid words carry.
    quint8 begin(int width, int height)
    {
        if (width != w || height != h) {
            w = width, h = height, words = (w + 63) / 64;
            const size_t n = size_t(words) * size_t(h);
            avail = std::make_unique_for_overwrite<quint64[]>(n);
            stamp = std::make_unique<quint8[]>(n);
            current = 0;
        }
        if (++current == 0) {
            std::fill_n(stamp.get(), size_t(words) * size_t(h), quint8(0));
            current = 1;
        }
        return current;
    }

    qsizetype bytes() const { return qsizetype(size_t(words) * size_t(h) * (sizeof(quint64) + 1)); }
};

// ---------------------------------------------------------------------------------------------
// One fill: span filling over the bitmask of pixels that may still be filled (similar to the
// reference, not the fill colour, not taken yet). Each run is saved for undo and painted as it
// is taken, while its pixels are still in cache.

class FloodFillRun
{
public:
    FloodFillRun(uchar *bits, qsizetype bpl, int w, int h, const TextureFloodFIller::Similarity &sim,
                 quint32 fill, bool stopAtFill, TextureFloodFIller::Scratch &scratch,
                 TextureFloodFIller::UndoRecord *undo)
        : m_bits(bits), m_bpl(bpl), m_w(w), m_h(h), m_words((w + 63) / 64), m_sim(sim), m_fill(fill),
          m_stopAtFill(stopAtFill), m_stampNow(scratch.begin(w, h)), m_avail(scratch.avail.get()),
          m_stamp(scratch.stamp.get()), m_undo(undo)
    {
        m_alpha = alphaByte(sim.m_argb);
        if (m_undo)
            m_undo->alpha = m_alpha;
#if defined(QX_FILL_AVX2)
        // The vector test takes alpha as byte 3, as stored pixels on this processor have it.
        if (haveAvx2() && m_alpha == 3) {
            const bool maybe = sim.maybeMax() > sim.yesMax();
            m_classify64 = m_stopAtFill ? (maybe ? &classify64Avx2<true, true> : &classify64Avx2<true, false>)
                                        : (maybe ? &classify64Avx2<false, true> : &classify64Avx2<false, false>);
        }
#endif
    }

    void run(int sx, int sy)
    {
        if (!(word(sy, sx >> 6) >> (sx & 63) & 1))
            return;
        take(sy, runStart(sy, sx), runEnd(sy, sx));
        while (!m_stack.empty()) {
            const Work s = m_stack.back();
            m_stack.pop_back();
            if (s.y > 0)
                scanRow(s.y - 1, s.a, s.b);
            if (s.y + 1 < m_h)
                scanRow(s.y + 1, s.a, s.b);
        }
    }

    qsizetype filled = 0;
    int minX = INT_MAX, maxX = -1, minY = INT_MAX, maxY = -1;

private:
    struct Work
    {
        int y, a, b;
    };

    quint32 *row(int y) const { return reinterpret_cast<quint32 *>(m_bits + qsizetype(y) * m_bpl); }

    quint64 word(int y, int k)
    {
        const size_t i = size_t(y) * size_t(m_words) + size_t(k);
        if (m_stamp[i] != m_stampNow)
            computeGroup(y, k);
        return m_avail[i];
    }

    // Words are computed GroupWords at a time: reading a kilobyte of a row in one go lets the
    // loads overlap, where a word at a time waits for each row's pixels in turn.
    static constexpr int GroupWords = 4;
    Q_NEVER_INLINE void computeGroup(int y, int k)
    {
        const int k0 = k & ~(GroupWords - 1), k1 = std::min(k0 + GroupWords, m_words);
        const size_t base = size_t(y) * size_t(m_words);
        const quint32 *line = row(y);
#if defined(__SSE2__)
        {
            const int x0 = k0 * 64, x1 = std::min(k1 * 64, m_w);
            for (int dy = -1; dy <= 1; dy += 2) {
                if (y + dy < 0 || y + dy >= m_h || m_stamp[size_t(y + dy) * size_t(m_words) + size_t(k0)] == m_stampNow)
                    continue;
                const char *p = reinterpret_cast<const char *>(row(y + dy) + x0);
                for (int x = x0; x < x1; x += 16, p += 64)
                    _mm_prefetch(p, _MM_HINT_T0);
            }
        }
#endif
        for (int j = k0; j < k1; ++j) {
            if (m_stamp[base + size_t(j)] == m_stampNow)
                continue; // computed before, and maybe taken from since
            m_stamp[base + size_t(j)] = m_stampNow;
            const int x0 = j * 64;
            m_avail[base + size_t(j)] = computeWord(line + x0, std::min(64, m_w - x0));
        }
    }

    quint64 computeWord(const quint32 *px, int n) const
    {
        if (n != 64)
            return classify<0>(px, n);
        if (m_classify64) {
            quint64 sure, edge;
            m_classify64(px, m_sim.m_ref, m_fill, m_sim.yesMax(), m_sim.maybeMax(), sure, edge);
            for (; edge; edge &= edge - 1) {
                const int j = std::countr_zero(edge);
                if (m_sim.exact(px[j]))
                    sure |= quint64(1) << j;
            }
            return sure;
        }
        return classify<64>(px, 64);
    }

    // Bit i set when pixel i may be filled. N, when not 0, is n known in advance.
    template<int N>
    quint64 classify(const quint32 *px, int count) const
    {
        const int n = N ? N : count;
        quint64 bits = 0;
        int i = 0;
        const bool maybe = m_sim.maybeMax() > m_sim.yesMax();
        const bool stop = m_stopAtFill;
        const quint32 fillValue = m_fill;
#if defined(__SSE2__)
        const __m128i ref = _mm_set1_epi32(int(m_sim.m_ref));
        const __m128i fill = _mm_set1_epi32(int(fillValue));
        const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
        const __m128i lo = _mm_set1_epi32(0x00FF00FF);
        const __m128i ones = _mm_set1_epi16(1);
        const __m128i yesLimit = _mm_set1_epi32(m_sim.yesMax() + 1);
        const __m128i maybeLimit = _mm_set1_epi32(m_sim.maybeMax() + 1);
        // Four pixels: which are similar for sure, and which only the float formula decides.
        auto four = [&](const quint32 *p4, __m128i &edge) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p4));
            __m128i ad = _mm_or_si128(_mm_subs_epu8(p, ref), _mm_subs_epu8(ref, p));
            ad = _mm_and_si128(ad, rgb);
            // (r + g) and (b + 0) in 16-bit halves, then their sum per pixel.
            const __m128i t = _mm_add_epi16(_mm_and_si128(ad, lo), _mm_and_si128(_mm_srli_epi32(ad, 8), lo));
            const __m128i d = _mm_madd_epi16(t, ones);
            const __m128i isFill = stop ? _mm_cmpeq_epi32(p, fill) : _mm_setzero_si128();
            const __m128i sure = _mm_cmplt_epi32(d, yesLimit);
            if (maybe)
                edge = _mm_andnot_si128(_mm_or_si128(isFill, sure), _mm_cmplt_epi32(d, maybeLimit));
            return _mm_andnot_si128(isFill, sure);
        };
        auto decideEdges = [&](unsigned m, int at, quint64 &out) {
            for (; m; m &= m - 1) {
                const int j = at + std::countr_zero(m);
                if (m_sim.exact(px[j]))
                    out |= quint64(1) << j;
            }
        };
        // Sixteen at a time: the four masks narrowed to one byte a pixel give sixteen bits.
        for (; i + 16 <= n; i += 16) {
            __m128i e0 = _mm_setzero_si128(), e1 = e0, e2 = e0, e3 = e0;
            const __m128i y0 = four(px + i, e0), y1 = four(px + i + 4, e1);
            const __m128i y2 = four(px + i + 8, e2), y3 = four(px + i + 12, e3);
            const __m128i yes = _mm_packs_epi16(_mm_packs_epi32(y0, y1), _mm_packs_epi32(y2, y3));
            bits |= quint64(unsigned(_mm_movemask_epi8(yes))) << i;
            if (maybe) {
                const __m128i edge = _mm_packs_epi16(_mm_packs_epi32(e0, e1), _mm_packs_epi32(e2, e3));
                decideEdges(unsigned(_mm_movemask_epi8(edge)), i, bits);
            }
        }
        for (; i + 4 <= n; i += 4) {
            __m128i edge = _mm_setzero_si128();
            const __m128i yes = four(px + i, edge);
            bits |= quint64(unsigned(_mm_movemask_ps(_mm_castsi128_ps(yes)))) << i;
            if (maybe)
                decideEdges(unsigned(_mm_movemask_ps(_mm_castsi128_ps(edge))), i, bits);
        }
#endif
        for (; i < n; ++i) {
            const quint32 p = px[i];
            if (stop && p == fillValue)
                continue;
            const int d = byteDistance(p, m_sim.m_ref, m_alpha);
            if (d <= m_sim.yesMax() || (maybe && d <= m_sim.maybeMax() && m_sim.exact(p)))
                bits |= quint64(1) << i;
        }
        return bits;
    }

    // First column of the run of available pixels that holds p (p is available).
    int runStart(int y, int p)
    {
        int k = p >> 6;
        const quint64 below = ~word(y, k) & ((quint64(1) << (p & 63)) - 1);
        if (below)
            return (k << 6) + 64 - std::countl_zero(below);
        while (--k >= 0) {
            const quint64 w = word(y, k);
            if (w != ~quint64(0))
                return (k << 6) + 64 - std::countl_zero(~w);
        }
        return 0;
    }

    // Last column of the run of available pixels that holds p. Bits past the row's end are 0.
    int runEnd(int y, int p)
    {
        int k = p >> 6;
        const quint64 above = ~word(y, k) & (~quint64(0) << (p & 63));
        if (above)
            return (k << 6) + std::countr_zero(above) - 1;
        while (++k < m_words) {
            const quint64 w = word(y, k);
            if (w != ~quint64(0))
                return (k << 6) + std::countr_zero(~w) - 1;
        }
        return m_w - 1;
    }

    // Fills every run of row y that touches columns x0..x1, extending runs past both ends.
    void scanRow(int y, int x0, int x1)
    {
        int x = x0;
        while (x <= x1) {
            const int k = x >> 6;
            const quint64 w = word(y, k) & (~quint64(0) << (x & 63));
            if (!w) {
                x = (k + 1) << 6;
                continue;
            }
            const int p = (k << 6) + std::countr_zero(w);
            if (p > x1)
                return;
            // Only a run starting at x0 can reach further left: any earlier bit was 0.
            const int a = p == x0 ? runStart(y, p) : p;
            const int b = runEnd(y, p);
            take(y, a, b);
            x = b + 2; // b + 1 is not available
        }
    }

    void take(int y, int a, int b)
    {
        const int ka = a >> 6, kb = b >> 6;
        const size_t rowBase = size_t(y) * size_t(m_words);
        for (int k = ka; k <= kb; ++k) {
            quint64 m = ~quint64(0);
            if (k == ka)
                m &= ~quint64(0) << (a & 63);
            if (k == kb)
                m &= ~quint64(0) >> (63 - (b & 63));
            m_avail[rowBase + size_t(k)] &= ~m;
        }
        const int n = b - a + 1;
        quint32 *line = row(y) + a;
        if (m_undo)
            m_undo->save(y, a, line, n);
        std::fill_n(line, n, m_fill);
        filled += n;
        minX = std::min(minX, a);
        maxX = std::max(maxX, b);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
        m_stack.push_back({y, a, b});
    }

    uchar *m_bits;
    qsizetype m_bpl;
    int m_w, m_h, m_words;
    const TextureFloodFIller::Similarity &m_sim;
    quint32 m_fill;
    bool m_stopAtFill; // false when no stored pixel can equal the fill colour
    int m_alpha = 3;
    quint8 m_stampNow;
    quint64 *m_avail; // valid where the stamp is this fill's
    quint8 *m_stamp;
    TextureFloodFIller::UndoRecord *m_undo;
    std::vector<Work> m_stack;
    void (*m_classify64)(const quint32 *, quint32, quint32, int, int, quint64 &, quint64 &) = nullptr;
};

// ---------------------------------------------------------------------------------------------

TextureFloodFIller::TextureFloodFIller(QImage *texture2D, bool undo, QObject *parent)
    : QObject(parent), cachedTexture(texture2D), _undoEnabled(undo)
{
}

TextureFloodFIller::~TextureFloodFIller() = default;

void TextureFloodFIller::FloodFillArea(int aX, int aY, const QColor &aFillColor, float tolerance)
{
    m_lastFilled = 0;
    m_lastRect = {};
    if (!cachedTexture || cachedTexture->isNull()) {
        qCWarning(lcFloodFill) << "Flood fill: there is no picture to fill.";
        return;
    }
    const int w = cachedTexture->width(), h = cachedTexture->height();
    if (w > MaxSide || h > MaxSide) {
        qCWarning(lcFloodFill) << "Flood fill: the picture is" << w << "x" << h
                               << "pixels; at most" << MaxSide << "a side can be filled.";
        return;
    }
    if (aX < 0 || aY < 0 || aX >= w || aY >= h) {
        qCWarning(lcFloodFill) << "Flood fill: the point" << aX << aY << "is outside the picture.";
        return;
    }
    // Other formats are filled in a working copy and written back in the caller's own format.
    const QImage::Format callerFormat = cachedTexture->format();
    QImage working;
    QImage *target = cachedTexture;
    if (!isSupported(callerFormat)) {
        working = cachedTexture->convertToFormat(QImage::Format_RGBA8888);
        target = &working;
    }
    const QImage::Format format = target->format();
    const Point seed{qint16(aX), qint16(h - 1 - aY)}; // QImage row 0 is the top row
    uchar *bits = target->bits();
    const qsizetype bpl = target->bytesPerLine();
    const quint32 ref = reinterpret_cast<const quint32 *>(bits + seed.y * bpl)[seed.x];
    const Similarity similarity(ref, tolerance, format);

    std::unique_ptr<UndoRecord> record = _undoEnabled ? std::make_unique<UndoRecord>() : nullptr;
    if (record) {
        record->size = target->size();
        record->format = format;
    }
    if (!m_scratch)
        m_scratch = std::make_unique<Scratch>();
    FloodFillRun fill(bits, bpl, w, h, similarity, storedColor(aFillColor, format), storable(aFillColor, format),
                      *m_scratch, record.get());
    try {
        if (record)
            _undoStack.reserve(_undoStack.size() + 1); // so keeping the record cannot fail later
        fill.run(seed.x, seed.y);
        if (record)
            record->finish();
    } catch (const std::bad_alloc &) {
        // Every run painted was saved first, so the picture can be put back as it was.
        if (record) {
            record->restore(bits, bpl);
            qCWarning(lcFloodFill) << "Flood fill: not enough memory to keep this fill for undo; the picture is left as it was.";
            return;
        }
        qCWarning(lcFloodFill) << "Flood fill: not enough memory to finish the fill; part of the area is filled.";
    }

    m_lastFilled = fill.filled;
    if (fill.filled)
        m_lastRect = QRect(QPoint(fill.minX, fill.minY), QPoint(fill.maxX, fill.maxY));
    if (record)
        _undoStack.push_back(std::move(record));
    if (target != cachedTexture && fill.filled)
        *cachedTexture = working.convertToFormat(callerFormat);
    emit textureChanged();
}

void TextureFloodFIller::Undo()
{
    if (_undoStack.empty())
        return;
    std::unique_ptr<UndoRecord> record = std::move(_undoStack.back());
    _undoStack.pop_back();
    const bool converted = cachedTexture && !isSupported(cachedTexture->format());
    const QImage::Format stored = converted ? QImage::Format_RGBA8888 : (cachedTexture ? cachedTexture->format() : QImage::Format_Invalid);
    if (!cachedTexture || cachedTexture->size() != record->size || stored != record->format) {
        if (record->runs)
            qCWarning(lcFloodFill) << "Flood fill: the picture changed size or format; the fill is not undone.";
        return;
    }
    if (converted) {
        QImage working = cachedTexture->convertToFormat(QImage::Format_RGBA8888);
        record->restore(working.bits(), working.bytesPerLine());
        *cachedTexture = working.convertToFormat(cachedTexture->format());
    } else {
        record->restore(cachedTexture->bits(), cachedTexture->bytesPerLine());
    }
    emit textureChanged();
}

qsizetype TextureFloodFIller::undoBytes() const
{
    qsizetype total = 0;
    for (const auto &r : _undoStack)
        total += r->bytes();
    return total;
}
