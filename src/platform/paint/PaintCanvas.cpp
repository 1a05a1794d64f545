/*
 * Paints strokes and fills over a photo, keeps them undoable and renders the result tile by tile.
 * Dabs and fills raise a coverage map per tile; compositeTile lays the colour by that coverage
 * into the layer, and EndStroke stores before XOR after as a history entry, which Undo and Redo
 * apply alike. Changes pass through markDirty, which feeds both the list from takeDirtyTiles and
 * the stale rectangles that redisplay works off. EndInitialization must come before painting,
 * since it sizes the layer and the per-tile arrays.
 */
#include "platform/paint/PaintCanvas.h"
#include "platform/paint/PixelLoops.h"
#include "platform/paint/WallSelection.h"

#include <QtEndian>
#include <opencv2/core/utility.hpp>
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace paint {

namespace {

// Tiles cut by the picture's edge are allocated at this full size too, so a pixel is at y *
// TileSize + x in any tile.
constexpr int TilePixels = TileSize * TileSize;

// x * a / 255 rounded to nearest without a division, for operands of 0 to 255. For 200 and 100:
// 20128 + 78 = 20206, shifted down gives 78, where the exact quotient is 78.4.
inline quint32 mul255(quint32 x, quint32 a)
{
    const quint32 t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Rounds and then clamps, so 0.5 becomes 128 and a colour component outside 0 to 1 ends at 0 or
// 255 instead of wrapping in the byte.
inline quint8 to8(float v)
{
    return quint8(std::clamp(int(std::lround(v * 255.0f)), 0, 255));
}

// A delta that is one value all over (inside a fill) is that value after a marker byte: five
// bytes, a size compressed data never has (its header alone is four bytes, zlib's stream six).
constexpr int UniformSize = 5;

// A delta of long runs (a fill's edge: its colour, its anti-aliased border, nothing) is kept as
// runs after an 'R': a count (16 bits) and a word each. zlib's output starts with the length,
// 16384 big-endian, so a zero byte: the three forms never meet.
QByteArray runs(const quint32 *words)
{
    QByteArray out;
    out.reserve(1024);
    out.append('R');
    for (int i = 0; i < TilePixels;) {
        int j = i + 1;
        // A run is at most a whole tile, 4096 pixels, so its length fits the 16-bit count.
        while (j < TilePixels && words[j] == words[i])
            ++j;
        const quint16 n = quint16(j - i);
        out.append(reinterpret_cast<const char *>(&n), sizeof n);
        out.append(reinterpret_cast<const char *>(words + i), sizeof(quint32));
        // A run costs six bytes, so this gives up at the 342nd run (1 + 342 * 6 = 2053, above
        // 2048). The empty result tells pack to go on to zlib.
        if (out.size() > TilePixels / 2)
            return {}; // no long runs: zlib does better
        i = j;
    }
    out.squeeze();
    return out;
}

// Decodes and applies in one pass, XORing the runs straight into the tile without a buffer in
// between. True only when the runs add up to exactly one tile.
bool unruns(const QByteArray &packed, quint32 *t)
{
    // The first byte is the 'R' marker; the runs begin after it.
    const char *p = packed.constData() + 1, *end = packed.constData() + packed.size();
    int at = 0;
    while (p + 6 <= end) {
        quint16 n;
        quint32 w;
        // Copied out byte by byte because the six-byte records leave the count and the word
        // unaligned in the buffer.
        std::memcpy(&n, p, sizeof n);
        std::memcpy(&w, p + 2, sizeof w);
        p += 6;
        if (at + n > TilePixels)
            return false;
        for (int k = 0; k < n; ++k)
            t[at + k] ^= w;
        at += n;
    }
    return at == TilePixels;
}

// The 'U' also fills the bytes that the word then overwrites. applyDelta recognises this form by
// its size and does not read the marker.
QByteArray uniformDelta(quint32 word)
{
    QByteArray one(UniformSize, 'U');
    std::memcpy(one.data() + 1, &word, sizeof word);
    return one;
}

// One tile's delta, compressed and trimmed to what it holds.
QByteArray pack(const quint32 *words)
{
    // Tries the cheapest form first. The scan stops at the first pixel that differs, so a varied
    // tile costs little here.
    bool uniform = true;
    for (int i = 1; i < TilePixels && uniform; ++i)
        uniform = words[i] == words[0];
    if (uniform)
        return uniformDelta(words[0]);
    if (QByteArray r = runs(words); !r.isEmpty())
        return r;
    // Level 1 is zlib's fastest: packing happens at the end of a stroke, while the user waits.
    QByteArray packed = qCompress(reinterpret_cast<const uchar *>(words), TilePixels * int(sizeof(quint32)), 1);
    packed.squeeze();
    return packed;
}

} // namespace

// Coverage by squared distance from the dab's centre, so that stamp needs no square root per
// pixel. Entry i stands for the distance sqrt(i / 256) of the radius: entry 64 is halfway out, and
// with softness 1 it holds 128.
std::array<quint8, 257> dabProfile(float softness)
{
    softness = std::clamp(softness, 0.0f, 1.0f);
    std::array<quint8, 257> lut{};
    const float hard = 1.0f - softness; // full coverage inside this fraction of the radius
    for (int i = 0; i <= 256; ++i) {
        const float d = std::sqrt(float(i) / 256.0f);
        float c;
        // Tested before the hard part: with softness 0, hard is 1 and one of the first two
        // branches takes each distance, so the division by 1 - hard is not reached with zero.
        if (d >= 1.0f)
            c = 0;
        else if (d <= hard)
            c = 1;
        else {
            // A smoothstep from 1 down to 0, flat at both ends, so neither the hard core nor the
            // rim shows a crease.
            const float t = (d - hard) / (1.0f - hard);
            c = 1.0f - t * t * (3.0f - 2.0f * t);
        }
        lut[size_t(i)] = to8(c);
    }
    // Distances beyond the radius are clamped to this entry, so it has to be zero or a stamp would
    // fill its whole square.
    lut[256] = 0;
    return lut;
}

// Tile counts are rounded up: a width of 100 gives (100 + 63) / 64 = 2 columns. No pixel memory is
// taken yet; a tile gets its own in ensureTile, and until then counts as clear.
PaintLayer::PaintLayer(QSize size)
    : m_size(size), m_tilesX((size.width() + TileSize - 1) / TileSize),
      m_tilesY((size.height() + TileSize - 1) / TileSize)
{
    m_tiles.resize(size_t(m_tilesX * m_tilesY));
    m_clear.assign(m_tiles.size(), 1);
}

// Clipped to the picture: in a layer 100 pixels wide, the second tile of a row is 36 wide. Callers
// loop over this size while still stepping by TileSize between the tile's rows.
QRect PaintLayer::tileRect(int tile) const
{
    const int tx = tile % m_tilesX, ty = tile / m_tilesX;
    return QRect(tx * TileSize, ty * TileSize, TileSize, TileSize).intersected(QRect(QPoint(), m_size));
}

// The way to get a tile for writing. New memory is zeroed, which is transparent, and the clear
// flag is dropped in advance because the caller is about to write; recheckClear can set it again.
quint32 *PaintLayer::ensureTile(int index)
{
    auto &t = m_tiles[size_t(index)];
    if (!t) {
        t.reset(new quint32[TilePixels]);
        std::memset(t.get(), 0, TilePixels * sizeof(quint32));
    }
    m_clear[size_t(index)] = 0;
    return t.get();
}

// ORs the pixels together, so a single set bit anywhere makes the tile count as painted. A tile
// without memory is clear.
void PaintLayer::recheckClear(int index)
{
    const quint32 *t = tile(index);
    quint32 any = 0;
    if (t)
        for (int i = 0; i < TilePixels; ++i)
            any |= t[i];
    m_clear[size_t(index)] = any == 0;
}

// Keeps the memory for later paint; just the pixels and the flag go back to the empty state.
void PaintLayer::clearTile(int index)
{
    if (quint32 *t = tile(index))
        std::memset(t, 0, TilePixels * sizeof(quint32));
    m_clear[size_t(index)] = 1;
}

// Tiles without memory are skipped, as the zero fill already shows them transparent.
QImage PaintLayer::toImage() const
{
    QImage out(m_size, QImage::Format_ARGB32_Premultiplied);
    out.fill(0);
    for (int i = 0; i < tileCount(); ++i) {
        const quint32 *t = tile(i);
        if (!t)
            continue;
        const QRect r = tileRect(i);
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(out.scanLine(r.y() + y) + r.x() * 4, t + y * TileSize, size_t(r.width()) * 4);
    }
    return out;
}

// What an open stroke keeps of one tile it touched.
struct PaintCanvas::StrokeTile
{
    // Holds meaningful pixels just in the blocks flagged in `saved`; the rest is leftover memory.
    std::unique_ptr<quint32[]> before;
    // Total coverage of the stroke per pixel, opacity included. Rows not flagged in `rows` are
    // leftover memory and must not be read.
    std::unique_ptr<quint8[]> coverage;
    // The layer tile as the stroke found it; null when it was all transparent, and then `before`
    // is never filled: it is zero.
    const quint32 *source = nullptr;
    // Set while some row has a span waiting; compositeTile clears it.
    bool pending = false;
    // Rows whose coverage is set up (zero) since the stroke first reached them.
    quint64 rows = 0;
    // Per row, the blocks of 8 pixels whose `before` is kept: a block is kept when first
    // composited, from the layer it is about to change, so what the stroke never changed is
    // never copied.
    std::array<quint8, TileSize> saved{};
    // Sets up rows y0..y1 (those not yet set up).
    void initRows(int y0, int y1)
    {
        // A mask with bits y0 to y1 set: for rows 2 to 4, three ones shifted up by 2 give binary
        // 11100. Needs 0 <= y0 <= y1 <= 63, or the shifts are undefined.
        const quint64 span = (~quint64(0) >> (63 - (y1 - y0))) << y0;
        if (!(rows & span)) {
            // All new (a dab reaching the tile first): the rows are one block of memory.
            std::memset(coverage.get() + y0 * TileSize, 0, size_t(y1 - y0 + 1) * TileSize);
            rows |= span;
            return;
        }
        for (quint64 todo = span & ~rows; todo; todo &= todo - 1)
            std::memset(coverage.get() + std::countr_zero(todo) * TileSize, 0, TileSize);
        rows |= span;
    }
    void initAll() { initRows(0, TileSize - 1); }
    // Puts what the stroke changed back into the layer tile as it was.
    void restore(quint32 *layerTile)
    {
        // Without layer memory nothing has been composited, so there is nothing to put back.
        if (!layerTile)
            return;
        // Rows the stroke did not reach cannot have changed, so they are passed over.
        for (quint64 done = rows; done; done &= done - 1) {
            const int y = std::countr_zero(done);
            quint32 *row = layerTile + y * TileSize;
            // The tile was transparent before the stroke, so zeros are its earlier state and
            // `before` has no copy of it.
            if (!source) {
                std::memset(row, 0, TileSize * sizeof(quint32));
                continue;
            }
            // Blocks that are not flagged were not composited and still hold their old pixels in
            // the layer.
            for (int x = 0; x < TileSize; x += pixels::BlockPixels)
                if (saved[size_t(y)] & (1u << (x / pixels::BlockPixels)))
                    std::memcpy(row + x, before.get() + y * TileSize + x, pixels::BlockPixels * sizeof(quint32));
        }
    }
    // The stroke's change to row y (before ^ after) into `d`.
    void delta(int y, const quint32 *after, quint32 *d) const
    {
        // From here `after` points at row y, while `d` receives a single row.
        after += y * TileSize;
        if (!(rows & (quint64(1) << y))) {
            std::memset(d, 0, TileSize * sizeof(quint32));
        } else if (!source) {
            // With a transparent tile as the start, before ^ after is simply after.
            std::memcpy(d, after, TileSize * sizeof(quint32));
        } else {
            const quint32 *b = before.get() + y * TileSize;
            // An unsaved block was not changed, so its delta is zero; its `before` must not be
            // read.
            for (int x = 0; x < TileSize; ++x)
                d[x] = saved[size_t(y)] & (1u << (x / pixels::BlockPixels)) ? b[x] ^ after[x] : 0u;
        }
    }
    // Per tile-local row, the span waiting to be composited (first > last: none).
    std::array<qint16, TileSize> first, last;
    // Starts the rows with an inverted span, so that the min and max in growRow take the first
    // real span as it is.
    StrokeTile()
    {
        first.fill(TileSize);
        last.fill(-1);
    }
    // Bounds are tile-local and include both ends.
    void grow(int ax, int ay, int bx, int by)
    {
        for (int y = ay; y <= by; ++y)
            growRow(y, ax, bx);
    }
    void growRow(int y, int ax, int bx)
    {
        first[size_t(y)] = qint16(std::min<int>(first[size_t(y)], ax));
        last[size_t(y)] = qint16(std::max<int>(last[size_t(y)], bx));
        pending = true;
    }
};

// What an open stroke keeps of the tiles it touched.
struct PaintCanvas::StrokeState
{
    using Tile = StrokeTile;
    // A copy taken when the stroke begins, so a brush changed meanwhile does not alter a stroke
    // under way.
    Brush brush;
    // Multiplied into the coverage by the stamp or the fill, not into the colour.
    quint32 opacity = 255;
    pixels::Blend blend; // the colour by coverage
    // Indexed by tile number; null for a tile the stroke has not touched.
    std::vector<std::unique_ptr<Tile>> byTile;
    // The touched tiles in the order they were first reached, so that loops need not walk byTile.
    std::vector<int> touched;
    QPointF last;
    float carry = 0; // path length since the last dab
    bool anyDab = false;
    bool erase = false;
    // Tiles of a fill that it covers wholly and opaquely where nothing was painted: they take the
    // colour as one value, without coverage or compositing.
    std::vector<int> solid;
};

PaintCanvas::PaintCanvas(QObject *parent) : QObject(parent) {}
PaintCanvas::~PaintCanvas() = default;

// Drops an open stroke without a history entry. Parts already composited stay in the layer until
// EndInitialization replaces it.
void PaintCanvas::BeginInitialization()
{
    releaseStroke();
}

// Starts over with a new picture: layer, history, surfaces and display tiles are reset. Brush and
// mask are kept, the mask scaled to the new size if need be. A null picture leaves zero tiles, and
// the painting calls then return early.
void PaintCanvas::EndInitialization(const QImage &picture)
{
    releaseStroke();
    // The loops below read pixels as 32-bit words, so any other format has to be converted first.
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    m_layer = PaintLayer(m_picture.size());
    m_history.clear();
    m_done = 0;
    m_dirty.clear();
    // A null display picture makes takeStalePart ask for the whole tile, so the stale rectangles
    // may start empty.
    m_shown.assign(size_t(m_layer.tileCount()), QImage());
    m_stale.assign(size_t(m_layer.tileCount()), QRect());
    m_shownShading.assign(size_t(m_layer.tileCount()), 0);
    // The flags start set because the tiles are put in the dirty list right here; otherwise
    // markDirty would list them a second time.
    m_isDirty.assign(size_t(m_layer.tileCount()), 1);
    m_dirty.resize(size_t(m_layer.tileCount()));
    for (int i = 0; i < m_layer.tileCount(); ++i)
        m_dirty[size_t(i)] = i;
    if (!m_mask.isNull() && m_mask.size() != m_picture.size())
        m_mask = m_mask.scaled(m_picture.size());
    // The photo's linear luminance, the light that "Keep shading" carries onto the paint.
    const int w = m_picture.width(), h = m_picture.height();
    m_luma.resize(size_t(w) * size_t(h));
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const quint32 *>(m_picture.constScanLine(y));
        quint16 *out = m_luma.data() + size_t(y) * size_t(w);
        // Luminance 0 to 1 is stored as 0 to 65535, which lets prepareLitTable have one entry per
        // possible value.
        for (int x = 0; x < w; ++x)
            out[x] = quint16(std::lround(paint::linearLuminance(line[x]) * 65535.0f));
    }
    // Empty means no pixel belongs to a surface; the map is allocated at the first claim.
    m_surfaceId.clear();
    // Entry 0 is the reference of surface 0, which stands for "not claimed".
    m_surfaceRef.assign(1, 0.18f);
    m_currentSurface = 0;
    emit historyChanged();
    emit changed();
}

void PaintCanvas::setPaintingEnabled(bool on)
{
    if (on == m_painting)
        return;
    m_painting = on;
    emit paintingEnabledChanged();
}

void PaintCanvas::replaceBrush(const Brush &brush)
{
    m_brush = brush;
    ++m_brushSerial;
}

// Sets the mask that limits painting. A null mask just switches the limit off: the last image
// stays in m_mask and can still be shown as an overlay.
void PaintCanvas::setMask(const QImage &mask, bool invert, QRect changed)
{
    // Marks the tiles under r for redisplay, each with its own part in tile-local coordinates.
    // Without the overlay a mask change is not visible, so nothing is marked.
    const auto showAgain = [this](QRect r) {
        if (!m_maskOverlay || m_stale.empty())
            return;
        r &= QRect(QPoint(), m_layer.size());
        if (r.isEmpty())
            return;
        for (int ty = r.top() / TileSize; ty <= r.bottom() / TileSize; ++ty)
            for (int tx = r.left() / TileSize; tx <= r.right() / TileSize; ++tx) {
                const int tile = ty * m_layer.tilesX() + tx;
                markDirty(tile, r.intersected(m_layer.tileRect(tile)).translated(-tx * TileSize, -ty * TileSize));
            }
        emit this->changed();
    };
    // Taken over before the early returns, so a call with the same image can still change the
    // direction.
    m_invertMask = invert;
    if (mask.isNull()) {
        m_maskApplied = false;
        return;
    }
    m_maskApplied = true;
    // The same image as last time, recognised by its cache key: no conversion or redisplay is
    // needed. The key survives just when the mask already was 8-bit grey at the picture's size.
    if (mask.cacheKey() == m_mask.cacheKey() && mask.size() == m_picture.size())
        return;
    const bool wasNull = m_mask.isNull();
    QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    if (!m_picture.isNull() && gray.size() != m_picture.size())
        gray = gray.scaled(m_picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_mask = gray;
    // `changed` is a difference from the mask before; with none before, or no rectangle given, the
    // whole layer is shown again.
    showAgain(wasNull || changed.isNull() ? QRect(QPoint(), m_layer.size()) : changed);
}

// Switching the overlay can alter pixels anywhere the mask is set, so the tiles are all marked;
// without a mask the picture stays the same.
void PaintCanvas::setMaskOverlay(bool on)
{
    if (on == m_maskOverlay)
        return;
    m_maskOverlay = on;
    if (!m_mask.isNull())
        for (int tile = 0; tile < m_layer.tileCount(); ++tile)
            markDirty(tile);
    emit changed();
}

// Draws or clears a line with round ends in the mask, from one pointer position to the next.
void PaintCanvas::PaintMask(QPointF from, QPointF to, float radius, bool clear)
{
    if (m_picture.isNull())
        return;
    // A missing or wrongly sized mask is replaced by an empty one, since the rows below are
    // indexed by picture coordinates.
    if (m_mask.isNull() || m_mask.size() != m_picture.size()) {
        m_mask = QImage(m_picture.size(), QImage::Format_Grayscale8);
        m_mask.fill(0);
    }
    radius = std::max(1.0f, radius);
    // The soft rim ends at radius + 0.5, so a margin of radius + 1 holds every pixel the line can
    // reach.
    const QRect box = QRectF(from, to).normalized().adjusted(-radius - 1, -radius - 1, radius + 1, radius + 1).toAlignedRect() &
                      QRect(QPoint(), m_mask.size());
    if (box.isEmpty())
        return;
    // The distance of each pixel to the segment, with a one-pixel soft rim.
    const QPointF d = to - from;
    const double len2 = d.x() * d.x() + d.y() * d.y();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        // scanLine detaches the image, so a copy the caller of setMask still shares stays as it
        // was.
        uchar *row = m_mask.scanLine(y);
        for (int x = box.left(); x <= box.right(); ++x) {
            const QPointF p(x + 0.5, y + 0.5);
            // The pixel centre projected onto the segment, 0 at `from` and 1 at `to`. The clamp
            // that follows makes the ends round; a segment without length is treated as a single
            // dot.
            double t = len2 > 0 ? ((p - from).x() * d.x() + (p - from).y() * d.y()) / len2 : 0;
            t = std::clamp(t, 0.0, 1.0);
            const QPointF q = from + d * t - p;
            const double dist = std::sqrt(q.x() * q.x() + q.y() * q.y());
            // Full up to half a pixel inside the radius, about half (127) on it, and zero from
            // half a pixel outside.
            const int c = int(std::clamp((radius + 0.5 - dist) * 255.0, 0.0, 255.0));
            // Clearing takes the minimum and drawing the maximum, so the overlapping ends of
            // successive segments do not build up in the soft rim.
            if (clear)
                row[x] = uchar(std::min<int>(row[x], 255 - c));
            else if (c > row[x])
                row[x] = uchar(c);
        }
    }
    if (m_maskOverlay)
        for (int ty = box.top() / TileSize; ty <= box.bottom() / TileSize; ++ty)
            for (int tx = box.left() / TileSize; tx <= box.right() / TileSize; ++tx) {
                const int tile = ty * m_layer.tilesX() + tx;
                markDirty(tile, box.intersected(m_layer.tileRect(tile)).translated(-tx * TileSize, -ty * TileSize));
            }
    emit changed();
}

// Adds a surface with its own reference luminance and makes it current, so paint laid from now on
// is claimed for it. The floor of 1e-3 keeps the later division by the reference finite.
int PaintCanvas::addSurface(float referenceLuminance)
{
    // Ids are a byte: past 255 surfaces the last one is reused.
    if (m_surfaceRef.size() < 256)
        m_surfaceRef.push_back(std::max(1e-3f, referenceLuminance));
    else
        m_surfaceRef.back() = std::max(1e-3f, referenceLuminance);
    m_currentSurface = int(m_surfaceRef.size()) - 1;
    return m_currentSurface;
}

// 0 both for a pixel no surface has claimed and for a point outside the picture.
int PaintCanvas::surfaceAt(QPoint p) const
{
    if (m_surfaceId.empty() || !QRect(QPoint(), m_layer.size()).contains(p))
        return 0;
    return m_surfaceId[size_t(p.y()) * size_t(m_layer.size().width()) + size_t(p.x())];
}

// Out-of-range ids are clamped to the nearest existing surface.
float PaintCanvas::surfaceReference(int surface) const
{
    return m_surfaceRef[size_t(std::clamp(surface, 0, int(m_surfaceRef.size()) - 1))];
}

// Pixels of the tile with coverage and no surface yet take the current one.
void PaintCanvas::claimSurface(int tile, const quint8 *coverage, quint64 rows)
{
    // 0 is the id for "not claimed", so there is nothing to write while it is current.
    if (!m_currentSurface)
        return;
    const int w = m_layer.size().width();
    // EndStroke allocates the map before it starts its workers, so this does not run on several
    // threads at once.
    if (m_surfaceId.empty())
        m_surfaceId.assign(size_t(w) * size_t(m_layer.size().height()), 0);
    const QRect r = m_layer.tileRect(tile);
    const quint8 id = quint8(m_currentSurface);
    for (int y = 0; y < r.height(); ++y) {
        // Coverage of a row that was not set up is leftover memory and would claim pixels at
        // random.
        if (!(rows & (quint64(1) << y)))
            continue;
        quint8 *ids = m_surfaceId.data() + size_t(r.y() + y) * size_t(w) + size_t(r.x());
        // No coverage map means the tile is covered wholly, as for the solid tiles of a fill. An
        // id already there is kept here too: the first surface to claim a pixel holds it.
        if (!coverage) {
            for (int x = 0; x < r.width(); ++x)
                ids[x] = ids[x] ? ids[x] : id;
            continue;
        }
        const quint8 *c = coverage + y * TileSize;
        // Stored unconditionally so the loop runs as vector selects.
        for (int x = 0; x < r.width(); ++x)
            ids[x] = c[x] && !ids[x] ? id : ids[x];
    }
}

// Ends the stroke's bookkeeping without touching the layer. The tile buffers go to the spare list
// with their pixels as they are, which is why `rows` and `saved` have to say what is valid.
void PaintCanvas::releaseStroke()
{
    if (!m_stroke)
        return;
    for (int tile : m_stroke->touched) {
        auto &t = m_stroke->byTile[size_t(tile)];
        t->pending = false;
        t->rows = 0;
        t->first.fill(TileSize);
        t->last.fill(-1);
        m_spareTiles.push_back(std::move(t));
    }
    m_stroke.reset();
}

// Gives the stroke its record of a tile. A second call does nothing, so what was noted at the
// first touch stays.
void PaintCanvas::touchTile(int tile)
{
    auto &slot = m_stroke->byTile[size_t(tile)];
    if (slot)
        return;
    // Tiles of earlier strokes are reused: a stroke touches hundreds of them.
    if (!m_spareTiles.empty()) {
        slot = std::move(m_spareTiles.back());
        m_spareTiles.pop_back();
    } else {
        slot = std::make_unique<StrokeState::Tile>();
        // Not initialised on purpose: coverage rows are zeroed when first reached and `before` is
        // filled block by block.
        slot->before.reset(new quint32[TilePixels]);
        slot->coverage.reset(new quint8[TilePixels]);
    }
    slot->rows = 0;
    // A spare tile still carries the flags of its last stroke; left set, they would pass off old
    // pixels as this tile's earlier state.
    slot->saved.fill(0);
    // Has to be read before the first composite, because ensureTile drops the clear flag.
    slot->source = m_layer.isClear(tile) ? nullptr : m_layer.tile(tile);
    m_stroke->touched.push_back(tile);
}

void PaintCanvas::BeginStroke(QPointF at)
{
    if (!m_painting || m_picture.isNull())
        return;
    // A stroke still open is finished first, so it gets a history entry of its own.
    if (m_stroke)
        EndStroke();
    // Sent before the brush is copied: a directly connected slot that changes the brush still
    // affects this stroke.
    emit strokeStarting(at);
    m_stroke = std::make_unique<StrokeState>();
    m_stroke->brush = m_brush;
    const auto &c = m_brush.color;
    m_stroke->blend.prepare(qRgb(to8(c[0]), to8(c[1]), to8(c[2])));
    if (m_erasing) {
        // Nothing laid, the rest kept by (1 − coverage): paint taken away.
        m_stroke->erase = true;
        m_stroke->blend.src.fill(0);
        // The blur effects belong to laying paint, so erasing goes without them.
        m_stroke->brush.postEffects.clear();
    }
    m_stroke->opacity = to8(c[3]);
    // Sized once so that tile numbers index it directly; the records themselves are made as tiles
    // are touched.
    m_stroke->byTile.resize(size_t(m_layer.tileCount()));
    m_stroke->last = at;
    // A press without movement still leaves a dab.
    Dab(at);
}

// Continues the stroke in a straight line from the last point, with dabs at even distances across
// calls.
void PaintCanvas::StrokeTo(QPointF at)
{
    if (!m_stroke)
        return;
    // Dabs every quarter radius along the path, however far the pointer moved since last frame.
    const float spacing = std::max(1.0f, m_stroke->brush.size * 0.25f);
    const QPointF from = m_stroke->last;
    const QPointF delta = at - from;
    const float length = float(std::hypot(delta.x(), delta.y()));
    if (length <= 0)
        return;
    // With size 20 the spacing is 5. If 2 were carried over and this move is 12 long, dabs fall at
    // 3 and 8, and 4 is carried on, so the next one comes 1 into the following move.
    float t = spacing - m_stroke->carry;
    while (t <= length) {
        Dab(from + delta * (t / length));
        t += spacing;
    }
    // t has gone one step past the last dab, so t - spacing is where that dab lay. On a move too
    // short for a dab this adds the length to the old carry.
    m_stroke->carry = length - (t - spacing);
    m_stroke->last = at;
}

// The dab's coverage as a ready-made picture, one for each of 4 by 4 sub-pixel positions, built
// when first needed. The reference holds until a call with another radius, softness or opacity
// drops the set.
const PaintCanvas::Stamp &PaintCanvas::stamp(float radius, float softness, quint32 opacity, int phaseX, int phaseY)
{
    // Kept across strokes: the brush seldom changes between them.
    if (radius != m_stampRadius || softness != m_stampSoftness || opacity != m_stampOpacity) {
        for (auto &st : m_stamps)
            st.reset();
        m_stampRadius = radius;
        m_stampSoftness = softness;
        m_stampOpacity = opacity;
    }
    auto &slot = m_stamps[size_t(phaseY * 4 + phaseX)];
    if (slot)
        return *slot;
    slot = std::make_unique<Stamp>();
    Stamp &st = *slot;
    // One pixel more than the radius rounded up leaves room for the sub-pixel shift: radius 10
    // gives 11, and a side of 23.
    st.radius = int(std::ceil(radius)) + 1;
    st.side = 2 * st.radius + 1;
    // Rows have StampPad zero bytes on both sides, so a column x is at StampPad + x within its
    // row.
    st.stride = st.side + 2 * pixels::StampPad;
    st.coverage.assign(size_t(st.stride) * size_t(st.side), 0);
    // An empty span per row, first beyond last, until a covered pixel is found.
    st.first.assign(size_t(st.side), qint16(st.side));
    st.last.assign(size_t(st.side), -1);
    const auto lut = dabProfile(softness);
    // Scales the squared distance so that the radius falls on table entry 256.
    const float invR2 = 256.0f / (radius * radius);
    // The dab's centre lies at this fraction of its pixel.
    const float fx = (float(phaseX) + 0.5f) / 4.0f, fy = (float(phaseY) + 0.5f) / 4.0f;
    // Inverted bounds: a stamp without any coverage leaves top greater than bottom, which Dab
    // tests.
    st.top = st.side;
    st.bottom = -1;
    st.left = st.side;
    st.right = -1;
    for (int y = 0; y < st.side; ++y) {
        const float dy = float(y - st.radius) + 0.5f - fy;
        quint8 *row = st.coverage.data() + size_t(y) * size_t(st.stride) + pixels::StampPad;
        for (int x = 0; x < st.side; ++x) {
            const float dx = float(x - st.radius) + 0.5f - fx;
            // Looks up the squared distance between the pixel's centre and the dab's, clamped to
            // the zero entry outside the radius, and works the opacity in. The dabs can then be
            // merged by coverage alone.
            const quint8 c = quint8(mul255(lut[size_t(std::min(256, int((dx * dx + dy * dy) * invR2)))], opacity));
            row[x] = c;
            if (c) {
                st.first[size_t(y)] = qint16(std::min<int>(st.first[size_t(y)], x));
                st.last[size_t(y)] = qint16(x);
            }
        }
        if (st.first[size_t(y)] <= st.last[size_t(y)]) {
            st.top = std::min(st.top, y);
            st.bottom = y;
            st.left = std::min<int>(st.left, st.first[size_t(y)]);
            st.right = std::max<int>(st.right, st.last[size_t(y)]);
        }
    }
    return st;
}

// Merges one stamp into the coverage of the tiles it meets. The layer is left alone until
// flushStroke or layerTile composites, so many dabs between two frames cost one composite.
void PaintCanvas::Dab(QPointF at)
{
    if (!m_stroke)
        return;
    StrokeState &s = *m_stroke;
    const float r = std::max(0.5f, s.brush.size);
    const float fx = float(std::floor(at.x())), fy = float(std::floor(at.y()));
    // Picks the quarter of a pixel the centre lies in: a fraction of 0.6 gives phase 2. The clamp
    // guards against rounding that would push the fraction up to 1.
    const Stamp &st = stamp(r, s.brush.softness, s.opacity, std::clamp(int((float(at.x()) - fx) * 4), 0, 3),
                            std::clamp(int((float(at.y()) - fy) * 4), 0, 3));
    if (st.top > st.bottom)
        return; // no coverage at all (opacity 0)
    // The stamp's top-left pixel on the canvas, and the box of its covered pixels.
    const int ox = int(fx) - st.radius, oy = int(fy) - st.radius;
    // Cut to the layer, so the loops below index tiles, mask and coverage without further checks.
    const QRect box = QRect(QPoint(ox + st.left, oy + st.top), QPoint(ox + st.right, oy + st.bottom))
                          .intersected(QRect(QPoint(), m_layer.size()));
    if (box.isEmpty())
        return;
    s.anyDab = true;
    // Plain dabs keep the larger coverage per pixel and no mask, which the optimised raise loop
    // handles; self-overlay and masks take the general loop below.
    const bool plain = !s.brush.selfOverlay && !masking();
    const pixels::Loops &loops = pixels::loops();
    const float cx = float(at.x()), cy = float(at.y());
    const int tx0 = box.left() / TileSize, tx1 = box.right() / TileSize;
    const int ty0 = box.top() / TileSize, ty1 = box.bottom() / TileSize;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int tile = ty * m_layer.tilesX() + tx;
            const int tileX = tx * TileSize, tileY = ty * TileSize;
            const QRect part = box.intersected(QRect(tileX, tileY, TileSize, TileSize));
            // Skip tiles the circle misses (corners of the box).
            const float nx = std::clamp(cx, float(part.left()), float(part.right() + 1));
            const float ny = std::clamp(cy, float(part.top()), float(part.bottom() + 1));
            // The nearest point of this part is at least a radius away, so no pixel here has
            // coverage and the tile need not be touched.
            if ((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) >= r * r)
                continue;
            touchTile(tile);
            StrokeState::Tile &t = *s.byTile[size_t(tile)];
            // Rows must be set up before coverage is compared with what they hold.
            t.initRows(part.top() - tileY, part.bottom() - tileY);
            if (plain) {
                // Only where coverage rose is there anything to composite and show again.
                const int sy0 = part.top() - oy;
                // The stamp's first row for this part, its spans, its offset from the tile, and
                // then the part's bounds, tile-local and inclusive.
                const pixels::DabRows rows{t.coverage.get(),
                                           t.first.data(),
                                           t.last.data(),
                                           st.row(sy0),
                                           st.stride,
                                           st.first.data() + sy0,
                                           st.last.data() + sy0,
                                           ox - tileX,
                                           part.left() - tileX,
                                           part.right() - tileX,
                                           part.top() - tileY,
                                           part.bottom() - tileY};
                // Where the layer's right edge cuts the tile, the stamp row goes on past the part
                // and only the exact loop keeps to it.
                const pixels::Risen rose = tileX + TileSize > m_layer.size().width()
                                               ? pixels::scalarLoops().raise(rows)
                                               : loops.raise(rows);
                // Passing over ground already covered raises nothing, and the tile is then not
                // drawn again.
                if (rose.any()) {
                    t.pending = true;
                    markDirty(tile, QRect(QPoint(rose.left, rose.top), QPoint(rose.right, rose.bottom)));
                }
                continue;
            }
            int changedTop = TileSize, changedBottom = -1, changedLeft = TileSize, changedRight = -1;
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const int sy = y - oy;
                // The stamp's covered span in this row, cut to the part; empty where the row lies
                // wholly outside.
                const int xa = std::max(part.left(), ox + st.first[size_t(sy)]);
                const int xb = std::min(part.right(), ox + st.last[size_t(sy)]);
                if (xa > xb)
                    continue;
                const int ly = y - tileY, lxa = xa - tileX, lxb = xb - tileX;
                quint8 *cov = t.coverage.get() + ly * TileSize;
                const quint8 *in = st.row(sy) + (xa - ox);
                const quint8 *mask = masking() ? m_mask.constScanLine(y) + xa : nullptr;
                for (int i = 0; i <= xb - xa; ++i) {
                    quint32 c = in[i];
                    if (!c)
                        continue;
                    // An inverted mask lets paint through where it is dark, a normal one where it
                    // is bright.
                    if (mask)
                        c = mul255(c, m_invertMask ? 255u - mask[i] : mask[i]);
                    // Self-overlay adds a share of what is still uncovered: 128 over 128 gives 128
                    // + 64 = 192. Otherwise the larger value wins, so overlapping dabs of one
                    // stroke do not grow denser.
                    quint8 &v = cov[lxa + i];
                    if (s.brush.selfOverlay)
                        v = quint8(v + mul255(c, 255u - v));
                    else if (c > v)
                        v = quint8(c);
                }
                t.growRow(ly, lxa, lxb);
                changedTop = std::min(changedTop, ly);
                changedBottom = ly;
                changedLeft = std::min(changedLeft, lxa);
                changedRight = std::max(changedRight, lxb);
            }
            if (changedBottom >= 0)
                markDirty(tile, QRect(QPoint(changedLeft, changedTop), QPoint(changedRight, changedBottom)));
        }
    }
}

// Lays the stroke's colour into the layer for the spans that wait, and empties them.
void PaintCanvas::compositeTile(int tile)
{
    StrokeState::Tile &t = *m_stroke->byTile[size_t(tile)];
    t.pending = false;
    // The tile may have no memory yet. `source` was noted at the first touch, so dropping the
    // clear flag here does not disturb it.
    quint32 *out = m_layer.ensureTile(tile);
    quint32 *before = t.source ? t.before.get() : nullptr;
    const quint8 *cov = t.coverage.get();
    // The vector loops lay the colour opaque; taking paint away needs the table-driven one.
    const pixels::CompositeFn composite = m_stroke->erase ? pixels::scalarLoops().composite : pixels::loops().composite;
    // Only the rows' spans that changed since the last composite.
    for (int y = 0; y < TileSize; ++y) {
        const int a = t.first[size_t(y)], b = t.last[size_t(y)];
        if (a > b)
            continue;
        const int row = y * TileSize;
        composite(out + row, before ? before + row : nullptr, t.saved[size_t(y)], cov + row, m_stroke->blend, a, b);
        // Back to an empty span, or the next composite would redo this row.
        t.first[size_t(y)] = TileSize;
        t.last[size_t(y)] = -1;
    }
}

// Brings the layer up to date with the coverage. Readers of the layer and the end of the stroke
// depend on this.
void PaintCanvas::flushStroke()
{
    if (!m_stroke)
        return;
    for (int tile : m_stroke->touched)
        if (m_stroke->byTile[size_t(tile)]->pending)
            compositeTile(tile);
}

// Softens the whole stroke's coverage: gathers it from the tiles into one plane, blurs that and
// writes it back, so the blur runs across tile borders without seams.
void PaintCanvas::applyBlur(float width)
{
    StrokeState &s = *m_stroke;
    // A width of 5 gives radius 3 and a window of 7; a width below 1 gives 0 and leaves the stroke
    // sharp.
    const int radius = int(std::lround(width / 2));
    if (radius < 1 || s.touched.empty())
        return;
    QRect box;
    for (int tile : s.touched)
        box |= m_layer.tileRect(tile);
    // The blur spreads coverage by up to the radius, so the plane must reach that far beyond the
    // touched tiles.
    box = box.adjusted(-radius, -radius, radius, radius).intersected(QRect(QPoint(), m_layer.size()));
    const int w = box.width(), h = box.height();
    std::vector<quint16> a(size_t(w) * h, 0), b(size_t(w) * h, 0);
    for (int tile : s.touched) {
        const QRect r = m_layer.tileRect(tile);
        // Rows no dab has reached are zeroed first, as the whole tile is read here.
        s.byTile[size_t(tile)]->initAll();
        const quint8 *cov = s.byTile[size_t(tile)]->coverage.get();
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x)
                a[size_t(r.y() + y - box.y()) * w + (r.x() + x - box.x())] = cov[y * TileSize + x];
    }
    // A box blur across, then down: a soft edge `width` wide.
    const int n = 2 * radius + 1;
    for (int y = 0; y < h; ++y) {
        const quint16 *in = a.data() + size_t(y) * w;
        quint16 *o = b.data() + size_t(y) * w;
        // A running sum: the window is added up once for x = 0, then moves on by adding one value
        // and dropping one. The cost does not depend on the radius.
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += (x >= 0 && x < w) ? in[x] : 0;
        for (int x = 0; x < w; ++x) {
            // The divisor stays n where the window hangs over the edge; what lies outside counts
            // as zero.
            o[x] = quint16(sum / n);
            const int add = x + radius + 1, sub = x - radius;
            sum += (add < w ? in[add] : 0) - (sub >= 0 ? in[sub] : 0);
        }
    }
    // The second pass reads the first one's result from b, so a can take the final values.
    for (int x = 0; x < w; ++x) {
        int sum = 0;
        for (int y = -radius; y <= radius; ++y)
            sum += (y >= 0 && y < h) ? b[size_t(y) * w + x] : 0;
        for (int y = 0; y < h; ++y) {
            a[size_t(y) * w + x] = quint16(sum / n);
            const int add = y + radius + 1, sub = y - radius;
            sum += (add < h ? b[size_t(add) * w + x] : 0) - (sub >= 0 ? b[size_t(sub) * w + x] : 0);
        }
    }
    const int tx0 = box.left() / TileSize, tx1 = box.right() / TileSize;
    const int ty0 = box.top() / TileSize, ty1 = box.bottom() / TileSize;
    for (int ty = ty0; ty <= ty1; ++ty)
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int tile = ty * m_layer.tilesX() + tx;
            const QRect r = m_layer.tileRect(tile).intersected(box);
            // A tile the stroke already had is rewritten even if the blur left nothing there.
            // Others join just if coverage has reached them.
            bool any = s.byTile[size_t(tile)] != nullptr;
            for (int y = r.top(); y <= r.bottom() && !any; ++y)
                for (int x = r.left(); x <= r.right() && !any; ++x)
                    any = a[size_t(y - box.y()) * w + (x - box.x())] != 0;
            if (!any)
                continue;
            touchTile(tile);
            StrokeState::Tile &t = *s.byTile[size_t(tile)];
            // The blur may lower coverage, even to nothing, where a frame has already shown the
            // stroke; compositing skips uncovered pixels, so they start again from what they were.
            t.restore(m_layer.tile(tile));
            t.initAll();
            // Any pixel may differ now, so the whole tile waits to be composited again.
            t.grow(0, 0, TileSize - 1, TileSize - 1);
            markDirty(tile);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    t.coverage[size_t(y - ty * TileSize) * TileSize + (x - tx * TileSize)] =
                        quint8(a[size_t(y - box.y()) * w + (x - box.x())]);
        }
}

// Finishes the stroke and records it. The order matters: blurs change the coverage, the flush lays
// it into the layer, and the deltas then compare that layer with what was kept.
void PaintCanvas::EndStroke()
{
    if (!m_stroke)
        return;
    for (const BlurEffect &blur : m_stroke->brush.postEffects)
        applyBlur(blur.width);
    flushStroke();
    Entry entry;
    // Each touched tile's delta is worked out and packed on its own (a fill's edge has hundreds
    // of tiles), side by side; they go into the entry in the order touched.
    const std::vector<int> &touched = m_stroke->touched;
    // One slot per touched tile, so the workers write without a lock and the order does not depend
    // on which ends first.
    std::vector<QByteArray> packed(touched.size());
    // Each tile claims its own pixels' surface, so the claims go side by side too.
    const bool claims = !m_stroke->erase && m_currentSurface;
    // Allocated before the workers start: inside claimSurface, several of them could find the map
    // empty and allocate it together.
    if (claims && m_surfaceId.empty())
        m_surfaceId.assign(size_t(m_layer.size().width()) * size_t(m_layer.size().height()), 0);
    cv::parallel_for_(cv::Range(0, int(touched.size())), [&](const cv::Range &range) {
        std::vector<quint32> delta(TilePixels);
        for (int i = range.start; i < range.end; ++i) {
            const int tile = touched[size_t(i)];
            const StrokeState::Tile &t = *m_stroke->byTile[size_t(tile)];
            const quint32 *after = m_layer.tile(tile);
            if (!after)
                continue; // touched at the circle's rim without a pixel: still never painted
            quint32 any = 0;
            for (int y = 0; y < TileSize; ++y) {
                quint32 *d = delta.data() + y * TileSize;
                t.delta(y, after, d);
                for (int x = 0; x < TileSize; ++x)
                    any |= d[x];
            }
            // The slot stays empty when the tile ended as it began, for instance repainted in the
            // same colour, and gets no place in the entry.
            if (any)
                packed[size_t(i)] = pack(delta.data());
            if (claims)
                claimSurface(tile, t.coverage.get(), t.rows);
        }
    }, double(touched.size()) / 8);
    for (size_t i = 0; i < touched.size(); ++i)
        if (!packed[i].isEmpty())
            entry.tiles.emplace_back(touched[i], std::move(packed[i]));
    // Solid tiles of a fill were not touched, so they are painted and recorded here.
    if (const std::vector<int> &solid = m_stroke->solid; !solid.empty()) {
        // The blend's entry for full coverage, which is the opaque colour.
        const quint32 colour = m_stroke->blend.src[255];
        for (int tile : solid)
            m_layer.ensureTile(tile);
        cv::parallel_for_(cv::Range(0, int(solid.size())), [&](const cv::Range &range) {
            for (int i = range.start; i < range.end; ++i) {
                quint32 *t = m_layer.tile(solid[size_t(i)]);
                std::fill(t, t + TilePixels, colour);
                // A null coverage and the full row mask claim the whole tile.
                if (claims)
                    claimSurface(solid[size_t(i)], nullptr, ~quint64(0));
            }
        }, double(solid.size()) / 16);
        for (int tile : solid) {
            entry.tiles.emplace_back(tile, uniformDelta(colour)); // before was clear: the delta is the colour
            // Kept out of the parallel loop because markDirty appends to a shared list.
            markDirty(tile);
        }
    }
    entry.kind = m_stroke->erase ? EntryKind::Erase : EntryKind::Paint;
    // Released before the entry is pushed, so a slot reacting to the signals finds no stroke open.
    releaseStroke();
    if (!entry.tiles.empty())
        pushEntry(std::move(entry));
    emit changed();
}

// Adds an entry after the last applied one. Undone entries are cut off first: with 5 entries of
// which 3 are applied, the list shrinks to 3 and the new one becomes number 3.
void PaintCanvas::pushEntry(Entry entry)
{
    m_history.resize(size_t(m_done));
    m_history.push_back(std::move(entry));
    m_done = int(m_history.size());
    emit entryPushed(m_done - 1);
    emit historyChanged();
}

// Paints a region picture as one stroke with one history entry. `bounds` limits the tiles looked
// at, and a null one means the whole picture. A region of another size than the picture is
// ignored.
void PaintCanvas::FillRegion(const QImage &region, QRect bounds)
{
    if (!m_painting || m_picture.isNull() || region.size() != m_picture.size())
        return;
    if (m_stroke)
        EndStroke();
    const QImage mask = region.format() == QImage::Format_Grayscale8 ? region
                                                                      : region.convertToFormat(QImage::Format_Grayscale8);
    const QRect all(QPoint(), m_picture.size());
    bounds = bounds.isNull() ? all : bounds & all;
    Brush brush = m_brush;
    // The region already has its final edge, so self-overlay and blur are switched off in the
    // copy; the user's brush keeps them. The erase flag also stays off, so a fill lays paint.
    brush.selfOverlay = false;
    brush.postEffects.clear();
    m_stroke = std::make_unique<StrokeState>();
    m_stroke->brush = brush;
    const auto &c = brush.color;
    m_stroke->blend.prepare(qRgb(to8(c[0]), to8(c[1]), to8(c[2])));
    m_stroke->opacity = to8(c[3]);
    m_stroke->byTile.resize(size_t(m_layer.tileCount()));
    // Coverage = region × opacity × what the mask allows, per pixel.
    std::array<quint8, 256> byOpacity{};
    // The opacity step is looked up per pixel: region 128 at opacity 128 gives 64.
    for (quint32 v = 0; v < 256; ++v)
        byOpacity[v] = quint8(mul255(v, m_stroke->opacity));
    if (!bounds.isEmpty())
        for (int ty = bounds.top() / TileSize; ty <= bounds.bottom() / TileSize; ++ty)
            for (int tx = bounds.left() / TileSize; tx <= bounds.right() / TileSize; ++tx) {
                const int tile = ty * m_layer.tilesX() + tx;
                const QRect r = m_layer.tileRect(tile);
                // The shortcut needs a tile that is clear, since its delta is then the colour
                // itself, and of full size, since filling an edge tile would colour pixels beyond
                // the picture.
                if (m_stroke->opacity == 255 && !masking() && m_layer.isClear(tile) && r.width() == TileSize &&
                    r.height() == TileSize) {
                    static const auto full = [] {
                        std::array<quint8, TileSize> a;
                        a.fill(255);
                        return a;
                    }();
                    bool solid = true;
                    // Compares a tile row at a time with a row of 255s and stops at the first that
                    // differs.
                    for (int y = r.top(); y <= r.bottom() && solid; ++y)
                        solid = std::memcmp(mask.constScanLine(y) + r.x(), full.data(), TileSize) == 0;
                    if (solid) {
                        m_stroke->solid.push_back(tile);
                        continue;
                    }
                }
                quint8 *cov = nullptr;
                for (int y = r.top(); y <= r.bottom(); ++y) {
                    const quint8 *in = mask.constScanLine(y) + r.x();
                    const quint8 *limit = masking() ? m_mask.constScanLine(y) + r.x() : nullptr;
                    // Rows the region misses cost one scan for zero bytes.
                    int first = 0;
                    // Pixels before `first` need no write, because initAll has zeroed the tile's
                    // coverage.
                    while (first < r.width() && !in[first])
                        ++first;
                    if (first == r.width())
                        continue;
                    // Touched at the first covered row, so a tile that the region misses costs no
                    // buffers and gets no delta.
                    if (!cov) {
                        touchTile(tile);
                        StrokeState::Tile &t = *m_stroke->byTile[size_t(tile)];
                        t.initAll();
                        t.grow(0, 0, TileSize - 1, TileSize - 1);
                        cov = t.coverage.get();
                    }
                    quint8 *row = cov + (y - r.y()) * TileSize;
                    for (int x = first; x < r.width(); ++x) {
                        quint32 v = byOpacity[in[x]];
                        if (limit && v)
                            v = mul255(v, m_invertMask ? 255u - limit[x] : limit[x]);
                        row[x] = quint8(v);
                    }
                }
                // The coverage was written directly, without markDirty, so the tile is reported
                // here.
                if (cov)
                    markDirty(tile);
            }
    // Composites, packs and records the fill the way a drawn stroke is.
    EndStroke();
}

// XORs an entry into the layer. As before ^ after turns either state into the other, the same call
// serves Undo and Redo. The delta holds paint alone; surface claims stay as they are.
void PaintCanvas::applyDelta(const Entry &entry)
{
    for (const auto &[tile, packed] : entry.tiles) {
        quint32 *t;
        // The size is tested first, because the uniform form is known by its five bytes; then the
        // 'R' marker, and zlib is what remains.
        if (packed.size() == UniformSize) {
            quint32 d;
            std::memcpy(&d, packed.constData() + 1, sizeof d);
            t = m_layer.ensureTile(tile);
            for (int i = 0; i < TilePixels; ++i)
                t[i] ^= d;
        } else if (packed.startsWith('R')) {
            t = m_layer.ensureTile(tile);
            unruns(packed, t);
        } else {
            const QByteArray raw = qUncompress(packed);
            // A delta that does not unpack to exactly one tile is skipped before the layer is
            // touched.
            if (raw.size() != TilePixels * int(sizeof(quint32)))
                continue;
            t = m_layer.ensureTile(tile);
            const auto *d = reinterpret_cast<const quint32 *>(raw.constData());
            for (int i = 0; i < TilePixels; ++i)
                t[i] ^= d[i];
        }
        // Taken back to nothing: the next stroke there need not keep what it was.
        m_layer.recheckClear(tile);
        markDirty(tile);
    }
}

// An open stroke is finished first and so becomes the entry that is undone.
void PaintCanvas::Undo()
{
    if (m_stroke)
        EndStroke();
    if (!CanUndo())
        return;
    // m_done counts the applied entries: with 3 applied, entry 2 is taken back and 2 remain.
    applyDelta(m_history[size_t(--m_done)]);
    emit historyChanged();
    emit changed();
}

// Applies the entry at m_done, the first undone one. Ending an open stroke that changed something
// pushes an entry, which cuts off the undone ones and leaves nothing to redo.
void PaintCanvas::Redo()
{
    if (m_stroke)
        EndStroke();
    if (!CanRedo())
        return;
    applyDelta(m_history[size_t(m_done++)]);
    emit historyChanged();
    emit changed();
}

// Empties the layer as one undoable step.
void PaintCanvas::ClearAll()
{
    if (m_stroke)
        EndStroke();
    Entry entry;
    for (int tile = 0; tile < m_layer.tileCount(); ++tile) {
        const quint32 *t = m_layer.tile(tile);
        if (m_layer.isClear(tile))
            continue;
        // The flag can be off for a tile without paint, because ensureTile drops it before
        // anything is written; so the pixels decide.
        bool any = false;
        for (int i = 0; i < TilePixels && !any; ++i)
            any = t[i] != 0;
        if (!any)
            continue;
        // The change to nothing is the old content itself (t ^ 0), so it has to be packed before
        // the tile is cleared.
        entry.tiles.emplace_back(tile, pack(t));
        m_layer.clearTile(tile);
        markDirty(tile);
    }
    // Clearing an empty layer adds no entry, so it costs no undo step and keeps what can be
    // redone.
    if (!entry.tiles.empty()) {
        entry.kind = EntryKind::Clear;
        pushEntry(std::move(entry));
    }
    emit changed();
}

// The paint alone on transparency, converted from premultiplied to straight alpha.
QImage PaintCanvas::FirstLayerPicture() const
{
    return m_layer.toImage().convertToFormat(QImage::Format_ARGB32);
}

// Scales to exactly the given size, even if that changes the proportions. False for a null picture
// or when writing fails.
bool PaintCanvas::SavePicture(const QImage &picture, const QString &path, int width, int height)
{
    if (picture.isNull())
        return false;
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "PNG");
}

// Hands over the tiles changed since the last call, in ascending order, and starts a new list. The
// stale rectangles stay until the tiles are displayed, so taking the list does not lose what has
// to be redrawn.
std::vector<int> PaintCanvas::takeDirtyTiles()
{
    flushStroke();
    std::vector<int> out;
    out.swap(m_dirty);
    std::sort(out.begin(), out.end());
    for (int tile : out)
        m_isDirty[size_t(tile)] = 0;
    // After the swap the list has no memory; the next frame is likely to need about as much.
    m_dirty.reserve(out.size());
    return out;
}

// Composites a waiting tile first, so the caller sees the stroke so far. Null where nothing has
// been painted yet.
const quint32 *PaintCanvas::layerTile(int tile)
{
    if (m_stroke && m_stroke->byTile[size_t(tile)] && m_stroke->byTile[size_t(tile)]->pending)
        compositeTile(tile);
    return m_layer.tile(tile);
}

// Notes a change twice: the tile in the dirty list, once however often it changes, and the
// tile-local rectangle joined to what is already stale.
void PaintCanvas::markDirty(int tile, QRect local)
{
    // Before a picture is set there are no per-tile arrays to mark.
    if (size_t(tile) >= m_stale.size())
        return;
    if (!m_isDirty[size_t(tile)]) {
        m_isDirty[size_t(tile)] = 1;
        m_dirty.push_back(tile);
    }
    m_stale[size_t(tile)] |= local;
}

// Redraws what is stale in the given tiles on several threads; displayTile can then return them
// without work.
void PaintCanvas::prepareTiles(const std::vector<int> &tiles, bool keepShading)
{
    // Done here so that layerTile finds nothing pending in the workers and does not write to the
    // layer there.
    flushStroke();
    // What each tile needs redone is settled here; the tiles are then independent (each writes
    // its own picture from the photo and the layer, which nothing changes meanwhile), so they
    // are redone side by side.
    std::vector<std::pair<int, QRect>> todo;
    for (int tile : tiles) {
        // Tile numbers from an earlier, larger picture are ignored; a negative one turns into a
        // huge value and is ignored too.
        if (size_t(tile) >= m_shown.size())
            continue;
        const QRect part = takeStalePart(tile, keepShading);
        if (!part.isEmpty())
            todo.emplace_back(tile, part);
    }
    // The workers share the table, so it must be ready before they start.
    if (keepShading && !todo.empty())
        prepareLitTable();
    cv::parallel_for_(cv::Range(0, int(todo.size())), [&](const cv::Range &range) {
        for (int i = range.start; i < range.end; ++i)
            redisplay(todo[size_t(i)].first, todo[size_t(i)].second, keepShading);
    }, double(todo.size()) / 16);
}

// Returns what has to be redrawn in a tile and marks it as done, so the caller has to pass a
// non-empty result to redisplay.
QRect PaintCanvas::takeStalePart(int tile, bool keepShading)
{
    QImage &shown = m_shown[size_t(tile)];
    QRect part = m_stale[size_t(tile)];
    // A new picture has undefined pixels, and switching the shading changes painted ones anywhere,
    // so in both cases the whole tile is due.
    if (shown.isNull() || bool(m_shownShading[size_t(tile)]) != keepShading) {
        const QRect r = m_layer.tileRect(tile);
        shown = QImage(r.size(), QImage::Format_ARGB32);
        part = QRect(QPoint(), r.size());
        m_shownShading[size_t(tile)] = keepShading;
    }
    m_stale[size_t(tile)] = QRect();
    return part & shown.rect();
}

// The returned image shares its pixels with m_shown; a later redisplay detaches through scanLine,
// so an image the caller holds does not change.
QImage PaintCanvas::displayTile(int tile, bool keepShading)
{
    const QRect part = takeStalePart(tile, keepShading);
    if (!part.isEmpty())
        redisplay(tile, part, keepShading);
    return m_shown[size_t(tile)];
}

namespace {

// Linear light (index = value × LitScale, values up to LitSize / LitScale) to sRGB, with what lies
// above the knee rolled off smoothly towards white instead of clipped.
constexpr int LitScale = 8192, LitSize = 4 * LitScale;
// In linear light. The table below is exact up to here and compressed above.
constexpr float Knee = 0.8f;
const std::array<quint8, LitSize> &litToSrgb()
{
    static const auto table = [] {
        std::array<quint8, LitSize> t{};
        for (int i = 0; i < LitSize; ++i) {
            // The middle of the index's interval, which halves the largest rounding error.
            double v = (i + 0.5) / LitScale;
            // Starts with slope 1 at the knee, so the curve has no kink, and approaches 1 without
            // passing it: a value of 1.0 becomes 0.8 + 0.2 * 0.632, about 0.926.
            if (v > Knee)
                v = Knee + (1 - Knee) * (1 - std::exp(-(v - Knee) / (1 - Knee)));
            // The sRGB transfer curve, with its straight piece near black.
            const double e = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
            t[size_t(i)] = quint8(std::clamp(int(std::lround(e * 255)), 0, 255));
        }
        // A value that lands exactly on a pixel level (a lit-as-typical wall) keeps it.
        for (int c = 0; c < 256; ++c) {
            // Truncated just as redisplay truncates its index, so that both land on the same
            // entry.
            const int i = int(srgbToLinear()[size_t(c)] * LitScale);
            if (i < LitSize && srgbToLinear()[size_t(c)] <= Knee)
                t[size_t(i)] = quint8(c);
        }
        return t;
    }();
    return table;
}

} // namespace

// Works out the lit pixel for each of the 65536 luminance values, for the brush's colour on the
// current surface. That is the common case while painting, and redisplay then needs one lookup per
// opaque pixel.
void PaintCanvas::prepareLitTable()
{
    const auto &c = m_brush.color;
    const quint32 colour = (quint32(to8(c[0])) << 16) | (quint32(to8(c[1])) << 8) | to8(c[2]);
    // Turns stored luminance into light relative to the surface: a pixel as bright as the
    // reference gets LitScale, which is a factor of 1 and gives the colour back unchanged.
    const float scale = float(LitScale) / (65535.0f * surfaceReference(m_currentSurface));
    // Colour and scale are all the table depends on, so it is kept while both stay the same.
    if (!m_litTable.pixel.empty() && m_litTable.colour == colour && m_litTable.scale == scale)
        return;
    // The same arithmetic as redisplay's, so a looked-up pixel is the one it would work out.
    const auto &lin = srgbToLinear();
    const auto &lit = litToSrgb();
    const float lr = lin[(colour >> 16) & 0xff], lg = lin[(colour >> 8) & 0xff], lb = lin[colour & 0xff];
    m_litTable.pixel.resize(65536);
    for (quint32 y = 0; y < 65536; ++y) {
        const float light = float(y) * scale;
        // Indexes are capped at the table's end, where light far above the reference is already
        // close to white.
        m_litTable.pixel[y] = 0xff000000u | (quint32(lit[size_t(std::min(LitSize - 1, int(lr * light)))]) << 16) |
                              (quint32(lit[size_t(std::min(LitSize - 1, int(lg * light)))]) << 8) |
                              lit[size_t(std::min(LitSize - 1, int(lb * light)))];
    }
    m_litTable.colour = colour;
    m_litTable.scale = scale;
}

// The photo with the paint over it in `local` of the tile.
void PaintCanvas::redisplay(int tile, QRect local, bool keepShading)
{
    QImage &shown = m_shown[size_t(tile)];
    const QRect r = m_layer.tileRect(tile);
    // Null for a tile that has never held paint; the photo is then copied as it is.
    const quint32 *paint = layerTile(tile);
    const int w = m_layer.size().width();
    // 255 / alpha in 8.16, to take premultiplied paint back to its colour without dividing.
    static const auto unpremultiply = [] {
        std::array<quint32, 256> t{};
        // Entry 0 stays zero; pixels with alpha 0 are handled before the table is used.
        for (int a = 1; a < 256; ++a)
            t[size_t(a)] = quint32((255u << 16) / quint32(a));
        return t;
    }();
    const auto &lin = srgbToLinear();
    const auto &lit = litToSrgb();
    // Per surface: the factor from luminance (0..65535) to a table index, for a colour of 1.
    std::vector<float> scale(m_surfaceRef.size());
    for (size_t i = 0; i < scale.size(); ++i)
        scale[i] = float(LitScale) / (65535.0f * m_surfaceRef[i]);
    // Paint that no surface has claimed is lit by the current surface's reference.
    scale[0] = scale[size_t(std::clamp(m_currentSurface, 0, int(scale.size()) - 1))];
    const bool overlay = m_maskOverlay && !m_mask.isNull();
    const quint32 *table = keepShading && m_litTable.pixel.size() == 65536 ? m_litTable.pixel.data() : nullptr;
    // Per surface id: whether the looked-up table holds its pixels (a byte test per pixel).
    std::array<quint8, 256> tabled{};
    // An exact comparison works because both sides come from the same expression on the same
    // reference.
    for (size_t i = 0; i < scale.size() && i < tabled.size(); ++i)
        tabled[i] = table && scale[i] == m_litTable.scale;
    const quint32 tableColour = m_litTable.colour;
    for (int y = local.top(); y <= local.bottom(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(shown.scanLine(y));
        const auto *photoLine = reinterpret_cast<const quint32 *>(m_picture.constScanLine(r.y() + y)) + r.x();
        const size_t row = size_t(r.y() + y) * size_t(w) + size_t(r.x());
        const quint16 *luma = m_luma.data() + row;
        const quint8 *ids = m_surfaceId.empty() ? nullptr : m_surfaceId.data() + row;
        if (!paint) {
            std::memcpy(line + local.left(), photoLine + local.left(), size_t(local.width()) * 4);
        } else {
            const quint32 *p = paint + y * TileSize;
            quint32 lastColour = 0;
            float lr = 0, lg = 0, lb = 0;
            for (int x = local.left(); x <= local.right(); ++x) {
                const quint32 photo = photoLine[x];
                const quint32 l = p[x];
                const quint32 a = l >> 24;
                if (!a) {
                    line[x] = photo;
                    continue;
                }
                // Opaque paint in the table's colour on a surface of the table's scale: the result
                // is ready. A pixel that fails any of the three tests is worked out below.
                if (a == 255 && (l & 0xffffffu) == tableColour && tabled[ids ? ids[x] : 0]) {
                    line[x] = table[luma[x]];
                    continue;
                }
                quint32 pr = (l >> 16) & 0xff, pg = (l >> 8) & 0xff, pb = l & 0xff;
                if (keepShading) {
                    if (a != 255) {
                        // Light must act on the true colour, not the premultiplied one: 64 at
                        // alpha 128 becomes (64 * 130560 + 32768) >> 16 = 128. Rounding could
                        // exceed 255, hence the minimum.
                        const quint32 un = unpremultiply[a];
                        pr = std::min<quint32>(255, (pr * un + 0x8000) >> 16);
                        pg = std::min<quint32>(255, (pg * un + 0x8000) >> 16);
                        pb = std::min<quint32>(255, (pb * un + 0x8000) >> 16);
                    }
                    const quint32 colour = (pr << 16) | (pg << 8) | pb;
                    // Neighbouring pixels mostly share a colour, so its linear values are looked
                    // up again just when it changes, and at the start of a row, where none are
                    // known yet.
                    if (colour != lastColour || x == local.left()) {
                        lastColour = colour;
                        lr = lin[pr];
                        lg = lin[pg];
                        lb = lin[pb];
                    }
                    // The shade lit as the photo is lit here, in linear light.
                    const float light = float(luma[x]) * scale[ids ? ids[x] : 0];
                    pr = lit[size_t(std::min(LitSize - 1, int(lr * light)))];
                    pg = lit[size_t(std::min(LitSize - 1, int(lg * light)))];
                    pb = lit[size_t(std::min(LitSize - 1, int(lb * light)))];
                    // Back to premultiplied, as the blend below expects.
                    if (a != 255) {
                        pr = mul255(pr, a);
                        pg = mul255(pg, a);
                        pb = mul255(pb, a);
                    }
                }
                if (a == 255) {
                    line[x] = 0xff000000u | (pr << 16) | (pg << 8) | pb;
                    continue;
                }
                // Premultiplied source-over: paint 128 at alpha 128 over a photo value of 200
                // gives 128 + 100 = 228.
                const quint32 ia = 255 - a;
                line[x] = 0xff000000u | ((pr + mul255(qRed(photo), ia)) << 16) |
                          ((pg + mul255(qGreen(photo), ia)) << 8) | (pb + mul255(qBlue(photo), ia));
            }
        }
        if (overlay) {
            // What the mask covers, tinted so the user sees what is protected.
            const quint8 *m = m_mask.constScanLine(r.y() + y) + r.x();
            for (int x = local.left(); x <= local.right(); ++x) {
                if (!m[x])
                    continue;
                // Even a full mask tints by 110 of 255, so the picture stays visible: a red of 100
                // becomes 57 + 110 = 167.
                const quint32 k = mul255(m[x], 110), keep = 255 - k, c = line[x];
                line[x] = 0xff000000u | ((mul255(qRed(c), keep) + mul255(255, k)) << 16) |
                          ((mul255(qGreen(c), keep) + mul255(60, k)) << 8) | (mul255(qBlue(c), keep) + mul255(150, k));
            }
        }
    }
}

// The whole picture with its paint, put together from the display tiles; tiles already up to date
// are reused. The dirty list is left alone, so takeDirtyTiles still reports what changed.
QImage PaintCanvas::composite(bool keepShading)
{
    // Not filled first, because the tiles together cover the picture completely.
    QImage out(m_picture.size(), QImage::Format_ARGB32);
    std::vector<int> all(size_t(m_layer.tileCount()));
    for (int i = 0; i < m_layer.tileCount(); ++i)
        all[size_t(i)] = i;
    prepareTiles(all, keepShading);
    for (int i = 0; i < m_layer.tileCount(); ++i) {
        const QRect r = m_layer.tileRect(i);
        const QImage t = displayTile(i, keepShading);
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(out.scanLine(r.y() + y) + r.x() * 4, t.constScanLine(y), size_t(r.width()) * 4);
    }
    return out;
}

// Counts reserved capacity rather than used size, and includes undone entries, since those hold
// memory until the next entry cuts them off.
qsizetype PaintCanvas::historyBytes() const
{
    qsizetype total = qsizetype(m_history.capacity() * sizeof(Entry));
    for (const Entry &e : m_history) {
        total += qsizetype(e.tiles.capacity() * sizeof(e.tiles[0]));
        for (const auto &t : e.tiles)
            total += t.second.capacity();
    }
    return total;
}

} // namespace paint
