/*
 * Draws a PaintCanvas as a scene graph node per layer tile and feeds pointer events back into it
 * as strokes, taps or mask segments. Mouse and touch both end in press, move and release, which
 * convert item positions with toCanvas and branch on the current tool. Canvas changes and finished
 * input request an update; updatePaintNode then takes the dirty tiles and gives just those new
 * textures. Changes that affect every tile set m_rebuild, which makes the next update recreate all
 * nodes.
 */
#include "platform/paint/PaintCanvasItem.h"

#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QtQml/qqml.h>

namespace paint {

PaintCanvasItem::PaintCanvasItem(QQuickItem *parent) : QQuickItem(parent)
{
    // Without this flag Qt Quick never calls updatePaintNode.
    setFlag(ItemHasContents, true);
    updateInput();
}

void PaintCanvasItem::setCanvasObject(QObject *canvas)
{
    // An object of another type casts to null and so detaches the current canvas.
    auto *c = qobject_cast<PaintCanvas *>(canvas);
    if (c == m_canvas)
        return;
    if (m_canvas)
        disconnect(m_canvas, nullptr, this, nullptr);
    m_canvas = c;
    if (m_canvas)
        connect(m_canvas, &PaintCanvas::changed, this, &QQuickItem::update);
    m_rebuild = true;
    update();
    emit canvasChanged();
}

void PaintCanvasItem::setKeepShading(bool on)
{
    if (on == m_keepShading)
        return;
    m_keepShading = on;
    m_rebuild = true;
    update();
    emit keepShadingChanged();
}

void PaintCanvasItem::setInteractive(bool on)
{
    if (on == m_interactive)
        return;
    m_interactive = on;
    updateInput();
    emit interactiveChanged();
}

void PaintCanvasItem::setTool(const QString &tool)
{
    if (tool == m_tool)
        return;
    m_tool = tool;
    emit toolChanged();
}

void PaintCanvasItem::updateInput()
{
    setAcceptedMouseButtons(m_interactive ? Qt::LeftButton : Qt::NoButton);
    setAcceptTouchEvents(m_interactive);
}

void PaintCanvasItem::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Node rectangles are in item coordinates, so a resize outdates them all, while a mere move
    // does not.
    if (newGeometry.size() != oldGeometry.size()) {
        m_rebuild = true;
        update();
    }
}

// Scales each axis on its own: with a 2000 pixel wide canvas in a 500 wide item, x = 100 gives
// 400. Points outside the item are not clamped, and without a canvas or an area the result is (0,
// 0).
QPointF PaintCanvasItem::toCanvas(QPointF p) const
{
    if (!m_canvas || width() <= 0 || height() <= 0)
        return {};
    const QSize s = m_canvas->size();
    return QPointF(p.x() * s.width() / width(), p.y() * s.height() / height());
}

QSGNode *PaintCanvasItem::updatePaintNode(QSGNode *old, UpdatePaintNodeData *)
{
    if (!m_canvas || !m_canvas->isInitialised() || width() <= 0 || height() <= 0) {
        delete old;
        return nullptr;
    }
    const PaintLayer &layer = m_canvas->layer();
    QSGNode *root = old;
    // Taken before the rebuild check, so a full rebuild also empties the dirty list and the next
    // update does not upload those tiles again.
    std::vector<int> tiles = m_canvas->takeDirtyTiles();
    if (!root || m_rebuild || root->childCount() != layer.tileCount()) {
        delete root;
        root = new QSGNode;
        for (int i = 0; i < layer.tileCount(); ++i) {
            auto *node = new QSGSimpleTextureNode;
            // The node frees its old texture when a new one is set, and the last one when it is
            // deleted.
            node->setOwnsTexture(true);
            root->appendChildNode(node);
        }
        tiles.clear();
        for (int i = 0; i < layer.tileCount(); ++i)
            tiles.push_back(i);
        m_rebuild = false;
    }
    m_canvas->prepareTiles(tiles, m_keepShading);
    const double sx = width() / layer.size().width(), sy = height() / layer.size().height();
    for (int tile : tiles) {
        // Children were appended in tile order, so the tile number is also the child index.
        auto *node = static_cast<QSGSimpleTextureNode *>(root->childAtIndex(tile));
        const QRect r = layer.tileRect(tile);
        // Not from the atlas: a tile sampled at its edge must not see its atlas neighbours.
        node->setTexture(window()->createTextureFromImage(m_canvas->displayTile(tile, m_keepShading),
                                                          QQuickWindow::TextureIsOpaque));
        node->setFiltering(QSGTexture::Linear);
        node->setRect(QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy));
    }
    if (int(tiles.size()) != m_uploaded) {
        m_uploaded = int(tiles.size());
        emit uploadedTilesChanged();
    }
    return root;
}

void PaintCanvasItem::press(QPointF p)
{
    if (!m_canvas)
        return;
    m_pressed = true;
    // Kept in canvas pixels, as the start of the next mask segment.
    m_last = toCanvas(p);
    if (m_tool == QLatin1String("fill"))
        return;
    if (m_tool == QLatin1String("mask")) {
        emit maskStroke(m_last, m_last);
        return;
    }
    m_canvas->BeginStroke(toCanvas(p));
    update();
}

void PaintCanvasItem::move(QPointF p)
{
    if (!m_canvas || !m_pressed || m_tool == QLatin1String("fill"))
        return;
    if (m_tool == QLatin1String("mask")) {
        const QPointF at = toCanvas(p);
        emit maskStroke(m_last, at);
        m_last = at;
        return;
    }
    m_canvas->StrokeTo(toCanvas(p));
    update();
}

void PaintCanvasItem::release(QPointF p)
{
    if (!m_canvas || !m_pressed)
        return;
    // Cleared before the tool branches, so whichever one returns, later moves are ignored until
    // the next press.
    m_pressed = false;
    if (m_tool == QLatin1String("fill")) {
        emit tapped(toCanvas(p));
        return;
    }
    if (m_tool == QLatin1String("mask")) {
        emit maskStroke(m_last, toCanvas(p));
        return;
    }
    // Extends the stroke to the lift-off point before ending it, since no move need have reported
    // that position.
    m_canvas->StrokeTo(toCanvas(p));
    m_canvas->EndStroke();
    update();
}

void PaintCanvasItem::mousePressEvent(QMouseEvent *e) { press(e->position()); e->accept(); }
void PaintCanvasItem::mouseMoveEvent(QMouseEvent *e) { move(e->position()); e->accept(); }
void PaintCanvasItem::mouseReleaseEvent(QMouseEvent *e) { release(e->position()); e->accept(); }

void PaintCanvasItem::touchEvent(QTouchEvent *e)
{
    if (e->points().isEmpty())
        return;
    // One finger paints; a second one belongs to the zoom view.
    const QEventPoint &pt = e->points().first();
    switch (e->type()) {
    case QEvent::TouchBegin: press(pt.position()); break;
    case QEvent::TouchUpdate: move(pt.position()); break;
    case QEvent::TouchEnd: release(pt.position()); break;
    // A cancelled touch ends the stroke where it last was, without using the event's position, and
    // reports no tap or mask segment.
    case QEvent::TouchCancel:
        if (m_canvas)
            m_canvas->EndStroke();
        m_pressed = false;
        break;
    default: break;
    }
    e->accept();
}

} // namespace paint
