#include "visualiser/TextureFloodFIller.h"
#include "platform/Logging.h"

#include <QLoggingCategory>
#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__SSE2__)
#include <emmintrin.h>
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

// Calls onRun(first, last) for every run of set bits in words kMin..kMax (bit i of word k is
// column 64 k + i); runs may cross word boundaries.
template<class WordAt, class OnRun>
void forEachRun(int kMin, int kMax, WordAt wordAt, OnRun onRun)
{
    int start = -1;
    for (int k = kMin; k <= kMax; ++k) {
        quint64 w = wordAt(k);
        const int base = k << 6;
        if (start >= 0) {
            if (w == ~quint64(0))
                continue;
            const int z = std::countr_zero(~w);
            onRun(start, base + z - 1);
            start = -1;
            w &= ~quint64(0) << z;
        }
        while (w) {
            const int s = std::countr_zero(w);
            const quint64 rest = ~w & (~quint64(0) << s);
            if (!rest) {
                start = base + s;
                break;
            }
            const int e = std::countr_zero(rest);
            onRun(base + s, base + e - 1);
            w &= ~quint64(0) << e;
        }
    }
    if (start >= 0)
        onRun(start, (kMax << 6) + 63);
}


// Memory for old pixels: one block sized for the worst case once the region is known (4 bytes
// a pixel), given back down to what was written. Pages never written are never taken from the
// kernel, and shrinking a large block only unmaps its tail.
class ByteStore
{
public:
    ByteStore() = default;
    ByteStore(const ByteStore &) = delete;
    ByteStore &operator=(const ByteStore &) = delete;
    ~ByteStore() { std::free(m_data); }

    void reserve(size_t bytes)
    {
        m_data = static_cast<uchar *>(std::malloc(bytes));
        if (!m_data)
            throw std::bad_alloc();
        m_capacity = bytes;
    }
    // Room for n more bytes (within the reserve).
    uchar *grow(size_t n)
    {
        uchar *p = m_data + m_used;
        m_used += n;
        return p;
    }
    void trim()
    {
        if (m_used == m_capacity)
            return;
        if (m_used == 0) {
            std::free(m_data);
            m_data = nullptr;
            m_capacity = 0;
            return;
        }
        if (void *p = std::realloc(m_data, m_used)) {
            m_data = static_cast<uchar *>(p);
            m_capacity = m_used;
        }
    }
    qsizetype bytes() const { return m_capacity ? qsizetype(m_capacity) + 16 : 0; }
    const uchar *data() const { return m_data; }

private:
    uchar *m_data = nullptr;
    size_t m_capacity = 0, m_used = 0;
};

inline bool allEqual(const quint32 *p, int n)
{
    const quint32 v = p[0];
    int i = 1;
    for (; i + 8 <= n; i += 8) {
        quint32 diff = 0;
        for (int j = 0; j < 8; ++j)
            diff |= p[i + j] ^ v;
        if (diff)
            return false;
    }
    for (; i < n; ++i)
        if (p[i] != v)
            return false;
    return true;
}

} // namespace

// Undo: the old values of the pixels a fill changed, run by run in raster order, and where the
// runs were: as a list, or as a bitmask of the changed region's bounding box when that is
// smaller. A run of one colour (a plain wall) keeps that colour once; a run whose pixels share
// one alpha (a photo) keeps that alpha once and three bytes a pixel; any other run four.
struct TextureFloodFIller::UndoRecord
{
    struct Span
    {
        qint16 y, x, n;
    };
    enum Mode : quint8 { Full, Plain, OneAlpha };

    QSize size; // of the picture filled, so an undo never writes into a different one
    QImage::Format format = QImage::Format_Invalid;
    std::vector<Span> spans;
    std::vector<quint64> mask; // rows minY.., words kMin.. of `maskStride` each
    int minY = 0, kMin = 0, maskStride = 0;
    std::vector<quint8> modes; // one per run
    qsizetype runs = 0;
    int alpha = 3; // byte index of alpha in a stored pixel
    ByteStore pixels;

    void save(int y, int x, const quint32 *src, int n)
    {
        Mode mode = Full;
        if (n > 1 && allEqual(src, n)) {
            mode = Plain;
            std::memcpy(pixels.grow(4), src, 4);
        } else if (n > 1 && oneAlpha(src, n)) {
            mode = OneAlpha;
            const uchar *in = reinterpret_cast<const uchar *>(src);
            uchar *out = pixels.grow(1 + 3 * size_t(n));
            *out++ = in[alpha];
            if (alpha == 3) {
                // Four bytes written, three kept: the next pixel overwrites the alpha (the
                // reserve has room for the last one's).
                for (int i = 0; i < n; ++i, in += 4, out += 3)
                    std::memcpy(out, in, 4);
            } else {
                for (int i = 0; i < n; ++i, in += 4, out += 3)
                    out[0] = in[1], out[1] = in[2], out[2] = in[3];
            }
        } else {
            std::memcpy(pixels.grow(4 * size_t(n)), src, 4 * size_t(n));
        }
        modes.push_back(mode);
        spans.push_back(Span{qint16(y), qint16(x), qint16(n)});
        ++runs;
    }

    bool oneAlpha(const quint32 *src, int n) const
    {
        const quint32 m = quint32(0xFF) << (8 * alpha);
        const quint32 a = src[0] & m;
        quint32 diff = 0;
        for (int i = 1; i < n; ++i)
            diff |= (src[i] & m) ^ a;
        return diff == 0;
    }

    void trim()
    {
        spans.shrink_to_fit();
        modes.shrink_to_fit();
        pixels.trim();
    }

    void restore(uchar *bits, qsizetype bytesPerLine) const
    {
        const uchar *in = pixels.data();
        qsizetype run = 0;
        auto put = [&](int y, int x, int n) {
            quint32 *dst = reinterpret_cast<quint32 *>(bits + y * bytesPerLine) + x;
            switch (modes[size_t(run++)]) {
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
            case Full:
                std::memcpy(dst, in, 4 * size_t(n));
                in += 4 * size_t(n);
                break;
            }
        };
        for (const Span &s : spans)
            put(s.y, s.x, s.n);
        if (maskStride) {
            const int rows = int(mask.size()) / maskStride;
            for (int r = 0; r < rows; ++r) {
                const quint64 *words = mask.data() + size_t(r) * size_t(maskStride);
                forEachRun(kMin, kMin + maskStride - 1, [&](int k) { return words[k - kMin]; },
                           [&](int a, int b) { put(minY + r, a, b - a + 1); });
            }
        }
    }

    qsizetype bytes() const
    {
        constexpr qsizetype mallocHeader = 16;
        auto vec = [](const auto &v) {
            return v.capacity() ? qsizetype(v.capacity() * sizeof(v[0])) + mallocHeader : 0;
        };
        return qsizetype(sizeof(*this)) + mallocHeader + vec(spans) + vec(mask) + vec(modes) + pixels.bytes();
    }
};

// ---------------------------------------------------------------------------------------------
// One fill, in two passes. The first finds the region as bits: span filling over a bitmask of
// pixels that may still be filled (similar to the reference, not the fill colour, not taken yet),
// whose words are computed the first time a row segment is reached, so a small fill in a big
// picture tests only what it touches. The second walks the region's rows in order, saving the
// old pixels for undo and writing the fill colour.

class FloodFillRun
{
public:
    FloodFillRun(uchar *bits, qsizetype bpl, int w, int h, const TextureFloodFIller::Similarity &sim,
                 quint32 fill, bool stopAtFill)
        : m_bits(bits), m_bpl(bpl), m_w(w), m_h(h), m_words((w + 63) / 64), m_sim(sim), m_fill(fill),
          m_stopAtFill(stopAtFill),
          m_avail(std::make_unique_for_overwrite<quint64[]>(size_t(m_words) * size_t(h))),
          m_taken(std::make_unique_for_overwrite<quint64[]>(size_t(m_words) * size_t(h))),
          m_known(size_t(m_words) * size_t(h), 0)
    {
        m_alpha = alphaByte(sim.m_argb);
    }

    void find(int sx, int sy)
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

    void paint(TextureFloodFIller::UndoRecord *undo)
    {
        if (!filled)
            return;
        if (undo) {
            undo->alpha = m_alpha;
            undo->pixels.reserve(size_t(filled) * 4 + 4);
        }
        using Span = TextureFloodFIller::UndoRecord::Span;
        const int kMin = minX >> 6, kMax = maxX >> 6;
        for (int y = minY; y <= maxY; ++y) {
            const size_t rowBase = size_t(y) * size_t(m_words);
            quint32 *line = row(y);
            forEachRun(kMin, kMax, [&](int k) { return m_known[rowBase + size_t(k)] ? m_taken[rowBase + size_t(k)] : 0; },
                       [&](int a, int b) {
                           const int n = b - a + 1;
                           if (undo)
                               undo->save(y, a, line + a, n);
                           std::fill_n(line + a, n, m_fill);
                       });
        }
        if (!undo)
            return;
        // Keep whichever says "where" in fewer bytes.
        const int stride = kMax - kMin + 1;
        const size_t maskWords = size_t(maxY - minY + 1) * size_t(stride);
        if (maskWords * sizeof(quint64) < undo->spans.size() * sizeof(Span)) {
            undo->spans = {};
            undo->minY = minY;
            undo->kMin = kMin;
            undo->maskStride = stride;
            undo->mask.resize(maskWords);
            for (int y = minY; y <= maxY; ++y)
                for (int k = kMin; k <= kMax; ++k) {
                    const size_t i = size_t(y) * size_t(m_words) + size_t(k);
                    undo->mask[size_t(y - minY) * size_t(stride) + size_t(k - kMin)] = m_known[i] ? m_taken[i] : 0;
                }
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
        if (!m_known[i]) {
            m_known[i] = 1;
            const int x0 = k * 64;
            m_avail[i] = computeWord(row(y) + x0, std::min(64, m_w - x0));
            m_taken[i] = 0;
        }
        return m_avail[i];
    }

    quint64 computeWord(const quint32 *px, int n) const
    {
        quint64 bits = 0;
        int i = 0;
        const bool maybe = m_sim.maybeMax() > m_sim.yesMax();
#if defined(__SSE2__)
        const __m128i ref = _mm_set1_epi32(int(m_sim.m_ref));
        const __m128i fill = _mm_set1_epi32(int(m_fill));
        const __m128i rgb = _mm_set1_epi32(0x00FFFFFF);
        const __m128i lo = _mm_set1_epi32(0x00FF00FF);
        const __m128i low16 = _mm_set1_epi32(0xFFFF);
        const __m128i yesLimit = _mm_set1_epi32(m_sim.yesMax() + 1);
        const __m128i maybeLimit = _mm_set1_epi32(m_sim.maybeMax() + 1);
        for (; i + 4 <= n; i += 4) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i *>(px + i));
            __m128i ad = _mm_or_si128(_mm_subs_epu8(p, ref), _mm_subs_epu8(ref, p));
            ad = _mm_and_si128(ad, rgb);
            // Per pixel: (r + g) in the low half, b in the high half, then their sum.
            const __m128i t = _mm_add_epi32(_mm_and_si128(ad, lo), _mm_and_si128(_mm_srli_epi32(ad, 8), lo));
            const __m128i d = _mm_add_epi32(_mm_and_si128(t, low16), _mm_srli_epi32(t, 16));
            const __m128i isFill = m_stopAtFill ? _mm_cmpeq_epi32(p, fill) : _mm_setzero_si128();
            const __m128i yes = _mm_andnot_si128(isFill, _mm_cmplt_epi32(d, yesLimit));
            bits |= quint64(unsigned(_mm_movemask_ps(_mm_castsi128_ps(yes)))) << i;
            if (maybe) {
                const __m128i edge = _mm_andnot_si128(_mm_or_si128(isFill, _mm_cmplt_epi32(d, yesLimit)),
                                                      _mm_cmplt_epi32(d, maybeLimit));
                for (unsigned m = unsigned(_mm_movemask_ps(_mm_castsi128_ps(edge))); m; m &= m - 1) {
                    const int j = i + std::countr_zero(m);
                    if (m_sim.exact(px[j]))
                        bits |= quint64(1) << j;
                }
            }
        }
#endif
        for (; i < n; ++i) {
            const quint32 p = px[i];
            if (m_stopAtFill && p == m_fill)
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
            m_taken[rowBase + size_t(k)] |= m;
        }
        filled += b - a + 1;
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
    std::unique_ptr<quint64[]> m_avail; // valid where m_known is set
    std::unique_ptr<quint64[]> m_taken; // likewise: the region found so far
    std::vector<quint8> m_known;
    std::vector<Work> m_stack;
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
    FloodFillRun fill(bits, bpl, w, h, similarity, storedColor(aFillColor, format), storable(aFillColor, format));
    fill.find(seed.x, seed.y);
    fill.paint(record.get());

    m_lastFilled = fill.filled;
    if (fill.filled)
        m_lastRect = QRect(QPoint(fill.minX, fill.minY), QPoint(fill.maxX, fill.maxY));
    if (record) {
        record->trim();
        _undoStack.push_back(std::move(record));
    }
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
