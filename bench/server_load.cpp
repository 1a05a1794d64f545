// Loopback throughput of tovira-server: 50 clients at once, each on its own keep-alive connection,
// fetching the shade catalogue or logging in (argon2id verification); small answers on kept-alive
// connections (50 and 200 clients) against the same with a new connection each time; 200 writers
// at once; and others' latency while 64 slow clients trickle their headers. Every request must
// succeed. Prints `NAME ratio=R goal=G` lines (R >= G meets the goal) after the table.
#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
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
              files.c_str(), static_cast<char *>(nullptr));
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

// Results the ratio lines are made of, by benchmark name.
std::map<std::string, double> g_rate, g_p99ms, g_errors, g_requests;

struct Round {
    int64_t requests = 0, errors = 0;
    double seconds = 0;
    std::vector<double> latenciesMs;
    double p99() const
    {
        if (latenciesMs.empty())
            return 0;
        std::vector<double> v = latenciesMs;
        size_t k = std::min(v.size() - 1, size_t(double(v.size()) * 0.99));
        std::nth_element(v.begin(), v.begin() + long(k), v.end());
        return v[k];
    }
};

// `clients` threads, each on its own connection (kept alive or new for every request), send
// `perClient` small GETs; every latency is kept.
Round smallAnswers(int clients, int perClient, bool keepAlive)
{
    std::vector<std::unique_ptr<httplib::Client>> pool;
    for (int c = 0; c < clients; ++c) {
        auto cli = std::make_unique<httplib::Client>("127.0.0.1", g_port);
        cli->set_keep_alive(keepAlive);
        cli->set_read_timeout(30, 0);
        if (keepAlive)
            cli->Get("/api/health");
        pool.push_back(std::move(cli));
    }
    Round r;
    std::mutex m;
    std::atomic<int64_t> errors{0};
    std::vector<std::thread> threads;
    auto t0 = std::chrono::steady_clock::now();
    for (auto &client : pool) {
        threads.emplace_back([&, cli = client.get()] {
            std::vector<double> mine;
            mine.reserve(size_t(perClient));
            for (int i = 0; i < perClient; ++i) {
                auto s = std::chrono::steady_clock::now();
                auto res = keepAlive ? cli->Get("/api/app/hotline")
                                     : cli->Get("/api/app/hotline", {{"Connection", "close"}});
                mine.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s).count());
                if (!res || res->status != 200)
                    ++errors;
            }
            std::lock_guard lock(m);
            r.latenciesMs.insert(r.latenciesMs.end(), mine.begin(), mine.end());
        });
    }
    for (auto &t : threads)
        t.join();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.requests = int64_t(clients) * perClient;
    r.errors = errors.load();
    return r;
}

void report(benchmark::State &state, const std::string &name, const Round &total)
{
    state.counters["requests_per_s"] = double(total.requests) / total.seconds;
    state.counters["p99_ms"] = total.p99();
    state.counters["errors"] = double(total.errors);
    g_rate[name] = double(total.requests) / total.seconds;
    g_p99ms[name] = total.p99();
    g_errors[name] = double(total.errors);
    g_requests[name] = double(total.requests);
    if (total.errors)
        state.SkipWithError("some requests failed");
}

void BM_SmallAnswers(benchmark::State &state)
{
    const int clients = int(state.range(0));
    const bool keepAlive = state.range(1) != 0;
    Round total;
    for (auto _ : state) {
        Round r = smallAnswers(clients, keepAlive ? 200 : 100, keepAlive);
        state.SetIterationTime(r.seconds);
        total.requests += r.requests;
        total.errors += r.errors;
        total.seconds += r.seconds;
        total.latenciesMs.insert(total.latenciesMs.end(), r.latenciesMs.begin(), r.latenciesMs.end());
    }
    state.counters["clients"] = clients;
    report(state, (keepAlive ? "keepalive" : "close") + std::to_string(clients), total);
}

// 200 writers at once, each posting one service request on its own connection.
void BM_Writers(benchmark::State &state)
{
    const int writers = 200;
    std::string token;
    {
        httplib::Client cli("127.0.0.1", g_port);
        auto res = cli.Post("/api/account/login", R"({"phoneNumber":"01700000000","password":"tovira123","fcmToken":null})",
                            "application/json");
        if (res && res->status == 200) {
            auto at = res->body.find("\"token\":\"");
            if (at != std::string::npos)
                token = res->body.substr(at + 9, 64);
        }
    }
    const std::string body = R"({"typeOfRequirementId":1,"districtId":47,"thanaId":365,"addressLine1":"Road 3",)"
                             R"("customerName":"Nadia Islam","customerPhoneNo":"01700000000","requirementDetail":"Two rooms",)"
                             R"("IsCampaignLead":false,"isPointRedemptionEnabled":false,"redeemedPoints":0})";
    Round total;
    for (auto _ : state) {
        std::vector<std::unique_ptr<httplib::Client>> pool;
        for (int c = 0; c < writers; ++c) {
            auto cli = std::make_unique<httplib::Client>("127.0.0.1", g_port);
            cli->set_read_timeout(60, 0);
            cli->set_keep_alive(true);
            cli->Get("/api/health");
            pool.push_back(std::move(cli));
        }
        std::atomic<int64_t> errors{0};
        std::mutex m;
        std::vector<std::thread> threads;
        auto t0 = std::chrono::steady_clock::now();
        for (auto &client : pool)
            threads.emplace_back([&, cli = client.get()] {
                auto s = std::chrono::steady_clock::now();
                auto res = cli->Post("/api/services/requests", {{"Authorization", "bearer " + token}}, body,
                                     "application/json");
                double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s).count();
                if (!res || res->status != 201)
                    ++errors;
                std::lock_guard lock(m);
                total.latenciesMs.push_back(ms);
            });
        for (auto &t : threads)
            t.join();
        double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        state.SetIterationTime(seconds);
        total.seconds += seconds;
        total.requests += writers;
        total.errors += errors.load();
    }
    state.counters["clients"] = writers;
    report(state, "writers200", total);
}

// Others' latency while 64 sockets send a header line every few seconds and never finish.
void BM_SlowClients(benchmark::State &state)
{
    const bool withSlow = state.range(0) != 0;
    Round total;
    for (auto _ : state) {
        std::vector<int> slow;
        std::atomic<bool> done{false};
        std::thread trickle;
        if (withSlow) {
            for (int i = 0; i < 64; ++i) {
                int fd = ::socket(AF_INET, SOCK_STREAM, 0);
                sockaddr_in a{};
                a.sin_family = AF_INET;
                a.sin_port = htons(uint16_t(g_port));
                a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
                if (::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0) {
                    const char start[] = "GET /api/health HTTP/1.1\r\n";
                    ::send(fd, start, sizeof start - 1, MSG_NOSIGNAL);
                    slow.push_back(fd);
                } else {
                    ::close(fd);
                }
            }
            trickle = std::thread([&] {
                while (!done) {
                    for (int fd : slow)
                        ::send(fd, "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
                    for (int i = 0; i < 20 && !done; ++i)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        }
        Round r = smallAnswers(50, 100, true);
        done = true;
        if (trickle.joinable())
            trickle.join();
        for (int fd : slow)
            ::close(fd);
        state.SetIterationTime(r.seconds);
        total.requests += r.requests;
        total.errors += r.errors;
        total.seconds += r.seconds;
        total.latenciesMs.insert(total.latenciesMs.end(), r.latenciesMs.begin(), r.latenciesMs.end());
    }
    state.counters["slow_sockets"] = withSlow ? 64 : 0;
    report(state, withSlow ? "slow64" : "slow0", total);
}

BENCHMARK(BM_SmallAnswers)->ArgNames({"clients", "keepalive"})->Args({50, 1})->Args({200, 1})->Args({50, 0})
    ->Args({200, 0})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Writers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SlowClients)->ArgNames({"slow"})->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(3);

double get(const std::map<std::string, double> &m, const std::string &k)
{
    auto it = m.find(k);
    return it == m.end() ? 0 : it->second;
}

void printRatios()
{
    auto line = [](const char *name, double r, double goal, bool have) {
        if (have)
            std::printf("%s ratio=%.3f goal=%.2f\n", name, r, goal);
        else
            std::printf("%s ratio=missing goal=%.2f\n", name, goal);
    };
    const double ka50 = get(g_rate, "keepalive50"), cl50 = get(g_rate, "close50");
    const double ka200 = get(g_rate, "keepalive200"), cl200 = get(g_rate, "close200");
    line("server_keepalive50_vs_close", cl50 > 0 ? ka50 / cl50 : 0, 0.9, ka50 > 0 && cl50 > 0);
    line("server_keepalive200_vs_close", cl200 > 0 ? ka200 / cl200 : 0, 0.9, ka200 > 0 && cl200 > 0);
    // 50 ms against the measured p99: R >= 1 is a p99 under 50 ms, with every one of 200 clients served.
    const double p99 = get(g_p99ms, "keepalive200");
    line("server_keepalive200_p99_50ms", p99 > 0 && get(g_errors, "keepalive200") == 0 ? 50.0 / p99 : 0, 1.0, p99 > 0);
    const double w = get(g_rate, "writers200");
    line("server_writers200_ok", w > 0 ? 1.0 - get(g_errors, "writers200") / get(g_requests, "writers200") : 0, 1.0, w > 0);
    // Twice the quiet p99 against the p99 beside 64 slow clients: R >= 1 is within 2x.
    const double quiet = get(g_p99ms, "slow0"), busy = get(g_p99ms, "slow64");
    line("server_slow64_p99_within_2x", busy > 0 ? 2.0 * quiet / busy : 0, 1.0, quiet > 0 && busy > 0);
}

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
    printRatios();
    return 0;
}
