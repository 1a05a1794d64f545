#pragma once
// The in-app camera: asks for the permission, shows a full-screen live preview, and on the
// shutter hands one upright still to whoever subscribed, then closes.
#include "app/CameraView.h"
#include "platform/Camera.h"
#include "platform/Clock.h"
#include "platform/Permissions.h"
#include "platform/ui/Widgets.h"

#include <QImage>
#include <QObject>
#include <QVector3D>
#include <functional>
#include <vector>

// Keeps the preview at the camera frame's width-to-height ratio, with the scale and the turn
// that make the frame look right on screen.
class CameraPreviewFit : public QObject
{
    Q_OBJECT
    QX_PROPERTY(double, aspectRatio, setAspectRatio)
    QX_PROPERTY(QVector3D, scale, setScale)
    // Degrees about the axis facing the viewer (clockwise positive, as QML turns items).
    QX_PROPERTY(double, rotation, setRotation)

public:
    explicit CameraPreviewFit(QObject *parent = nullptr) : QObject(parent)
    {
        m_aspectRatio = 1;
        m_scale = QVector3D(1, 1, 1);
    }
};

class RuntimeCamera : public QObject, public CameraView
{
    Q_OBJECT
    Q_PROPERTY(bool camAvailable READ camAvailable NOTIFY camAvailableChanged)
    QX_CONSTANT(ui::Panel, root)
    QX_CONSTANT(ui::Image, background)
    QX_CONSTANT(CameraPreviewFit, fit)
    QX_CONSTANT(ui::Button, shutterButton)
    QX_CONSTANT(ui::Button, closeButton)
    QX_CONSTANT(ui::Label, noCameraMessage)

public:
    static QString PermissionRefusedMessage()
    {
        return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The camera needs your permission. Allow it in the phone's settings, or choose a "
                                                         "photo from the gallery."));
    }

    static constexpr const char *CameraPermission = "android.permission.CAMERA";
    static inline const QString NoCameraText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No camera was found on this device."));
    static inline const QString CameraFailedText = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The camera could not be started."));

    // Raised with the still when a photo is taken; a handler takes the picture, which is its own.
    class PhotoEvent
    {
    public:
        using Handler = std::function<void(const QImage &texture)>;
        void AddListener(Handler h) { m_handlers.push_back(std::move(h)); }
        void RemoveAllListeners() { m_handlers.clear(); }
        bool hasListeners() const { return !m_handlers.empty(); }
        void Invoke(const QImage &texture) const
        {
            const auto handlers = m_handlers; // a handler may replace the list
            for (const Handler &h : handlers)
                h(texture);
        }

    private:
        std::vector<Handler> m_handlers;
    };

    static inline RuntimeCamera *instance = nullptr;

    RuntimeCamera(platform::Camera *camera, platform::Permissions *permissions, platform::Clock *clock,
                  QObject *parent = nullptr);
    ~RuntimeCamera() override;

    PhotoEvent OnPhotoCapture;

    bool camAvailable() const override { return m_camAvailable; }
    // The live camera, once opened (each opening makes a new camera object inside it).
    platform::Camera *cameraTexture = nullptr;

    Q_INVOKABLE void StartCamera();
    void RenderCameraTexture();
    Q_INVOKABLE void TakePhoto();
    Q_INVOKABLE void CloseCamera() override;
    // A copy of the picture turned a quarter turn, clockwise or anticlockwise as seen on screen.
    static QImage RotateTexture(const QImage &originalTexture, bool clockwise);

    // The view hands over where live frames are drawn (its VideoOutput's videoSink).
    Q_INVOKABLE void setPreviewSink(QObject *videoSink);

    // Whether the permission routine is still waiting for the user.
    bool waitingForPermission() const { return m_permissionRoutine != 0; }

signals:
    void camAvailableChanged();

private:
    void permissionRefused(const QString &name);
    void setCamAvailable(bool on);
    void fitPreview();
    void stopAndHide();

    platform::Camera *m_camera;
    platform::Permissions *m_permissions;
    platform::Clock *m_clock;
    bool m_camAvailable = false;
    platform::Clock::Handle m_permissionRoutine = 0;
    platform::Clock::Handle m_fitRoutine = 0;
};
