/*
 * Runs the server binary as a child process on loopback and launches the same binary again for
 * one-off commands on the same database. start() launches it, reads the bound port from its
 * standard output and then sends a health request before it reports success. The URLs are built
 * from that port, so they are of use only after start() has succeeded. stop() and kill() end the
 * process but leave the temporary folder and database location alone, so the same object can be
 * started again over its earlier data. start() and the commands leave the reason for a failure in
 * m_error.
 */
#include "support/ServerProcess.h"

#include "net/Network.h"

#include <httplib.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#ifndef QUELLIX_SERVER_BIN
#define QUELLIX_SERVER_BIN ""
#endif

namespace {
std::function<QString()> &databaseFactory()
{
    // Built on first use, so a factory may be set from another file's static initialiser without
    // depending on initialisation order.
    static std::function<QString()> factory;
    return factory;
}
} // namespace

void ServerProcess::setDatabaseFactory(std::function<QString()> factory) { databaseFactory() = std::move(factory); }

ServerProcess::ServerProcess(const QString &binary)
    : m_binary(binary.isEmpty() ? QString::fromUtf8(QUELLIX_SERVER_BIN) : binary)
{
    // Asked once per object, so a factory set later does not affect this instance; useDatabase()
    // can still replace the result.
    if (databaseFactory())
        m_db = databaseFactory()();
}

// The body runs before the members are destroyed, so the process has been stopped by the time
// m_dir removes its folder.
ServerProcess::~ServerProcess() { stop(); }

QString ServerProcess::rootUrl() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_port); }
QString ServerProcess::baseUrl() const { return rootUrl() + QStringLiteral("/api"); }
QString ServerProcess::assetUrl() const { return rootUrl() + QStringLiteral("/files"); }
// The server and the command-line tools both take their path from here, which is what makes them
// meet on one database.
QString ServerProcess::dbPath() const { return m_db.isEmpty() ? m_dir.filePath(QStringLiteral("tovira.db")) : m_db; }
QString ServerProcess::assetsDir() const
{
    return m_assets.isEmpty() ? m_dir.filePath(QStringLiteral("files")) : m_assets;
}

bool ServerProcess::isRunning() const { return m_process.state() == QProcess::Running; }

bool ServerProcess::start(const QStringList &extraArgs, int timeoutMs)
{
    // A second call while the process runs changes nothing; its extraArgs are ignored.
    if (isRunning())
        return true;
    if (m_binary.isEmpty()) {
        m_error = QStringLiteral("tovira-server was not built");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary folder");
        return false;
    }
    // Output kept from an earlier run would match the pattern below at once and yield the old
    // port.
    m_stdout.clear();
    m_port = 0;
    // Port 0 lets the OS choose, so the real port has to be read back from the output.
    QStringList args{QStringLiteral("serve"),  QStringLiteral("--host"), host(),
                     QStringLiteral("--port"), QStringLiteral("0"),      QStringLiteral("--db"),
                     dbPath(),                 QStringLiteral("--assets"), assetsDir()};
    args += extraArgs;
    m_process.setProgram(m_binary);
    // The log goes to a file, so a chatty server never blocks on a full pipe.
    m_process.setStandardErrorFile(logPath(), QIODevice::Append);
    m_process.setArguments(args);
    m_process.start();
    if (!m_process.waitForStarted(timeoutMs)) {
        m_error = QStringLiteral("cannot start %1: %2").arg(m_binary, m_process.errorString());
        return false;
    }
    // The first line names the bound port; it is printed once the socket accepts connections.
    static const QRegularExpression listening(QStringLiteral("listening on http://[^:]+:(\\d+)"));
    // The time limit starts afresh here, after the wait for the launch, so a slow start can take
    // longer than timeoutMs in total.
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        m_stdout += m_process.readAllStandardOutput();
        auto m = listening.match(QString::fromUtf8(m_stdout));
        if (m.hasMatch()) {
            m_port = quint16(m.captured(1).toUInt());
            break;
        }
        // A process that has ended will print nothing more, so there is no point in using up the
        // remaining time.
        if (m_process.state() != QProcess::Running)
            break;
        // The floor of 1 covers a deadline that passes after the loop test; a negative value would
        // mean waiting without limit.
        m_process.waitForReadyRead(int(std::max<qint64>(1, deadline.remainingTime())));
    }
    if (m_port == 0) {
        m_error = QStringLiteral("tovira-server did not come up: ") + QString::fromUtf8(log().right(2000));
        stop();
        return false;
    }
    httplib::Client client(host().toStdString(), m_port);
    client.set_connection_timeout(5);
    auto res = client.Get("/api/health");
    // A bound port only shows that the socket is open. This also covers a request that got no
    // response at all, where res is empty.
    if (!res || res->status != 200) {
        m_error = QStringLiteral("tovira-server does not answer on port %1").arg(m_port);
        stop();
        return false;
    }
    return true;
}

void ServerProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    // Idle keep-alive connections would hold the server's shutdown (and linger into the next test).
    Network::clearConnectionCache();
    // Asks for an orderly exit first and forces it only after 10 seconds.
    m_process.terminate();
    if (!m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

void ServerProcess::kill()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    Network::clearConnectionCache();
    // Skips the orderly exit. Waiting for the end lets a test call start() again straight away on
    // the data left behind.
    m_process.kill();
    m_process.waitForFinished(5000);
}

QString ServerProcess::logPath() const { return m_dir.filePath(QStringLiteral("server.log")); }

QByteArray ServerProcess::log() const
{
    // Read anew on each call. The file is opened for appending at every start, so it covers all
    // runs of this object.
    QFile f(logPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Blocks until the command ends. It is const yet records failures, which is why m_error is
// mutable.
bool ServerProcess::runTool(const QStringList &args, QByteArray *out, QByteArray *err) const
{
    QProcess tool;
    tool.start(m_binary, args);
    // A binary that cannot be launched ends up here too, not just one that exceeds 30 seconds.
    if (!tool.waitForFinished(30000)) {
        tool.kill();
        tool.waitForFinished();
        m_error = QStringLiteral("tovira-server %1 did not finish").arg(args.value(0));
        return false;
    }
    if (out)
        *out = tool.readAllStandardOutput();
    QByteArray e = tool.readAllStandardError();
    if (err)
        *err = e;
    // The exit code means something only after a normal exit, so a crash is tested for separately.
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        m_error = QString::fromUtf8(e).trimmed();
        return false;
    }
    return true;
}

QString ServerProcess::latestOtp(const QString &phone) const
{
    QByteArray out;
    if (!runTool({QStringLiteral("outbox"), QStringLiteral("--db"), dbPath(), QStringLiteral("--phone"), phone,
                  QStringLiteral("--code")},
                 &out))
        return QString();
    return QString::fromUtf8(out).trimmed();
}

QStringList ServerProcess::outbox(const QString &phone, int limit) const
{
    QStringList args{QStringLiteral("outbox"), QStringLiteral("--db"), dbPath(), QStringLiteral("--limit"),
                     QString::number(limit)};
    if (!phone.isEmpty())
        args << QStringLiteral("--phone") << phone;
    QByteArray out;
    if (!runTool(args, &out))
        return {};
    QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The tool's placeholder line is not a message; without this an empty outbox would count as
    // one entry.
    lines.removeAll(QStringLiteral("(the outbox is empty)"));
    return lines;
}

bool ServerProcess::advance(const QString &workId, QString *summary) const
{
    QByteArray out;
    bool ok = runTool({QStringLiteral("advance"), QStringLiteral("--db"), dbPath(), QStringLiteral("--assets"),
                       assetsDir(), QStringLiteral("--work"), workId},
                      &out);
    // On failure the summary carries the error text, so a test can print one string either way.
    if (summary)
        *summary = ok ? QString::fromUtf8(out).trimmed() : m_error;
    return ok;
}

bool ServerProcess::expireOtps() const
{
    return runTool({QStringLiteral("expire-otps"), QStringLiteral("--db"), dbPath()}, nullptr);
}
