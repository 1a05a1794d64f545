/*
 * Loads pictures within a size limit, lets the user pick an image, and saves PNG data to an album
 * folder under Pictures. A pick keeps its title, MIME type and answer in members, then goes to the
 * picker if one is set, else to a file dialog; "Browse…" hands the same pick from the first to the
 * second. Both routes end in finishPick, which clears that state and delivers the path, empty when
 * nothing was chosen. Saving shares none of the pick's state and answers before it returns.
 */
#include "platform/Gallery.h"
#include "platform/ui/Translation.h"
#include "platform/Logging.h"
#include "platform/PhotoPicker.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QMimeDatabase>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QUrl>

namespace {

// A name is one plain path element.
bool isPlainName(const QString &name)
{
    // Both kinds of slash are refused on every platform, so a name joined to a folder is a direct
    // child of it: "../x.png" fails, "a..b.png" passes.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) && !name.contains(QChar(0));
}
} // namespace

namespace platform {

QSize Gallery::decodeSize(const QSize &stored, int maxSide)
{
    if (stored.isEmpty() || maxSide <= 0 || std::max(stored.width(), stored.height()) <= maxSide)
        return stored;
    // The smallest 1/2^n that fits; the decoder makes ceil(side / 2^n), so a side that does not
    // divide evenly asks for the floor, which the decoder's output is scaled down to.
    int n = 1;
    // The rounded-up size is what must fit. For 4001x3000 and a limit of 1000, n = 2 gives 1001,
    // still too large, so n = 3 is taken and the result is 500x375.
    while (((stored.width() + (1 << n) - 1) >> n) > maxSide || ((stored.height() + (1 << n) - 1) >> n) > maxSide)
        ++n;
    // A very thin picture would shift down to 0, which is no valid size: 5000x1 with a limit of
    // 1000 becomes 625x1.
    return QSize(std::max(1, stored.width() >> n), std::max(1, stored.height() >> n));
}

QImage Gallery::loadPicture(const QString &path, int maxSide, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        qCWarning(lcGallery) << "Cannot load" << path << ":" << why;
        return QImage();
    };
    if (path.isEmpty())
        return fail(QStringLiteral("no file was given"));
    QImageReader reader(path);
    reader.setAutoTransform(true);
    // This is the stored size, before the orientation is applied. Both sides are held to the same
    // limit, so a quarter turn afterwards still fits.
    const QSize stored = reader.size();
    if (stored.isValid()) {
        const QSize wanted = decodeSize(stored, maxSide);
        if (wanted != stored)
            reader.setScaledSize(wanted);
    }
    QImage image = reader.read();
    if (image.isNull())
        return fail(reader.errorString());
    // Formats that cannot tell their size up front are decoded whole, then scaled.
    if (maxSide > 0 && std::max(image.width(), image.height()) > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (error)
        error->clear();
    return image;
}

DesktopGallery::DesktopGallery(QObject *parent)
    : Gallery(parent), m_pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
{
}

QStringList DesktopGallery::namePatterns(const QString &mimeType)
{
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(mimeType));
    QMimeDatabase db;
    QStringList patterns;
    for (const QByteArray &name : QImageReader::supportedMimeTypes()) {
        if (!match.match(QString::fromLatin1(name)).hasMatch())
            continue;
        for (const QString &glob : db.mimeTypeForName(QString::fromLatin1(name)).globPatterns())
            if (!patterns.contains(glob))
                patterns.append(glob);
    }
    return patterns;
}

void DesktopGallery::setPicker(PhotoPicker *picker)
{
    // Signals still to come from the former picker must not end a pick made with the new one.
    if (m_picker)
        disconnect(m_picker, nullptr, this, nullptr);
    m_picker = picker;
    if (!picker)
        return;
    connect(picker, &PhotoPicker::chosen, this, [this](const QString &path) {
        if (m_picking)
            finishPick(path);
    });
    connect(picker, &PhotoPicker::cancelled, this, [this] {
        if (m_picking)
            finishPick(QString());
    });
    // "Browse…": the same pick goes on in the file dialog.
    connect(picker, &PhotoPicker::browseRequested, this, [this] {
        if (!m_picking)
            return;
        // Cleared first, so that a chosen or cancelled signal from the picker as it closes cannot
        // end the pick, which now belongs to the dialog. The title, type and answer stay in place
        // for it.
        m_picking = false;
        openDialog();
    });
}

QString DesktopGallery::startFolder() const
{
    // Start where photos live; a machine without a Pictures folder starts at home.
    return QDir(m_pictures).exists() ? m_pictures : QDir::homePath();
}

QString DesktopGallery::pickImage(const QString &title, const QString &mimeType, PickAnswer answer)
{
    const QString granted = QStringLiteral("Granted");
    // A call made during another pick also returns "Granted", but its answer is dropped without
    // being called. The running pick keeps its own.
    if (isBusy()) {
        qCInfo(lcGallery) << "A pick is already in progress.";
        return granted;
    }
    m_title = title;
    m_mimeType = mimeType;
    m_answer = std::move(answer);
    if (m_picker) {
        m_picking = true;
        m_picker->Open(title, startFolder(), namePatterns(mimeType));
        return granted;
    }
    openDialog();
    return granted;
}

void DesktopGallery::openDialog()
{
    if (!m_engine) {
        qCWarning(lcGallery) << "No window to show the file dialog in.";
        finishPick(QString());
        return;
    }
    QQmlComponent component(m_engine.data());
    component.setData("import QtQuick\nimport QtQuick.Dialogs\nFileDialog { fileMode: FileDialog.OpenFile }\n",
                      QUrl(QStringLiteral("qrc:/quellix/gallery/FileDialog.qml")));
    QObject *dialog = component.create();
    if (!dialog) {
        qCWarning(lcGallery) << "The file dialog could not be made:" << component.errorString();
        finishPick(QString());
        return;
    }
    dialog->setParent(this);
    const QStringList patterns = namePatterns(m_mimeType);
    dialog->setProperty("title", m_title);
    dialog->setProperty("nameFilters",
                        QStringList{QStringLiteral("Images (%1)").arg(patterns.join(QLatin1Char(' ')))});
    dialog->setProperty("currentFolder", QUrl::fromLocalFile(startFolder()));
    for (QWindow *w : QGuiApplication::topLevelWindows())
        if (auto *quick = qobject_cast<QQuickWindow *>(w)) {
            dialog->setProperty("parentWindow", QVariant::fromValue(static_cast<QWindow *>(quick)));
            break;
        }
    m_dialog = dialog;
    // The dialog's type exists only in QML, so its signals can be connected only by name, at run
    // time. The three handlers must therefore remain declared as slots.
    connect(dialog, SIGNAL(accepted()), this, SLOT(onDialogAccepted()));
    connect(dialog, SIGNAL(rejected()), this, SLOT(onDialogRejected()));
    connect(dialog, SIGNAL(selectedFileChanged()), this, SLOT(onSelectionChanged()));
    // Without this, accepting with an empty selectedFile could return the file of an earlier pick.
    m_lastSelected.clear();
    QMetaObject::invokeMethod(dialog, "open");
}

void DesktopGallery::onDialogAccepted()
{
    QUrl url = m_dialog ? m_dialog->property("selectedFile").toUrl() : QUrl();
    if (url.isEmpty())
        url = m_lastSelected; // the dialog's own view may clear it on closing
    // A URL that is not a local file, such as a content: URL, is passed on as its full text, so
    // the answer may receive something other than a file path.
    finishPick(url.isLocalFile() ? url.toLocalFile() : url.toString());
}

void DesktopGallery::onSelectionChanged()
{
    const QUrl url = m_dialog ? m_dialog->property("selectedFile").toUrl() : QUrl();
    if (!url.isEmpty())
        m_lastSelected = url;
}

void DesktopGallery::onDialogRejected()
{
    finishPick(QString());
}

void DesktopGallery::finishPick(const QString &path)
{
    // The answer is taken out and the state cleared before it is called, so it may start another
    // pick without having the new state wiped afterwards. The explicit reset matters because a
    // moved-from std::function has no specified content.
    PickAnswer answer = std::move(m_answer);
    m_answer = {};
    m_picking = false;
    // This can run inside one of the dialog's own signals, so the dialog must outlive the current
    // call.
    if (m_dialog)
        m_dialog->deleteLater();
    m_dialog = nullptr;
    if (answer)
        answer(path);
}

void DesktopGallery::savePng(const QByteArray &png, const QString &album, const QString &fileName,
                             SaveCallback answer)
{
    // Failures are logged even when the caller passed no callback.
    auto reply = [&](SaveAnswer a) {
        if (!a.success)
            qCWarning(lcGallery) << "Picture not saved:" << a.message;
        if (answer)
            answer(a);
    };
    if (!isPlainName(album) || !isPlainName(fileName))
        return reply({false, {}, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The album and file names must be plain names."))});
    if (png.isEmpty())
        return reply({false, {}, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "There is no picture to save."))});
    QDir dir(m_pictures);
    if (!dir.mkpath(album) || !dir.cd(album))
        return reply({false, {}, ui::compose(QT_TRANSLATE_NOOP("Quellix", "The folder %1 cannot be made."), {ui::plain(dir.filePath(album))})});

    // "trip.day1.jpg" splits into "trip.day1" and "jpg", and "trip" gets the suffix png. A name
    // like ".png" has an empty base, so the whole name serves as the base and gives ".png.png".
    const QFileInfo info(fileName);
    const QString base = info.completeBaseName().isEmpty() ? fileName : info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("png") : info.suffix();
    QString path = dir.filePath(base + QLatin1Char('.') + suffix);
    // Counts up to the first free name: with "trip.png" and "trip (1).png" present, the picture
    // goes to "trip (2).png".
    for (int i = 1; QFileInfo::exists(path); ++i)
        path = dir.filePath(QStringLiteral("%1 (%2).%3").arg(base).arg(i).arg(suffix));

    // QSaveFile writes to a temporary file and moves it to the final name in commit(), so a failed
    // or short write leaves no partial picture under that name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit())
        return reply({false, {}, QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString())});
    reply({true, path, {}});
}

} // namespace platform
