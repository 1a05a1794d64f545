/*
 * Takes a screenshot of the painted wall beside a legend of its shades, and slides the brush panel
 * in and out. Both ways of saving go through showLegend, which fills the legend and swaps the
 * controls for the screenshot view, and then CaptureScreenshot, which grabs the screen some frames
 * later. The image goes to the waiting receiver in m_captured if there is one, otherwise to the
 * gallery as a PNG. Once a capture has started, restoreViews ends it on success and failure alike,
 * bringing the controls back and clearing m_capturing.
 */
#include "visualiser/ColorSpaceController.h"

#include "app/MessageBoxController.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "platform/paint/ScreenCapture.h"
#include "platform/ui/Tween.h"
#include "visualiser/PinchScroll.h"

ColorSpaceController::ColorSpaceController(platform::Clock *clock, platform::Gallery *gallery,
                                           paint::ScreenCapture *screen, QObject *parent)
    : QObject(parent), m_clock(clock), m_gallery(gallery), m_screen(screen)
{
    slider = new ui::Panel(QStringLiteral("BrushSlider"), this);
    regularView = new ui::Panel(QStringLiteral("RegularView"), this);
    screenShotView = new ui::Panel(QStringLiteral("ScreenShotView"), this, false);
    colorSpaceLegendRoot = new ui::ItemList(QStringLiteral("ColorSpaceLegendRoot"), this);
    saveScreenShotButton = new ui::Button(QStringLiteral("SaveScreenShotButton"), this);
    pinchScroll = new PinchScroll(clock, this);
}

void ColorSpaceController::ToggleBrushPower()
{
    const bool was = currentStateOfBrushSlider;
    currentStateOfBrushSlider = !was;
    emit brushPanelChanged();
    // A slide still running is stopped first, so that two tweens never move the panel at once.
    // Opening runs to SliderOut (-220), closing back to 0.
    m_clock->cancel(m_slide);
    QPointer<ui::Panel> panel = slider;
    m_slide = ui::Tween::start(
        m_clock, slider, [panel] { return panel ? panel->anchoredY() : 0.0; },
        [panel](double v) {
            if (panel)
                panel->setAnchoredY(v);
        },
        was ? 0.0 : SliderOut, SlideSeconds, 0, QEasingCurve(QEasingCurve::Linear));
}

QString ColorSpaceController::FileName(QSize screen, const QDate &day)
{
    // A 1080 by 2400 screen gives Wall_Painter1080X2400_ followed by day, month and year. There is
    // no time of day in it, so saves of one day at one size share a name.
    return QStringLiteral("Wall_Painter%1X%2_%3.png")
        .arg(screen.width())
        .arg(screen.height())
        .arg(day.toString(QStringLiteral("dd-MM-yyyy")));
}

QString ColorSpaceController::LegendLabel(const QString &shadeCode) const
{
    const QString name = shadeName ? shadeName(shadeCode) : shadeCode;
    return name.isEmpty() || name == shadeCode ? shadeCode : shadeCode + QLatin1Char(' ') + name;
}

void ColorSpaceController::FillLegend(ui::ItemList *legend, const UsedColors &shades) const
{
    legend->clear();
    for (const auto &[code, color] : shades.entries()) {
        auto *entry = legend->instantiate<LegendEntry>();
        entry->image->setColor(color.toQColor());
        entry->label->setText(LegendLabel(code));
        entry->setShadeCode(code);
    }
}

bool ColorSpaceController::showLegend()
{
    // A missing map counts as an empty one. No capture starts on this path, so restoreViews will
    // not run and the button is enabled here.
    if (!usedColors || usedColors->empty()) {
        ShowMessage(NothingText);
        saveScreenShotButton->setInteractable(true);
        return false;
    }
    // One legend per picture: entries of an earlier save would name shades not painted now.
    FillLegend(colorSpaceLegendRoot, *usedColors);
    regularView->setVisible(false);
    screenShotView->setVisible(true);
    return true;
}

void ColorSpaceController::SaveImageWithLegend()
{
    // Without a receiver the finished picture goes to the gallery.
    m_captured = nullptr;
    if (showLegend())
        CaptureScreenshot();
}

void ColorSpaceController::CaptureWithLegend(std::function<void(const QImage &)> done)
{
    // A request during a running capture, or with nothing painted, is dropped and `done` is not
    // called, so a caller must not wait for it.
    if (m_capturing)
        return;
    if (!showLegend())
        return;
    // Stored only once the legend is up, so a refused request leaves no receiver behind for a
    // later save.
    m_captured = std::move(done);
    CaptureScreenshot();
}

void ColorSpaceController::CaptureScreenshot()
{
    m_capturing = true;
    pinchScroll->KeepLimit();
    // The callbacks below run after this method has returned, when the controller may already be
    // destroyed; each checks `self` first.
    QPointer<ColorSpaceController> self(this);
    m_clock->after(ScreenshotPause, [self] {
        if (!self)
            return;
        // The frame that shows the legend is drawn completely before it is copied.
        self->m_clock->nextFrame([self] {
            if (!self)
                return;
            const QSize size = self->m_screen->screenSize();
            const QString name = FileName(size, platform::Clock::wallTime().date());
            QImage shot = self->m_screen->grabScreen();
            // The grab can differ in size from the reported screen; it is stretched to match the
            // size written in the file name.
            if (!shot.isNull() && size.isValid() && shot.size() != size)
                shot = shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // The receiver is taken out and the views restored before it is called, so `done` may
            // itself start another capture. It gets a null image when the grab failed.
            if (auto done = std::exchange(self->m_captured, nullptr)) {
                self->restoreViews();
                done(shot);
                return;
            }
            const QByteArray png = shot.isNull() ? QByteArray() : paint::ScreenCapture::EncodePng(shot);
            shot = QImage();
            // Covers both a failed grab and a failed encoding.
            if (png.isEmpty()) {
                qCWarning(lcVisualiser) << "The screen could not be captured.";
                ShowMessage(NotSavedText);
                self->restoreViews();
                return;
            }
            self->m_gallery->savePng(png, Album, name, [self](const platform::Gallery::SaveAnswer &answer) {
                if (answer.success) {
                    // The user still gets the message if the controller is gone by now. The share
                    // function and path are copied, so the button does not depend on the
                    // controller either.
                    const QString text = ui::compose(QT_TRANSLATE_NOOP("Quellix", "Image Saved to gallery %1"), {ui::plain(answer.path)});
                    if (self && self->shareSaved)
                        ShowSuccess(text, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Share")),
                                    [share = self->shareSaved, path = answer.path] { share(path); });
                    else
                        ShowSuccess(text);
                    if (self)
                        emit self->saved();
                }
                else
                    ShowMessage(NotSavedText);
                if (self)
                    self->restoreViews();
            });
        });
    });
}

void ColorSpaceController::restoreViews()
{
    m_capturing = false;
    regularView->setVisible(true);
    screenShotView->setVisible(false);
    saveScreenShotButton->setInteractable(true);
}
