#pragma once
// Runs a real tovira-server for a test: a fresh database in a temporary folder, a free loopback
// port, and the server's command-line tools (outbox, advance, expire-otps) on that database.
//
//   ServerProcess srv;
//   QVERIFY2(srv.start(), qPrintable(srv.errorString()));
//   config.baseURL = srv.baseUrl();        // http://127.0.0.1:<port>/api
//   config.baseAssetURL = srv.assetUrl();  // http://127.0.0.1:<port>/files
//   QString code = srv.latestOtp("01711111111");
//   srv.advance("10003");                  // moves the work's leads one stage on
#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

class ServerProcess {
public:
    // The demo account every fresh database holds.
    static constexpr const char *kDemoPhone = "01700000000";
    static constexpr const char *kDemoPassword = "tovira123";
    static constexpr const char *kDemoReferralCode = "TQDEMO25";

    explicit ServerProcess(const QString &binary = QString());
    ~ServerProcess();
    ServerProcess(const ServerProcess &) = delete;
    ServerProcess &operator=(const ServerProcess &) = delete;

    // Starts the server and waits until it answers; false (see errorString) when it does not.
    bool start(const QStringList &extraArgs = {}, int timeoutMs = 20000);
    void stop();
    bool isRunning() const;
    // Ends the server at once (SIGKILL), as a crash or an out-of-memory kill would.
    void kill();

    // The database the server runs on: by default a fresh SQLite file in the temporary folder.
    // useDatabase picks another (a postgresql:// address, or the database of another instance);
    // setDatabaseFactory makes every later ServerProcess ask the factory for a fresh one.
    void useDatabase(const QString &location) { m_db = location; }
    void useAssetsDir(const QString &dir) { m_assets = dir; }
    static void setDatabaseFactory(std::function<QString()> factory);

    quint16 port() const { return m_port; }
    QString host() const { return QStringLiteral("127.0.0.1"); }
    QString rootUrl() const;  // http://127.0.0.1:<port>
    QString baseUrl() const;  // the app's baseURL
    QString assetUrl() const; // the app's baseAssetURL
    QString dbPath() const;
    QString assetsDir() const;

    // The newest one-time code texted to phone, or an empty string.
    QString latestOtp(const QString &phone) const;
    // The newest text messages, oldest first, as "time  phone  text" lines.
    QStringList outbox(const QString &phone = QString(), int limit = 10) const;
    // Moves every open lead of the work one stage on; summary gets the tool's report.
    bool advance(const QString &workId, QString *summary = nullptr) const;
    // Makes every outstanding one-time code expire.
    bool expireOtps() const;

    QString errorString() const { return m_error; }
    // What the server wrote to its log so far (one line per request, outbox lines, faults).
    QByteArray log() const;
    QString logPath() const;

private:
    bool runTool(const QStringList &args, QByteArray *out, QByteArray *err = nullptr) const;

    QString m_binary;
    QString m_db;
    QString m_assets;
    QTemporaryDir m_dir;
    QProcess m_process;
    QByteArray m_stdout;
    quint16 m_port = 0;
    mutable QString m_error;
};
