#pragma once
// Sharing a picture with a line of text (a shade's card, a painted photo). A phone hands both to
// the system's share sheet; the desktop has none, so the picture goes to the clipboard and the
// user is told where the file lies, with the offer to show it in its folder.
#include <QObject>
#include <QString>
#include <functional>

namespace platform {

class ShareService : public QObject
{
    Q_OBJECT

public:
    struct Answer
    {
        bool success = false;
        // What the user is told: what happened, or why not.
        QString message;
        // The folder that holds the picture, when the platform can show it; empty otherwise.
        QString folder;
    };
    using Callback = std::function<void(const Answer &)>;

    using QObject::QObject;
    // Shares the picture stored at `picturePath` with `text`; the answer comes on the main thread.
    virtual void sharePicture(const QString &picturePath, const QString &text, Callback answer) = 0;
    // Opens the folder of a shared picture in the desktop's file manager.
    virtual void showFolder(const QString &folder) = 0;
};

// Desktop: picture and text on the clipboard; the folder opens in the file manager.
class DesktopShareService : public ShareService
{
    Q_OBJECT

public:
    using ShareService::ShareService;
    void sharePicture(const QString &picturePath, const QString &text, Callback answer) override;
    void showFolder(const QString &folder) override;
};

} // namespace platform
