// Qt Multimedia's camera behind platform::CameraBackend: QCamera on the default video input,
// a QMediaCaptureSession and a QVideoSink. Built as the module QtCamera loads on first use.
#include "platform/CameraBackend.h"

#include <QCamera>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QVideoFrame>
#include <QVideoSink>
#include <memory>

namespace {

Q_LOGGING_CATEGORY(lcCameraModule, "quellix.platform.camera")

class QtCameraBackend final : public platform::CameraBackend
{
public:
    ~QtCameraBackend() override
    {
        // The members are only destroyed after this body, so a running camera is stopped while the
        // session and sink it feeds still exist.
        if (m_camera)
            m_camera->stop();
    }

    bool hasCamera() const override { return !QMediaDevices::videoInputs().isEmpty(); }

    // Prepares the default camera but does not start it; start() must follow. Calling it again
    // replaces the previous camera.
    bool open() override
    {
        if (m_camera) {
            m_camera->stop();
            // The session holds a plain pointer to the camera, so it is detached before the camera
            // is deleted.
            m_session->setCamera(nullptr);
            m_camera.reset();
        }
        // Until the new camera delivers a frame, the frame getters report an empty size, a null
        // image and rotation 0, not the old camera's last picture.
        m_frame = {};
        ensureSession();
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        if (device.isNull()) {
            qCInfo(lcCameraModule) << "No camera was found.";
            return false;
        }
        // No format is set: the camera keeps its default resolution.
        m_camera = std::make_unique<QCamera>(device);
        // The camera is also the context object, so this connection ends with it and a reopened
        // camera gets its own.
        QObject::connect(m_camera.get(), &QCamera::errorOccurred, m_camera.get(), [this](QCamera::Error, const QString &text) {
            qCWarning(lcCameraModule) << "Camera error:" << text;
            if (onError)
                onError(text);
        });
        m_session->setCamera(m_camera.get());
        return true;
    }

    void start() override
    {
        if (m_camera)
            m_camera->start();
    }
    void stop() override
    {
        if (m_camera)
            m_camera->stop();
    }
    bool isRunning() const override { return m_camera && m_camera->isActive(); }
    // True from the first open() on, even when that found no device, because the session is made
    // before the device check.
    bool sessionCreated() const override { return bool(m_session); }

    QSize frameSize() const override { return m_frame.isValid() ? m_frame.size() : QSize(); }
    QImage framePixels() const override { return m_frame.isValid() ? m_frame.toImage() : QImage(); }
    int frameRotation() const override { return m_frame.isValid() ? int(m_frame.rotationAngle()) : 0; }
    bool frameMirroredVertically() const override
    {
        return m_frame.isValid() && m_frame.surfaceFormat().scanLineDirection() == QVideoFrameFormat::BottomToTop;
    }
    // An object that is not a QVideoSink casts to null, which turns the preview off.
    void setPreviewSink(QObject *sink) override { m_preview = qobject_cast<QVideoSink *>(sink); }

private:
    void ensureSession()
    {
        if (m_session)
            return;
        m_session = std::make_unique<QMediaCaptureSession>();
        m_sink = std::make_unique<QVideoSink>();
        m_session->setVideoSink(m_sink.get());
        // The frame is stored before onFrame runs, so the callback can already read it through the
        // getters.
        QObject::connect(m_sink.get(), &QVideoSink::videoFrameChanged, m_sink.get(), [this](const QVideoFrame &frame) {
            m_frame = frame;
            if (m_preview)
                m_preview->setVideoFrame(frame);
            if (onFrame)
                onFrame();
        });
    }

    // Destruction runs in reverse order of declaration: the camera and sink go before the session
    // that points to them.
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QVideoSink> m_sink;
    std::unique_ptr<QCamera> m_camera;
    QPointer<QVideoSink> m_preview;
    QVideoFrame m_frame;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::CameraBackend *quellix_create_camera_backend()
{
    return new QtCameraBackend;
}
