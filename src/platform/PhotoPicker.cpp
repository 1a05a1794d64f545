/*
 * Walks a folder on a pool thread and takes the sorted file URLs back through a future watcher,
 * whose handler runs on the picker's own thread. Opening publishes the title and an emptied grid
 * at once, and the photos follow when the walk ends. Choosing, cancelling and browsing work only
 * while the picker is open, and close it before they announce the outcome.
 */
#include "platform/PhotoPicker.h"
#include "platform/Logging.h"

#include <QDateTime>
#include <QDirIterator>
#include <QFileInfo>
#include <QUrl>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>

PhotoPicker::PhotoPicker(QObject *parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<QStringList>::finished, this, [this] {
        // A cancelled future may hold no result, and asking it for one is not allowed.
        if (m_watcher.isCanceled())
            return;
        m_photos = m_watcher.result();
        m_scanning = false;
        emit photosChanged();
    });
}

PhotoPicker::~PhotoPicker()
{
    m_watcher.cancel();
    // Cancelling does not interrupt a QtConcurrent::run function that has begun, so the walk is
    // waited out.
    m_watcher.waitForFinished();
}

QStringList PhotoPicker::Scan(const QString &folder, const QStringList &patterns, int limit)
{
    struct Found
    {
        QDateTime modified;
        QString path;
    };
    std::vector<Found> found;
    QDirIterator it(folder, patterns, QDir::Files | QDir::Readable, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo info = it.fileInfo();
        found.push_back({info.lastModified(), info.absoluteFilePath()});
    }
    // Newest first; photos of the same moment keep a stable order by name.
    std::sort(found.begin(), found.end(), [](const Found &a, const Found &b) {
        return a.modified != b.modified ? a.modified > b.modified : a.path < b.path;
    });
    // Cutting after the sort drops the oldest; a negative limit keeps everything.
    if (limit >= 0 && found.size() > size_t(limit))
        found.resize(size_t(limit));
    QStringList urls;
    urls.reserve(qsizetype(found.size()));
    for (const Found &f : found)
        urls.append(QUrl::fromLocalFile(f.path).toString());
    return urls;
}

void PhotoPicker::Open(const QString &title, const QString &folder, const QStringList &patterns)
{
    m_title = title;
    m_folder = folder;
    m_open = true;
    m_photos.clear();
    m_scanning = true;
    emit openChanged();
    // A large folder takes a while to walk: the grid fills in when it is done.
    m_watcher.cancel();
    m_watcher.setFuture(QtConcurrent::run([folder, patterns] { return Scan(folder, patterns); }));
    emit photosChanged();
}

void PhotoPicker::close()
{
    if (!m_open)
        return;
    m_open = false;
    emit openChanged();
}

void PhotoPicker::Choose(int index)
{
    if (!m_open || index < 0 || index >= m_photos.size())
        return;
    // Taken before close(), since a handler of openChanged could open the picker again and empty
    // the list.
    const QString path = QUrl(m_photos.at(index)).toLocalFile();
    close();
    emit chosen(path);
}

void PhotoPicker::Cancel()
{
    if (!m_open)
        return;
    close();
    emit cancelled();
}

void PhotoPicker::Browse()
{
    if (!m_open)
        return;
    close();
    emit browseRequested();
}
