// tovira-server: the company's REST and file server as the app expects it, on an embedded SQLite file
// or, for several instances behind a proxy, on one PostgreSQL database (--db postgresql://...).
//
//   tovira-server [serve] [--host H] [--port N] [--db DB] [--assets DIR] [--uploads DIR] [--threads N]
//                 [--log FILE] [--log-max-mb N] [--log-keep N] [--trust-proxy] [--no-demo]
//   tovira-server outbox --db DB [--phone P] [--limit N] [--code]
//   tovira-server advance --db DB --work W [--assets DIR] [--lose LEAD]
//   tovira-server expire-otps --db DB
//   tovira-server staff add --db DB --phone P --role R [--name N]
#include "Admin.h"
#include "Database.h"
#include "Jobs.h"
#include "Limits.h"
#include "Log.h"
#include "Routes.h"
#include "Security.h"
#include "Seed.h"
#include "Server.h"

#include <QGuiApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <thread>

namespace fs = std::filesystem;
using namespace tovira;

namespace {

// The command line after parse: switches keep their dashes as keys in flags, while options with a
// value lose them in values. So `--no-demo --port 0` gives flags["--no-demo"] = true and
// values["port"] = "0".
struct Options {
    std::string command = "serve";
    std::map<std::string, std::string> values;
    std::map<std::string, bool> flags;

    // The fallback stands in only for an option that was not given; one given with an empty value
    // returns that empty value.
    std::string get(const std::string &key, const std::string &fallback = {}) const
    {
        auto it = values.find(key);
        return it == values.end() ? fallback : it->second;
    }
};

const char *kUsage =
    "usage:\n"
    "  tovira-server [serve] [--host H] [--port N] [--db DB] [--assets DIR] [--threads N]\n"
    "                [--log FILE] [--log-max-mb N] [--log-keep N] [--trust-proxy] [--no-demo]\n"
    "      --db is a SQLite file (created when missing) or a postgresql://user@host/dbname address\n"
    "      (password from ~/.pgpass or PGPASSWORD); instances on one PostgreSQL database share all state.\n"
    "      --port 0 picks a free port; the first line on standard output names the address.\n"
    "      --log writes the log to FILE instead of standard error, starting a new file every\n"
    "      --log-max-mb (default 10) and keeping --log-keep (default 5) old ones.\n"
    "      --trust-proxy takes the client address from the last X-Forwarded-For entry (only\n"
    "      behind a reverse proxy that sets it; otherwise clients could pick their address).\n"
    "      --header-ms, --body-ms, --idle-ms set the read deadlines (defaults 10000, 30000, 5000).\n"
    "      --threads sets the workers that run requests (default 64); connections wait without one.\n"
    "      --user-writes-per-minute caps each signed-in user's writes (default 60, refilled at that rate).\n"
    "      --uploads DIR keeps customers' pictures (default: uploads beside the assets folder, never in it).\n"
    "      --no-demo leaves the demo account (01700000000, a published password) out of a new database.\n"
    "  tovira-server outbox --db DB [--phone P] [--limit N] [--code]\n"
    "      prints the latest text messages (one-time codes); --code prints only the newest code.\n"
    "  tovira-server advance --db DB --work W [--assets DIR] [--lose LEAD]\n"
    "      moves every lead of work W one stage on: NEW, WIP, WON, COMPLETED, CLOSED;\n"
    "      with --lose, marks only the lead LEAD (its work details id, e.g. 1000302) LOST.\n"
    "  tovira-server expire-otps --db DB\n"
    "      makes every outstanding one-time code expire (for trying the expiry without waiting).\n"
    "  tovira-server staff add --db DB --phone P --role admin|consultant|support [--name N]\n"
    "      adds an account of the staff console (/admin/) and prints its one-time password,\n"
    "      which has to be changed at the first sign-in.\n";

// The first word is the command only when it has no leading dash, so `tovira-server --port 0`
// still runs serve. An option given twice keeps its last value.
bool parse(int argc, char **argv, Options &o)
{
    int i = 1;
    if (i < argc && argv[i][0] != '-')
        o.command = argv[i++];
    if (o.command == "staff" && i < argc && argv[i][0] != '-')
        o.values["action"] = argv[i++];
    for (; i < argc; ++i) {
        std::string a = argv[i];
        // Switches have to be recognised before the general `--name value` case, or `--code
        // --phone 017` would store "--phone" as the value of code and then stop at 017.
        if (a == "--code" || a == "--help" || a == "-h" || a == "--trust-proxy" || a == "--no-demo") {
            o.flags[a] = true;
        } else if (a.rfind("--", 0) == 0 && i + 1 < argc) {
            // The next argument is taken as the value whatever it looks like, a leading dash
            // included. An option standing last, with nothing after it, ends in the error branch
            // below.
            o.values[a.substr(2)] = argv[++i];
        } else {
            std::fprintf(stderr, "tovira-server: unexpected argument %s\n%s", a.c_str(), kUsage);
            return false;
        }
    }
    return true;
}

// Prefers a non-empty XDG_DATA_HOME, then HOME, then the current directory: with only HOME=/home/u
// set, the result is /home/u/.local/share/tovira-server/tovira.db.
std::string defaultDbPath()
{
    const char *xdg = std::getenv("XDG_DATA_HOME");
    const char *home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return (base / "tovira-server" / "tovira.db").string();
}

// Takes --assets first, then the folder recorded in the database, then "files" beside the SQLite
// file: /srv/t/tovira.db gives /srv/t/files. A PostgreSQL address has no folder of its own, so the
// place of the default SQLite file is used for it.
std::string assetsFor(Db &db, const Options &o, const std::string &dbPath)
{
    std::string a = o.get("assets");
    if (a.empty())
        a = metaGet(db, "assets_dir");
    if (a.empty())
        a = ((Db::isServerAddress(dbPath) ? fs::path(defaultDbPath()).parent_path() : fs::absolute(dbPath).parent_path()) /
             "files")
                .string();
    // Made absolute because cmdServe records the result, and a later command may be started from
    // another directory.
    return fs::absolute(a).string();
}

// Customers' pictures: --uploads, else where the database says, else beside the assets folder.
// Never inside it, as everything there is served to anyone at /files.
std::string uploadsFor(Db &db, const Options &o, const std::string &assets)
{
    std::string u = o.get("uploads");
    if (u.empty())
        u = metaGet(db, "uploads_dir");
    // With the assets in /srv/t/files this gives /srv/t/uploads.
    if (u.empty())
        u = (fs::path(assets).parent_path() / "uploads").string();
    // Folding "." and ".." matters here, as cmdServe compares this path with the assets folder as
    // plain text.
    return fs::absolute(u).lexically_normal().string();
}

// Opens the database for a command: a SQLite file, which must exist unless the server creates it,
// or a postgresql:// address.
bool openDb(const Options &o, bool create, std::string &dbPath)
{
    // dbPath is handed back to the caller as the address or, for a file, as the absolute path;
    // assetsFor needs it in that form.
    dbPath = o.get("db", defaultDbPath());
    if (Db::isServerAddress(dbPath)) {
        // Db::local() takes no path, so setPath has to come first. The schema is then migrated for
        // each command that opens the database, not just for serve.
        Db::setPath(dbPath);
        migrate(Db::local());
        return true;
    }
    dbPath = fs::absolute(dbPath).lexically_normal().string();
    // Without this check a mistyped --db on a tool such as outbox would go on to set up a new
    // database and then report on that one.
    if (!create && !fs::exists(dbPath)) {
        std::fprintf(stderr, "tovira-server: no database at %s\n", dbPath.c_str());
        return false;
    }
    // With ec, a filesystem error is reported there rather than thrown, and a folder that already
    // exists is not an error.
    std::error_code ec;
    fs::create_directories(fs::absolute(dbPath).parent_path(), ec);
    Db::setPath(dbPath);
    migrate(Db::local());
    return true;
}

int cmdOutbox(const Options &o)
{
    std::string dbPath;
    if (!openDb(o, false, dbPath))
        return 1;
    Db &db = Db::local();
    std::string phone = o.get("phone");
    // atoi turns text that is not a number into 0, and max lifts it to 1: "abc", "0" and "-5" each
    // show one message.
    int limit = std::max(1, std::atoi(o.get("limit", "10").c_str()));
    if (o.flags.count("--code")) {
        // The phone is bound twice: left out, it makes the first condition true and messages to
        // any number match; given, the second condition decides.
        auto q = db.query("SELECT body FROM outbox WHERE (? = '' OR phone = ?) ORDER BY id DESC LIMIT 1", phone, phone);
        std::smatch m;
        // The word boundaries demand exactly six digits standing alone: 482913 is found in "Code
        // 482913.", but no part of an eleven-digit phone number is.
        static const std::regex code(R"(\b(\d{6})\b)");
        if (q.next()) {
            // The text needs a variable of its own because the match results point into it.
            std::string body = q.text(0);
            if (std::regex_search(body, m, code)) {
                std::printf("%s\n", m[1].str().c_str());
                return 0;
            }
        }
        // Only the newest message is looked at, so this is reached too when an older one holds a
        // code but the newest does not.
        std::fprintf(stderr, "tovira-server: no code in the outbox%s%s\n", phone.empty() ? "" : " for ", phone.c_str());
        return 1;
    }
    // The inner query picks the newest rows and the outer one puts them back in order of age: with
    // ids 1 to 12 and a limit of 10, it prints 3 to 12, newest last.
    auto q = db.query("SELECT created, phone, body FROM (SELECT id, created, phone, body FROM outbox "
                      "WHERE (? = '' OR phone = ?) ORDER BY id DESC LIMIT ?) AS latest ORDER BY id",
                      phone, phone, limit);
    int n = 0;
    while (q.next()) {
        std::printf("%s  %s  %s\n", isoTime(q.i64(0)).c_str(), q.text(1).c_str(), q.text(2).c_str());
        ++n;
    }
    if (n == 0)
        std::printf("(the outbox is empty)\n");
    return 0;
}

int cmdExpireOtps(const Options &o)
{
    std::string dbPath;
    if (!openDb(o, false, dbPath))
        return 1;
    Db &db = Db::local();
    // The expiry is set one second back, so it already lies in the past when the command returns.
    // Codes that had run out before are matched and counted as well.
    db.run("UPDATE otps SET expires_at = ? WHERE code_hash <> ''", nowSeconds() - 1);
    std::printf("%lld code(s) expired\n", static_cast<long long>(db.changes()));
    return 0;
}

// Returns 2 for a missing --work and 1 when the database cannot be opened or the move throws.
int cmdAdvance(int argc, char **argv, const Options &o)
{
    std::string dbPath;
    if (!openDb(o, false, dbPath))
        return 1;
    std::string work = o.get("work");
    if (work.empty()) {
        std::fprintf(stderr, "tovira-server: advance needs --work W\n");
        return 2;
    }
    QGuiApplication app(argc, argv); // documents are painted with Qt
    Db &db = Db::local();
    try {
        // One lead is marked lost when --lose names it; otherwise the whole work is advanced, and
        // only then is the assets folder needed. Either way the summary is both logged and
        // printed.
        const std::string lose = o.get("lose");
        const std::string summary = lose.empty() ? advanceWork(db, assetsFor(db, o, dbPath), work) : loseLead(db, work, lose);
        // The job's history in the console shows moves made here too.
        db.run("INSERT INTO audit_log(staff_id, staff_name, action, subject, detail, at) VALUES(NULL, ?, ?, ?, ?, ?)",
               std::string("tovira-server advance (command line)"), std::string(lose.empty() ? "advanced" : "lead lost"),
               "work " + work, summary, nowSeconds());
        std::printf("%s\n", summary.c_str());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tovira-server: %s\n", e.what());
        return 1;
    }
    return 0;
}

int cmdStaff(const Options &o)
{
    // Checked before the database is opened, so an incomplete command changes nothing.
    if (o.get("action") != "add" || o.get("phone").empty() || o.get("role").empty()) {
        std::fprintf(stderr, "tovira-server: staff add needs --phone P and --role admin|consultant|support\n");
        return 2;
    }
    std::string dbPath;
    if (!openDb(o, false, dbPath))
        return 1;
    try {
        const std::string password =
            admin::addStaff(Db::local(), o.get("phone"), o.get("name", "Staff " + o.get("phone")), o.get("role"));
        // The password goes alone to standard output and the explanation to standard error, so a
        // script can capture just the password.
        std::printf("%s\n", password.c_str());
        std::fprintf(stderr, "Staff account %s (%s) added; the password above works once, for choosing a new one.\n",
                     o.get("phone").c_str(), o.get("role").c_str());
    } catch (const HttpError &e) {
        // What addStaff refuses arrives as an HttpError, and its message is what the operator
        // sees.
        std::fprintf(stderr, "tovira-server: %s\n", e.message.c_str());
        return 1;
    }
    return 0;
}

// The order of the steps matters: the database is opened, seeded and upgraded before the cache is
// built from it, the port is bound before the address is announced, and signals are blocked before
// the threads below start. serve then holds this thread until the server is stopped.
int cmdServe(int argc, char **argv, const Options &o)
{
    std::string host = o.get("host", "127.0.0.1");
    int port = std::atoi(o.get("port", "8377").c_str());
    // Workers run complete requests only (connections wait on the event threads), so a few dozen
    // keep the cores and the database busy; more only queue on the database's writer lock.
    int threads = std::clamp(std::atoi(o.get("threads", "64").c_str()), 4, 2048);
    if (!o.get("log").empty()) {
        // The cast comes before the multiplication: 2048 MB is 2147483648 bytes, one more than a
        // 32-bit int can hold.
        int64_t maxBytes = int64_t(std::max(1, std::atoi(o.get("log-max-mb", "10").c_str()))) * 1024 * 1024;
        int keep = std::clamp(std::atoi(o.get("log-keep", "5").c_str()), 0, 100);
        if (!openLogFile(o.get("log"), maxBytes, keep)) {
            std::fprintf(stderr, "tovira-server: cannot write the log %s\n", o.get("log").c_str());
            return 1;
        }
    }
    trustProxy(o.flags.count("--trust-proxy") > 0);
    setUserWriteRate(std::atoi(o.get("user-writes-per-minute", "60").c_str()));
    std::string dbPath;
    if (!openDb(o, true, dbPath))
        return 1;
    Db &db = Db::local();
    loadLogKey(db);
    std::string assets = assetsFor(db, o, dbPath);
    // Recorded so that a later start, or `advance`, finds the same folder without --assets.
    metaSet(db, "assets_dir", assets);

    ServerContext ctx;
    ctx.assetsDir = assets;
    ctx.uploadsDir = uploadsFor(db, o, assets);
    {
        // Appending an empty name leaves a closing slash, as in /srv/t/files/, so that a neighbour
        // such as /srv/t/files-old does not count as inside.
        const std::string inside = (fs::path(assets).lexically_normal() / "").string();
        // The prefix test refuses /srv/t/files/up; the second test refuses /srv/t/files itself,
        // which lacks the closing slash.
        if (ctx.uploadsDir.rfind(inside, 0) == 0 || ctx.uploadsDir + "/" == inside) {
            std::fprintf(stderr, "tovira-server: the uploads folder %s must not be inside the assets folder %s\n",
                         ctx.uploadsDir.c_str(), assets.c_str());
            return 1;
        }
    }
    // Stored only after the check, so a refused folder is not remembered for the next start.
    metaSet(db, "uploads_dir", ctx.uploadsDir);
    {
        // The block ends the Qt application before the server and its threads exist; startup work
        // that paints belongs inside it.
        QGuiApplication app(argc, argv); // the seed paints banners and documents
        auto t0 = std::chrono::steady_clock::now();
        if (seedIfEmpty(db, assets, !o.flags.count("--no-demo"))) {
            auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t0);
            logLine("seed: a fresh database was filled in " + std::to_string(ms.count()) + " ms");
        }
    }
    admin::ensureDemoStaff(db);
    upgradeDocumentUrls(db, assets);
    logLine("purge: " + std::to_string(purgeExpired(db)) + " expired row(s) deleted");
    // Built after seeding, upgrading and purging, so the cache starts from the finished content.
    buildStaticCache(db, ctx.cache);

    HttpLimits limits;
    // Shorter deadlines let tests see a slow client cut without waiting for the real ones.
    limits.headerMs = std::clamp(std::atoi(o.get("header-ms", std::to_string(limits.headerMs)).c_str()), 100, 600000);
    // Without the option the default passes through unchanged. Values are held between 0.1 second
    // and 10 minutes, so `--body-ms 5` becomes 100.
    limits.bodyMs = std::clamp(std::atoi(o.get("body-ms", std::to_string(limits.bodyMs)).c_str()), 100, 600000);
    limits.idleMs = std::clamp(std::atoi(o.get("idle-ms", std::to_string(limits.idleMs)).c_str()), 100, 600000);
    // Follows the header deadline after its clamping, and must be set before the server is
    // constructed from limits.
    limits.firstRequestMs = limits.headerMs;
    HardenedServer svr(limits);

    std::error_code ec;
    fs::create_directories(assets, ec);
    fs::create_directories(ctx.uploadsDir, ec);
    if (!addRoutes(svr, ctx)) {
        std::fprintf(stderr, "tovira-server: cannot serve files from %s\n", assets.c_str());
        return 1;
    }

    std::string why;
    // bound is the port really in use, which differs from port when 0 was asked for; zero or less
    // means failure, with the reason in why.
    int bound = svr.bindTo(host, port, &why);
    if (bound <= 0) {
        std::fprintf(stderr, "tovira-server: cannot listen on %s:%d: %s\n", host.c_str(), port, why.c_str());
        return 1;
    }

    // SIGINT/SIGTERM stop the server cleanly from a thread of its own rather than inside a signal handler.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // sigwait needs the signals blocked, and threads inherit the mask of the thread that starts
    // them. Started before this line, a thread could receive SIGTERM with its default action,
    // which ends the process at once.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    std::thread stopper([&svr, set] {
        int sig = 0;
        sigwait(&set, &sig);
        svr.stopServing();
    });
    // Detached, as are the two threads below: serve may return while they still wait, and
    // destroying a joinable std::thread would terminate the process.
    stopper.detach();
    // Expired rows go hourly as well as at start.
    // What the staff console changed on another instance reaches this one's lists within seconds.
    std::thread contentWatch([&ctx] {
        for (;;) {
            // Sleeping first is enough, since the cache was built only moments ago.
            std::this_thread::sleep_for(std::chrono::seconds(5));
            try {
                refreshContentIfStale(Db::local(), ctx.cache);
            } catch (const std::exception &e) {
                // An exception leaving a thread's function would end the whole process; caught
                // here, a failed refresh costs one round and is tried again five seconds later.
                logLine(std::string("content: refresh failed: ") + e.what());
            }
        }
    });
    contentWatch.detach();
    std::thread purger([] {
        for (;;) {
            // The purge at startup covers the first hour.
            std::this_thread::sleep_for(std::chrono::hours(1));
            try {
                logLine("purge: " + std::to_string(purgeExpired(Db::local())) + " expired row(s) deleted");
            } catch (const std::exception &e) {
                logLine(std::string("purge: failed: ") + e.what());
            }
        }
    });
    purger.detach();

    std::printf("tovira-server listening on http://%s:%d (database %s, files %s)\n", host.c_str(), bound,
                Db::displayName(dbPath).c_str(), assets.c_str());
    // Output to a pipe is buffered, so without the flush a script waiting for the address would
    // see nothing while serve runs.
    std::fflush(stdout);
    logLine("tovira-server listening on http://" + host + ":" + std::to_string(bound));
    svr.serve(threads);
    logLine("tovira-server stopped");
    return 0;
}

} // namespace

// Exits with 0 on success, 1 when a command fails and 2 when the command line is wrong. The
// platform variable is set first because Qt reads it when a QGuiApplication is constructed.
int main(int argc, char **argv)
{
    // Painting needs a platform plugin but a server has no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Options o;
    if (!parse(argc, argv, o))
        return 2;
    // Help wins over any command: `serve --help` prints the usage and starts nothing.
    if (o.flags.count("--help") || o.flags.count("-h") || o.command == "help") {
        std::printf("%s", kUsage);
        return 0;
    }
    // libsodium has to be initialised before its functions are used, so this precedes each
    // command.
    if (!security::init()) {
        std::fprintf(stderr, "tovira-server: libsodium failed to start\n");
        return 1;
    }
    try {
        if (o.command == "serve")
            return cmdServe(argc, argv, o);
        if (o.command == "outbox")
            return cmdOutbox(o);
        if (o.command == "advance")
            return cmdAdvance(argc, argv, o);
        if (o.command == "expire-otps")
            return cmdExpireOtps(o);
        if (o.command == "staff")
            return cmdStaff(o);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "tovira-server: %s\n", e.what());
        return 1;
    }
    // Reached only by a command that matched none of the names above, as each match returns.
    std::fprintf(stderr, "tovira-server: unknown command %s\n%s", o.command.c_str(), kUsage);
    return 2;
}
