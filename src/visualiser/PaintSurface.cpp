/*
 * Colours one area of a room picture. Start takes a legend button from the controller and wires
 * the tap; PaintWithColor multiplies the shading by the selected shade and copies shade and code
 * to the legend. m_shading stays unchanged after construction, and both painting and the hit test
 * in covers work from it.
 */
#include "visualiser/PaintSurface.h"

#include "colours/ColorManager.h"
#include "visualiser/PresetPaintingController.h"

#include <algorithm>

// The ARGB32 format lets PaintWithColor read each scan line as QRgb values.
PaintSurface::PaintSurface(const QString &name, const QImage &shading, QObject *parent)
    : QObject(parent), m_shading(shading.convertToFormat(QImage::Format_ARGB32))
{
    setObjectName(name);
    surfaceImage = new ui::Image(name, this);
    surfaceImage->setColor(Qt::white);
    surfaceImage->setPicture(m_shading);
    button = new ui::Button(name, this);
}

void PaintSurface::Start(PresetPaintingController *controller, ColorManager *colorManager)
{
    LegendButton = controller->GetLegendButton();
    if (LegendButton)
        LegendButton->root->setVisible(false);
    presetPainting = colorManager;
    connect(button, &ui::Button::clicked, this, &PaintSurface::PaintWithColor);
}

// The bounds test comes first because pixel needs a point inside the image. Alpha 128 and above
// counts as covered, 127 does not.
bool PaintSurface::covers(QPoint p) const
{
    return m_shading.rect().contains(p) && qAlpha(m_shading.pixel(p)) > 127;
}

void PaintSurface::PaintWithColor()
{
    if (LegendButton && !LegendButton->root->visible())
        LegendButton->root->setVisible(true);
    if (!presetPainting || !presetPainting->canPaint())
        return;
    const ShadeColor c = presetPainting->selectedColor();
    const QColor tint = QColor::fromRgbF(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), 1);
    surfaceImage->setColor(tint);
    // The tint multiplies the shading picture.
    QImage tinted = m_shading;
    // Starting from the untouched shading keeps repeated tints from piling up. White leaves a
    // pixel as it is; a shading of 200 under a tint of 128 gives 200 * 128 / 255 = 100.
    const int r = tint.red(), g = tint.green(), b = tint.blue();
    for (int y = 0; y < tinted.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(tinted.scanLine(y));
        for (int x = 0; x < tinted.width(); ++x) {
            const QRgb s = line[x];
            if (qAlpha(s))
                line[x] = qRgba(qRed(s) * r / 255, qGreen(s) * g / 255, qBlue(s) * b / 255, qAlpha(s));
        }
    }
    surfaceImage->setPicture(tinted);
    if (LegendButton) {
        LegendButton->image->setColor(tint);
        LegendButton->label->setText(presetPainting->selectedColorShadeCode());
    }
}
