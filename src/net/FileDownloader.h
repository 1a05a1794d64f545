#pragma once
// Fetches one file from a URL into a path of the app's private storage, over several frames,
// telling listeners how far it has got. It knows nothing of what it downloads: callers choose
// the path and the URL, raise their overlay and react to the reports.
//
//   FileDownloader::Instance->OnProgress.Add(this, [this](float p) { ProgressReport(p); });
//   FileDownloader::Instance->OnFailure.Add(this, [this](const QString &) { hub->ShowLoadingPanel(false); });
//   FileDownloader::Instance->DownloadFile(folder + "/doc.pdf", baseAssetURL + "/" + reportUrl);
//
// A report of exactly 1 means the file is saved; while a download runs its reports stay below 1.
// The body goes to a temporary file beside the target that replaces it only once complete, so a
// failed or cut download never leaves a half file nor destroys an earlier good copy. A failure
// shows a plain message (never the URL or the HTTP layer's text), stops every running download
// and raises OnFailure once. A download has a whole-download deadline (the requests' one), and a
// web page (a captive portal's 2xx) or, for a ".pdf" path, anything but a PDF is refused: the
// earlier copy stays.
// The request carries no Authorization header: documents are public files.
#include "platform/Clock.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

class QNetworkReply;
class QSaveFile;

// A multicast event whose listeners are keyed by their owner: an owner that subscribes again
// replaces its handler, so it hears each report once; a destroyed owner hears nothing. The
// owner that subscribed last hears a report last, so the message of the download just started
// is the one left on screen when earlier listeners answer too.
template<class Arg>
class DownloadEvent
{
public:
    using Handler = std::function<void(const Arg &)>;

    void Add(QObject *owner, Handler handler)
    {
        std::erase_if(m_slots, [owner](const Slot &s) { return !s.alive || s.owner == owner; });
        m_slots.push_back({QPointer<QObject>(owner), owner, std::move(handler)});
    }
    void Invoke(const Arg &value) const
    {
        const auto current = m_slots; // a listener may subscribe while hearing a report
        for (const auto &s : current)
            if (s.fn && s.alive)
                s.fn(value);
    }
    int count() const { return int(m_slots.size()); }

private:
    struct Slot
    {
        QPointer<QObject> alive;
        const QObject *owner;
        Handler fn;
    };
    std::vector<Slot> m_slots;
};

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    // The one downloader of the app; a second one stays inactive (`isDuplicate`).
    static inline FileDownloader *Instance = nullptr;

    explicit FileDownloader(platform::Clock *clock, QObject *parent = nullptr);
    ~FileDownloader() override;
    bool isDuplicate() const { return m_duplicate; }

    // The fraction of a body received so far (0 to 1), of any running download; 1 once saved.
    DownloadEvent<float> OnProgress;
    // A download failed (its error text is already on screen); every running download stopped.
    DownloadEvent<QString> OnFailure;

    // Starts one download and returns at once, after the first report (0). Missing folders of
    // `path` are made; a file already there is replaced once the new one is complete.
    void DownloadFile(const QString &path, const QString &url);
    int runningDownloads() const { return int(m_routines.size()); }
    // Stops every running download without a word (the account changed); OnFailure is raised
    // so that listeners lower what they raised.
    void CancelAll();

    static QString NoConnectionMessage();
    static QString FailedMessage();
    static QString NotTheDocumentMessage();
    static QString TooSlowMessage();
    static QString CannotSaveMessage();

    // A name the server gave that may become one file or folder name: not empty, no path
    // separator, no "..", no NUL, not "." and not absolute.
    static bool IsPlainName(const QString &part);

private:
    struct Routine;
    void step(Routine *routine);
    void fail(Routine *routine, QString errorText);
    void release(Routine *routine);
    static float fraction(const Routine &routine);

    platform::Clock *m_clock;
    std::vector<std::unique_ptr<Routine>> m_routines;
    bool m_duplicate = false;
};
