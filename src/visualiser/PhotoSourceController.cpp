/*
 * Brings a camera still or a gallery image into one photo element, and encodes that photo for the
 * gallery album. Both sources deliver through callbacks that hold a guarded pointer, because the
 * controller may be gone by the time the user has finished. A gallery pick passes through
 * UsePhotoFile(), which loads it with a size limit, while a camera still is shown as it arrives.
 * Saving takes whatever the photo element holds at that moment.
 */
#include "visualiser/PhotoSourceController.h"

#include "app/MessageBoxController.h"
#include "platform/Gallery.h"
#include "visualiser/RuntimeCamera.h"

#include "platform/Clock.h"

#include <QBuffer>
#include <QPointer>

PhotoSourceController::PhotoSourceController(RuntimeCamera *camera, platform::Gallery *gallery, QObject *parent)
    : QObject(parent), m_camera(camera), m_gallery(gallery)
{
    photo = new ui::Image(QStringLiteral("Photo"), this);
}

void PhotoSourceController::TakePhoto()
{
    // One photo goes to one feature: the handler list is replaced before the camera starts.
    m_camera->OnPhotoCapture.RemoveAllListeners();
    QPointer<PhotoSourceController> self(this);
    m_camera->OnPhotoCapture.AddListener([self](const QImage &texture) {
        if (self)
            self->photo->setPicture(texture);
    });
    m_camera->StartCamera();
}

void PhotoSourceController::ChooseFromGallery()
{
    // A second tap while the gallery is still occupied is ignored.
    if (m_gallery->isBusy())
        return;
    QPointer<PhotoSourceController> self(this);
    const QString permission = m_gallery->pickImage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Select a Photo")), QStringLiteral("image/*"),
                                                    [self](const QString &path) {
                                                        // An empty path leaves the photo already shown
                                                        // untouched.
                                                        if (self && !path.isEmpty())
                                                            self->UsePhotoFile(path);
                                                    });
    // The permission answer is the return value, while the picked path comes through the callback;
    // any answer but "Granted" brings up the request for access.
    if (permission != QLatin1String("Granted"))
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Please allow the app to read your photos.")));
}

void PhotoSourceController::UsePhotoFile(const QString &path)
{
    QString error;
    const QImage picture = platform::Gallery::loadPicture(path, MaxPhotoSide, &error);
    // A file that fails to load only produces the message; the earlier photo stays, since
    // setPicture() is reached with a readable image alone.
    if (picture.isNull()) {
        ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "This photo could not be opened.\n<color=yellow>%1</color>"), {ui::plain(error)}));
        return;
    }
    photo->setPicture(picture);
}

void PhotoSourceController::SaveToGallery()
{
    if (!photo->hasPicture()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Take or choose a photo first.")));
        return;
    }
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    photo->picture().save(&buffer, "PNG");
    // The time runs from year down to second, so saved files sort by name in the order they were
    // made.
    const QString name =
        QStringLiteral("Tovira-%1.png").arg(platform::Clock::wallTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The callback captures nothing of the controller, so the result is still reported if the
    // controller has gone meanwhile.
    m_gallery->savePng(png, Album, name, [](const platform::Gallery::SaveAnswer &answer) {
        if (answer.success)
            ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Saved to the gallery album <color=yellow>Tovira</color>.")));
        else
            ShowMessage(ui::compose(QT_TRANSLATE_NOOP("Quellix", "The picture could not be saved.\n%1"), {ui::plain(answer.message)}));
    });
}
