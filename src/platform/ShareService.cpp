/*
 * Shares a picture by putting it on the clipboard with its text and file link, and opens folders
 * through the desktop's URL handler.
 */
#include "platform/ShareService.h"
#include "platform/Logging.h"
#include "platform/ui/Translation.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QUrl>

namespace platform {

void DesktopShareService::sharePicture(const QString &picturePath, const QString &text, Callback answer)
{
    Answer a;
    const QImage picture(picturePath);
    // Null when the application object is not a GUI one, which has no clipboard.
    auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (picture.isNull()) {
        a.message = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The picture to share could not be read."));
    } else if (!gui) {
        a.message = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "There is no clipboard to share with."));
    } else {
        // Passed without a parent because the clipboard takes ownership in setMimeData; deleting
        // it here would free it twice.
        auto *data = new QMimeData;
        data->setImageData(picture);
        data->setText(text);
        // One paste target may take the pixels, another the text or the file, so the three forms
        // travel together.
        data->setUrls({QUrl::fromLocalFile(picturePath)});
        gui->clipboard()->setMimeData(data);
        const QFileInfo file(picturePath);
        a.success = true;
        a.folder = file.absolutePath();
        a.message = ui::compose(QT_TRANSLATE_NOOP("Quellix", "The picture is on the clipboard: paste it into a message or a chat.\n"
                                                             "It is saved as %1 in %2."),
                                {ui::plain(file.fileName()), ui::plain(QDir::toNativeSeparators(a.folder))});
    }
    // Failures pass here too, with success still false and the reason in the message.
    qCInfo(lcPlatform) << "share picture:" << (a.success ? "on the clipboard" : "failed");
    if (answer)
        answer(a);
}

void DesktopShareService::showFolder(const QString &folder)
{
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

} // namespace platform
