#include "platform/Camera.h"
#include "platform/Logging.h"

#include <QCamera>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QLoggingCategory>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QScreen>
#include <QVideoSink>

namespace {

// Qt Multimedia picks the backend named by QT_MEDIA_BACKEND, else the first one installed; when
// it finds none it stops the process at the first use of any multimedia class. So look for the
// plugin first, by its metadata (reading it does not load the library), then load it once.
bool findBackend()
{
#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
    const QString wanted = qEnvironmentVariable("QT_MEDIA_BACKEND");
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir dir(path + QStringLiteral("/multimedia"));
        for (const QString &file : dir.entryList(QDir::Files)) {
            QPluginLoader loader(dir.filePath(file));
            const QJsonObject meta = loader.metaData();
            if (meta.value(QLatin1String("IID")).toString() != QLatin1String("org.qt-project.Qt.QPlatformMediaPlugin"))
                continue;
            const QJsonArray keys = meta.value(QLatin1String("MetaData")).toObject().value(QLatin1String("Keys")).toArray();
            if (!wanted.isEmpty() && !keys.contains(wanted))
                continue;
            if (loader.load())
                return true;
            qCWarning(lcCamera) << "Camera backend" << file << "does not load:" << loader.errorString();
        }
    }
    qCInfo(lcCamera) << "No multimedia backend is available" << (wanted.isEmpty() ? QString() : wanted);
    return false;
#else
    return true;
#endif
}

} // namespace

namespace platform {

Qt::ScreenOrientation Camera::screenOrientation() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->orientation() : Qt::PortraitOrientation;
}

QtCamera::QtCamera(QObject *parent) : Camera(parent) {}

bool QtCamera::backendAvailable()
{
    static const bool available = findBackend();
    return available;
}

bool QtCamera::ensureSession()
{
    if (m_session)
        return true;
    if (!backendAvailable())
        return false;
    m_session = std::make_unique<QMediaCaptureSession>();
    m_sink = std::make_unique<QVideoSink>();
    m_session->setVideoSink(m_sink.get());
    connect(m_sink.get(), &QVideoSink::videoFrameChanged, this, &QtCamera::onFrame);
    return true;
}

QtCamera::~QtCamera()
{
    if (m_camera)
        m_camera->stop();
}

bool QtCamera::hasCamera() const
{
    return backendAvailable() && !QMediaDevices::videoInputs().isEmpty();
}

bool QtCamera::open()
{
    if (m_camera) {
        m_camera->stop();
        m_session->setCamera(nullptr);
        m_camera.reset();
    }
    m_frame = {};
    if (!ensureSession()) {
        qCInfo(lcCamera) << "No camera was found: there is no multimedia backend.";
        return false;
    }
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
