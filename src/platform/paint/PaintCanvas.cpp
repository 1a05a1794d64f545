#include "platform/paint/PaintCanvas.h"

#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace paint {

namespace {

constexpr int TilePixels = TileSize * TileSize;

inline quint32 mul255(quint32 x, quint32 a)
{
    const quint32 t = x * a + 128;
    return (t + (t >> 8)) >> 8;
}

// Premultiplied ARGB32 `src` with alpha `a` (0..255) over `dst`.
inline quint32 over(quint32 srcStraight, quint32 a, quint32 dst)
{
    if (a == 0)
        return dst;
    const quint32 ia = 255 - a;
    const quint32 sa = a;
    const quint32 sr = mul255((srcStraight >> 16) & 0xff, a);
    const quint32 sg = mul255((srcStraight >> 8) & 0xff, a);
    const quint32 sb = mul255(srcStraight & 0xff, a);
    const quint32 da = mul255(dst >> 24, ia), dr = mul255((dst >> 16) & 0xff, ia);
    const quint32 dg = mul255((dst >> 8) & 0xff, ia), db = mul255(dst & 0xff, ia);
    return ((sa + da) << 24) | ((sr + dr) << 16) | ((sg + dg) << 8) | (sb + db);
}

inline quint8 to8(float v)
{
    return quint8(std::clamp(int(std::lround(v * 255.0f)), 0, 255));
}

// One tile's delta, compressed and trimmed to what it holds.
QByteArray pack(const quint32 *words)
{
    QByteArray packed = qCompress(reinterpret_cast<const uchar *>(words), TilePixels * int(sizeof(quint32)), 1);
    packed.squeeze();
    return packed;
}

} // namespace

std::array<quint8, 257> dabProfile(float softness)
{
    softness = std::clamp(softness, 0.0f, 1.0f);
    std::array<quint8, 257> lut{};
    const float hard = 1.0f - softness; // full coverage inside this fraction of the radius
    for (int i = 0; i <= 256; ++i) {
        const float d = std::sqrt(float(i) / 256.0f);
        float c;
        if (d >= 1.0f)
            c = 0;
        else if (d <= hard)
            c = 1;
        else {
            const float t = (d - hard) / (1.0f - hard);
            c = 1.0f - t * t * (3.0f - 2.0f * t);
        }
        lut[size_t(i)] = to8(c);
    }
    lut[256] = 0;
    return lut;
}

PaintLayer::PaintLayer(QSize size)
    : m_size(size), m_tilesX((size.width() + TileSize - 1) / TileSize),
      m_tilesY((size.height() + TileSize - 1) / TileSize)
{
    m_tiles.resize(size_t(m_tilesX * m_tilesY));
}

QRect PaintLayer::tileRect(int tile) const
{
    const int tx = tile % m_tilesX, ty = tile / m_tilesX;
    return QRect(tx * TileSize, ty * TileSize, TileSize, TileSize).intersected(QRect(QPoint(), m_size));
}

quint32 *PaintLayer::ensureTile(int index)
{
    auto &t = m_tiles[size_t(index)];
    if (!t) {
        t.reset(new quint32[TilePixels]);
        std::memset(t.get(), 0, TilePixels * sizeof(quint32));
    }
    return t.get();
}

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

// What an open stroke keeps per tile it touched.
struct PaintCanvas::StrokeState
{
    struct Tile
    {
        std::unique_ptr<quint32[]> before;
        std::unique_ptr<quint8[]> coverage;
        bool pending = false;
        int x0 = TileSize, y0 = TileSize, x1 = -1, y1 = -1; // tile-local rect waiting to be composited
        void grow(int ax, int ay, int bx, int by)
        {
            x0 = std::min(x0, ax);
            y0 = std::min(y0, ay);
            x1 = std::max(x1, bx);
            y1 = std::max(y1, by);
            pending = true;
        }
    };
    Brush brush;
    quint32 color = 0; // straight ARGB32, alpha 255
    quint32 opacity = 255;
    std::array<quint8, 257> profile{};
    std::vector<std::unique_ptr<Tile>> byTile;
    std::vector<int> touched;
    QPointF last;
    float carry = 0; // path length since the last dab
    bool anyDab = false;
};

PaintCanvas::PaintCanvas(QObject *parent) : QObject(parent) {}
PaintCanvas::~PaintCanvas() = default;

void PaintCanvas::BeginInitialization()
{
    m_stroke.reset();
}

void PaintCanvas::EndInitialization(const QImage &picture)
{
    m_stroke.reset();
    m_picture = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_ARGB32);
    m_layer = PaintLayer(m_picture.size());
    m_history.clear();
    m_done = 0;
    m_dirty.clear();
    for (int i = 0; i < m_layer.tileCount(); ++i)
        m_dirty.insert(i);
    if (!m_mask.isNull() && m_mask.size() != m_picture.size())
        m_mask = m_mask.scaled(m_picture.size());
    // The photo's mean luminance: a wall of average light shows the shade as it is.
    double sum = 0;
    const int step = std::max(1, int(std::sqrt(double(m_picture.width()) * m_picture.height() / 65536.0)));
    qint64 n = 0;
    for (int y = 0; y < m_picture.height(); y += step) {
        const auto *line = reinterpret_cast<const quint32 *>(m_picture.constScanLine(y));
        for (int x = 0; x < m_picture.width(); x += step, ++n)
            sum += 0.299 * qRed(line[x]) + 0.587 * qGreen(line[x]) + 0.114 * qBlue(line[x]);
    }
    m_refLuma = n ? std::clamp(float(sum / n / 255.0), 0.15f, 1.0f) : 0.5f;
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

void PaintCanvas::setMask(const QImage &mask, bool invert)
{
    m_invertMask = invert;
    if (mask.isNull()) {
        m_mask = QImage();
        return;
    }
    if (mask.cacheKey() == m_mask.cacheKey() && mask.size() == m_picture.size())
        return;
    QImage gray = mask.convertToFormat(QImage::Format_Grayscale8);
    if (!m_picture.isNull() && gray.size() != m_picture.size())
        gray = gray.scaled(m_picture.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    m_mask = gray;
}

void PaintCanvas::touchTile(int tile)
{
    auto &slot = m_stroke->byTile[size_t(tile)];
    if (slot)
        return;
    slot = std::make_unique<StrokeState::Tile>();
    slot->before.reset(new quint32[TilePixels]);
    if (const quint32 *t = m_layer.tile(tile))
        std::memcpy(slot->before.get(), t, TilePixels * sizeof(quint32));
    else
        std::memset(slot->before.get(), 0, TilePixels * sizeof(quint32));
    slot->coverage.reset(new quint8[TilePixels]);
    std::memset(slot->coverage.get(), 0, TilePixels);
    m_stroke->touched.push_back(tile);
}

void PaintCanvas::BeginStroke(QPointF at)
{
    if (!m_painting || m_picture.isNull())
        return;
    if (m_stroke)
        EndStroke();
    m_stroke = std::make_unique<StrokeState>();
    m_stroke->brush = m_brush;
    const auto &c = m_brush.color;
    m_stroke->color = qRgb(to8(c[0]), to8(c[1]), to8(c[2]));
    m_stroke->opacity = to8(c[3]);
    m_stroke->profile = dabProfile(m_brush.softness);
    m_stroke->byTile.resize(size_t(m_layer.tileCount()));
    m_stroke->last = at;
    Dab(at);
}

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
    float t = spacing - m_stroke->carry;
    while (t <= length) {
        Dab(from + delta * (t / length));
        t += spacing;
    }
    m_stroke->carry = length - (t - spacing);
    m_stroke->last = at;
}

void PaintCanvas::Dab(QPointF at)
{
    if (!m_stroke)
        return;
    StrokeState &s = *m_stroke;
    const float r = std::max(0.5f, s.brush.size);
    const QRect box = QRect(QPoint(int(std::floor(at.x() - r)), int(std::floor(at.y() - r))),
                            QPoint(int(std::ceil(at.x() + r)), int(std::ceil(at.y() + r))))
                          .intersected(QRect(QPoint(), m_layer.size()));
    if (box.isEmpty())
        return;
    s.anyDab = true;
    const float invR2 = 256.0f / (r * r);
    const bool overlay = s.brush.selfOverlay;
    const quint32 op = s.opacity;
    const quint8 *lut = s.profile.data();
    const float cx = float(at.x()), cy = float(at.y());
    const int tx0 = box.left() / TileSize, tx1 = box.right() / TileSize;
    const int ty0 = box.top() / TileSize, ty1 = box.bottom() / TileSize;
    for (int ty = ty0; ty <= ty1; ++ty) {
        for (int tx = tx0; tx <= tx1; ++tx) {
            const int tile = ty * m_layer.tilesX() + tx;
            const QRect part = box.intersected(QRect(tx * TileSize, ty * TileSize, TileSize, TileSize));
            // Skip tiles the circle misses (corners of the box).
            const float nx = std::clamp(cx, float(part.left()), float(part.right() + 1));
            const float ny = std::clamp(cy, float(part.top()), float(part.bottom() + 1));
            if ((nx - cx) * (nx - cx) + (ny - cy) * (ny - cy) >= r * r)
                continue;
            touchTile(tile);
            StrokeState::Tile &t = *s.byTile[size_t(tile)];
            t.grow(part.left() - tx * TileSize, part.top() - ty * TileSize, part.right() - tx * TileSize,
                   part.bottom() - ty * TileSize);
            markDirty(tile);
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const float dy = float(y) + 0.5f - cy;
                const float dy2 = dy * dy;
                if (dy2 >= r * r)
                    continue;
                // Only the row's span inside the circle.
                const float half = std::sqrt(r * r - dy2);
                const int xa = std::max(part.left(), int(std::floor(cx - half - 0.5f)));
                const int xb = std::min(part.right(), int(std::ceil(cx + half - 0.5f)));
                quint8 *cov = t.coverage.get() + (y - ty * TileSize) * TileSize - tx * TileSize;
                const quint8 *mask = m_mask.isNull() ? nullptr : m_mask.constScanLine(y);
                float dx = float(xa) + 0.5f - cx;
                for (int x = xa; x <= xb; ++x, dx += 1.0f) {
                    const int i = std::min(256, int((dx * dx + dy2) * invR2));
                    quint32 c = lut[i];
                    if (!c)
                        continue;
                    if (mask)
                        c = mul255(c, m_invertMask ? 255u - mask[x] : mask[x]);
                    quint8 &v = cov[x];
                    if (overlay) {
                        const quint32 add = mul255(c, op);
                        v = quint8(v + mul255(add, 255u - v));
                    } else if (c > v) {
                        v = quint8(c);
                    }
                }
            }
        }
    }
}

void PaintCanvas::compositeTile(int tile)
{
    StrokeState::Tile &t = *m_stroke->byTile[size_t(tile)];
    t.pending = false;
    quint32 *out = m_layer.ensureTile(tile);
    const quint32 *before = t.before.get();
    const quint8 *cov = t.coverage.get();
    const quint32 color = m_stroke->color;
    const bool overlay = m_stroke->brush.selfOverlay;
    const quint32 op = m_stroke->opacity;
    // Only the part that changed since the last composite.
    for (int y = t.y0; y <= t.y1; ++y) {
        const int row = y * TileSize;
        for (int x = t.x0; x <= t.x1; ++x) {
            const int i = row + x;
            const quint32 c = cov[i];
            out[i] = c ? over(color, overlay ? c : mul255(c, op), before[i]) : before[i];
        }
    }
    t.x0 = t.y0 = TileSize;
    t.x1 = t.y1 = -1;
}

void PaintCanvas::flushStroke()
{
    if (!m_stroke)
        return;
    for (int tile : m_stroke->touched)
        if (m_stroke->byTile[size_t(tile)]->pending)
            compositeTile(tile);
}

void PaintCanvas::applyBlur(float width)
{
    StrokeState &s = *m_stroke;
    const int radius = int(std::lround(width / 2));
    if (radius < 1 || s.touched.empty())
        return;
    QRect box;
    for (int tile : s.touched)
        box |= m_layer.tileRect(tile);
    box = box.adjusted(-radius, -radius, radius, radius).intersected(QRect(QPoint(), m_layer.size()));
    const int w = box.width(), h = box.height();
    std::vector<quint16> a(size_t(w) * h, 0), b(size_t(w) * h, 0);
    for (int tile : s.touched) {
        const QRect r = m_layer.tileRect(tile);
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
        int sum = 0;
        for (int x = -radius; x <= radius; ++x)
            sum += (x >= 0 && x < w) ? in[x] : 0;
        for (int x = 0; x < w; ++x) {
            o[x] = quint16(sum / n);
            const int add = x + radius + 1, sub = x - radius;
            sum += (add < w ? in[add] : 0) - (sub >= 0 ? in[sub] : 0);
        }
    }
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
            bool any = s.byTile[size_t(tile)] != nullptr;
            for (int y = r.top(); y <= r.bottom() && !any; ++y)
                for (int x = r.left(); x <= r.right() && !any; ++x)
                    any = a[size_t(y - box.y()) * w + (x - box.x())] != 0;
            if (!any)
                continue;
            touchTile(tile);
            StrokeState::Tile &t = *s.byTile[size_t(tile)];
            t.grow(0, 0, TileSize - 1, TileSize - 1);
            markDirty(tile);
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    t.coverage[size_t(y - ty * TileSize) * TileSize + (x - tx * TileSize)] =
                        quint8(a[size_t(y - box.y()) * w + (x - box.x())]);
        }
}

void PaintCanvas::EndStroke()
{
    if (!m_stroke)
        return;
    for (const BlurEffect &blur : m_stroke->brush.postEffects)
        applyBlur(blur.width);
    flushStroke();
    Entry entry;
    std::vector<quint32> delta(TilePixels);
    for (int tile : m_stroke->touched) {
        const quint32 *before = m_stroke->byTile[size_t(tile)]->before.get();
        const quint32 *after = m_layer.tile(tile);
        bool any = false;
        for (int i = 0; i < TilePixels; ++i) {
            delta[size_t(i)] = before[i] ^ after[i];
            any |= delta[size_t(i)] != 0;
        }
        if (any)
            entry.tiles.emplace_back(tile, pack(delta.data()));
    }
    m_stroke.reset();
    if (!entry.tiles.empty())
        pushEntry(std::move(entry));
    emit changed();
}

void PaintCanvas::pushEntry(Entry entry)
{
    m_history.resize(size_t(m_done));
    m_history.push_back(std::move(entry));
    m_done = int(m_history.size());
    emit historyChanged();
}

void PaintCanvas::FillRegion(const QImage &region)
{
    if (!m_painting || m_picture.isNull() || region.size() != m_picture.size())
        return;
    if (m_stroke)
        EndStroke();
    const QImage mask = region.convertToFormat(QImage::Format_Grayscale8);
    Brush brush = m_brush;
    brush.selfOverlay = false;
    brush.postEffects.clear();
    m_stroke = std::make_unique<StrokeState>();
    m_stroke->brush = brush;
    const auto &c = brush.color;
    m_stroke->color = qRgb(to8(c[0]), to8(c[1]), to8(c[2]));
    m_stroke->opacity = to8(c[3]);
    m_stroke->byTile.resize(size_t(m_layer.tileCount()));
    for (int tile = 0; tile < m_layer.tileCount(); ++tile) {
        const QRect r = m_layer.tileRect(tile);
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const quint8 *in = mask.constScanLine(y);
            const quint8 *limit = m_mask.isNull() ? nullptr : m_mask.constScanLine(y);
            for (int x = r.left(); x <= r.right(); ++x) {
                if (!in[x])
                    continue;
                quint32 v = 255;
                if (limit)
                    v = m_invertMask ? 255u - limit[x] : limit[x];
                if (!v)
                    continue;
                touchTile(tile);
                StrokeState::Tile &t = *m_stroke->byTile[size_t(tile)];
                t.grow(0, 0, TileSize - 1, TileSize - 1);
                t.coverage[size_t(y - r.top()) * TileSize + (x - r.left())] = quint8(v);
            }
        }
        if (m_stroke->byTile[size_t(tile)])
            markDirty(tile);
    }
    EndStroke();
}

void PaintCanvas::applyDelta(const Entry &entry)
{
    for (const auto &[tile, packed] : entry.tiles) {
        const QByteArray raw = qUncompress(packed);
        if (raw.size() != TilePixels * int(sizeof(quint32)))
            continue;
        quint32 *t = m_layer.ensureTile(tile);
        const auto *d = reinterpret_cast<const quint32 *>(raw.constData());
        for (int i = 0; i < TilePixels; ++i)
            t[i] ^= d[i];
        markDirty(tile);
    }
}

void PaintCanvas::Undo()
{
    if (m_stroke)
        EndStroke();
    if (!CanUndo())
        return;
    applyDelta(m_history[size_t(--m_done)]);
    emit historyChanged();
    emit changed();
}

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

void PaintCanvas::ClearAll()
{
    if (m_stroke)
        EndStroke();
    Entry entry;
    for (int tile = 0; tile < m_layer.tileCount(); ++tile) {
        quint32 *t = m_layer.tile(tile);
        if (!t)
            continue;
        bool any = false;
        for (int i = 0; i < TilePixels && !any; ++i)
            any = t[i] != 0;
        if (!any)
            continue;
        entry.tiles.emplace_back(tile, pack(t));
        std::memset(t, 0, TilePixels * sizeof(quint32));
        markDirty(tile);
    }
    if (!entry.tiles.empty())
        pushEntry(std::move(entry));
    emit changed();
}

QImage PaintCanvas::FirstLayerPicture() const
{
    return m_layer.toImage().convertToFormat(QImage::Format_ARGB32);
}

bool PaintCanvas::SavePicture(const QImage &picture, const QString &path, int width, int height)
{
    if (picture.isNull())
        return false;
    return picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(path, "PNG");
}

std::vector<int> PaintCanvas::takeDirtyTiles()
{
    flushStroke();
    std::vector<int> out(m_dirty.begin(), m_dirty.end());
    m_dirty.clear();
    return out;
}

const quint32 *PaintCanvas::layerTile(int tile)
{
    if (m_stroke && m_stroke->byTile[size_t(tile)] && m_stroke->byTile[size_t(tile)]->pending)
        compositeTile(tile);
    return m_layer.tile(tile);
}

QImage PaintCanvas::displayTile(int tile, bool keepShading)
{
    const QRect r = m_layer.tileRect(tile);
    QImage out = m_picture.copy(r);
    const quint32 *paint = layerTile(tile);
    if (!paint)
        return out;
    // The photo's light as a fixed-point factor (8.8): luminance over the reference.
    const quint32 invRef = quint32(256.0f / m_refLuma);
    for (int y = 0; y < r.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(out.scanLine(y));
        const quint32 *p = paint + y * TileSize;
        for (int x = 0; x < r.width(); ++x) {
            const quint32 l = p[x];
            const quint32 a = l >> 24;
            if (!a)
                continue;
            const quint32 photo = line[x];
            const quint32 ia = 255 - a;
            quint32 pr = (l >> 16) & 0xff, pg = (l >> 8) & 0xff, pb = l & 0xff;
            if (keepShading) {
                // The shade lit as the photo is lit here: straight colour × luminance / reference.
                const quint32 luma = (77 * qRed(photo) + 150 * qGreen(photo) + 29 * qBlue(photo)) >> 8;
                const quint32 k = luma * invRef; // 8.16 over 255
                const auto lit = [&](quint32 premult) {
                    const quint32 straight = a == 255 ? premult : premult * 255 / a;
                    return std::min<quint32>(255, (straight * k) / (255u << 8));
                };
                pr = mul255(lit(pr), a);
                pg = mul255(lit(pg), a);
                pb = mul255(lit(pb), a);
            }
            line[x] = 0xff000000u | ((pr + mul255(qRed(photo), ia)) << 16) | ((pg + mul255(qGreen(photo), ia)) << 8) |
                      (pb + mul255(qBlue(photo), ia));
        }
    }
    return out;
}

QImage PaintCanvas::composite(bool keepShading)
{
    QImage out(m_picture.size(), QImage::Format_ARGB32);
    for (int i = 0; i < m_layer.tileCount(); ++i) {
        const QRect r = m_layer.tileRect(i);
        const QImage t = displayTile(i, keepShading);
        for (int y = 0; y < r.height(); ++y)
            std::memcpy(out.scanLine(r.y() + y) + r.x() * 4, t.constScanLine(y), size_t(r.width()) * 4);
    }
    return out;
}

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
