// Loopback throughput of tovira-server: 50 clients at once, each on its own keep-alive connection,
// fetching the shade catalogue or logging in (argon2id verification). Every request must succeed.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kClients = 50;
pid_t g_server = -1;
int g_port = 0;
std::string g_dir;

bool startServer()
{
    char tmpl[] = "/tmp/bench_server.XXXXXX";
    if (!mkdtemp(tmpl))
        return false;
    g_dir = tmpl;
    int out[2];
    if (pipe(out) != 0)
        return false;
    g_server = fork();
    if (g_server == 0) {
        dup2(out[1], STDOUT_FILENO);
        int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO); // one log line per request would only measure the terminal
        close(out[0]);
        std::string db = g_dir + "/tovira.db", files = g_dir + "/files";
        execl(TOVIRA_SERVER_BIN, TOVIRA_SERVER_BIN, "serve", "--port", "0", "--db", db.c_str(), "--assets",
              files.c_str(), "--threads", "128", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[512];
    std::regex re("listening on http://[^:]+:(\\d+)");
    std::smatch m;
    for (;;) {
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0)
            return false;
        text.append(buf, size_t(n));
        if (std::regex_search(text, m, re)) {
            g_port = std::stoi(m[1]);
            return true;
        }
    }
}

void stopServer()
{
    if (g_server > 0) {
        kill(g_server, SIGTERM);
        waitpid(g_server, nullptr, 0);
    }
    if (!g_dir.empty())
        std::system(("rm -rf '" + g_dir + "'").c_str());
}

// The clients keep their connections from burst to burst. They connect one after the other first:
// the server's listen backlog is small, and 50 simultaneous connects would measure SYN retries.
std::vector<std::unique_ptr<httplib::Client>> &clientPool()
{
    static std::vector<std::unique_ptr<httplib::Client>> pool;
    if (pool.empty()) {
        for (int c = 0; c < kClients; ++c) {
            auto cli = std::make_unique<httplib::Client>("127.0.0.1", g_port);
            cli->set_keep_alive(true);
            cli->set_read_timeout(60, 0);
            cli->Get("/api/health");
            pool.push_back(std::move(cli));
        }
    }
    return pool;
}

// One burst: every client sends `perClient` requests; returns the failures.
template <typename Send>
int64_t burst(int perClient, Send send)
{
    std::atomic<int64_t> errors{0};
    std::vector<std::thread> clients;
    for (auto &client : clientPool()) {
        clients.emplace_back([&, cli = client.get()] {
            for (int i = 0; i < perClient; ++i) {
                auto res = send(*cli);
                if (!res || res->status != 200)
                    ++errors;
            }
        });
    }
    for (auto &t : clients)
        t.join();
    return errors.load();
}

template <typename Send>
void run(benchmark::State &state, int perClient, Send send)
{
    int64_t requests = 0, errors = 0;
    double seconds = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        errors += burst(perClient, send);
        double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(s);
        seconds += s;
        requests += int64_t(kClients) * perClient;
    }
    state.counters["clients"] = kClients;
    state.counters["requests"] = double(requests);
    state.counters["requests_per_s"] = double(requests) / seconds;
    state.counters["errors"] = double(errors);
    if (errors)
        state.SkipWithError("some requests failed");
}

void BM_Catalogue(benchmark::State &state)
{
    run(state, 40, [](httplib::Client &cli) { return cli.Get("/api/shades/catalogue"); });
}

void BM_Login(benchmark::State &state)
{
    const std::string body = R"({"phoneNumber":"01700000000","password":"tovira123","fcmToken":null})";
    run(state, 4, [&body](httplib::Client &cli) { return cli.Post("/api/account/login", body, "application/json"); });
}

BENCHMARK(BM_Catalogue)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Login)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (!startServer()) {
        std::fprintf(stderr, "bench_server: tovira-server did not start\n");
        stopServer();
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    stopServer();
    return 0;
}
