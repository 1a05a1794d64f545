#pragma once
// The wall painter's save with a legend: the legend entries, hiding the controls, the screenshot
// routine across frames, and the brush panel's slide.
#include "colours/ToviraColorCodes.h"
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "visualiser/PinchScroll.h"
namespace platform {
class Gallery;
}
namespace paint {
class ScreenCapture;
}

// Shade code → colour, in insertion order.
class UsedColors
{
public:
    void set(const QString &code, const ShadeColor &color)
    {
        for (auto &e : m_entries)
            if (e.first == code) {
                e.second = color;
                return;
            }
        m_entries.emplace_back(code, color);
    }
    void clear() { m_entries.clear(); }
    bool empty() const { return m_entries.empty(); }
    int size() const { return int(m_entries.size()); }
    const std::vector<std::pair<QString, ShadeColor>> &entries() const { return m_entries; }

private:
    std::vector<std::pair<QString, ShadeColor>> m_entries;
};

// One legend entry: the shade's colour with its code (and name); a tap opens the shade's card.
class LegendEntry : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Image, image)
    QX_CONSTANT(ui::Label, label)
    QX_PROPERTY(QString, shadeCode, setShadeCode)

public:
    LegendEntry()
    {
        image = new ui::Image(QStringLiteral("LegendImage"), this);
        label = new ui::Label(QStringLiteral("LegendLabel"), this);
    }
};

class ColorSpaceController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Panel, slider)
    QX_CONSTANT(ui::Panel, regularView)
    QX_CONSTANT(ui::Panel, screenShotView)
    QX_CONSTANT(ui::ItemList, colorSpaceLegendRoot)
    QX_CONSTANT(ui::Button, saveScreenShotButton)
    QX_CONSTANT(PinchScroll, pinchScroll)
    Q_PROPERTY(bool currentStateOfBrushSlider READ brushPanelOpen NOTIFY brushPanelChanged)

public:
    static constexpr double ScreenshotPause = 0.4, SlideSeconds = 0.3, SliderOut = -220;
    static inline const QString Album = QStringLiteral("Tovira");
    static inline const QString NothingText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "You haven't Painted with any color to save."));
    static inline const QString SavedText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image Saved to gallery "));
    static inline const QString NotSavedText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image was not saved"));

    ColorSpaceController(platform::Clock *clock, platform::Gallery *gallery, paint::ScreenCapture *screen,
                         QObject *parent = nullptr);

    // The legend's content; the wall painter hands its own map over before each save.
    UsedColors *usedColors = nullptr;
    bool currentStateOfBrushSlider = false;
    bool brushPanelOpen() const { return currentStateOfBrushSlider; }

    Q_INVOKABLE void ToggleBrushPower();
    void SaveImageWithLegend();
    // Fills a legend with these shades, in their order.
    void FillLegend(ui::ItemList *legend, const UsedColors &shades) const;
    // The same picture with its legend, handed to `done` instead of the gallery (a null image
    // when the screen could not be captured).
    void CaptureWithLegend(std::function<void(const QImage &)> done);
    void CaptureScreenshot();
    bool capturing() const { return m_capturing; }

    // The text under a shade's swatch in the legend: its code, and its name where the catalogue has one.
    QString LegendLabel(const QString &shadeCode) const;
    // The catalogue's name of a shade (the code where it has none); set where the catalogue is composed.
    std::function<QString(const QString &)> shadeName;
    // Shares a saved picture; when set, the saved message offers "Share".
    std::function<void(const QString &path)> shareSaved;

    // The gallery file name for a screen of that size on that day.
    static QString FileName(QSize screen, const QDate &day);

    paint::ScreenCapture *screen() const { return m_screen; }
    void setScreen(paint::ScreenCapture *screen) { m_screen = screen; }

signals:
    void brushPanelChanged();
    // The picture with its legend is in the gallery.
    void saved();

private:
    void restoreViews();
    bool showLegend();

    platform::Clock *m_clock;
    platform::Gallery *m_gallery;
    paint::ScreenCapture *m_screen;
    platform::Clock::Handle m_slide = 0;
    bool m_capturing = false;
    // Where the next capture goes instead of the gallery.
    std::function<void(const QImage &)> m_captured;
};
