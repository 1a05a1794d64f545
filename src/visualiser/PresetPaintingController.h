#pragma once
// The preset rooms: prepares one room picture for painting surface by surface with the selected
// shade, hands each surface a legend button, and saves a screenshot to the gallery.
#include "platform/Clock.h"
#include "platform/ui/Widgets.h"
#include "visualiser/PaintSurface.h"

#include <QObject>
#include <vector>

class ColorManager;
class UIManager;
namespace platform {
class Gallery;
}
namespace paint {
class ScreenCapture;
}

// One prepared picture: the room and its surfaces, in start order.
class PresetPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QUrl baseSource READ baseSource CONSTANT)
    QX_CONSTANT(ui::ItemList, surfaces)

public:
    PresetPicture(const QString &name, const QString &title);
    QString title() const { return m_title; }
    QUrl baseSource() const;
    QString name() const { return objectName(); }
    // A tap at (u, v) of the picture (0..1, y down) paints the topmost surface there.
    Q_INVOKABLE void TapAt(double u, double v);

private:
    QString m_title;
};

class PresetPaintingController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::ItemList, presetImageRoot)
    QX_CONSTANT(ui::ItemList, LegendButtons)
    QX_CONSTANT(ui::ItemList, rooms)
    QX_CONSTANT(ui::Element, controls)

public:
    static constexpr int LegendButtonCount = 6;
    static inline const QString Album = QStringLiteral("Tovira");

    PresetPaintingController(UIManager *hub, platform::Gallery *gallery, paint::ScreenCapture *screen,
                             QObject *parent = nullptr);

    // Prepares the room of that index of `rooms`.
    Q_INVOKABLE void PreparePresetImage(int room);
    // Prepares a picture made by `make` (its surfaces start in list order).
    void PreparePresetImage(const std::function<PresetPicture *(ui::ItemList *)> &make);
    PresetLegendButton *GetLegendButton();
    Q_INVOKABLE void ChangePresetImagePaintingStatus(bool b);
    Q_INVOKABLE void TakeScreenshotAndSave();
    void ToggleSSItems(bool b);
    void CaptureScreenshot();

    static QString FileName(QSize screen, const QDate &day);
    PresetPicture *current() const { return presetImageRoot->itemAt<PresetPicture>(0); }
    void setScreen(paint::ScreenCapture *screen) { m_screen = screen; }

    std::vector<ui::Element *> disableForSS;
    std::vector<PresetLegendButton *> CurrentStack;

private:
    UIManager *m_hub;
    platform::Gallery *m_gallery;
    paint::ScreenCapture *m_screen;
};
