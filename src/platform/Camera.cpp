#include "platform/Camera.h"
#include "platform/Logging.h"

#include "platform/CameraBackend.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>
#include <QLoggingCategory>
#include <QLibrary>
#include <QScreen>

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

// The module sits next to the app (or in the build's src/ for the tests); only these fixed
// folders are searched, never the library path or the working folder.
platform::CreateCameraBackend loadModule()
{
    QStringList dirs{QCoreApplication::applicationDirPath()};
#ifdef QUELLIX_CAMERA_MODULE_DIRS
    dirs += QString::fromUtf8(QUELLIX_CAMERA_MODULE_DIRS).split(QLatin1Char(':'), Qt::SkipEmptyParts);
#endif
    for (const QString &dir : dirs) {
        const QString path = QDir(dir).filePath(QStringLiteral("libquellix_qtcamera.so"));
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        if (auto create = reinterpret_cast<platform::CreateCameraBackend>(module.resolve(platform::CreateCameraBackendSymbol)))
            return create; // the library stays loaded: QLibrary unloads only on unload()
        qCWarning(lcCamera) << "Camera module" << path << "does not load:" << module.errorString();
    }
    qCWarning(lcCamera) << "No camera module (libquellix_qtcamera.so) in" << dirs;
    return nullptr;
}

} // namespace

namespace platform {

Qt::ScreenOrientation Camera::screenOrientation() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->orientation() : Qt::PortraitOrientation;
}

QtCamera::QtCamera(QObject *parent) : Camera(parent) {}

QtCamera::~QtCamera() = default;

bool QtCamera::backendAvailable()
{
    static const bool available = findBackend();
    return available;
}

bool QtCamera::ensureBackend() const
{
    if (m_backend)
        return true;
    if (!backendAvailable())
        return false;
    static const CreateCameraBackend create = loadModule();
    if (!create)
        return false;
    m_backend.reset(create());
    auto *self = const_cast<QtCamera *>(this);
    m_backend->onFrame = [self] { emit self->frameChanged(); };
    m_backend->onError = [self](const QString &text) { emit self->errorOccurred(text); };
    return true;
}

bool QtCamera::sessionCreated() const
{
    return m_backend && m_backend->sessionCreated();
}

bool QtCamera::hasCamera() const
{
    return ensureBackend() && m_backend->hasCamera();
}

bool QtCamera::open()
{
    if (!ensureBackend()) {
        qCInfo(lcCamera) << "No camera was found: there is no multimedia backend.";
        return false;
    }
    return m_backend->open();
}

void QtCamera::start()
{
    if (m_backend)
        m_backend->start();
}

void QtCamera::stop()
{
    if (m_backend)
        m_backend->stop();
}

bool QtCamera::isRunning() const
{
    return m_backend && m_backend->isRunning();
}

QSize QtCamera::frameSize() const
{
    return m_backend ? m_backend->frameSize() : QSize();
}

QImage QtCamera::framePixels() const
{
    return m_backend ? m_backend->framePixels() : QImage();
}

int QtCamera::frameRotation() const
{
    return m_backend ? m_backend->frameRotation() : 0;
}

bool QtCamera::frameMirroredVertically() const
{
    return m_backend && m_backend->frameMirroredVertically();
}

bool QtCamera::stillsLieOnSide() const
{
#if defined(Q_OS_ANDROID)
    return true;
#else
    return false; // desktop webcams deliver upright frames
#endif
}

void QtCamera::setPreviewSink(QObject *sink)
{
    if (ensureBackend())
        m_backend->setPreviewSink(sink);
}

} // namespace platform
