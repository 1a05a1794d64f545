#include "platform/ui/AssetImageProvider.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSemaphore>
#include <QSvgRenderer>
#include <QThread>
#include <QThreadPool>
#include <functional>

namespace ui {

namespace {

QSize scaled(const QSize &natural, const QSize &requested)
{
    if (natural.isEmpty())
        return natural;
    const int w = requested.width(), h = requested.height();
    if (w > 0 && h > 0)
        return {w, h};
    if (w > 0)
        return {w, qMax(1, qRound(double(natural.height()) * w / natural.width()))};
    if (h > 0)
        return {qMax(1, qRound(double(natural.width()) * h / natural.height())), h};
    return natural;
}

// A name inside the artwork folder (sub-folders allowed), never a way out of it.
// The raster engine spreads a large fill over the global thread pool unless it runs on one of
// the pool's threads, so one picture at start would start a thread per core (racing the
// first frame for the processor, and each kept half a minute). Drawn on one pooled thread, the
// fills run there in turn; with no thread of the pool free, here.
void drawOnOneThread(const std::function<void()> &draw)
{
    QThreadPool *pool = QThreadPool::globalInstance();
    if (pool->contains(QThread::currentThread())) {
        draw();
        return;
    }
    QSemaphore done;
    if (pool->tryStart([&] {
            draw();
            done.release();
        }))
        done.acquire();
    else
        draw();
}

bool plainName(const QString &id)
{
    return !id.isEmpty() && !id.startsWith(QLatin1Char('/')) && !id.contains(QLatin1Char('\\'))
        && !id.contains(QChar(0)) && !id.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

} // namespace

QImage AssetImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    if (!plainName(id))
        return {};
    const QString path = QLatin1String(Folder) + id;
    QImage image;
    if (id.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
        QSvgRenderer renderer(path);
        if (!renderer.isValid())
            return {};
        const QSize target = scaled(renderer.defaultSize(), requestedSize);
        if (target.isEmpty())
            return {};
        image = QImage(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        drawOnOneThread([&] {
            QPainter painter(&image);
            renderer.render(&painter, QRectF(QPointF(0, 0), target));
        });
    } else {
        // The format by name: no search through the plugins.
        QImageReader reader(path, QFileInfo(id).suffix().toLatin1());
        const QSize natural = reader.size();
        if (natural.isValid() && requestedSize.isValid() && !requestedSize.isNull())
            reader.setScaledSize(scaled(natural, requestedSize));
        image = reader.read();
    }
    if (!image.isNull())
        ++m_made;
    if (size)
        *size = image.size();
    return image;
}

} // namespace ui
