#include "visualiser/PresetPaintingController.h"

#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/TransformExtention.h"
#include "app/UIManager.h"
#include "colours/ColorManager.h"
#include "platform/Gallery.h"
#include "platform/Logging.h"
#include "platform/paint/ScreenCapture.h"
#include "visualiser/PresetRoomCatalogue.h"

#include <QPointer>

namespace {
QString text(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}
QString roomFile(const QString &room, const QString &file)
{
    return QStringLiteral(":/qt/qml/Quellix/images/rooms/%1/%2.png").arg(room, file);
}
} // namespace

PresetPicture::PresetPicture(const QString &name, const QString &title) : m_title(title)
{
    setObjectName(name);
    surfaces = new ui::ItemList(QStringLiteral("Surfaces"), this);
}

QUrl PresetPicture::baseSource() const
{
    return QUrl(QStringLiteral("qrc") + roomFile(objectName(), QStringLiteral("base")));
}

void PresetPicture::TapAt(double u, double v)
{
    const QPoint p(int(u * PresetRoomWidth), int(v * PresetRoomHeight));
    // The last surface lies on top.
    for (int i = surfaces->count() - 1; i >= 0; --i)
        if (auto *s = surfaces->itemAt<PaintSurface>(i); s->covers(p)) {
            s->button->click();
            return;
        }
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
        rooms->instantiate<PresetPicture>(text(spec.name), text(spec.title));
    controls = new ui::Element(QStringLiteral("PresetControls"), this);
    disableForSS = {controls};
}

void PresetPaintingController::PreparePresetImage(int room)
{
    const auto &all = presetRooms();
    if (room < 0 || room >= int(all.size()))
        return;
    const PresetRoomSpec &spec = all[size_t(room)];
    PreparePresetImage([&spec](ui::ItemList *root) {
        auto *picture = root->instantiate<PresetPicture>(text(spec.name), text(spec.title));
        for (std::string_view s : spec.surfaces)
            picture->surfaces->instantiate<PaintSurface>(text(s), QImage(roomFile(text(spec.name), text(s))));
        return picture;
    });
}

void PresetPaintingController::PreparePresetImage(const std::function<PresetPicture *(ui::ItemList *)> &make)
{
    CurrentStack.clear();
    for (int i = 0; i < LegendButtons->count(); ++i)
        CurrentStack.push_back(LegendButtons->itemAt<PresetLegendButton>(i));
    TransformExtention::RemoveChildTransforms(presetImageRoot);
    PresetPicture *picture = make(presetImageRoot);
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
    CaptureScreenshot();
}

void PresetPaintingController::ToggleSSItems(bool b)
{
    for (ui::Element *e : disableForSS)
        e->setVisible(b);
}

QString PresetPaintingController::FileName(QSize screen, const QDate &day)
{
    return QStringLiteral("Preset_Painter%1x%2_%3.png")
        .arg(screen.width())
        .arg(screen.height())
        .arg(day.toString(QStringLiteral("dd-MM-yyyy")));
}

void PresetPaintingController::CaptureScreenshot()
{
    ToggleSSItems(false);
    QPointer<PresetPaintingController> self(this);
    m_hub->clock()->nextFrame([self] {
        if (!self)
            return;
        const QSize size = self->m_screen->screenSize();
        const QString name = FileName(size, platform::Clock::wallTime().date());
        QImage shot = self->m_screen->grabScreen();
        if (!shot.isNull() && size.isValid() && shot.size() != size)
            shot = shot.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const QByteArray png = shot.isNull() ? QByteArray() : paint::ScreenCapture::EncodePng(shot);
        shot = QImage();
        self->ToggleSSItems(true);
        if (png.isEmpty()) {
            qCWarning(lcVisualiser) << "The screen could not be captured.";
            ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image was not saved")));
            return;
        }
        self->m_gallery->savePng(png, Album, name, [](const platform::Gallery::SaveAnswer &answer) {
            if (answer.success)
                ShowSuccess(ui::compose(QT_TRANSLATE_NOOP("Quellix", "Image Saved to gallery %1"), {ui::plain(answer.path)}));
            else
                ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Image was not saved")));
        });
    });
}
