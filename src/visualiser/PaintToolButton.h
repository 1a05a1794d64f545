#pragma once
// A tool button of the wall painter: undo, redo, clear or save the layer. Clickable only while
// its tool can act, evaluated anew every frame.
#include "platform/paint/PaintCanvas.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class PaintToolButton : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Button, button)

public:
    enum class Tool { Undo, Redo, Clear, SaveLayer };
    static inline const QString SavedText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image Succesfully Saved!"));
    static constexpr int LayerWidth = 1024, LayerHeight = 512;

    PaintToolButton(Tool tool, paint::PaintCanvas *canvas, QObject *parent = nullptr);

    void Step();
    void Use();
    // Where the save-layer tool writes, at this moment.
    static QString LayerPath();

private:
    Tool m_tool;
    paint::PaintCanvas *m_canvas;
};
