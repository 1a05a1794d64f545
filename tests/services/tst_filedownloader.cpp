// The file downloader against loopback servers: folders made, files replaced only once complete,
// two downloads at once, a failure stopping the others, a body cut short, no bearer token, the
// per-frame reports, and listeners that subscribe again.
#include "ScriptedHttpServer.h"
#include "app/MessageBoxController.h"
#include "net/FileDownloader.h"
#include "net/Network.h"
#include "platform/Clock.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Answers every request with headers that promise `promised` bytes, then sends `sent` of them;
// closes the connection afterwards when `close`, otherwise keeps it open (a download that runs).
class PartialServer : public QObject
{
public:
    // The gap between promised and sent bytes decides what the client sees: with the connection
    // kept open the download goes on without end, with it closed the body is cut short. Listening
    // without a port lets the system pick a free one.
    PartialServer(qint64 promised, qint64 sent, bool close) : m_promised(promised), m_sent(sent), m_close(close)
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied each
            // time.
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                m_sockets.append(socket);
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    // The blank line ends the request's headers; nothing is answered before it has
                    // been read.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/pdf\r\nContent-Length: "
                                  + QByteArray::number(m_promised) + "\r\n\r\n" + QByteArray(m_sent, 'x'));
                    socket->flush();
                    // disconnectFromHost() closes only after the bytes already written have gone
                    // out, so the client still receives the whole part meant for it.
                    if (m_close)
                        socket->disconnectFromHost();
                });
            }
        });
    }
    // The path is filled in last, so a percent sign in it cannot be taken for a place marker.
    QString url(const QString &path) const { return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path); }

private:
    QTcpServer m_server;
    // Plain pointers without ownership: the sockets are children of m_server and are deleted with
    // it.
    QList<QTcpSocket *> m_sockets;
    qint64 m_promised, m_sent;
    bool m_close;
};

// It begins with %PDF because the downloader refuses other content for a .pdf address. With 9
// bytes before and 7 after the filling it is 300016 bytes long.
const QByteArray Pdf = "%PDF-1.4\n" + QByteArray(300000, 'p') + "\n%%EOF\n";

} // namespace

// Each test gets its own folder, clock, message box and downloader, while the scripted server is
// shared. Time has two sides here: the network runs in real time, but reports and deadlines follow
// a clock the test moves by hand. That is why the run helpers take turns between processing events
// and ticking a frame.
class tst_FileDownloader : public QObject
{
    Q_OBJECT

    ScriptedHttpServer server;
    std::unique_ptr<QTemporaryDir> dir;
    // Must outlive the downloader, which is given a bare pointer to it.
    std::unique_ptr<platform::ManualClock> clock;
    std::unique_ptr<MessageBoxController> box;
    std::unique_ptr<FileDownloader> downloader;
    // Progress of all downloads in the order heard. Values of two downloads are mixed, so tests
    // look for counts of 1 and not for a rising line.
    QList<float> reports;
    QStringList failures;
    // Stands as the receiver of the subscriptions made in init(); the downloader they belong to is
    // new for each test.
    QObject listener;

    QString path(const QString &relative) const { return dir->filePath(relative); }
    // Empty while the box is hidden, so a text left over from before is not mistaken for a message
    // on show.
    QString message() const { return box->isShown() ? box->messageText->text() : QString(); }

    // Frames tick while the network works, until every download has ended (real-time bound).
    bool runDownloads(int limitMs = 15000)
    {
        QElapsedTimer t;
        t.start();
        // The limit is measured in real time, since the manual clock moves only when the loop
        // ticks it and could not end a stuck download.
        while (downloader->runningDownloads() > 0 && t.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock->frame();
        }
        return downloader->runningDownloads() == 0;
    }
    // Ticks frames until `cond` holds.
    template<class F>
    bool runUntil(F cond, int limitMs = 15000)
    {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < limitMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            clock->frame();
        }
        // Asked once more after the loop, so a condition met just as the time ran out still
        // counts.
        return cond();
    }
    // Files in the folder tree other than the ones named: leftovers of a download.
    QStringList allFiles() const
    {
        QStringList found;
        // Hidden files are included, or a temporary file with a leading dot would go unnoticed.
        // Folders are not listed, so an empty one left behind does not matter.
        QDirIterator it(dir->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << QDir(dir->path()).relativeFilePath(it.next());
        // The iterator gives no fixed order, so the list is sorted to be comparable.
        found.sort();
        return found;
    }

private slots:
    void init()
    {
        dir = std::make_unique<QTemporaryDir>();
        clock = std::make_unique<platform::ManualClock>();
        box = std::make_unique<MessageBoxController>();
        // The box is ready before the downloader exists, because failures are expected to appear
        // in it although it is not passed along.
        box->Start();
        downloader = std::make_unique<FileDownloader>(clock.get());
        reports.clear();
        failures.clear();
        downloader->OnProgress.Add(&listener, [this](float p) { reports << p; });
        downloader->OnFailure.Add(&listener, [this](const QString &text) { failures << text; });
        server.clearRequests();
        server.on("GET", "/files/a.pdf", 200, Pdf);
        server.on("GET", "/files/b.pdf", 200, "%PDF-1.4 b");
        server.on("GET", "/files/missing.pdf", 404, "not here");
        // A token is on offer on purpose: only then does a request without an Authorization header
        // prove that the downloader leaves it out.
        Network::bearerToken = [] { return QStringLiteral("token-of-the-session"); };
    }
    void cleanup()
    {
        // The downloader ends before the box in which its failures are shown.
        downloader.reset();
        box.reset();
        // The hook is shared by the whole process, so it is taken back and does not reach a later
        // test.
        Network::bearerToken = {};
    }

    void savesIntoNewOrExistingPlaces_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QByteArray>("before");
        QTest::newRow("missing folders are made") << "Services/123/12345/G.pdf" << QByteArray();
        QTest::newRow("an existing file is replaced") << "Services/77/G_payslip.pdf" << QByteArray("old copy");
    }
    void savesIntoNewOrExistingPlaces()
    {
        QFETCH(QString, target);
        QFETCH(QByteArray, before);
        if (!before.isEmpty()) {
            // QFile does not create folders, so the old copy needs its folder first. The file is
            // closed at the end of this block, before the download replaces it.
            QVERIFY(QDir().mkpath(QFileInfo(path(target)).absolutePath()));
            QFile f(path(target));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        downloader->DownloadFile(path(target), server.baseUrl("/files/a.pdf"));
        QCOMPARE(reports, QList<float>{0.0f}); // the first report comes with the call
        QVERIFY(runDownloads());
        QFile saved(path(target));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), Pdf);
        QCOMPARE(reports.last(), 1.0f);
        // Together with the check before it, this says that 1 comes once and comes last, so a
        // listener may take it as the end.
        QCOMPARE(reports.count(1.0f), 1);
        for (int i = 0; i + 1 < reports.size(); ++i)
            QVERIFY2(reports[i] >= 0 && reports[i] < 1, "only the last report is 1");
        QVERIFY(!box->isShown());
        QCOMPARE(allFiles(), QStringList{target}); // no temporary file left beside it
        // Public documents: the session's token is not sent.
        QCOMPARE(server.requests().size(), 1);
        // Meaningful only because init() supplies a token.
        QVERIFY(!server.requests().first().hasHeader("Authorization"));
    }

    void twoAtOnceBothReportAndEndAtOne()
    {
        downloader->DownloadFile(path("one/a.pdf"), server.baseUrl("/files/a.pdf"));
        downloader->DownloadFile(path("two/b.pdf"), server.baseUrl("/files/b.pdf"));
        // Both are counted before any event is processed, so starting a download must not wait for
        // the one before.
        QCOMPARE(downloader->runningDownloads(), 2);
        QVERIFY(runDownloads());
        QCOMPARE(reports.count(1.0f), 2);
        QCOMPARE(QFileInfo(path("one/a.pdf")).size(), Pdf.size());
        QCOMPARE(QFileInfo(path("two/b.pdf")).size(), qint64(10));
        QVERIFY(failures.isEmpty());
    }

    void failureStopsTheOthers()
    {
        // Sends 2000 of a million bytes and keeps the connection open, so this download can end
        // only by being stopped.
        PartialServer slow(1000000, 2000, false);
        QVERIFY(QDir().mkpath(path("keep")));
        {
            QFile f(path("keep/slow.pdf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier good copy");
        }
        downloader->DownloadFile(path("keep/slow.pdf"), slow.url("/slow.pdf"));
        // Five reports show that the slow download is under way before the other one fails.
        QVERIFY(runUntil([this] { return reports.size() >= 5; }));
        downloader->DownloadFile(path("gone/missing.pdf"), server.baseUrl("/files/missing.pdf"));
        // Succeeds only if the slow download is ended as well, since it would otherwise keep the
        // count above zero until the time limit.
        QVERIFY(runDownloads());
        // Two downloads have ended but only one failure is announced: the stopped one stays
        // silent.
        QCOMPARE(failures.size(), 1);
        QCOMPARE(message(), FileDownloader::FailedMessage()); // plain words: no URL, no HTTP layer text
        QCOMPARE(box->icon->source(), box->stateIcons.value("error"));
        QVERIFY(!reports.contains(1.0f));
        // The stopped one says nothing more and leaves its earlier copy as it was.
        const int heard = int(reports.size());
        // Thirty more frames give a late report the chance to show itself before the count is
        // compared.
        for (int i = 0; i < 30; ++i) {
            QCoreApplication::processEvents();
            clock->frame();
        }
        QCOMPARE(reports.size(), heard);
        // Neither a partial file of the slow download nor anything under gone may remain.
        QCOMPARE(allFiles(), QStringList{"keep/slow.pdf"});
        QFile kept(path("keep/slow.pdf"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier good copy"));
    }

    void cutDownloadKeepsTheEarlierFile()
    {
        // After 5000 of the 100000 promised bytes the connection closes. The status was 200, so
        // only the length shows that the body is incomplete.
        PartialServer cut(100000, 5000, true);
        QVERIFY(QDir().mkpath(path("Services/77")));
        {
            QFile f(path("Services/77/G_payslip.pdf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("earlier good copy");
        }
        downloader->DownloadFile(path("Services/77/G_payslip.pdf"), cut.url("/cut.pdf"));
        QVERIFY(runDownloads());
        QCOMPARE(failures.size(), 1);
        QVERIFY(!message().isEmpty());
        QVERIFY(!reports.contains(1.0f));
        QCOMPARE(allFiles(), QStringList{"Services/77/G_payslip.pdf"});
        QFile kept(path("Services/77/G_payslip.pdf"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("earlier good copy"));
    }

    // A 2xx that is not the document (a captive portal's page, anything but a PDF for a ".pdf")
    // and a server that trickles for ever: each fails in plain words and the earlier copy stays.
    void wrongOrEndlessAnswerKeepsTheEarlierCopy_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("captive portal page") << "portal" << FileDownloader::NotTheDocumentMessage();
        QTest::newRow("not a PDF") << "text" << FileDownloader::NotTheDocumentMessage();
        QTest::newRow("trickles past the deadline") << "trickle" << FileDownloader::TooSlowMessage();
    }
    void wrongOrEndlessAnswerKeepsTheEarlierCopy()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        QVERIFY(QDir().mkpath(path("Services/77")));
        {
            QFile f(path("Services/77/G_payslip.pdf"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("%PDF-1.4 earlier good copy");
        }
        server.on("GET", "/files/portal.pdf", 200, "\n <html><body>Sign in to the hotel Wi-Fi</body></html>", "text/html");
        // The content type says nothing about the document here, so the refusal has to come from
        // the bytes, which do not begin like a PDF.
        server.on("GET", "/files/text.pdf", 200, "just some words", "application/octet-stream");
        PartialServer trickle(1000000, 10, false);
        // The row's name for portal and text is also the name of the scripted file, for example
        // /files/text.pdf.
        const QString url = kind == "trickle" ? trickle.url("/slow.pdf") : server.baseUrl("/files/" + kind + ".pdf");
        downloader->DownloadFile(path("Services/77/G_payslip.pdf"), url);
        if (kind == "trickle") {
            QVERIFY(runUntil([this] { return reports.size() >= 3; }));
            // Moves one second past the deadline on the manual clock, so the test does not wait
            // for it in real time. The reports awaited just before make sure the download was
            // already running.
            clock->advance(Network::config.requestDeadlineSeconds + 1);
        }
        QVERIFY(runDownloads());
        QCOMPARE(failures.size(), 1);
        // The fetched column hides the method of the same name, hence this->.
        QCOMPARE(this->message(), message);
        QVERIFY(!reports.contains(1.0f));
        QCOMPARE(allFiles(), QStringList{"Services/77/G_payslip.pdf"});
        QFile kept(path("Services/77/G_payslip.pdf"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("%PDF-1.4 earlier good copy"));
    }

    void unusableAddressOrPlaceFails_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("url");
        QTest::newRow("no address") << "x/a.pdf" << "/files/a.pdf";
        QTest::newRow("unreachable") << "x/a.pdf" << ScriptedHttpServer::unreachableBaseUrl("/files/a.pdf");
        // An empty address stands for the working one, filled in by the test because it needs the
        // running server. Only the place is wrong in this row.
        QTest::newRow("folder is a file") << "blocker/a.pdf" << QString();
    }
    void unusableAddressOrPlaceFails()
    {
        QFETCH(QString, target);
        QFETCH(QString, url);
        if (url.isEmpty()) {
            url = server.baseUrl("/files/a.pdf");
            QFile f(path("blocker"));
            // Opening for writing creates a plain file named blocker, so no folder of that name
            // can be made for the target.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        downloader->DownloadFile(path(target), url);
        QVERIFY(runDownloads());
        QCOMPARE(failures.size(), 1);
        QVERIFY(!message().isEmpty());
        // Plain words: neither the address nor the place on the phone.
        QVERIFY2(!message().contains("http") && !message().contains(dir->path()), qPrintable(message()));
        if (QTest::currentDataTag() == QByteArray("unreachable"))
            QCOMPARE(message(), FileDownloader::NoConnectionMessage());
        QVERIFY(!reports.contains(1.0f));
        QVERIFY(!QFile::exists(path(target)));
    }

    void listenerSubscribedTwiceHearsOnce()
    {
        QObject twice;
        int heard = 0;
        // The comparison adds 1 for the final report and 0 for others, so heard counts endings and
        // not frames.
        downloader->OnProgress.Add(&twice, [&heard](float p) { heard += p == 1.0f; });
        downloader->OnProgress.Add(&twice, [&heard](float p) { heard += p == 1.0f; });
        {
            // Destroyed at the end of this block, before the download starts, so its subscription
            // must be gone by the first report.
            QObject gone;
            downloader->OnProgress.Add(&gone, [](float) { QFAIL("a destroyed listener heard a report"); });
        }
        downloader->DownloadFile(path("b.pdf"), server.baseUrl("/files/b.pdf"));
        QVERIFY(runDownloads());
        // Two subscriptions under one receiver count as one; with both active this would be 2.
        QCOMPARE(heard, 1);
    }

    void plainNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("plain");
        QTest::newRow("digits") << "12345" << true;
        QTest::newRow("guid") << "3f2a9c1e-77aa-4b1b-9d7e-0a1b2c3d4e5f" << true;
        // Dots are refused only as a whole name or as part of a climbing path, not inside a name.
        QTest::newRow("dots inside one") << "v1.2" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("parent") << ".." << false;
        QTest::newRow("climbs") << "../x" << false;
        QTest::newRow("absolute") << "/etc/x" << false;
        QTest::newRow("separator") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        // Put together from pieces, because a plain literal would end at the NUL and leave just
        // "a".
        QTest::newRow("NUL") << QString("a") + QChar(0) + "b" << false;
    }
    void plainNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, plain);
        // Asked of the class itself, so the rule depends on the name alone and not on a download
        // or a folder.
        QCOMPARE(FileDownloader::IsPlainName(name), plain);
    }
};

// The class is declared in this .cpp, so the generated .moc file has to be included after it;
// without it the program would not link.
QTEST_MAIN(tst_FileDownloader)
#include "tst_filedownloader.moc"
