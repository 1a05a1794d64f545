#include "platform/paint/ScreenCapture.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QQuickWindow>

namespace paint {

namespace {
QQuickWindow *appWindow()
{
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *q = qobject_cast<QQuickWindow *>(w); q && q->isVisible())
            return q;
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *q = qobject_cast<QQuickWindow *>(w))
            return q;
    return nullptr;
}
} // namespace

QSize ScreenCapture::screenSize() const
{
    if (QQuickWindow *w = appWindow())
        return (QSizeF(w->size()) * w->devicePixelRatio()).toSize();
    return {};
}

QImage ScreenCapture::grabScreen() const
{
    QQuickWindow *w = appWindow();
    return w ? w->grabWindow() : QImage();
}

QByteArray ScreenCapture::EncodePng(const QImage &picture)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return png;
}

} // namespace paint
