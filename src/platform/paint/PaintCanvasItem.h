#pragma once
// Shows a PaintCanvas (the photo with its paint) and turns the pointer into strokes. The canvas
// is drawn as one texture per layer tile, and only the tiles a stroke changed are uploaded again.
#include "platform/paint/PaintCanvas.h"

#include <QPointer>
#include <QQuickItem>

namespace paint {

class PaintCanvasItem : public QQuickItem
{
    Q_OBJECT
    Q_PROPERTY(QObject *canvas READ canvasObject WRITE setCanvasObject NOTIFY canvasChanged)
    Q_PROPERTY(bool keepShading READ keepShading WRITE setKeepShading NOTIFY keepShadingChanged)
    // While false (the zoom view pans), the pointer passes through to what is behind.
    Q_PROPERTY(bool interactive READ interactive WRITE setInteractive NOTIFY interactiveChanged)
    // "brush" paints strokes; "fill" reports taps through `tapped`; "mask" reports the finger's
    // path through `maskStroke`.
    Q_PROPERTY(QString tool READ tool WRITE setTool NOTIFY toolChanged)
    Q_PROPERTY(int uploadedTiles READ uploadedTiles NOTIFY uploadedTilesChanged)

public:
    explicit PaintCanvasItem(QQuickItem *parent = nullptr);

    QObject *canvasObject() const { return m_canvas; }
    void setCanvasObject(QObject *canvas);
    bool keepShading() const { return m_keepShading; }
    void setKeepShading(bool on);
    bool interactive() const { return m_interactive; }
    void setInteractive(bool on);
    QString tool() const { return m_tool; }
    void setTool(const QString &tool);
    // Tiles uploaded by the last update (a whole canvas, or what changed).
    int uploadedTiles() const { return m_uploaded; }

    // Item coordinates to canvas pixels.
    Q_INVOKABLE QPointF toCanvas(QPointF itemPoint) const;

signals:
    void canvasChanged();
    void keepShadingChanged();
    void interactiveChanged();
    void toolChanged();
    void uploadedTilesChanged();
    void tapped(QPointF canvasPoint);
    void maskStroke(QPointF from, QPointF to);

protected:
    QSGNode *updatePaintNode(QSGNode *old, UpdatePaintNodeData *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void touchEvent(QTouchEvent *event) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void press(QPointF p);
    void move(QPointF p);
    void release(QPointF p);
    void updateInput();

    QPointer<PaintCanvas> m_canvas;
    bool m_keepShading = true;
    bool m_interactive = true;
    bool m_rebuild = true;
    bool m_pressed = false;
    QPointF m_last;
    QString m_tool = QStringLiteral("brush");
    int m_uploaded = 0;
};

} // namespace paint
