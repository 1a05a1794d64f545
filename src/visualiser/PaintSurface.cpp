/*
 * Turns a tap on one surface into a paint request and displays whatever shade the picture then
 * settles on. A tap reads the selected colour and passes it to the picture, which records it and
 * calls show() back with the state to display. The tap itself never changes the stored shade, so
 * painting, undo and redo all reach the surface and its legend by the same path. Start() has to
 * run first: it connects the button and supplies the legend and the colour source.
 */
#include "visualiser/PaintSurface.h"

#include "colours/ColorManager.h"
#include "platform/ui/Translation.h"
#include "visualiser/PresetPaintingController.h"

#include <algorithm>

PaintSurface::PaintSurface(PresetPicture *picture, int index, const QString &key, const QString &title, QObject *parent)
    : QObject(parent), m_picture(picture), m_index(index), m_title(title)
{
    setObjectName(key);
    surfaceImage = new ui::Image(key, this);
    surfaceImage->setColor(Qt::white);
    button = new ui::Button(key, this);
}

void PaintSurface::Start(PresetPaintingController *controller, ColorManager *colorManager)
{
    m_controller = controller;
    LegendButton = controller->GetLegendButton();
    if (LegendButton) {
        LegendButton->root->setVisible(false);
        LegendButton->setShadeCode({});
    }
    presetPainting = colorManager;
    connect(button, &ui::Button::clicked, this, &PaintSurface::PaintWithColor);
}

QString PaintSurface::LegendText(const QString &surface, const QString &shadeCode, const QString &shadeName)
{
    if (shadeCode.isEmpty())
        return surface;
    // A name that is missing or merely repeats the code is dropped, so such a shade reads "Left
    // wall — CR2031".
    const QString shade = shadeName.isEmpty() || shadeName == shadeCode ? shadeCode : shadeCode + QLatin1Char(' ') + shadeName;
    // The surface's name is marked with the rooms' texts; the shade's code and name stay as they are.
    return ui::compose("%1 — %2", {{ui::Translation::Arg::Translated, surface, {}, 0}, ui::plain(shade)});
}

void PaintSurface::PaintWithColor()
{
    if (LegendButton && !LegendButton->root->visible())
        LegendButton->root->setVisible(true);
    if (!presetPainting || !presetPainting->canPaint())
        return;
    const ShadeColor c = presetPainting->selectedColor();
    // QColor takes fractions from 0 to 1 only, so a component of 1.02 is cut to 1 instead of
    // making the colour invalid.
    const QColor colour = QColor::fromRgbF(std::clamp(c.r, 0.f, 1.f), std::clamp(c.g, 0.f, 1.f), std::clamp(c.b, 0.f, 1.f), 1);
    m_picture->Paint(m_index, {true, colour, presetPainting->selectedColorShadeCode()});
}

void PaintSurface::show(const SurfaceShade &shade)
{
    // Compared before the assignment but announced after it, so that listeners reading shadeCode
    // or shadeColour get the new value.
    const bool changed = !(m_shade == shade);
    m_shade = shade;
    if (changed)
        emit shadeChanged();
    surfaceImage->setColor(shade.painted ? shade.colour : QColor(Qt::white));
    if (!LegendButton)
        return;
    if (!shade.painted) {
        LegendButton->root->setVisible(false);
        return;
    }
    LegendButton->root->setVisible(true);
    LegendButton->image->setColor(shade.colour);
    LegendButton->setShadeCode(shade.code);
    const bool named = m_controller && m_controller->shadeName;
    LegendButton->label->setText(LegendText(m_title, shade.code, named ? m_controller->shadeName(shade.code) : QString()));
}

QRectF PaintSurface::area() const
{
    const preset::RoomPicture &room = m_picture->room();
    // An empty rectangle answers an index outside the room, and a room without a size, which would
    // otherwise mean dividing by zero.
    if (m_index < 0 || size_t(m_index) >= room.surfaces.size() || room.size.isEmpty())
        return {};
    const QRect r = room.surfaces[size_t(m_index)].rect;
    return {double(r.x()) / room.size.width(), double(r.y()) / room.size.height(),
            double(r.width()) / room.size.width(), double(r.height()) / room.size.height()};
}
