/*
 * Runs downloads side by side, each held in a Routine that owns its temporary file and tracks its
 * reply and clock handles. DownloadFile() prepares the file and the request; readyRead writes
 * bytes as they come, while step(), called by the clock every frame, reports progress and, once
 * the reply has finished, checks the answer and commits the file. Failures in the preparation, in
 * step() or at the deadline go to fail(), which ends all downloads, not just the failing one.
 * release() is where a Routine is taken apart and freed.
 */
#include "net/FileDownloader.h"
#include "platform/Logging.h"
#include "platform/ui/Translation.h"

#include "app/MessageBoxController.h"
#include "net/Network.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QUrl>
#include <algorithm>

// Clock callbacks and reply slots hold a raw pointer to this object. m_routines owns it through a
// unique_ptr, so its address survives growth of the vector, and it stays valid until release()
// erases it; release() therefore cancels and disconnects first.
struct FileDownloader::Routine
{
    QString path;
    QString url;
    QPointer<QNetworkReply> reply;
    std::unique_ptr<QSaveFile> file;
    platform::Clock::Handle frame = 0;
    platform::Clock::Handle deadline = 0;
    // The first bytes, to tell the document from a web page.
    QByteArray head;
    qint64 received = 0;
    qint64 total = -1;
    // Why the download cannot succeed though the request may still run (a write failed).
    QString problem;
};

FileDownloader::FileDownloader(platform::Clock *clock, QObject *parent) : QObject(parent), m_clock(clock)
{
    if (Instance) {
        m_duplicate = true;
        qCWarning(lcNet) << "a second file downloader was created; it stays inactive";
        return;
    }
    Instance = this;
}

FileDownloader::~FileDownloader()
{
    while (!m_routines.empty())
        release(m_routines.front().get());
    // A duplicate never became Instance and must not clear it for the active downloader.
    if (Instance == this)
        Instance = nullptr;
}

bool FileDownloader::IsPlainName(const QString &part)
{
    // ".." is refused anywhere in the name: "report.pdf" passes, "a..b" does not.
    if (part.isEmpty() || part == QLatin1String(".") || part.contains(QLatin1String("..")))
        return false;
    if (part.contains(QLatin1Char('/')) || part.contains(QLatin1Char('\\')) || part.contains(QChar(0)))
        return false;
    return !QDir::isAbsolutePath(part);
}

float FileDownloader::fraction(const Routine &routine)
{
    // The total is -1 until progress arrives or while the length is unknown, and the report then
    // stays 0. Otherwise 50 of 200 bytes gives 0.25 and 200 of 200 gives 0.99.
    if (routine.total <= 0)
        return 0.0f;
    // Exactly 1 is the report that the file is saved; a body fully received is not yet saved.
    return std::clamp(float(double(routine.received) / double(routine.total)), 0.0f, 0.99f);
}

void FileDownloader::DownloadFile(const QString &path, const QString &url)
{
    if (m_duplicate)
        return;
    auto owned = std::make_unique<Routine>();
    Routine *routine = owned.get();
    routine->path = path;
    routine->url = url;
    m_routines.push_back(std::move(owned));
    qCDebug(lcNet) << "download" << url << "to" << path;

    const QUrl address(url);
    QString problem;
    if (!address.isValid() || address.scheme().isEmpty() || address.host().isEmpty()) {
        qCWarning(lcNet) << "not a document address:" << url;
        problem = QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The document address is not valid"));
    } else if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
        qCWarning(lcNet) << "cannot make the folder" << QFileInfo(path).absolutePath();
        problem = CannotSaveMessage();
    } else {
        routine->file = std::make_unique<QSaveFile>(path);
        if (!routine->file->open(QIODevice::WriteOnly)) {
            qCWarning(lcNet) << "cannot write" << path << routine->file->errorString();
            problem = CannotSaveMessage();
        }
    }
    if (!problem.isEmpty()) {
        // Reported like any failure, on the next frame, after the first report.
        routine->problem = problem;
        OnProgress.Invoke(0.0f);
        routine->frame = m_clock->nextFrame([this, routine] { fail(routine, routine->problem); });
        return;
    }

    QNetworkRequest request(address);
    request.setTransferTimeout(Network::TransferTimeoutMs);
    QNetworkReply *reply = Network::manager()->get(request);
    routine->reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, [routine, reply] {
        const QByteArray chunk = reply->readAll();
        // Collects at most 1024 bytes across chunks: after two chunks of 700 bytes, head holds 700
        // + 324.
        if (routine->head.size() < 1024)
            routine->head += chunk.left(1024 - routine->head.size());
        // A short write does not call fail() here: the problem is noted and abort() finishes the
        // reply, so step() reports it on a later frame. Once a problem is set, further chunks are
        // no longer written.
        if (routine->problem.isEmpty() && routine->file->write(chunk) != chunk.size()) {
            qCWarning(lcNet) << "cannot write" << routine->path << routine->file->errorString();
            routine->problem = CannotSaveMessage();
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [routine](qint64 received, qint64 total) {
        routine->received = received;
        routine->total = total;
    });
    OnProgress.Invoke(fraction(*routine));
    routine->frame = m_clock->everyFrame([this, routine] { step(routine); });
    // A server that trickles would keep the overlay up for ever.
    routine->deadline = m_clock->after(Network::config.requestDeadlineSeconds, [this, routine] {
        // The handle is spent once this callback runs; zeroing it keeps release(), reached through
        // fail(), from cancelling it.
        routine->deadline = 0;
        fail(routine, TooSlowMessage());
    });
}

namespace {
// What the body is not allowed to be for the file it should become.
bool isWrongContent(const QNetworkReply *reply, const QByteArray &head, const QString &path)
{
    const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().trimmed().toLower();
    if (type.startsWith("text/html") || type.startsWith("application/xhtml"))
        return true;
    const QByteArray start = head.trimmed();
    if (start.startsWith('<'))
        return true;
    // The marker may stand anywhere in the collected head, not only at its start, so a PDF with
    // leading bytes is accepted. An empty body for a ".pdf" path is refused.
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) && !head.contains("%PDF-");
}
} // namespace

void FileDownloader::CancelAll()
{
    if (m_routines.empty())
        return;
    while (!m_routines.empty())
        release(m_routines.front().get());
    // The empty text marks a stop without a message. When no download was running, listeners hear
    // nothing.
    OnFailure.Invoke(QString());
}

QString FileDownloader::NoConnectionMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "No connection. Check your internet and try again."));
}

QString FileDownloader::FailedMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The document could not be downloaded. Please try again later."));
}

QString FileDownloader::NotTheDocumentMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The network did not deliver the document (it may ask you to sign in first). Please try again."));
}

QString FileDownloader::TooSlowMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The download is taking too long. Check your internet and try again."));
}

QString FileDownloader::CannotSaveMessage()
{
    return QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The document could not be saved on this phone."));
}

void FileDownloader::step(Routine *routine)
{
    QNetworkReply *reply = routine->reply;
    if (reply && !reply->isFinished()) {
        OnProgress.Invoke(fraction(*routine));
        return;
    }
    // The reply has finished or is gone, so this is the routine's last frame; every branch below
    // ends in fail() or release().
    m_clock->cancel(routine->frame);
    routine->frame = 0;
    if (!reply) {
        fail(routine, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The download was interrupted")));
        return;
    }
    // Takes the bytes readyRead did not deliver, before the content check reads head and commit()
    // closes the file.
    const QByteArray rest = reply->readAll();
    if (routine->head.size() < 1024)
        routine->head += rest.left(1024 - routine->head.size());
    if (routine->problem.isEmpty() && !rest.isEmpty() && routine->file->write(rest) != rest.size())
        routine->problem = CannotSaveMessage();
    if (!routine->problem.isEmpty()) {
        fail(routine, routine->problem);
        return;
    }
    const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const int status = statusAttribute.toInt();
    // The order picks the message: no status means that no server answered, then comes a refused
    // or broken answer, then the wrong content. Only an answer that passes all three is committed.
    if (!statusAttribute.isValid()) {
        qCWarning(lcNet) << "no answer:" << reply->errorString();
        fail(routine, NoConnectionMessage());
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
        qCWarning(lcNet) << "answered" << status << reply->errorString();
        fail(routine, FailedMessage());
        return;
    }
    if (isWrongContent(reply, routine->head, routine->path)) {
        qCWarning(lcNet) << "the answer is not the document (a web page?)";
        fail(routine, NotTheDocumentMessage());
        return;
    }
    if (!routine->file->commit()) {
        qCWarning(lcNet) << "cannot save" << routine->path << routine->file->errorString();
        fail(routine, CannotSaveMessage());
        return;
    }
    qCDebug(lcNet) << "saved" << routine->path;
    // The routine is freed before the report, so a listener sees runningDownloads() without it and
    // may start another download. The pointer must not be used after this line.
    release(routine);
    OnProgress.Invoke(1.0f);
}

// errorText is taken by value because callers pass routine->problem, and the releases below free
// that routine before the text is shown.
void FileDownloader::fail(Routine *routine, QString errorText)
{
    qCWarning(lcNet) << "download failed:" << routine->path << errorText;
    // Every routine stops; their temporary files go, earlier copies stay as they were.
    while (!m_routines.empty())
        release(m_routines.front().get());
    ShowMessage(errorText);
    OnFailure.Invoke(errorText);
}

void FileDownloader::release(Routine *routine)
{
    m_clock->cancel(routine->frame);
    m_clock->cancel(routine->deadline);
    if (QNetworkReply *reply = routine->reply) {
        // Disconnected before abort(), whose signals could otherwise reach slots that hold the
        // routine.
        disconnect(reply, nullptr, this, nullptr);
        if (!reply->isFinished())
            reply->abort();
        reply->deleteLater();
    }
    if (routine->file)
        routine->file->cancelWriting(); // a QSaveFile not committed removes its temporary file
    auto it = std::find_if(m_routines.begin(), m_routines.end(), [routine](const auto &r) { return r.get() == routine; });
    if (it != m_routines.end())
        m_routines.erase(it);
}
