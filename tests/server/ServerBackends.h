#pragma once
// The storage backends the server tests run against, as one table: SQLite always, PostgreSQL on a
// cluster the test starts itself (initdb and pg_ctl in a temporary folder, on a free loopback port,
// as an unprivileged user when the test runs as root) whenever PostgreSQL is installed.
//
//   SERVER_TEST_MAIN(TestServerAccounts)   // runs every test function once per backend
//   dbRows(srv, "SELECT ...")              // peeks into the database of a running server
//
// TOVIRA_TEST_BACKENDS=sqlite (or postgresql) limits a run to one backend.
#include "support/ServerProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

class PgCluster {
public:
    ~PgCluster() { stop(); }

    // Where initdb, pg_ctl and psql are, or an empty string when PostgreSQL is not installed.
    static QString binDir()
    {
        static const QString dir = [] {
            QProcess config;
            config.start(QStringLiteral("pg_config"), {QStringLiteral("--bindir")});
            if (config.waitForFinished(5000) && config.exitCode() == 0) {
                QString d = QString::fromUtf8(config.readAllStandardOutput()).trimmed();
                if (QFileInfo::exists(d + QStringLiteral("/initdb")))
                    return d;
            }
            QStringList versions = QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
            std::sort(versions.begin(), versions.end(), [](const QString &a, const QString &b) { return a.toInt() > b.toInt(); });
            for (const QString &v : versions) {
                QString d = QStringLiteral("/usr/lib/postgresql/%1/bin").arg(v);
                if (QFileInfo::exists(d + QStringLiteral("/initdb")))
                    return d;
            }
            return QString();
        }();
        return dir;
    }

    // Runs psql on a database; rows as lines, fields separated by \x1f. False with the error in out.
    static bool psql(const QString &address, const QString &sql, QString *out)
    {
        QProcess p;
        p.start(binDir() + QStringLiteral("/psql"),
                {address, QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-A"), QStringLiteral("-t"),
                 QStringLiteral("-F"), QStringLiteral("\x1f"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1"),
                 QStringLiteral("-c"), sql});
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished();
            *out = QStringLiteral("psql did not finish");
            return false;
        }
        const bool ok = p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
        *out = QString::fromUtf8(ok ? p.readAllStandardOutput() : p.readAllStandardError());
        return ok;
    }

    bool start(QString *why)
    {
        if (binDir().isEmpty()) {
            *why = QStringLiteral("PostgreSQL is not installed (no initdb; Debian: apt-get install postgresql)");
            return false;
        }
        if (!m_dir.isValid()) {
            *why = QStringLiteral("no temporary folder");
            return false;
        }
        // The server refuses to run as root: the cluster belongs to an unprivileged user then.
        if (geteuid() == 0) {
            const passwd *pw = getpwnam("postgres");
            if (!pw)
                pw = getpwnam("nobody");
            if (!pw || ::chown(m_dir.path().toLocal8Bit().constData(), pw->pw_uid, pw->pw_gid) != 0) {
                *why = QStringLiteral("running as root and no unprivileged user to own the cluster");
                return false;
            }
            m_user = QString::fromLocal8Bit(pw->pw_name);
        }
        ::chmod(m_dir.path().toLocal8Bit().constData(), 0700);
        const QString data = m_dir.filePath(QStringLiteral("data"));
        QString out;
        if (!runBin(QStringLiteral("initdb"),
                    {QStringLiteral("-D"), data, QStringLiteral("-U"), QStringLiteral("tovira"), QStringLiteral("-A"),
                     QStringLiteral("trust"), QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C"),
                     QStringLiteral("--no-sync")},
                    &out)) {
            *why = QStringLiteral("initdb failed: ") + out;
            return false;
        }
        // A test cluster need not survive a power cut: no flushing to disk.
        for (int attempt = 0; attempt < 3 && !m_running; ++attempt) {
            m_port = freePort();
            const QString options = QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1 -c max_connections=500 "
                                                   "-c fsync=off -c synchronous_commit=off -c full_page_writes=off")
                                        .arg(m_port)
                                        .arg(m_dir.path());
            m_running = runBin(QStringLiteral("pg_ctl"),
                               {QStringLiteral("-D"), data, QStringLiteral("-l"), m_dir.filePath(QStringLiteral("log")),
                                QStringLiteral("-w"), QStringLiteral("-t"), QStringLiteral("60"), QStringLiteral("-o"),
                                options, QStringLiteral("start")},
                               &out);
        }
        if (!m_running)
            *why = QStringLiteral("pg_ctl start failed: ") + out;
        return m_running;
    }

    void stop()
    {
        if (!m_running)
            return;
        QString out;
        runBin(QStringLiteral("pg_ctl"), {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")),
                                          QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("-w"),
                                          QStringLiteral("stop")},
               &out);
        m_running = false;
    }

    quint16 port() const { return m_port; }
    QString address(const QString &db) const
    {
        return QStringLiteral("postgresql://tovira@127.0.0.1:%1/%2").arg(m_port).arg(db);
    }

    // A fresh empty database; its address, or an empty string.
    QString newDatabase()
    {
        const QString name = QStringLiteral("t%1").arg(++m_count, 4, 10, QLatin1Char('0'));
        QString out;
        if (!psql(address(QStringLiteral("postgres")), QStringLiteral("CREATE DATABASE ") + name, &out)) {
            qWarning("cannot create a database: %s", qPrintable(out));
            return QString();
        }
        return address(name);
    }

private:
    static quint16 freePort()
    {
        int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof a;
        quint16 port = 0;
        if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
            port = ntohs(a.sin_port);
        if (fd >= 0)
            ::close(fd);
        return port;
    }

    bool runBin(const QString &tool, const QStringList &args, QString *out) const
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.setWorkingDirectory(m_dir.path());
        const QString program = binDir() + QLatin1Char('/') + tool;
        if (m_user.isEmpty())
            p.start(program, args);
        else
            p.start(QStringLiteral("runuser"), QStringList{QStringLiteral("-u"), m_user, QStringLiteral("--"), program} + args);
        if (!p.waitForFinished(120000)) {
            p.kill();
            p.waitForFinished();
            *out = tool + QStringLiteral(" did not finish");
            return false;
        }
        *out = QString::fromUtf8(p.readAll()).trimmed();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }

    QTemporaryDir m_dir;
    QString m_user;
    quint16 m_port = 0;
    int m_count = 0;
    bool m_running = false;
};

// The backend the test functions run on now ("sqlite" or "postgresql"), and its cluster.
inline QString &currentBackend()
{
    static QString name = QStringLiteral("sqlite");
    return name;
}
inline PgCluster *&currentCluster()
{
    static PgCluster *cluster = nullptr;
    return cluster;
}

// Rows of a query on a server's database, each field as text; empty when the query fails.
inline QList<QStringList> dbRows(const ServerProcess &srv, const QString &sql)
{
    QList<QStringList> rows;
    if (srv.dbPath().startsWith(QStringLiteral("postgresql://"))) {
        QString out;
        if (!PgCluster::psql(srv.dbPath(), sql, &out)) {
            qWarning("%s", qPrintable(out));
            return rows;
        }
        for (const QString &line : out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            rows << line.split(QLatin1Char('\x1f'));
        return rows;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("peek"));
        db.setDatabaseName(srv.dbPath());
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(sql)) {
                while (q.next()) {
                    QStringList fields;
                    for (int i = 0; i < q.record().count(); ++i)
                        fields << q.value(i).toString();
                    rows << fields;
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("peek"));
    return rows;
}

// The first field of the first row as a number, or -1.
inline int dbInt(const ServerProcess &srv, const QString &sql)
{
    const auto rows = dbRows(srv, sql);
    return rows.isEmpty() || rows[0].isEmpty() ? -1 : rows[0][0].toInt();
}

// Runs the test object once per backend of the table; skips PostgreSQL with a message when it is
// not installed. The exit code counts the failures of every run.
template <typename TestObject>
int runOnEachBackend(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    struct Backend {
        const char *name;
        bool postgres;
    };
    static const Backend backends[] = {{"sqlite", false}, {"postgresql", true}};
    const QByteArray only = qgetenv("TOVIRA_TEST_BACKENDS");
    int failures = 0;
    for (const Backend &b : backends) {
        if (!only.isEmpty() && !only.split(',').contains(b.name))
            continue;
        std::unique_ptr<PgCluster> cluster;
        if (b.postgres) {
            cluster = std::make_unique<PgCluster>();
            QString why;
            if (!cluster->start(&why)) {
                std::printf("SKIP: the PostgreSQL runs: %s\n", qPrintable(why));
                continue;
            }
            PgCluster *c = cluster.get();
            ServerProcess::setDatabaseFactory([c] { return c->newDatabase(); });
        }
        currentBackend() = QString::fromLatin1(b.name);
        currentCluster() = cluster.get();
        std::printf("********* Backend: %s *********\n", b.name);
        std::fflush(stdout);
        {
            TestObject tc;
            failures += QTest::qExec(&tc, argc, argv);
        }
        ServerProcess::setDatabaseFactory({});
        currentCluster() = nullptr;
    }
    return failures;
}

#define SERVER_TEST_MAIN(TestObject)                                                                                  \
    int main(int argc, char **argv) { return runOnEachBackend<TestObject>(argc, argv); }
