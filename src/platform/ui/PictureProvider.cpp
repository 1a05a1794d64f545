#include "platform/ui/PictureProvider.h"

#include "platform/ui/Widgets.h"

#include <QHash>
#include <QPointer>

namespace ui {

namespace {
// Main thread only: QML asks an image provider on the main thread unless an Image sets
// `asynchronous`, which the app's QML never does for these pictures.
QHash<quint64, QPointer<Image>> g_images;
quint64 g_next = 1;
} // namespace

Image::Image(const QString &name, QObject *parent) : Element(name, parent)
{
    m_color = Qt::white;
    m_id = g_next++;
    g_images.insert(m_id, this);
}

Image::~Image()
{
    g_images.remove(m_id);
}

QUrl Image::pictureUrl() const
{
    if (m_picture.isNull())
        return {};
    return QUrl(QStringLiteral("image://%1/%2/%3").arg(QLatin1String(PictureProvider::Name)).arg(m_id).arg(m_serial));
}

QImage Image::pictureOf(quint64 id)
{
    const QPointer<Image> image = g_images.value(id);
    return image ? image->m_picture : QImage();
}

QImage PictureProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    QImage picture = Image::pictureOf(id.section(QLatin1Char('/'), 0, 0).toULongLong());
    if (!picture.isNull() && requestedSize.isValid() && !requestedSize.isEmpty())
        picture = picture.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (size)
        *size = picture.size();
    return picture;
}

} // namespace ui
