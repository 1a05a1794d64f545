#pragma once
// Where the painting features get their photo: the in-app camera or the gallery, and where
// a finished picture goes: the gallery album "Tovira".
#include "platform/ui/Widgets.h"

#include <QObject>

class RuntimeCamera;
namespace platform {
class Gallery;
}

class PhotoSourceController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Image, photo)

public:
    static constexpr int MaxPhotoSide = 1024;
    static inline const QString Album = QStringLiteral("Tovira");

    PhotoSourceController(RuntimeCamera *camera, platform::Gallery *gallery, QObject *parent = nullptr);

    // Opens the camera; its still becomes the photo.
    Q_INVOKABLE void TakePhoto();
    // Lets the user pick an image; it is loaded at no more than MaxPhotoSide a side.
    Q_INVOKABLE void ChooseFromGallery();
    // Shows a photo that is already a file (a picked one, or one handed over by the platform).
    void UsePhotoFile(const QString &path);
    // Stores the photo as PNG in the album and says where it went.
    Q_INVOKABLE void SaveToGallery();

private:
    RuntimeCamera *m_camera;
    platform::Gallery *m_gallery;
};
