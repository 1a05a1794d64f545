#pragma once
// The phone's gallery: pick one image, load a picked file at a bounded size, save PNG bytes
// into an album. Answers arrive on the main thread.
#include "platform/PhotoPicker.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

#include <QQmlEngine>

namespace platform {

class Gallery : public QObject
{
    Q_OBJECT

public:
    struct SaveAnswer
    {
        bool success = false;
        QString path;    // where the picture was stored
        QString message; // why not, on failure
    };
    using PickAnswer = std::function<void(const QString &path)>; // empty when cancelled
    using SaveCallback = std::function<void(const SaveAnswer &answer)>;

    using QObject::QObject;

    // Whether a pick is in progress (a second one is not started).
    virtual bool isBusy() const = 0;
    // Lets the user choose one image; `mimeType` may end in "/*". Returns the permission
    // answer ("Granted" or "Denied"); the path comes later through `answer`.
    virtual QString pickImage(const QString &title, const QString &mimeType, PickAnswer answer) = 0;
    // Stores `png` in `album` as `fileName`; a file of that name already there is kept and
    // the new one gets a name of its own.
    virtual void savePng(const QByteArray &png, const QString &album, const QString &fileName,
                         SaveCallback answer) = 0;

    // Loads the picture at `path` so that neither side exceeds `maxSide`, upright as its EXIF
    // orientation says, with readable pixels. A JPEG is scaled inside the decoder; sizes of
    // exactly 1/2, 1/4, 1/8 of the original are preferred since they need no resampling.
    // Null (and `error` set) when the file cannot be read.
    static QImage loadPicture(const QString &path, int maxSide, QString *error = nullptr);
    // The size loadPicture asks the decoder for, for a stored size and a limit.
    static QSize decodeSize(const QSize &stored, int maxSide);
};

// Desktop: the in-app photo picker over the Pictures folder when one is set (its "Browse…"
// goes on in a file dialog filtered to images), else the file dialog alone; the album is a
// folder in the Pictures folder.
class DesktopGallery : public Gallery
{
    Q_OBJECT

public:
    explicit DesktopGallery(QObject *parent = nullptr);

    // The QML engine the file dialog is made in (the app's).
    void setEngine(QQmlEngine *engine) { m_engine = engine; }
    // Where albums go; the system's Pictures folder by default.
    void setPicturesFolder(const QString &folder) { m_pictures = folder; }
    QString picturesFolder() const { return m_pictures; }
    // The open file dialog, if any.
    QObject *dialog() const { return m_dialog; }
    // The in-app grid a pick opens first.
    void setPicker(PhotoPicker *picker);

    bool isBusy() const override { return m_picking || m_dialog != nullptr; }
    QString pickImage(const QString &title, const QString &mimeType, PickAnswer answer) override;
    void savePng(const QByteArray &png, const QString &album, const QString &fileName, SaveCallback answer) override;

    // File name patterns for a MIME filter such as "image/*".
    static QStringList namePatterns(const QString &mimeType);

private slots:
    void onDialogAccepted();
    void onDialogRejected();
    void onSelectionChanged();

private:
    void openDialog();
    QString startFolder() const;
    void finishPick(const QString &path);

    QPointer<QQmlEngine> m_engine;
    QPointer<QObject> m_dialog;
    PickAnswer m_answer;
    QUrl m_lastSelected;
    QString m_pictures;
    QPointer<PhotoPicker> m_picker;
    bool m_picking = false;
    QString m_title;
    QString m_mimeType;
};

} // namespace platform
