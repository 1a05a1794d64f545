#pragma once
// The painting toolkit: a canvas over a picture with one tiled paint layer, a round brush whose
// dabs are spaced along the pointer path, region fills, and a history of per-stroke tile deltas.
//
// The layer is premultiplied ARGB32 in tiles of TileSize², allocated when first painted. A
// stroke keeps, for each tile it touches, a coverage tile and the pixels it changed as they were
// (kept block by block when first composited; nothing at all for a tile that was clear); dabs
// only raise coverage (a precomputed dab stamp merged row by row), and only the rows' changed
// spans are composited (before OVER colour × coverage, in PixelLoops) when someone asks for the
// pixels. What is shown (photo and paint) is kept per tile and redone only where it changed.
// When the stroke ends each touched tile leaves one XOR delta (before ^ after, compressed:
// unchanged pixels are zero words) in the history, so undo and redo are the same operation and a
// thin stroke costs far less than the pixels it crosses; a tile the delta leaves all one value
// (inside a fill) is kept as that value alone.
//
// "Keep shading" shows paint in linear light: the photo's light at a pixel is its linear
// luminance over the typical luminance of the surface the pixel was painted on (each fill or
// stroke names its surface, see addSurface), times the paint's linear colour, with highlights
// rolled off towards white instead of clipped. Where a surface is lit as it mostly is, the paint
// shows as the shade itself.
#include "platform/paint/PixelLoops.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointF>
#include <QRect>
#include <array>
#include <memory>
#include <optional>
#include <vector>

namespace paint {

constexpr int TileSize = 64;

// A blur of the stroke's edge, `width` pixels wide, applied when the stroke ends.
struct BlurEffect
{
    float width = 0;
    bool operator==(const BlurEffect &) const = default;
};

struct Brush
{
    // Straight (not premultiplied) colour; alpha is the stroke's opacity.
    std::array<float, 4> color{0, 0, 0, 1};
    // Radius in canvas pixels.
    float size = 20;
    // 0: a hard edge; 1: coverage falls off from the centre.
    float softness = 0.2f;
    // Whether a stroke builds up where it crosses itself.
    bool selfOverlay = false;
    std::vector<BlurEffect> postEffects;
    bool operator==(const Brush &) const = default;
};

class PaintLayer
{
public:
    PaintLayer() = default;
    explicit PaintLayer(QSize size);
    QSize size() const { return m_size; }
    int tilesX() const { return m_tilesX; }
    int tilesY() const { return m_tilesY; }
    int tileCount() const { return m_tilesX * m_tilesY; }
    QRect tileRect(int tile) const;
    // Null while the tile was never painted (all transparent).
    quint32 *tile(int index) const { return m_tiles[size_t(index)].get(); }
    // Known to be all transparent: never painted, or emptied again.
    bool isClear(int index) const { return !m_tiles[size_t(index)] || m_clear[size_t(index)]; }
    // The tile for writing (allocated when missing): no longer known to be clear.
    quint32 *ensureTile(int index);
    // Notes whether a tile written without ensureTile's caution holds any paint now.
    void recheckClear(int index);
    void clearTile(int index);
    // The layer as one premultiplied picture.
    QImage toImage() const;

private:
    QSize m_size;
    int m_tilesX = 0, m_tilesY = 0;
    std::vector<std::unique_ptr<quint32[]>> m_tiles;
    std::vector<char> m_clear;
};

class PaintCanvas : public QObject
{
    Q_OBJECT

public:
    explicit PaintCanvas(QObject *parent = nullptr);
    ~PaintCanvas() override;

    // Canvas initialisation: between begin and end the picture may change; end makes a fresh
    // layer of the picture's size over it and forgets the history.
    void BeginInitialization();
    void EndInitialization(const QImage &picture);
    bool isInitialised() const { return !m_picture.isNull(); }
    QImage picture() const { return m_picture; }
    QSize size() const { return m_layer.size(); }

    // While off, strokes and fills do nothing.
    bool paintingEnabled() const { return m_painting; }
    void setPaintingEnabled(bool on);

    const Brush &brush() const { return m_brush; }
    void setBrush(const Brush &brush) { m_brush = brush; }
    // Bumped when the brush object is replaced (not when its values change).
    int brushSerial() const { return m_brushSerial; }
    void replaceBrush(const Brush &brush);

    // Painting limited to where the mask is light (grey level = strength), or dark when inverted.
    // `changed`: the part of a mask painted since the last call (shown again with the overlay).
    void setMask(const QImage &mask, bool invert, QRect changed = QRect());
    bool hasMask() const { return m_maskApplied && !m_mask.isNull(); }
    // The mask picture (kept while masking is off, so a painted mask survives the switch).
    QImage maskPicture() const { return m_mask; }
    // Lays (or with `clear` takes away) mask along a segment, `radius` wide.
    void PaintMask(QPointF from, QPointF to, float radius, bool clear = false);
    // Shows the mask's light parts tinted over the picture.
    void setMaskOverlay(bool on);
    bool maskOverlay() const { return m_maskOverlay; }

    // Strokes that take paint away instead of laying it.
    void setErasing(bool on) { m_erasing = on; }
    bool erasing() const { return m_erasing; }

    // Surfaces: the typical linear luminance of what a fill or stroke paints. Pixels take the
    // current surface when first painted and keep it; 0 is none (the current one is used).
    int addSurface(float referenceLuminance);
    void setCurrentSurface(int surface) { m_currentSurface = surface; }
    int currentSurface() const { return m_currentSurface; }
    int surfaceAt(QPoint pixel) const;
    float surfaceReference(int surface) const;
    // The photo's linear luminance, 0..65535 per pixel.
    const std::vector<quint16> &linearLuminance() const { return m_luma; }

    // A stroke in canvas pixels (x right, y down).
    void BeginStroke(QPointF at);
    void StrokeTo(QPointF at);
    void EndStroke();
    bool inStroke() const { return m_stroke != nullptr; }
    // One dab at `at` with the current brush (a stroke must be open).
    void Dab(QPointF at);

    // Paints the pixels of `region` (a mask of the canvas size, grey level = coverage) with the
    // brush colour and opacity, as one history entry. `bounds` (optional) holds every non-zero
    // pixel of the region.
    void FillRegion(const QImage &region, QRect bounds = QRect());

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < int(m_history.size()); }
    void Undo();
    void Redo();
    // Removes all paint, as one history entry.
    void ClearAll();

    // The first (only) layer's painted pixels, straight alpha.
    QImage FirstLayerPicture() const;
    static bool SavePicture(const QImage &picture, const QString &path, int width, int height);

    // Tiles whose pixels changed since the last call; composites pending stroke tiles first.
    std::vector<int> takeDirtyTiles();
    // The layer's tile, composited up to date (premultiplied ARGB32, may be null: transparent).
    const quint32 *layerTile(int tile);
    const PaintLayer &layer() const { return m_layer; }
    // The photo with the paint on top, one tile or whole. `keepShading` lets the photo's
    // luminance modulate the paint colour so the wall keeps its light and texture.
    QImage displayTile(int tile, bool keepShading);
    // Brings the shown pictures of these tiles up to date at once (side by side on the cores);
    // displayTile then only hands them out.
    void prepareTiles(const std::vector<int> &tiles, bool keepShading);
    QImage composite(bool keepShading);
    float referenceLuminance() const { return surfaceReference(m_currentSurface); }

    // Bytes the history holds.
    qsizetype historyBytes() const;
    int historySize() const { return int(m_history.size()); }
    // Entries done (undo takes them back one by one).
    int historyPosition() const { return m_done; }
    enum class EntryKind { Paint, Erase, Clear };
    EntryKind entryKind(int index) const { return m_history[size_t(index)].kind; }

signals:
    void changed();
    void historyChanged();
    void paintingEnabledChanged();
    // A stroke is about to begin at that point (before its first dab): the moment to name its
    // surface.
    void strokeStarting(QPointF at);
    // A new history entry was pushed at `index` (entries from there on were dropped).
    void entryPushed(int index);

private:
    struct StrokeState;
    struct StrokeTile;
    struct Entry
    {
        std::vector<std::pair<int, QByteArray>> tiles; // tile, compressed XOR delta
        EntryKind kind = EntryKind::Paint;
    };
    void touchTile(int tile);
    void releaseStroke();
    void compositeTile(int tile);
    void flushStroke();
    void applyDelta(const Entry &entry);
    void pushEntry(Entry entry);
    void applyBlur(float width);
    void markDirty(int tile, QRect local = QRect(0, 0, TileSize, TileSize));
    // The dab stamp (coverage × opacity, by row) for the brush at a quarter-pixel phase.
    struct Stamp
    {
        int radius = 0, side = 0, stride = 0;
        // Rows of `side` bytes, each with zero padding either side for the vector loops.
        std::vector<quint8> coverage;
        std::vector<qint16> first, last; // per row, the span of non-zero coverage
        int top = 0, bottom = -1, left = 0, right = -1; // the box of all non-zero coverage
        const quint8 *row(int y) const { return coverage.data() + size_t(y) * size_t(stride) + pixels::StampPad; }
    };
    const Stamp &stamp(float radius, float softness, quint32 opacity, int phaseX, int phaseY);
    void redisplay(int tile, QRect local, bool keepShading);
    // The part of a tile's shown picture to redo, and no longer stale (all of it when the picture
    // is new or was shown with the other shading).
    QRect takeStalePart(int tile, bool keepShading);
    void claimSurface(int tile, const quint8 *coverage, quint64 rows);

    QImage m_picture;   // ARGB32, what is painted on
    QImage m_mask;      // Grayscale8 of the canvas size, or null
    bool m_invertMask = false;
    bool m_maskApplied = false;
    bool masking() const { return m_maskApplied && !m_mask.isNull(); }
    PaintLayer m_layer;
    Brush m_brush;
    int m_brushSerial = 0;
    bool m_painting = false;
    bool m_maskOverlay = false;
    bool m_erasing = false;
    std::vector<quint16> m_luma;
    std::vector<quint8> m_surfaceId; // per pixel, allocated when first painted
    std::vector<float> m_surfaceRef{0.18f};
    int m_currentSurface = 0;
    std::unique_ptr<StrokeState> m_stroke;
    std::vector<std::unique_ptr<StrokeTile>> m_spareTiles;
    std::vector<Entry> m_history;
    int m_done = 0;
    // Dirty tiles in the order marked (m_isDirty keeps each in once): a vector, as a stroke marks
    // hundreds of tiles and a set would allocate for each.
    std::vector<int> m_dirty;
    std::vector<char> m_isDirty;
    // What was last shown of each tile, and the part of it that is out of date.
    std::vector<QImage> m_shown;
    std::vector<QRect> m_stale;
    std::vector<char> m_shownShading;
    // The shown pixel for each luminance of one opaque paint colour on surfaces of one
    // reference (the brush's, on the current surface): what "Keep shading" makes of the paint
    // there, looked up instead of worked out. Made before tiles are redone side by side.
    struct LitTable
    {
        quint32 colour = 0;
        float scale = 0;
        std::vector<quint32> pixel;
    };
    LitTable m_litTable;
    void prepareLitTable();
    float m_stampRadius = -1, m_stampSoftness = -1;
    quint32 m_stampOpacity = 256;
    std::array<std::unique_ptr<Stamp>, 16> m_stamps;
};

// The coverage of a brush dab at squared distance fraction t = d² / r² (0..1), 0..255.
std::array<quint8, 257> dabProfile(float softness);

} // namespace paint
