#include "visualiser/Settings.h"

#include "colours/ColorManager.h"

Settings::Settings(paint::PaintCanvas *canvas, ColorManager *manager, QObject *parent)
    : QObject(parent), Canvas(canvas), colorManager(manager)
{
    if (!Instance)
        Instance = this;
    SizeSlider = new ui::Slider(QStringLiteral("SizeSlider"), this);
    SizeSlider->setMinValue(2);
    SizeSlider->setMaxValue(120);
    SizeSlider->setValue(30);
    AlphaSlider = new ui::Slider(QStringLiteral("AlphaSlider"), this);
    AlphaSlider->setValue(1);
    SoftnessSlider = new ui::Slider(QStringLiteral("SoftnessSlider"), this);
    SoftnessSlider->setValue(0.3);
    SelfOverlay = new ui::Toggle(QStringLiteral("SelfOverlay"), this);
    EnableBlur = new ui::Toggle(QStringLiteral("EnableBlur"), this);
    EnableMask = new ui::Toggle(QStringLiteral("EnableMask"), this);
    InvertMask = new ui::Toggle(QStringLiteral("InvertMask"), this);
}

Settings::~Settings()
{
    if (Instance == this)
        Instance = nullptr;
}

// A mask that covers nothing, of the canvas's size: masking on with nothing painted protects
// nothing, and inverted allows nothing.
QImage Settings::blankMask()
{
    if (m_blank.size() != Canvas->size()) {
        m_blank = QImage(Canvas->size(), QImage::Format_Grayscale8);
        m_blank.fill(0);
    }
    return m_blank;
}

void Settings::Step()
{
    if (!Canvas)
        return;
    // The mask protects what it covers; inverted, painting lands only there. Without a picture of
    // its own the panel uses the one painted on the canvas with the mask tool.
    const QImage mask = !EnableMask->isOn() ? QImage() : MaskTexture.isNull() ? Canvas->maskPicture() : MaskTexture;
    Canvas->setMask(mask.isNull() && EnableMask->isOn() ? blankMask() : mask, !InvertMask->isOn());
    paint::Brush brush = Canvas->brush();
    if (Canvas->brushSerial() != m_seenBrush) {
        // Another brush: the panel shows its values, and nothing is pushed this frame.
        m_seenBrush = Canvas->brushSerial();
        AlphaSlider->setValue(brush.color[3]);
        SizeSlider->setValue(brush.size);
        SelfOverlay->setIsOn(brush.selfOverlay);
        return;
    }
    const ShadeColor shade = colorManager ? colorManager->selectedColor() : ShadeColor{};
    brush.color = {shade.r, shade.g, shade.b, float(AlphaSlider->value())};
    brush.size = float(SizeSlider->value());
    brush.selfOverlay = SelfOverlay->isOn();
    brush.softness = float(SoftnessSlider->value());
    if (!EnableBlur->isOn() && !brush.postEffects.empty()) {
        brush.postEffects.clear();
    } else if (EnableBlur->isOn() && brush.postEffects.empty()) {
        BlurPost.width = float(SizeSlider->value()) / 5.0f;
        brush.postEffects = {BlurPost};
    }
    Canvas->setBrush(brush);
}
