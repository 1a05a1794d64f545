/*
 * Runs the camera view from the permission request to the finished photo. StartCamera() reaches
 * RenderCameraTexture() at once when the permission is there, otherwise through a routine that
 * checks for it each frame. From then on m_camAvailable says that the view is open, even if it
 * shows only a message, while cameraTexture is null when the camera could not be opened.
 * TakePhoto() and CloseCamera() both end in stopAndHide().
 */
#include "visualiser/RuntimeCamera.h"
#include "platform/Logging.h"
#include "app/MessageBoxController.h"

#include <QLoggingCategory>
#include <QTransform>
#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Quarter turn of 32-bit pixels. Clockwise: source (x, y) goes to (h - 1 - y, x); anticlockwise
// to (y, w - 1 - x) (top-left origin). Works in square tiles so reads and writes both stay in
// cache, four by four pixels at a time through registers.
void rotate32(const uchar *srcBits, qsizetype srcStride, int w, int h, uchar *dstBits, qsizetype dstStride,
              bool clockwise)
{
    // Strides are in bytes, so the row is found on the byte pointer before the cast to pixels.
    auto src = [&](int y) { return reinterpret_cast<const quint32 *>(srcBits + y * srcStride); };
    auto dst = [&](int y) { return reinterpret_cast<quint32 *>(dstBits + y * dstStride); };
    auto put = [&](int x, int y, quint32 v) {
        if (clockwise)
            dst(x)[h - 1 - y] = v;
        else
            dst(w - 1 - x)[y] = v;
    };
    // A tile is 64 × 64 × 4 bytes, 16 KB. Its side must stay a multiple of 4, or the blocks inside
    // would run over its edge.
    constexpr int Tile = 64;
    const int w4 = w & ~3, h4 = h & ~3;
    for (int ty = 0; ty < h4; ty += Tile) {
        const int yEnd = std::min(ty + Tile, h4);
        for (int tx = 0; tx < w4; tx += Tile) {
            const int xEnd = std::min(tx + Tile, w4);
            for (int y = ty; y < yEnd; y += 4) {
                const quint32 *r0 = src(y), *r1 = src(y + 1), *r2 = src(y + 2), *r3 = src(y + 3);
                for (int x = tx; x < xEnd; x += 4) {
#if defined(__SSE2__)
                    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r0 + x));
                    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r1 + x));
                    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r2 + x));
                    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i *>(r3 + x));
                    // Transposes the block: the unpacks pair rows a with b and c with d, then join
                    // the pairs, so col[j] holds source column x + j from row y down to y + 3.
                    const __m128i ab0 = _mm_unpacklo_epi32(a, b), ab1 = _mm_unpackhi_epi32(a, b);
                    const __m128i cd0 = _mm_unpacklo_epi32(c, d), cd1 = _mm_unpackhi_epi32(c, d);
                    __m128i col[4] = {_mm_unpacklo_epi64(ab0, cd0), _mm_unpackhi_epi64(ab0, cd0),
                                      _mm_unpacklo_epi64(ab1, cd1), _mm_unpackhi_epi64(ab1, cd1)};
                    for (int j = 0; j < 4; ++j) {
                        // Clockwise, the lowest source row comes first in the target row, so the
                        // four pixels are reversed. With h = 1080 the block at y = 0 fills columns
                        // 1076 to 1079, and source row 0 lands in 1079. Anticlockwise they keep
                        // their order and the target rows run upwards instead.
                        if (clockwise)
                            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst(x + j) + (h - 4 - y)),
                                             _mm_shuffle_epi32(col[j], _MM_SHUFFLE(0, 1, 2, 3)));
                        else
                            _mm_storeu_si128(reinterpret_cast<__m128i *>(dst(w - 1 - x - j) + y), col[j]);
                    }
#else
                    for (int j = 0; j < 4; ++j) {
                        put(x + j, y, r0[x + j]);
                        put(x + j, y + 1, r1[x + j]);
                        put(x + j, y + 2, r2[x + j]);
                        put(x + j, y + 3, r3[x + j]);
                    }
#endif
                }
            }
        }
    }
    // The last columns and rows that do not make a block of four.
    for (int y = 0; y < h; ++y) {
        const quint32 *row = src(y);
        // Rows inside the blocks need only their last columns, the rows below need all of them.
        // For 6 × 5 pixels, rows 0 to 3 add columns 4 and 5, and row 4 is copied whole.
        for (int x = (y < h4 ? w4 : 0); x < w; ++x)
            put(x, y, row[x]);
    }
}

} // namespace

// The clock has to outlive this object, since the destructor still cancels routines on it.
RuntimeCamera::RuntimeCamera(platform::Camera *camera, platform::Permissions *permissions,
                             platform::Clock *clock, QObject *parent)
    : QObject(parent), m_camera(camera), m_permissions(permissions), m_clock(clock)
{
    root = new ui::Panel(QStringLiteral("CameraView"), this, false);
    background = new ui::Image(QStringLiteral("CameraPreview"), this);
    fit = new CameraPreviewFit(this);
    shutterButton = new ui::Button(QStringLiteral("CameraShutter"), this);
    closeButton = new ui::Button(QStringLiteral("CameraClose"), this);
    noCameraMessage = new ui::Label(QStringLiteral("CameraMessage"), this);
    noCameraMessage->setVisible(false);
    noCameraMessage->setText(NoCameraText);
    connect(shutterButton, &ui::Button::clicked, this, &RuntimeCamera::TakePhoto);
    connect(closeButton, &ui::Button::clicked, this, &RuntimeCamera::CloseCamera);
    connect(m_camera, &platform::Camera::errorOccurred, this, [this] {
        // Errors that arrive while the view is closed are ignored. With the view open, the preview
        // gives way to a message and the close button stays in use.
        if (!m_camAvailable)
            return;
        background->hide();
        shutterButton->hide();
        noCameraMessage->setText(CameraFailedText);
        noCameraMessage->show();
    });
    // The first camera made becomes the shared instance; later ones leave it alone, and the
    // destructor clears it only if it is its own.
    if (!instance)
        instance = this;
}

RuntimeCamera::~RuntimeCamera()
{
    // Both routines capture `this`, so they must end before the object does.
    m_clock->cancel(m_permissionRoutine);
    m_clock->cancel(m_fitRoutine);
    if (instance == this)
        instance = nullptr;
}

// Signals real changes only, so closing a view that is already closed notifies nobody.
void RuntimeCamera::setCamAvailable(bool on)
{
    if (on == m_camAvailable)
        return;
    m_camAvailable = on;
    emit camAvailableChanged();
}

void RuntimeCamera::StartCamera()
{
    const QString permission = QString::fromLatin1(CameraPermission);
    // Ends a wait left from an earlier call, so that repeated starts do not leave several routines
    // polling.
    m_clock->cancel(m_permissionRoutine);
    m_permissionRoutine = 0;
    if (m_permissions->isGranted(permission)) {
        RenderCameraTexture();
        return;
    }
    m_permissions->request(permission);
    // Asked again straight away because the request may already have been granted by the time it
    // returns, and then no wait is needed.
    if (m_permissions->isGranted(permission)) {
        RenderCameraTexture();
        return;
    }
    // The view opens once the user grants the permission; a refusal ends the wait with a word.
    connect(m_permissions, &platform::Permissions::refused, this, &RuntimeCamera::permissionRefused,
            Qt::UniqueConnection);
    // Cancels itself before opening the view, so the camera is opened once per wait.
    m_permissionRoutine = m_clock->everyFrame([this, permission] {
        if (!m_permissions->isGranted(permission))
            return;
        m_clock->cancel(m_permissionRoutine);
        m_permissionRoutine = 0;
        RenderCameraTexture();
    });
}

void RuntimeCamera::permissionRefused(const QString &name)
{
    // `refused` carries the name of the permission, so another permission's refusal must not end
    // this wait. An id of 0 means that nothing is waiting.
    if (name != QLatin1String(CameraPermission) || !m_permissionRoutine)
        return;
    m_clock->cancel(m_permissionRoutine);
    m_permissionRoutine = 0;
    ShowMessage(PermissionRefusedMessage());
}

void RuntimeCamera::RenderCameraTexture()
{
    root->show();
    if (!m_camera->open()) {
        // Open all the same, with a message instead of a black preview, so the close
        // control and the back key close it as usual.
        cameraTexture = nullptr;
        background->hide();
        shutterButton->hide();
        noCameraMessage->setText(NoCameraText);
        noCameraMessage->show();
        // Marks the view as open, not the camera as working; fitPreview() and TakePhoto() test
        // cameraTexture as well for that reason.
        setCamAvailable(true);
        return;
    }
    cameraTexture = m_camera;
    // Undoes what an earlier failure left behind: the message shown and the shutter hidden.
    noCameraMessage->hide();
    shutterButton->show();
    m_camera->start();
    background->show();
    setCamAvailable(true);
    // Starting again without closing would otherwise leave two fitting routines running.
    m_clock->cancel(m_fitRoutine);
    m_fitRoutine = m_clock->everyFrame([this] { fitPreview(); });
}

// Runs each frame, so a change of frame size, screen orientation or rotation is picked up while
// the view is open.
void RuntimeCamera::fitPreview()
{
    if (!m_camAvailable || !cameraTexture)
        return;
    const QSize frame = cameraTexture->frameSize();
    if (frame.isEmpty())
        return; // no frame yet
    const double w = frame.width(), h = frame.height();
    // A 1280 × 720 frame gives 0.5625 when the screen is in landscape and about 1.78 otherwise.
    // The empty check above keeps the division from meeting a zero side.
    const double r = cameraTexture->screenOrientation() == Qt::LandscapeOrientation ? h / w : w / h;
    fit->setAspectRatio(r);
    // A negative height flips a frame that arrives upside down, and the rotation below turns
    // against the frame's own.
    fit->setScale(QVector3D(float(r), float(cameraTexture->frameMirroredVertically() ? -r : r), float(r)));
    fit->setRotation(-cameraTexture->frameRotation());
}

void RuntimeCamera::TakePhoto()
{
    // cameraTexture stays set after closing, so m_camAvailable is what tells a closed view apart.
    if (!m_camAvailable || !cameraTexture)
        return;
    const QImage frame = cameraTexture->framePixels();
    if (frame.isNull()) {
        // Pressed before the first frame arrived: nothing to hand out yet, stay open.
        qCInfo(lcRuntimeCamera) << "Shutter pressed before the camera delivered a frame.";
        return;
    }
    if (OnPhotoCapture.hasListeners()) {
        // Converting makes a new picture the camera keeps no reference to.
        const QImage picture = frame.convertToFormat(QImage::Format_RGBA8888);
        // The picture goes out before the camera is stopped. Listeners can receive a null image,
        // as RotateTexture() returns one when memory runs out.
        OnPhotoCapture.Invoke(cameraTexture->stillsLieOnSide() ? RotateTexture(picture, true) : picture);
    }
    stopAndHide();
}

void RuntimeCamera::CloseCamera()
{
    stopAndHide();
}

void RuntimeCamera::stopAndHide()
{
    // Comes first so that an error raised while the camera stops finds the view closed and brings
    // up no message.
    setCamAvailable(false);
    m_clock->cancel(m_fitRoutine);
    m_fitRoutine = 0;
    if (cameraTexture)
        cameraTexture->stop();
    root->hide();
}

// Null or an object of another class takes the current sink away.
void RuntimeCamera::setPreviewSink(QObject *videoSink)
{
    // Checked by class name: Qt Multimedia is not linked into the app (see platform/CameraBackend.h).
    m_camera->setPreviewSink(videoSink && videoSink->inherits("QVideoSink") ? videoSink : nullptr);
}

// Returns a new picture with width and height swapped, or a null one for null input or when memory
// runs out. Whole 32-bit pixels are moved, so the order of the channels does not matter and the
// format is kept.
QImage RuntimeCamera::RotateTexture(const QImage &originalTexture, bool clockwise)
{
    if (originalTexture.isNull())
        return {};
    // rotate32() moves four bytes per pixel, so other depths go through Qt's own transform, where
    // a positive angle is clockwise because y points down.
    if (originalTexture.depth() != 32)
        return originalTexture.transformed(QTransform().rotate(clockwise ? 90 : -90));
    const int w = originalTexture.width(), h = originalTexture.height();
    QImage turned(h, w, originalTexture.format());
    if (turned.isNull()) {
        qCWarning(lcRuntimeCamera) << "Not enough memory to turn a" << w << "x" << h << "picture.";
        return {};
    }
    rotate32(originalTexture.constBits(), originalTexture.bytesPerLine(), w, h, turned.bits(),
             turned.bytesPerLine(), clockwise);
    return turned;
}
