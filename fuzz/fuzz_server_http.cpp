// Raw HTTP into every route of tovira-server over a seeded database: each input is what a client
// sends on one connection (pipelined requests included), served to its end on a socket pair.
#include "Database.h"
#include "Http.h"
#include "Log.h"
#include "Routes.h"
#include "Security.h"
#include "Seed.h"
#include "Server.h"

#include <QGuiApplication>

#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

using namespace tovira;

namespace {

// The bearer token the seed corpus sends: a session of the demo account.
constexpr const char *kFuzzToken = "f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0";

HardenedServer *g_server = nullptr;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    security::init();
    char tmpl[] = "/tmp/fuzz_server.XXXXXX";
    std::string dir = mkdtemp(tmpl);
    Db::setPath(dir + "/tovira.db");
    Db &db = Db::local();
    migrate(db);
    loadLogKey(db);
    {
        QGuiApplication app(*argc, *argv);
        seedIfEmpty(db, dir + "/files");
    }
    db.run("INSERT INTO tokens(hash, user_id, expires_at) SELECT ?, id, ? FROM users WHERE phone = ?",
           security::hashSecret(kFuzzToken), nowSeconds() + 365 * 86400, std::string(kDemoPhone));
    static ServerContext ctx;
    ctx.assetsDir = dir + "/files";
    ctx.uploadsDir = dir + "/uploads";
    buildStaticCache(db, ctx.cache);
    HttpLimits limits;
    limits.headerMs = limits.bodyMs = limits.idleMs = limits.firstRequestMs = 2000;
    g_server = new HardenedServer(limits);
    addRoutes(*g_server, ctx);
    // The server's log lines would only slow the fuzzer down.
    openLogFile("/dev/null", 0, 0);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    int fds[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, fds) != 0)
        std::abort();
    // The client writes the input and reads whatever comes back, on a thread of its own so that
    // neither side can fill its buffer and wait for the other.
    std::thread client([fd = fds[0], data, size] {
        size_t done = 0;
        while (done < size) {
            ssize_t n = ::send(fd, data + done, size - done, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::shutdown(fd, SHUT_WR);
        char buf[65536];
        while (::recv(fd, buf, sizeof buf, 0) > 0) {
        }
        ::close(fd);
    });
    g_server->serveConnection(fds[1]);
    client.join();
    return 0;
}
