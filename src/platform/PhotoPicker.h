#pragma once
// The desktop's photo picker, made like a phone's: the photos of the Pictures folder and its
// subfolders as a grid of thumbnails, newest first, and "Browse…" for a file anywhere else.
// The gallery opens it for a pick; the page binds to it as `Hub.PhotoPicker`.
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>

class PhotoPicker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString title READ title NOTIFY openChanged)
    // The folder the grid shows, and the photos found in it and below (file URLs).
    Q_PROPERTY(QString folder READ folder NOTIFY openChanged)
    Q_PROPERTY(QStringList photos READ photos NOTIFY photosChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY photosChanged)
    // The side of a thumbnail as decoded, in pixels.
    Q_PROPERTY(int thumbnailSide READ thumbnailSide CONSTANT)

public:
    // More photos than a grid can usefully show: the newest are kept.
    static constexpr int MaxPhotos = 4000;
    static constexpr int ThumbnailSide = 256;

    explicit PhotoPicker(QObject *parent = nullptr);
    ~PhotoPicker() override;

    // Shows the grid of the photos under `folder` whose names match `patterns` ("*.jpg", ...).
    void Open(const QString &title, const QString &folder, const QStringList &patterns);

    // What the user does: take a photo of the grid, give up, or look elsewhere.
    Q_INVOKABLE void Choose(int index);
    Q_INVOKABLE void Cancel();
    Q_INVOKABLE void Browse();

    bool isOpen() const { return m_open; }
    QString title() const { return m_title; }
    QString folder() const { return m_folder; }
    QStringList photos() const { return m_photos; }
    bool scanning() const { return m_scanning; }
    int thumbnailSide() const { return ThumbnailSide; }

    // The files under `folder` (subfolders included, hidden ones left out) that match
    // `patterns`, newest first, at most `limit`; as file URLs.
    static QStringList Scan(const QString &folder, const QStringList &patterns, int limit = MaxPhotos);

signals:
    void chosen(const QString &path);
    void cancelled();
    void browseRequested();
    void openChanged();
    void photosChanged();

private:
    void close();

    bool m_open = false;
    QString m_title;
    QString m_folder;
    QStringList m_photos;
    // Until the walk's result is delivered on this thread (the walk may end a moment earlier).
    bool m_scanning = false;
    QFutureWatcher<QStringList> m_watcher;
};
