#pragma once
// One paintable surface of a prepared room: its shading picture, tinted by the shade it was
// given (the colour multiplies the shading, so the room's light shows through), and the legend
// button it took.
#include "platform/ui/Widgets.h"

#include <QObject>

class ColorManager;
class PresetPaintingController;

// A legend button of the room page: the shade's colour and its code.
class PresetLegendButton : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Element, root)
    QX_CONSTANT(ui::Image, image)
    QX_CONSTANT(ui::Label, label)

public:
    explicit PresetLegendButton(QObject *parent = nullptr) : QObject(parent)
    {
        root = new ui::Element(QStringLiteral("LegendButton"), this);
        image = new ui::Image(QStringLiteral("LegendImage"), this);
        label = new ui::Label(QStringLiteral("LegendLabel"), this);
    }
};

class PaintSurface : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Image, surfaceImage)
    QX_CONSTANT(ui::Button, button)

public:
    PaintSurface(const QString &name, const QImage &shading, QObject *parent = nullptr);

    // Takes a legend button, hides it, and answers taps.
    void Start(PresetPaintingController *controller, ColorManager *colorManager);
    Q_INVOKABLE void PaintWithColor();
    // Whether the surface covers that pixel of the room picture.
    bool covers(QPoint pixel) const;

    ColorManager *presetPainting = nullptr;
    PresetLegendButton *LegendButton = nullptr;

private:
    QImage m_shading;
};
