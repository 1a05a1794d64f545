#pragma once
// What Qt Multimedia does for QtCamera. It lives in a module of its own (libquellix_qtcamera,
// src/platform/qtcamera/) that QtCamera loads the first time a camera is asked for: linked into
// the app, Qt Multimedia and its audio libraries would load and relocate at every start.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

class QObject;

namespace platform {

class CameraBackend
{
public:
    virtual ~CameraBackend() = default;

    virtual bool hasCamera() const = 0;
    // A new camera object for the default camera (the previous one is dropped); false when
    // there is none.
    virtual bool open() = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isRunning() const = 0;
    virtual bool sessionCreated() const = 0;

    virtual QSize frameSize() const = 0;
    virtual QImage framePixels() const = 0;
    virtual int frameRotation() const = 0;
    virtual bool frameMirroredVertically() const = 0;
    // A QVideoSink, or null.
    virtual void setPreviewSink(QObject *sink) = 0;

    std::function<void()> onFrame;
    std::function<void(const QString &message)> onError;
};

// The module's one entry point.
using CreateCameraBackend = CameraBackend *(*)();
inline constexpr char CreateCameraBackendSymbol[] = "quellix_create_camera_backend";

} // namespace platform
