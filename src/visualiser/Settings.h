#pragma once
// The brush panel. Every frame it pushes the selected shade and its sliders into the canvas's
// brush; when the canvas got another brush, it takes that brush's values into the panel instead.
#include "platform/paint/PaintCanvas.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class ColorManager;

class Settings : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Slider, SizeSlider)
    QX_CONSTANT(ui::Slider, AlphaSlider)
    QX_CONSTANT(ui::Slider, SoftnessSlider)
    QX_CONSTANT(ui::Toggle, SelfOverlay)
    QX_CONSTANT(ui::Toggle, EnableBlur)
    QX_CONSTANT(ui::Toggle, EnableMask)
    QX_CONSTANT(ui::Toggle, InvertMask)

public:
    static inline Settings *Instance = nullptr;

    Settings(paint::PaintCanvas *canvas, ColorManager *colorManager, QObject *parent = nullptr);
    ~Settings() override;

    // The per-frame step.
    void Step();

    paint::PaintCanvas *Canvas;
    ColorManager *colorManager;
    // The mask used when EnableMask is on (light = covered); null: the one painted on the canvas.
    QImage MaskTexture;
    // The blur effect's template; its copy is what the brush gets.
    paint::BlurEffect BlurPost;

private:
    QImage blankMask();
    int m_seenBrush = -1;
    QImage m_blank;
};
