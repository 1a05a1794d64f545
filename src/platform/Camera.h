#pragma once
// The device camera as the in-app camera uses it: open the default camera at its default
// resolution, start and stop it, and read the current frame with its geometry.
#include <QImage>
#include <QObject>
#include <QSize>
#include <memory>


namespace platform {

class CameraBackend;

class Camera : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Whether the device has any camera.
    virtual bool hasCamera() const = 0;
    // Makes a new camera object for the default camera (the previous one is dropped);
    // false when there is no camera.
    virtual bool open() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;

    // The current frame: size (empty before the first frame), pixels (null before it), the
    // angle in degrees it must be turned by to look upright, and whether its rows run bottom
    // to top (the picture is upside down).
    virtual QSize frameSize() const = 0;
    virtual QImage framePixels() const = 0;
    virtual int frameRotation() const = 0;
    virtual bool frameMirroredVertically() const = 0;

    // Whether stills come lying on their side and need a quarter turn clockwise to stand
    // upright: phone cameras deliver the sensor's landscape frames to a phone held upright.
    virtual bool stillsLieOnSide() const = 0;

    // Screen orientation the preview is fitted for (the primary screen's by default).
    virtual Qt::ScreenOrientation screenOrientation() const;

    // Where the live frames are shown: a QML VideoOutput's QVideoSink, or null for nowhere. Taken
    // as a QObject so that nothing outside the camera module needs Qt Multimedia's types.
    virtual void setPreviewSink(QObject *sink) = 0;

signals:
    void frameChanged();
    void errorOccurred(const QString &message);
};

// Qt Multimedia: QCamera on the default video input, QMediaCaptureSession, QVideoSink, in the
// module libquellix_qtcamera (see CameraBackend.h). Nothing of Qt Multimedia is loaded before
// the camera is first asked for (it and its backend load dozens of libraries), and a device
// without a usable backend, or without the module, simply has no camera.
class QtCamera : public Camera
{
    Q_OBJECT

public:
    explicit QtCamera(QObject *parent = nullptr);
    ~QtCamera() override;

    bool hasCamera() const override;
    bool open() override;
    void start() override;
    void stop() override;
    bool isRunning() const override;
    QSize frameSize() const override;
    QImage framePixels() const override;
    int frameRotation() const override;
    bool frameMirroredVertically() const override;
    bool stillsLieOnSide() const override;
    void setPreviewSink(QObject *sink) override;

    // Whether the capture session has been made (only once a camera was asked for).
    bool sessionCreated() const;
    // Whether Qt Multimedia has a backend it can load here; without one any use of it aborts.
    static bool backendAvailable();

private:
    // Loads the module and makes its backend once; false without a multimedia backend or module.
    bool ensureBackend() const;

    mutable std::unique_ptr<CameraBackend> m_backend;
};

} // namespace platform
