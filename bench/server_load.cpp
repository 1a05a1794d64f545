// Loopback throughput of tovira-server: 50 clients at once, each on its own keep-alive connection,
// fetching the shade catalogue or logging in to accounts of their own (argon2id verification); small answers on kept-alive
// connections (50 and 200 clients) against the same with a new connection each time; 200 writers
// at once; others' latency while 64 slow clients trickle their headers; and the service-request
// write rate through nginx with one and two instances on PostgreSQL, each instance on cores of its
// own; and a signed-in GET's p99 beside 10,000 idle or 1,000 slow connections, with the server's
// memory for the idle ones. Every request must succeed. Prints `NAME ratio=R goal=G` lines (R >= G meets the goal) after
// the table.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <sqlite3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <strings.h>
#include <cstring>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <poll.h>
#include <sys/socket.h>
#include <chrono>
#include <memory>
#include <csignal>
#include <fcntl.h>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kClients = 50;
// The writers here are all the demo account: its write rate is set beyond what they send, so the
// check is made on every write as in production but never refuses one.
constexpr const char *kManyWrites = "100000000";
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
              files.c_str(), "--trust-proxy", "--user-writes-per-minute", kManyWrites, static_cast<char *>(nullptr));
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

// Logins are counted per number and per address before the password is checked, so parallel ones
// of one account would be held as guessing: each client signs in to an account of its own (a copy
// of the demo account, with its password) from an address of its own (the server trusts the header).
bool addLoginAccounts()
{
    sqlite3 *db = nullptr;
    if (sqlite3_open((g_dir + "/tovira.db").c_str(), &db) != SQLITE_OK)
        return false;
    sqlite3_busy_timeout(db, 10000);
    bool ok = true;
    for (int c = 0; c < kClients && ok; ++c) {
        const std::string n = std::to_string(100 + c);
        const std::string sql =
            "INSERT INTO users(id, phone, full_name, password_hash, referral_code, created) "
            "SELECT 'bench-" + n + "', '01799999" + n + "', full_name, password_hash, 'BENCH" + n + "', created "
            "FROM users WHERE phone = '01700000000'";
        ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    sqlite3_close(db);
    return ok;
}

void BM_Login(benchmark::State &state)
{
    static const bool accounts = addLoginAccounts();
    if (!accounts) {
        state.SkipWithError("the login accounts could not be added");
        return;
    }
    std::atomic<int> next{0};
    std::map<httplib::Client *, std::pair<std::string, std::string>> who; // body, address
    for (auto &cli : clientPool()) {
        const std::string n = std::to_string(100 + next++);
        who[cli.get()] = {R"({"phoneNumber":"01799999)" + n + R"(","password":"tovira123","fcmToken":null})",
                          "198.51.100." + n.substr(1)};
    }
    run(state, 4, [&who](httplib::Client &cli) {
        const auto &[body, address] = who.at(&cli);
        return cli.Post("/api/account/login", {{"X-Forwarded-For", address}}, body, "application/json");
    });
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
Round smallAnswers(int clients, int perClient, bool keepAlive, int port = 0, const std::string &path = "/api/app/hotline",
                   const httplib::Headers &headers = {})
{
    std::vector<std::unique_ptr<httplib::Client>> pool;
    for (int c = 0; c < clients; ++c) {
        auto cli = std::make_unique<httplib::Client>("127.0.0.1", port ? port : g_port);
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
                httplib::Headers h = headers;
                if (!keepAlive)
                    h.emplace("Connection", "close");
                auto res = cli->Get(path.c_str(), h);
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

// The demo account's token, signed in through the server or proxy on `port`; empty on failure.
std::string demoToken(int port)
{
    httplib::Client cli("127.0.0.1", port);
    auto res = cli.Post("/api/account/login", R"({"phoneNumber":"01700000000","password":"tovira123","fcmToken":null})",
                        "application/json");
    if (!res || res->status != 200)
        return {};
    const auto at = res->body.find("\"token\":\"");
    if (at == std::string::npos)
        return {};
    return res->body.substr(at + 9, 64);
}

// One service request of the demo account, as the app's form sends it.
const std::string ServiceRequestBody =
    R"({"typeOfRequirementId":1,"districtId":47,"thanaId":365,"addressLine1":"Road 3",)"
    R"("customerName":"Nadia Islam","customerPhoneNo":"01700000000","requirementDetail":"Two rooms",)"
    R"("IsCampaignLead":false,"isPointRedemptionEnabled":false,"redeemedPoints":0})";

// 200 writers at once, each posting one service request on its own connection.
void BM_Writers(benchmark::State &state)
{
    const int writers = 200;
    const std::string token = demoToken(g_port);
    const std::string body = ServiceRequestBody;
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

// --- Connections held at once ------------------------------------------------------------------
// A server of its own with deadlines long enough that held connections stay for the whole round:
// 10,000 idle keep-alive connections (each served once), then 1,000 clients dripping headers or
// bodies, while 200 kept-alive clients ask for the demo account's service requests.

long rssKiB(pid_t pid)
{
    FILE *f = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (!f)
        return -1;
    char line[256];
    long kib = -1;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "VmRSS: %ld kB", &kib) == 1)
            break;
    std::fclose(f);
    return kib;
}

int connectLoopback(int port)
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
        return fd;
    if (fd >= 0)
        ::close(fd);
    return -1;
}

// Sends a GET on fd and reads its whole answer (a small one, with a Content-Length).
bool servedOnce(int fd)
{
    static const char req[] = "GET /api/health HTTP/1.1\r\nHost: bench\r\n\r\n";
    if (::send(fd, req, sizeof req - 1, MSG_NOSIGNAL) != ssize_t(sizeof req - 1))
        return false;
    std::string in;
    char buf[4096];
    for (;;) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return false;
        in.append(buf, size_t(n));
        auto end = in.find("\r\n\r\n");
        auto len = in.find("Content-Length: ");
        if (end != std::string::npos && len != std::string::npos &&
            in.size() >= end + 4 + size_t(std::atol(in.c_str() + len + 16)))
            return true;
    }
}

struct HeldServer {
    pid_t pid = -1;
    int port = 0;
    std::string dir;
    ~HeldServer()
    {
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
        }
        if (!dir.empty())
            std::system(("rm -rf '" + dir + "'").c_str());
    }
    bool start()
    {
        char tmpl[] = "/tmp/bench_held.XXXXXX";
        if (!mkdtemp(tmpl))
            return false;
        dir = tmpl;
        int out[2];
        if (pipe(out) != 0)
            return false;
        pid = fork();
        if (pid == 0) {
            dup2(out[1], STDOUT_FILENO);
            int devnull = ::open("/dev/null", O_WRONLY);
            dup2(devnull, STDERR_FILENO);
            close(out[0]);
            std::string db = dir + "/tovira.db", files = dir + "/files";
            execl(TOVIRA_SERVER_BIN, TOVIRA_SERVER_BIN, "serve", "--port", "0", "--db", db.c_str(), "--assets",
                  files.c_str(), "--idle-ms", "300000", "--header-ms", "300000", "--body-ms", "300000",
                  static_cast<char *>(nullptr));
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
                port = std::stoi(m[1]);
                close(out[0]);
                return true;
            }
        }
    }
};

std::map<std::string, double> g_heldRssMiB;

void BM_HeldConnections(benchmark::State &state)
{
    // 10,000 connections are 10,000 descriptors here and in the server, which inherits the limit.
    rlimit nofile{};
    getrlimit(RLIMIT_NOFILE, &nofile);
    nofile.rlim_cur = nofile.rlim_max;
    setrlimit(RLIMIT_NOFILE, &nofile);
    if (nofile.rlim_cur < 12000) {
        state.SkipWithError("the descriptor limit is below 12,000");
        return;
    }
    const bool slow = state.range(0) != 0;
    const int held = slow ? 1000 : 10000;
    HeldServer srv;
    if (!srv.start()) {
        state.SkipWithError("tovira-server did not start");
        return;
    }
    const std::string token = demoToken(srv.port);
    const httplib::Headers auth{{"Authorization", "bearer " + token}};
    // Warm: the clients' connections, the statements and the pages of the database.
    smallAnswers(200, 5, true, srv.port, "/api/services/requests", auth);
    const long idleKiB = rssKiB(srv.pid);
    Round total;
    int opened = 0;
    for (auto _ : state) {
        std::vector<int> fds;
        fds.reserve(size_t(held));
        for (int i = 0; i < held; ++i) {
            int fd = connectLoopback(srv.port);
            if (fd < 0)
                break;
            bool ok = true;
            if (!slow)
                ok = servedOnce(fd);
            else {
                const std::string start = i % 2 == 0 ? "GET /api/health HTTP/1.1\r\n"
                                                     : "POST /api/account/login HTTP/1.1\r\nContent-Type: application/json\r\n"
                                                       "Content-Length: 100000\r\n\r\n{";
                ok = ::send(fd, start.data(), start.size(), MSG_NOSIGNAL) == ssize_t(start.size());
            }
            fds.push_back(fd);
            if (!ok)
                break;
        }
        opened = int(fds.size());
        const long heldKiB = rssKiB(srv.pid);
        std::atomic<bool> done{false};
        std::thread trickle;
        if (slow)
            trickle = std::thread([&] {
                // A header line or a body byte from each every half second.
                while (!done) {
                    for (size_t i = 0; i < fds.size(); ++i)
                        if (i % 2 == 0)
                            ::send(fds[i], "X-Slow: 1\r\n", 11, MSG_NOSIGNAL);
                        else
                            ::send(fds[i], " ", 1, MSG_NOSIGNAL);
                    for (int k = 0; k < 5 && !done; ++k)
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                }
            });
        Round r = smallAnswers(200, 50, true, srv.port, "/api/services/requests", auth);
        done = true;
        if (trickle.joinable())
            trickle.join();
        // Every held connection must still be there: the server cut none of them to keep up.
        int alive = 0;
        for (int fd : fds) {
            pollfd p{fd, POLLIN, 0};
            alive += ::poll(&p, 1, 0) == 0 ? 1 : 0;
        }
        for (int fd : fds)
            ::close(fd);
        if (alive < held)
            r.errors += held - alive;
        state.SetIterationTime(r.seconds);
        total.requests += r.requests;
        total.errors += r.errors;
        total.seconds += r.seconds;
        total.latenciesMs.insert(total.latenciesMs.end(), r.latenciesMs.begin(), r.latenciesMs.end());
        if (!slow)
            g_heldRssMiB["growth"] = double(heldKiB - idleKiB) / 1024.0;
    }
    state.counters["held"] = opened;
    if (!slow)
        state.counters["rss_growth_mib"] = g_heldRssMiB["growth"];
    report(state, slow ? "slow1000" : "idle10000", total);
}

BENCHMARK(BM_SmallAnswers)->ArgNames({"clients", "keepalive"})->Args({50, 1})->Args({200, 1})->Args({50, 0})
    ->Args({200, 0})->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Writers)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SlowClients)->ArgNames({"slow"})->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_HeldConnections)->ArgNames({"slow"})->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// --- Several instances on PostgreSQL behind nginx ---------------------------------------------
// The service-request write rate through nginx with one and with two instances on one PostgreSQL
// cluster of the benchmark's own (initdb in a temporary folder, as the postgres user under root).

std::string commandOutput(const std::string &cmd)
{
    std::string out;
    if (FILE *p = popen(cmd.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' '))
        out.pop_back();
    return out;
}

int freePort()
{
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    if (fd >= 0)
        close(fd);
    return port;
}

struct PgSetup {
    std::string dir, bin, asUser, db, why;
    int port = 0;
    bool up = false;

    std::string run(const std::string &tool, const std::string &args) const
    {
        return (asUser.empty() ? "" : "runuser -u " + asUser + " -- ") + bin + "/" + tool + " " + args;
    }
    bool start()
    {
        bin = commandOutput("pg_config --bindir 2>/dev/null");
        if (bin.empty() || access((bin + "/initdb").c_str(), X_OK) != 0) {
            why = "PostgreSQL is not installed";
            return false;
        }
        if (commandOutput("command -v nginx || ls /usr/sbin/nginx 2>/dev/null").empty()) {
            why = "nginx is not installed";
            return false;
        }
        char tmpl[] = "/tmp/bench_pg.XXXXXX";
        if (!mkdtemp(tmpl))
            return false;
        dir = tmpl;
        if (geteuid() == 0) {
            asUser = "postgres";
            std::system(("chown postgres '" + dir + "'").c_str());
        }
        port = freePort();
        if (std::system((run("initdb", "-D " + dir + "/data -U tovira -A trust -E UTF8 --locale=C >/dev/null")).c_str()) !=
            0) {
            why = "initdb failed";
            return false;
        }
        // Durable commits as in production; room for two instances' connections.
        std::string opts = "-p " + std::to_string(port) + " -k " + dir +
                           " -c listen_addresses=127.0.0.1 -c max_connections=600 -c shared_buffers=256MB";
        // Settings for a look inside while it runs (e.g. "-c shared_preload_libraries=pg_stat_statements").
        if (const char *extra = std::getenv("TOVIRA_BENCH_PG_OPTS"))
            opts += std::string(" ") + extra;
        if (std::system(run("pg_ctl", "-D " + dir + "/data -l " + dir + "/log -w -o '" + opts + "' start >/dev/null").c_str()) !=
            0) {
            why = "pg_ctl start failed";
            return false;
        }
        up = true;
        db = "postgresql://tovira@127.0.0.1:" + std::to_string(port) + "/tovira";
        std::system((bin + "/createdb -h 127.0.0.1 -p " + std::to_string(port) + " -U tovira tovira").c_str());
        return true;
    }
    void stop()
    {
        if (up)
            std::system(run("pg_ctl", "-D " + dir + "/data -m fast -w stop >/dev/null").c_str());
        up = false;
        if (!dir.empty())
            std::system(("rm -rf '" + dir + "'").c_str());
    }
};

PgSetup g_pg;

// Where each process of the multi-instance runs may run. Separate machines each bring their own
// processors: to measure what a second instance adds, each instance gets cores of its own (the same
// number for each), and PostgreSQL, nginx and the clients share the rest. Both runs use the same
// layout, so the one-instance run leaves the second slot idle rather than giving it to the first.
struct CoreLayout {
    cpu_set_t slot[2];
    cpu_set_t rest;
    int perInstance = 0, restCount = 0;
    bool split = false;
};

CoreLayout coreLayout()
{
    CoreLayout l;
    cpu_set_t all;
    CPU_ZERO(&all);
    sched_getaffinity(0, sizeof all, &all);
    std::vector<int> cores;
    for (int c = 0; c < CPU_SETSIZE; ++c)
        if (CPU_ISSET(c, &all))
            cores.push_back(c);
    const int n = int(cores.size());
    CPU_ZERO(&l.slot[0]);
    CPU_ZERO(&l.slot[1]);
    CPU_ZERO(&l.rest);
    // One core for each instance and the rest for the database side: the database serves every
    // instance, so it must not be what runs out first. Per write it costs about four times what an
    // instance does, and with two cores an instance the rest of 15 was three-quarters busy already
    // with one instance, so the second had nothing to add; the shared_busy counters show the room.
    l.perInstance = 1;
    l.split = n >= 2 * l.perInstance + 2;
    if (!l.split) {
        l.slot[0] = l.slot[1] = l.rest = all;
        l.restCount = n;
        return l;
    }
    for (int i = 0; i < n; ++i) {
        const int c = cores[size_t(i)];
        if (i < l.perInstance)
            CPU_SET(c, &l.slot[0]);
        else if (i < 2 * l.perInstance)
            CPU_SET(c, &l.slot[1]);
        else
            CPU_SET(c, &l.rest);
    }
    l.restCount = n - 2 * l.perInstance;
    return l;
}

// Busy and total jiffies summed over the given cores, from /proc/stat: how loaded the shared side
// was during a round tells whether the round measured the instances or what they share.
std::pair<uint64_t, uint64_t> coreJiffies(const cpu_set_t &cores)
{
    uint64_t busy = 0, total = 0;
    FILE *f = std::fopen("/proc/stat", "r");
    if (!f)
        return {0, 0};
    char line[512];
    while (std::fgets(line, sizeof line, f)) {
        int cpu = -1;
        unsigned long long v[8] = {};
        if (std::sscanf(line, "cpu%d %llu %llu %llu %llu %llu %llu %llu %llu", &cpu, &v[0], &v[1], &v[2], &v[3], &v[4],
                        &v[5], &v[6], &v[7]) != 9 ||
            cpu < 0 || cpu >= CPU_SETSIZE || !CPU_ISSET(cpu, &cores))
            continue;
        uint64_t all = 0;
        for (unsigned long long x : v)
            all += x;
        total += all;
        busy += all - v[3] - v[4]; // less idle and iowait
    }
    std::fclose(f);
    return {busy, total};
}

// Starts one instance on the shared database, on the cores given; its pid and port. Each instance
// runs in a session of its own, as a service manager starts it: a kernel that shares the processor
// among sessions would otherwise give the instances together (and this program's clients) the share
// of one.
std::pair<pid_t, int> startInstance(const std::string &db, const std::string &files, const cpu_set_t &cores)
{
    int out[2];
    if (pipe(out) != 0)
        return {-1, 0};
    pid_t pid = fork();
    if (pid == 0) {
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGTERM); // outside our session a ^C no longer reaches it
        sched_setaffinity(0, sizeof cores, &cores);
        dup2(out[1], STDOUT_FILENO);
        int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        close(out[0]);
        execl(TOVIRA_SERVER_BIN, TOVIRA_SERVER_BIN, "serve", "--port", "0", "--db", db.c_str(), "--assets",
              files.c_str(), "--trust-proxy", "--user-writes-per-minute", kManyWrites, static_cast<char *>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buf[512];
    std::regex re("listening on http://[^:]+:(\\d+)");
    std::smatch m;
    for (;;) {
        ssize_t n = read(out[0], buf, sizeof buf);
        if (n <= 0) {
            close(out[0]);
            return {pid, 0};
        }
        text.append(buf, size_t(n));
        if (std::regex_search(text, m, re)) {
            close(out[0]);
            return {pid, std::stoi(m[1])};
        }
    }
}

// nginx as in deploy/nginx.conf, without TLS (the clients are on loopback) and without the rate
// limit (one address sends everything here).
pid_t startNginx(const std::string &dir, const std::vector<int> &upstreams, int port)
{
    std::string conf = "worker_processes 2;\npid " + dir + "/nginx.pid;\nerror_log " + dir + "/nginx.err;\n" +
                       (geteuid() == 0 ? "user nobody nogroup;\n" : "") + "events { worker_connections 4096; }\n" +
                       "http {\n access_log off;\n client_body_temp_path " + dir + "/body;\n proxy_temp_path " + dir +
                       "/proxy;\n fastcgi_temp_path " + dir + "/fcgi;\n uwsgi_temp_path " + dir + "/uwsgi;\n scgi_temp_path " +
                       dir + "/scgi;\n upstream tovira {\n  least_conn;\n";
    for (int p : upstreams)
        conf += "  server 127.0.0.1:" + std::to_string(p) + ";\n";
    conf += "  keepalive 32;\n  keepalive_timeout 4s;\n }\n server {\n  listen 127.0.0.1:" + std::to_string(port) +
            ";\n  client_max_body_size 1m;\n  location / {\n   proxy_pass http://tovira;\n   proxy_http_version 1.1;\n"
            "   proxy_set_header Connection \"\";\n   proxy_set_header X-Forwarded-For $remote_addr;\n  }\n }\n}\n";
    std::string path = dir + "/nginx.conf";
    if (FILE *f = std::fopen(path.c_str(), "w")) {
        std::fputs(conf.c_str(), f);
        std::fclose(f);
    }
    std::system(("chmod 1777 '" + dir + "'").c_str());
    pid_t pid = fork();
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_WRONLY);
        dup2(devnull, STDERR_FILENO);
        const std::string err = dir + "/nginx.err";
        execlp("nginx", "nginx", "-p", dir.c_str(), "-e", err.c_str(), "-c", path.c_str(), "-g", "daemon off;",
               static_cast<char *>(nullptr));
        execl("/usr/sbin/nginx", "nginx", "-p", dir.c_str(), "-e", err.c_str(), "-c", path.c_str(), "-g", "daemon off;",
              static_cast<char *>(nullptr));
        _exit(127);
    }
    // Ready when it answers through to an instance.
    for (int i = 0; i < 200; ++i) {
        httplib::Client cli("127.0.0.1", port);
        auto res = cli.Get("/api/health");
        if (res && res->status == 200)
            return pid;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return pid;
}

// One kept-alive connection that posts the same request again and again, as a phone app's HTTP
// stack would: the request's bytes are made once and go out in one write (headers and body
// together), and an answer is read only as far as its status and length. The clients share the
// cores of PostgreSQL and nginx, so per-request work of their own would be measured as ours.
class RepeatPoster {
public:
    RepeatPoster(int port, std::string request) : port_(port), request_(std::move(request)) {}
    ~RepeatPoster() { disconnect(); }
    RepeatPoster(const RepeatPoster &) = delete;

    // Connects ahead of the first request, as the connections are made one after the other.
    void open()
    {
        if (fd_ < 0)
            connect();
    }
    // The status of one answer; 0 when there was none (connection refused, closed or garbled).
    int post()
    {
        for (int attempt = 0; attempt < 2; ++attempt) {
            if (fd_ < 0 && !connect())
                return 0;
            const bool reused = fresh_ == false;
            fresh_ = false;
            if (sendAll() && readAnswer())
                return status_;
            disconnect();
            if (!reused)
                return 0; // a new connection that failed: no point in trying again
        }
        return 0;
    }

private:
    bool connect()
    {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(uint16_t(port_));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        timeval tv{60, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        if (fd_ < 0 || ::connect(fd_, reinterpret_cast<sockaddr *>(&a), sizeof a) != 0) {
            disconnect();
            return false;
        }
        fresh_ = true;
        buf_.clear();
        return true;
    }
    void disconnect()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }
    bool sendAll()
    {
        size_t sent = 0;
        while (sent < request_.size()) {
            ssize_t n = ::send(fd_, request_.data() + sent, request_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            sent += size_t(n);
        }
        return true;
    }
    bool fill()
    {
        char chunk[16384];
        ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0)
            return false;
        buf_.append(chunk, size_t(n));
        return true;
    }
    // Reads one answer with a Content-Length (the proxy sends no other kind here); keeps what
    // follows it for the next.
    bool readAnswer()
    {
        size_t end;
        while ((end = buf_.find("\r\n\r\n")) == std::string::npos)
            if (!fill())
                return false;
        if (buf_.compare(0, 9, "HTTP/1.1 ") != 0 || buf_.size() < 12)
            return false;
        status_ = std::atoi(buf_.c_str() + 9);
        size_t length = std::string::npos;
        bool close = false;
        for (size_t line = buf_.find("\r\n") + 2; line < end;) {
            const size_t next = buf_.find("\r\n", line);
            const std::string header = buf_.substr(line, next - line);
            auto startsWith = [&](const char *name) { return strncasecmp(header.c_str(), name, std::strlen(name)) == 0; };
            if (startsWith("Content-Length:"))
                length = std::strtoul(header.c_str() + 15, nullptr, 10);
            else if (startsWith("Connection:") && header.find("close") != std::string::npos)
                close = true;
            line = next + 2;
        }
        if (length == std::string::npos)
            return false;
        while (buf_.size() < end + 4 + length)
            if (!fill())
                return false;
        buf_.erase(0, end + 4 + length);
        if (close)
            disconnect();
        return true;
    }

    int port_;
    std::string request_;
    std::string buf_;
    int fd_ = -1;
    bool fresh_ = false;
    int status_ = 0;
};

// `clients` threads on kept-alive connections to the proxy each post `perClient` service requests;
// the failures (anything but 201).
int64_t postServiceRequests(int proxyPort, const std::string &token, int clients, int perClient)
{
    const std::string request = "POST /api/services/requests HTTP/1.1\r\nHost: 127.0.0.1:" + std::to_string(proxyPort) +
                                "\r\nAuthorization: bearer " + token +
                                "\r\nContent-Type: application/json\r\nContent-Length: " +
                                std::to_string(ServiceRequestBody.size()) + "\r\n\r\n" + ServiceRequestBody;
    std::vector<std::unique_ptr<RepeatPoster>> pool;
    for (int c = 0; c < clients; ++c) {
        pool.push_back(std::make_unique<RepeatPoster>(proxyPort, request));
        pool.back()->open();
    }
    std::atomic<int64_t> errors{0};
    std::vector<std::thread> threads;
    for (auto &client : pool)
        threads.emplace_back([&, cli = client.get()] {
            for (int i = 0; i < perClient; ++i)
                if (cli->post() != 201)
                    ++errors;
        });
    for (auto &t : threads)
        t.join();
    return errors.load();
}

// Service requests through nginx to one instance and to two; every one must be accepted. Both
// setups stay up side by side and take turns round by round, so load from elsewhere on the machine
// falls on both alike; in the one-instance round the second instance's cores stay idle. 64 clients
// at once keep one instance's cores busy (128 raise neither rate, 256 lower both: nginx then holds
// more upstream connections than it keeps idle), so the instances' own capacity, not the clients'
// waits for answers, sets the rate.
void BM_PgWrites(benchmark::State &state)
{
    static const CoreLayout layout = coreLayout();
    cpu_set_t before;
    sched_getaffinity(0, sizeof before, &before);
    // The cluster, nginx and the clients (threads of this one) start from here and keep these cores.
    sched_setaffinity(0, sizeof layout.rest, &layout.rest);
    struct RestoreCores {
        cpu_set_t &mask;
        ~RestoreCores() { sched_setaffinity(0, sizeof mask, &mask); }
    } restore{before};
    if (!g_pg.up && g_pg.why.empty() && !g_pg.start()) {
        if (g_pg.why.empty())
            g_pg.why = "the cluster did not start";
    }
    if (!g_pg.up) {
        state.SkipWithError(("no PostgreSQL run: " + g_pg.why).c_str());
        return;
    }
    const std::string files = g_pg.dir + "/files";
    std::vector<pid_t> pids;
    std::vector<int> ports;
    for (int i = 0; i < 2; ++i) {
        auto [pid, port] = startInstance(g_pg.db, files, layout.slot[i]);
        if (pid > 0)
            pids.push_back(pid);
        if (port > 0)
            ports.push_back(port);
    }
    // proxy[0] reaches the first instance only, proxy[1] both.
    int proxy[2] = {0, 0};
    std::vector<pid_t> nginx;
    if (ports.size() == 2) {
        for (int n = 0; n < 2; ++n) {
            const std::string ngDir = g_pg.dir + "/nginx" + std::to_string(n + 1);
            mkdir(ngDir.c_str(), 0777);
            proxy[n] = freePort();
            nginx.push_back(startNginx(ngDir, std::vector<int>(ports.begin(), ports.begin() + n + 1), proxy[n]));
        }
    }
    const int clients = 64, perClient = 100; // 6400 writes a round: a moment's load from elsewhere weighs little
    const std::string token = demoToken(proxy[0]);
    Round total[2];
    uint64_t sharedBusy[2] = {0, 0}, sharedAll[2] = {0, 0};
    // Every instance thread opens its database connection and prepares its statements on first use.
    for (int n = 0; n < 2; ++n)
        total[n].errors += postServiceRequests(proxy[n], token, clients, 3);
    for (auto _ : state) {
        double both = 0;
        for (int n = 0; n < 2; ++n) {
            const auto jiffies0 = coreJiffies(layout.rest);
            auto t0 = std::chrono::steady_clock::now();
            total[n].errors += postServiceRequests(proxy[n], token, clients, perClient);
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            const auto jiffies1 = coreJiffies(layout.rest);
            sharedBusy[n] += jiffies1.first - jiffies0.first;
            sharedAll[n] += jiffies1.second - jiffies0.second;
            total[n].seconds += seconds;
            total[n].requests += int64_t(clients) * perClient;
            both += seconds;
        }
        state.SetIterationTime(both);
    }
    for (pid_t p : nginx) {
        kill(p, SIGTERM);
        waitpid(p, nullptr, 0);
    }
    for (pid_t p : pids) {
        kill(p, SIGTERM);
        waitpid(p, nullptr, 0);
    }
    state.counters["clients"] = clients;
    state.counters["cores_each"] = layout.split ? layout.perInstance : 0;
    state.counters["cores_shared"] = layout.restCount;
    for (int n = 0; n < 2; ++n) {
        const std::string name = "pg_writes" + std::to_string(n + 1);
        g_rate[name] = total[n].seconds > 0 ? double(total[n].requests) / total[n].seconds : 0;
        g_errors[name] = double(total[n].errors);
        g_requests[name] = double(total[n].requests);
        state.counters["writes_per_s_" + std::to_string(n + 1)] = g_rate[name];
        state.counters["errors_" + std::to_string(n + 1)] = g_errors[name];
        state.counters["shared_busy_" + std::to_string(n + 1)] = sharedAll[n] ? double(sharedBusy[n]) / double(sharedAll[n]) : 0;
    }
    if (total[0].errors || total[1].errors || !token.size())
        state.SkipWithError("some requests failed");
}
BENCHMARK(BM_PgWrites)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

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
    // 50 ms against the p99 of a signed-in GET beside 10,000 idle or 1,000 slow connections, every
    // request served and every held connection kept.
    for (const char *name : {"idle10000", "slow1000"}) {
        const double held = get(g_p99ms, name);
        line((std::string("server_") + name + "_p99").c_str(), held > 0 && get(g_errors, name) == 0 ? 50.0 / held : 0,
             1.0, held > 0);
    }
    // At most 200 MiB more resident memory with 10,000 idle connections than without.
    const bool haveRss = g_heldRssMiB.count("growth") > 0;
    line("server_rss_10000_idle", haveRss ? 200.0 / std::max(1.0, g_heldRssMiB["growth"]) : 0, 1.0, haveRss);
    // Two instances on PostgreSQL behind nginx against one, each on cores of its own: the
    // service-request write rate.
    const double one = get(g_rate, "pg_writes1"), two = get(g_rate, "pg_writes2");
    const bool clean = get(g_errors, "pg_writes1") == 0 && get(g_errors, "pg_writes2") == 0;
    line("server_pg_two_instances_writes", one > 0 && clean ? two / one : 0, 1.5, one > 0 && two > 0);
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
    g_pg.stop();
    printRatios();
    return 0;
}
