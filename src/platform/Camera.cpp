#include "platform/Camera.h"
#include "platform/Logging.h"

#include <QCamera>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QScreen>
#include <QVideoSink>

namespace {
}

namespace platform {

Qt::ScreenOrientation Camera::screenOrientation() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->orientation() : Qt::PortraitOrientation;
}

QtCamera::QtCamera(QObject *parent)
    : Camera(parent), m_session(std::make_unique<QMediaCaptureSession>()),
      m_sink(std::make_unique<QVideoSink>())
{
    m_session->setVideoSink(m_sink.get());
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &QtCamera::onFrame);
}

QtCamera::~QtCamera()
{
    if (m_camera)
        m_camera->stop();
}

bool QtCamera::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

bool QtCamera::open()
{
    if (m_camera) {
        m_camera->stop();
        m_session->setCamera(nullptr);
        m_camera.reset();
    }
    m_frame = {};
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        qCInfo(lcCamera) << "No camera was found.";
        return false;
    }
    // No format is set: the camera keeps its default resolution.
    m_camera = std::make_unique<QCamera>(device);
    connect(m_camera.get(), &QCamera::errorOccurred, this, [this](QCamera::Error, const QString &text) {
        qCWarning(lcCamera) << "Camera error:" << text;
        emit errorOccurred(text);
    });
    m_session->setCamera(m_camera.get());
    return true;
}

void QtCamera::start()
{
    if (m_camera)
        m_camera->start();
}

void QtCamera::stop()
{
    if (m_camera)
        m_camera->stop();
}

bool QtCamera::isRunning() const
{
    return m_camera && m_camera->isActive();
}

QSize QtCamera::frameSize() const
{
    return m_frame.isValid() ? m_frame.size() : QSize();
}

QImage QtCamera::framePixels() const
{
    return m_frame.isValid() ? m_frame.toImage() : QImage();
}

int QtCamera::frameRotation() const
{
    return m_frame.isValid() ? int(m_frame.rotationAngle()) : 0;
}

bool QtCamera::frameMirroredVertically() const
{
    return m_frame.isValid() && m_frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop;
}

bool QtCamera::stillsLieOnSide() const
{
#if defined(Q_OS_ANDROID)
    return true;
#else
    return false; // desktop webcams deliver upright frames
#endif
}

void QtCamera::setPreviewSink(QVideoSink *sink)
{
    m_preview = sink;
}

void QtCamera::onFrame(const QVideoFrame &frame)
{
    m_frame = frame;
    if (m_preview)
        m_preview->setVideoFrame(frame);
    emit frameChanged();
}

} // namespace platform
