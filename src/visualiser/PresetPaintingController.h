#pragma once
// The preset rooms: prepares one rendered room for painting surface by surface with the selected
// shade, hands each surface a legend button, keeps the undo history of the room, and saves a
// screenshot to the gallery.
#include "platform/Clock.h"
#include "visualiser/PinchScroll.h"
#include "platform/ui/Widgets.h"
#include "visualiser/PaintSurface.h"
#include "visualiser/PresetRoom.h"

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class ColorManager;
class UIManager;
namespace platform {
class Gallery;
}
namespace paint {
class ScreenCapture;
}

// A room of the chooser: its title and thumbnail.
class PresetRoomEntry : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QUrl baseSource READ baseSource CONSTANT)

public:
    PresetRoomEntry(const QString &name, const QString &title, QObject *parent = nullptr);
    QString title() const { return m_title; }
    QUrl baseSource() const;

private:
    QString m_title;
};

// One prepared picture: the room, its surfaces in start order, the painted pixels and the
// history of surface changes.
class PresetPicture : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(double aspect READ aspect CONSTANT)
    QX_CONSTANT(ui::ItemList, surfaces)
    QX_CONSTANT(ui::Image, picture)
    // The zoom view around the picture, its own for each room.
    QX_CONSTANT(PinchScroll, pinchScroll)
    QX_PROPERTY(bool, canUndo, setCanUndo)
    QX_PROPERTY(bool, canRedo, setCanRedo)
    QX_PROPERTY(bool, anyPainted, setAnyPainted)

public:
    PresetPicture(std::shared_ptr<const preset::RoomPicture> room, platform::Clock *clock, QObject *parent = nullptr);
    QString title() const { return m_room->title; }
    QString name() const { return m_room->name; }
    double aspect() const { return double(m_room->size.width()) / m_room->size.height(); }
    const preset::RoomPicture &room() const { return *m_room; }
    PaintSurface *surface(int i) const { return surfaces->itemAt<PaintSurface>(i); }

    // A tap at (u, v) of the picture (0..1, y down) taps the surface most of that pixel is.
    Q_INVOKABLE void TapAt(double u, double v);
    // Gives surface `i` that shade: one step of the history.
    void Paint(int i, const SurfaceShade &shade);
    Q_INVOKABLE void Undo();
    Q_INVOKABLE void Redo();
    // Every surface back to its base colour: one step of the history, so it can be undone.
    Q_INVOKABLE void ResetRoom();

private:
    using State = std::vector<SurfaceShade>;
    void record(State next);
    void apply(const State &state);

    std::shared_ptr<const preset::RoomPicture> m_room;
    QImage m_pixels;
    std::vector<State> m_history; // m_history[m_at] is what shows
    size_t m_at = 0;
};

class PresetPaintingController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::ItemList, presetImageRoot)
    QX_CONSTANT(ui::ItemList, LegendButtons)
    QX_CONSTANT(ui::ItemList, rooms)
    QX_CONSTANT(ui::Element, controls)
    QX_PROPERTY(int, currentRoom, setCurrentRoom)
    Q_PROPERTY(PresetPicture *currentPicture READ current NOTIFY currentPictureChanged)

public:
    static constexpr int LegendButtonCount = 8;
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
    // Hands the painted surfaces of the room (with their kinds and areas) and the picture with
    // its legend to the paint project and opens the calculator on them.
    Q_INVOKABLE void EstimateThis();
    void ToggleSSItems(bool b);
    // The screen without the controls; to `done` when set, else to the gallery.
    void CaptureScreenshot(std::function<void(const QImage &)> done = {});

    static QString FileName(QSize screen, const QDate &day);
    PresetPicture *current() const { return presetImageRoot->itemAt<PresetPicture>(0); }
    void setScreen(paint::ScreenCapture *screen) { m_screen = screen; }

    std::vector<ui::Element *> disableForSS;
    std::vector<PresetLegendButton *> CurrentStack;
    // The catalogue's name of a shade (the code where it has none); set where the catalogue is composed.
    std::function<QString(const QString &)> shadeName;
    // Shares a saved picture; when set, the saved message offers "Share".
    std::function<void(const QString &path)> shareSaved;

signals:
    void currentPictureChanged();

private:
    UIManager *m_hub;
    platform::Gallery *m_gallery;
    paint::ScreenCapture *m_screen;
    // The room shown last, kept so that coming back to it does not decode it again.
    std::shared_ptr<const preset::RoomPicture> m_loaded;
};
