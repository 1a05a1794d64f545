/*
 * Runs the painting of prepared rooms, from opening a room to saving it or having it estimated. A
 * tap on a surface ends in PresetPicture::Paint(), which records a state of the whole room;
 * apply() then repaints just the surfaces that differ, and undo, redo and reset go through it too.
 * The controller loads the room, deals legend buttons out to its surfaces and opens the edit page.
 * Saving and estimating share one capture routine, which hides the controls until the screen has
 * been grabbed.
 */
#include "visualiser/PresetPaintingController.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "colours/ColorManager.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "platform/paint/ScreenCapture.h"
#include "visualiser/PinchScroll.h"
#include "visualiser/PresetRoomCatalogue.h"

#include <QPointer>
#include <algorithm>

namespace {
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
} // namespace

PresetRoomEntry::PresetRoomEntry(const QString &name, const QString &title, QObject *parent)
    : QObject(parent), m_title(title)
{
    setObjectName(name);
}

QUrl PresetRoomEntry::baseSource() const
{
    return QUrl(QStringLiteral("qrc") + presetRoomFolder(objectName().toStdString()) + QStringLiteral("/base.jpg"));
}

// The base is read through m_room because the parameter has been moved from by then, so m_room
// must be declared before m_pixels.
PresetPicture::PresetPicture(std::shared_ptr<const preset::RoomPicture> room, platform::Clock *clock, QObject *parent)
    : QObject(parent), m_room(std::move(room)), m_pixels(m_room->base)
{
    setObjectName(m_room->name);
    pinchScroll = new PinchScroll(clock, this);
    pinchScroll->setIsOn(true);
    surfaces = new ui::ItemList(QStringLiteral("Surfaces"), this);
    picture = new ui::Image(QStringLiteral("RoomPicture"), this);
    for (int i = 0; i < int(m_room->surfaces.size()); ++i) {
        const preset::RoomSurface &s = m_room->surfaces[size_t(i)];
        // Created in the room's order: the same index names a surface in this list, in the room
        // data and in every history state.
        surfaces->instantiate<PaintSurface>(this, i, s.key, s.name);
    }
    // The first state is the unpainted room, so the history is never empty and undo stops there.
    m_history.push_back(State(m_room->surfaces.size()));
    picture->setPicture(m_pixels);
}

void PresetPicture::TapAt(double u, double v)
{
    // The negated test also refuses values that are not numbers. 1 itself is out: in a room 1000
    // pixels wide it would give column 1000, past the last one, 999.
    if (!(u >= 0 && u < 1 && v >= 0 && v < 1))
        return;
    const QPoint p(int(u * m_room->size.width()), int(v * m_room->size.height()));
    // Goes through the button's click, so a tap on the picture meets the same checks as the
    // button; a negative index means no surface lies there.
    if (const int i = m_room->surfaceAt(p); i >= 0)
        surface(i)->button->click();
}

void PresetPicture::Paint(int i, const SurfaceShade &shade)
{
    if (i < 0 || i >= surfaces->count())
        return;
    State next = m_history[m_at];
    // Painting a surface with the shade it already has adds no step to undo.
    if (next[size_t(i)] == shade)
        return;
    next[size_t(i)] = shade;
    record(std::move(next));
}

void PresetPicture::ResetRoom()
{
    // The reset is recorded like any painting, so it can be undone; a room that is already plain
    // adds no step.
    const State plain(m_history[m_at].size());
    if (m_history[m_at] != plain)
        record(plain);
}

void PresetPicture::record(State next)
{
    // Drops the states that could have been redone. With five states and m_at at 2, three are
    // kept, the new one becomes the fourth and m_at moves to 3.
    m_history.resize(m_at + 1);
    m_history.push_back(std::move(next));
    m_at = m_history.size() - 1;
    apply(m_history[m_at]);
}

void PresetPicture::Undo()
{
    if (m_at == 0)
        return;
    // Only the position moves; the later states stay in place for Redo().
    --m_at;
    apply(m_history[m_at]);
}

void PresetPicture::Redo()
{
    if (m_at + 1 >= m_history.size())
        return;
    ++m_at;
    apply(m_history[m_at]);
}

void PresetPicture::apply(const State &state)
{
    // Built for the whole room before any repainting, since each paintSurface() call takes the
    // full list; unpainted surfaces stay without a value.
    std::vector<std::optional<preset::Rgb>> shades(state.size());
    for (size_t i = 0; i < state.size(); ++i)
        if (state[i].painted)
            shades[i] = preset::linearOf(state[i].colour);
    bool changed = false;
    // What each surface currently shows is the measure of change, so a step that alters one wall
    // repaints one wall, and the picture is handed over once after the loop.
    for (int i = 0; i < surfaces->count(); ++i)
        if (surface(i)->shade() != state[size_t(i)]) {
            surface(i)->show(state[size_t(i)]);
            m_room->paintSurface(m_pixels, i, shades);
            changed = true;
        }
    if (changed)
        picture->setPicture(m_pixels);
    setAnyPainted(std::any_of(state.begin(), state.end(), [](const SurfaceShade &s) { return s.painted; }));
    setCanUndo(m_at > 0);
    setCanRedo(m_at + 1 < m_history.size());
}

PresetPaintingController::PresetPaintingController(UIManager *hub, platform::Gallery *gallery,
                                                   paint::ScreenCapture *screen, QObject *parent)
    : QObject(parent), m_hub(hub), m_gallery(gallery), m_screen(screen)
{
    presetImageRoot = new ui::ItemList(QStringLiteral("PresetImageRoot"), this);
    LegendButtons = new ui::ItemList(QStringLiteral("LegendButtons"), this);
    for (int i = 0; i < LegendButtonCount; ++i)
        LegendButtons->instantiate<PresetLegendButton>()->root->setVisible(false);
    rooms = new ui::ItemList(QStringLiteral("Rooms"), this);
    for (const PresetRoomSpec &spec : presetRooms())
        rooms->instantiate<PresetRoomEntry>(text(spec.name), text(spec.title));
    controls = new ui::Element(QStringLiteral("PresetControls"), this);
    m_currentRoom = -1;
    disableForSS = {controls};
}

void PresetPaintingController::PreparePresetImage(int room)
{
    const auto &all = presetRooms();
    if (room < 0 || room >= int(all.size()))
        return;
    const QString name = text(all[size_t(room)].name);
    // Reopening the same room reuses its loaded data, though the picture made from it starts
    // unpainted. If loading fails, the room on show and its data are left as they were.
    if (!m_loaded || m_loaded->name != name) {
        QString error;
        auto loaded = preset::RoomPicture::load(presetRoomFolder(all[size_t(room)].name), &error);
        if (!loaded) {
            qCWarning(lcVisualiser) << error;
            ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "This room could not be opened.")));
            return;
        }
        m_loaded = std::move(loaded);
    }
    PreparePresetImage([this](ui::ItemList *root) { return root->instantiate<PresetPicture>(m_loaded, m_hub->clock()); });
    // Has to follow the call above, which sets the current room to -1.
    setCurrentRoom(room);
}

void PresetPaintingController::PreparePresetImage(const std::function<PresetPicture *(ui::ItemList *)> &make)
{
    // Refilling the stack reclaims the buttons the previous picture's surfaces had taken. They are
    // handed out from the back, so the first surface gets the last button.
    CurrentStack.clear();
    for (int i = 0; i < LegendButtons->count(); ++i)
        CurrentStack.push_back(LegendButtons->itemAt<PresetLegendButton>(i));
    TransformExtention::RemoveChildTransforms(presetImageRoot);
    setCurrentRoom(-1);
    PresetPicture *picture = make(presetImageRoot);
    emit currentPictureChanged();
    // Start() takes a button from the stack for each surface in turn, so this must come after the
    // refill; surfaces beyond the number of buttons get none.
    for (int i = 0; i < picture->surfaces->count(); ++i)
        picture->surfaces->itemAt<PaintSurface>(i)->Start(this, m_hub->ColorManager);
    m_hub->PageManager->ShowPage(QStringLiteral("PresetImageEdit"), false);
}

PresetLegendButton *PresetPaintingController::GetLegendButton()
{
    // More surfaces than buttons: the extra ones paint without a legend.
    if (CurrentStack.empty())
        return nullptr;
    PresetLegendButton *top = CurrentStack.back();
    CurrentStack.pop_back();
    return top;
}

void PresetPaintingController::ChangePresetImagePaintingStatus(bool b)
{
    if (ColorManager::instance)
        ColorManager::instance->setCanPaint(b);
}

void PresetPaintingController::TakeScreenshotAndSave()
{
    // Without a callback the capture goes to the gallery instead of the estimate.
    CaptureScreenshot();
}

void PresetPaintingController::ToggleSSItems(bool b)
{
    for (ui::Element *e : disableForSS)
        e->setVisible(b);
}

// The screen's pixel size and the day make the name; a 1080 by 1920 screen begins it with
// "Preset_Painter1080x1920_".
QString PresetPaintingController::FileName(QSize screen, const QDate &day)
{
    return QStringLiteral("Preset_Painter%1x%2_%3.png")
        .arg(screen.width())
        .arg(screen.height())
        .arg(day.toString(QStringLiteral("dd-MM-yyyy")));
}

void PresetPaintingController::EstimateThis()
{
    PresetPicture *picture = current();
    std::vector<project::Shade> list;
    // Without a current picture the loop does not run, and the empty list leads to the message
    // below.
    for (int i = 0; picture && i < picture->surfaces->count(); ++i) {
        const PaintSurface *surface = picture->surface(i);
        if (!surface->shade().painted)
            continue;
        const PresetSurfaceFacts facts = presetSurfaceFacts(picture->name(), picture->room().surfaces[size_t(i)].key);
        project::Shade shade;
        shade.surface = surface->title();
        shade.code = surface->shade().code;
        // Without a lookup for names the code takes the name's place.
        shade.name = shadeName ? shadeName(shade.code) : shade.code;
        shade.rgb = surface->shade().colour;
        shade.kind = facts.kind;
        shade.area = facts.area;
        list.push_back(shade);
    }
    if (list.empty() || !m_hub->paintProject) {
        ShowMessage(PaintProject::NothingToEstimateText);
        return;
    }
    // The rows are handed over at once, but the calculator page opens only after the grab, so that
    // the shot still shows the room.
    m_hub->paintProject->SetShades(picture->title(), list);
    QPointer<PresetPaintingController> self(this);
    CaptureScreenshot([self](const QImage &shot) {
        if (!self)
            return;
        self->m_hub->paintProject->SetPicture(shot);
        self->m_hub->PageManager->ShowPage(QStringLiteral("PaintCalculator"), true);
    });
}

void PresetPaintingController::CaptureScreenshot(std::function<void(const QImage &)> done)
{
    ToggleSSItems(false);
    QPointer<PresetPaintingController> self(this);
    // Hiding the controls has no effect on what is already drawn, so the grab waits for the next
    // frame.
    m_hub->clock()->nextFrame([self, done] {
        if (!self)
            return;
        const QSize size = self->m_screen->screenSize();
        const QString name = FileName(size, platform::Clock::wallTime().date());
        QImage shot = self->m_screen->grabScreen();
        // Brings the shot to exactly the reported screen size, the one written in the file name,
        // even if the proportions differ.
        if (!shot.isNull() && size.isValid() && shot.size() != size)
            shot = shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        if (done) {
            // The controls return before the callback runs, because it leads to another page. A
            // failed grab is logged and still passed on, so the calculator opens without a usable
            // shot.
            self->ToggleSSItems(true);
            if (shot.isNull())
                qCWarning(lcVisualiser) << "The room could not be captured for the estimate.";
            done(shot);
            return;
        }
        const QByteArray png = shot.isNull() ? QByteArray() : paint::ScreenCapture::EncodePng(shot);
        // Frees the raw pixels once they are encoded; just the PNG bytes are needed from here on.
        shot = QImage();
        self->ToggleSSItems(true);
        // Covers both a failed grab and a failed encoding; the controls are already back by now.
        if (png.isEmpty()) {
            qCWarning(lcVisualiser) << "The screen could not be captured.";
            ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image was not saved")));
            return;
        }
        // Takes a copy of the share function rather than the controller, so the answer can arrive
        // after the controller has gone. The Share button is offered only when such a function is
        // set.
        self->m_gallery->savePng(png, Album, name, [share = self->shareSaved](const platform::Gallery::SaveAnswer &answer) {
            const QString text = ui::compose(QT_TRANSLATE_NOOP("Quellix", "Image Saved to gallery %1"), {ui::plain(answer.path)});
            if (answer.success && share)
                ShowSuccess(text, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Share")), [share, path = answer.path] { share(path); });
            else if (answer.success)
                ShowSuccess(text);
            else
                ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image was not saved")));
        });
    });
}
