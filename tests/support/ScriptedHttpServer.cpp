/*
 * Answers HTTP requests from scripts keyed by method and path, on httplib's worker threads.
 * `Impl::serve()` records a request, picks its handler and either fills in the answer or passes
 * the fault to `fail()`, which mostly installs a body provider that httplib calls later, piece by
 * piece. One mutex guards the scripts and records shared with the test's thread; the other guards
 * the stop flag that ends endless bodies. The constructor binds before it starts the loop, and the
 * destructor raises the flag before it stops and joins.
 */
#include "ScriptedHttpServer.h"

#include "net/Network.h"

#include <httplib.h>

#include <QDir>
#include <QTcpServer>
#include <arpa/inet.h>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <atomic>
#include <thread>

namespace {

// The server's end of the connection a request came on. The server library hands handlers no
// socket, and closing without an answer needs one; on loopback the port pair names it.
int connectionSocket(int localPort, int remotePort)
{
    // Lists this process's open descriptors through Linux's /proc. `QDir::System` is needed
    // because links to sockets don't count as ordinary files.
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System);
    for (const QString &name : fds) {
        const int fd = name.toInt();
        sockaddr_in local{}, peer{};
        socklen_t localLen = sizeof local, peerLen = sizeof peer;
        if (getsockname(fd, reinterpret_cast<sockaddr *>(&local), &localLen) != 0 || local.sin_family != AF_INET)
            continue;
        if (getpeername(fd, reinterpret_cast<sockaddr *>(&peer), &peerLen) != 0)
            continue;
        // A client in the same process has its end listed too, with the ports swapped. With the
        // server on 5000 and the client on 40000, only the server's end has local 5000 and peer
        // 40000.
        if (ntohs(local.sin_port) == localPort && ntohs(peer.sin_port) == remotePort)
            return fd;
    }
    return -1;
}

// True once the client has gone away (closed or reset its end).
bool peerGone(int fd)
{
    // A socket that was not found counts as still connected, so a stalled answer then ends only
    // when the server stops.
    if (fd < 0)
        return false;
    pollfd p{fd, short(POLLIN | POLLRDHUP), 0};
    if (::poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
        return true;
    char c;
    // Readable may mean data or end of stream. Peeking leaves any data in place for the library,
    // and only a result of 0 means the client closed.
    return ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

const std::string &hugeList()
{
    // Built on first use; initialisation of a static is thread-safe, so workers may ask for it at
    // the same time. It lives until the program ends, so the providers can send straight from it.
    static const std::string body = [] {
        std::string s = R"({"status":"OK","statusCode":200,"data":[)";
        s.reserve(ScriptedHttpServer::HugeListBytes + 64);
        const std::string tail = R"(],"message":"","errors":[]})";
        // The 48 spare bytes cover one more record: with a six-digit number it takes 38, comma
        // included. The tail therefore fits, and the resize below pads but never cuts.
        for (int n = 1; s.size() + tail.size() + 48 < size_t(ScriptedHttpServer::HugeListBytes); ++n) {
            if (n > 1)
                s += ',';
            s += R"({"value":)" + std::to_string(n) + R"(,"text":"Item )" + std::to_string(n) + "\"}";
        }
        s += tail;
        s.resize(ScriptedHttpServer::HugeListBytes - 1, ' '); // whitespace after the value is still JSON
        s += '\n';
        return s;
    }();
    return body;
}

const std::string &smallEnvelope()
{
    static const std::string body =
        R"({"status":"OK","statusCode":200,"data":[{"value":1,"text":"Dhaka"}],"message":"","errors":[]})";
    return body;
}

} // namespace

struct ScriptedHttpServer::Impl
{
    httplib::Server server;
    std::thread thread;
    // Lets the constructor stop waiting if the loop returns before it was ever seen running.
    std::atomic<bool> loopEnded = false;
    int port = -1;
    // Guards `scripts` and `received`, which the test's thread and the workers both use.
    mutable std::mutex mutex;
    std::map<std::pair<QString, QString>, Handler> scripts;
    QList<Request> received;

    // Released when the server goes away, so never-ending answers end with it.
    std::mutex stopMutex;
    std::condition_variable stopped;
    bool stopping = false;

    // Waits up to `wait`; false once the server is stopping.
    bool pause(std::chrono::milliseconds wait)
    {
        std::unique_lock lock(stopMutex);
        // The flag is tested before waiting, so a pause begun after the stop returns false at
        // once, even with a wait of 0.
        return !stopped.wait_for(lock, wait, [this] { return stopping; });
    }

    void serve(const httplib::Request &req, httplib::Response &res)
    {
        Request r;
        r.method = QString::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        // The query is cut from the target as sent, so its escapes stay: `/api/list?q=a%20b`
        // records `q=a%20b`.
        const auto q = req.target.find('?');
        if (q != std::string::npos)
            r.query = QString::fromStdString(req.target.substr(q + 1));
        for (const auto &[name, value] : req.headers)
            r.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
        r.body = QByteArray::fromStdString(req.body);
        // The handler is copied under the lock but called outside it, so it may itself use `on()`
        // or `requests()` without a deadlock. It runs on a worker thread, possibly several calls
        // at once.
        Handler handler;
        {
            std::lock_guard lock(mutex);
            // Recorded before answering, so a test that has its answer also finds the request.
            received.append(r);
            auto it = scripts.find({r.method, r.path});
            if (it != scripts.end())
                handler = it->second;
        }
        Response answer{404, {}, {}};
        if (handler)
            answer = handler(r);
        // With a fault, the answer's further headers are dropped as well.
        if (answer.fault != Fault::None) {
            fail(answer.fault, req, res);
            return;
        }
        res.status = answer.status;
        for (const auto &[name, value] : answer.headers)
            res.set_header(name.toStdString(), value.toStdString());
        res.set_content(answer.body.toStdString(), answer.contentType.isEmpty() ? "text/plain" : answer.contentType.constData());
    }

    void fail(Fault fault, const httplib::Request &req, httplib::Response &res)
    {
        res.status = 200;
        const char *json = "application/json; charset=utf-8";
        switch (fault) {
        case Fault::None:
            break;
        case Fault::Close: {
            const int fd = connectionSocket(req.local_port, req.remote_port);
            // Shut down, not closed: the library still owns the descriptor and closes it itself.
            // Closing it here could let its number pass to another connection in between.
            if (fd >= 0)
                ::shutdown(fd, SHUT_RDWR); // the library's answer then fails to go out
            res.set_header("Connection", "close");
            break;
        }
        case Fault::Stall:
            // Ends when the client gives up, so stalled answers never hold the server's workers.
            res.set_content_provider(StallLength, json, [this, fd = connectionSocket(req.local_port, req.remote_port)](
                                                     size_t, size_t, httplib::DataSink &) {
                // Stopping the server wakes the wait at once; a departed client is noticed at the
                // next 20 ms step. Returning false then abandons the body.
                while (pause(std::chrono::milliseconds(20)) && !peerGone(fd)) {
                }
                return false;
            });
            break;
        case Fault::DropMidBody:
            // The first call sends the whole envelope, yet the declared length promises 500 bytes
            // more, so the library calls again with a nonzero offset.
            res.set_content_provider(smallEnvelope().size() + 500, json, [](size_t offset, size_t, httplib::DataSink &sink) {
                if (offset == 0)
                    sink.write(smallEnvelope().data(), smallEnvelope().size());
                return offset == 0; // the second call closes the connection mid-body
            });
            break;
        case Fault::Trickle:
            res.set_chunked_content_provider(json, [this](size_t offset, httplib::DataSink &sink) {
                // An opening brace followed by spaces never becomes complete JSON, so the client
                // can't finish parsing early.
                const char byte = offset == 0 ? '{' : ' ';
                return pause(std::chrono::milliseconds(offset == 0 ? 0 : 20)) && sink.write(&byte, 1);
            });
            break;
        case Fault::HugeList:
            res.set_content_provider(hugeList().size(), json, [](size_t offset, size_t length, httplib::DataSink &sink) {
                // Sends at most 64 KiB a call; the library returns with the advanced offset, which
                // makes 320 calls for the 20 MiB.
                return sink.write(hugeList().data() + offset, std::min<size_t>(length, 64 * 1024));
            });
            break;
        case Fault::HugeListChunked:
            res.set_chunked_content_provider(json, [](size_t offset, httplib::DataSink &sink) {
                // Without a declared length the library can't tell where the body ends, so the
                // provider has to say so with `done()`.
                if (offset >= hugeList().size()) {
                    sink.done();
                    return true;
                }
                return sink.write(hugeList().data() + offset, std::min<size_t>(hugeList().size() - offset, 64 * 1024));
            });
            break;
        }
    }
};

QByteArray ScriptedHttpServer::Request::header(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second.isNull() ? QByteArray("") : h.second;
    return {};
}

bool ScriptedHttpServer::Request::hasHeader(const QByteArray &name) const
{
    for (const auto &h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

ScriptedHttpServer::ScriptedHttpServer() : d(std::make_unique<Impl>())
{
    auto handler = [this](const httplib::Request &req, httplib::Response &res) { d->serve(req, res); };
    // The pattern matches any path, so unscripted requests reach `serve()` too and are recorded
    // before their 404.
    d->server.Get(".*", handler);
    d->server.Post(".*", handler);
    d->server.Put(".*", handler);
    d->server.Delete(".*", handler);
    d->server.Patch(".*", handler);
    // An open connection occupies a worker, so an idle one is given up after a second.
    d->server.set_keep_alive_timeout(1);
    // Room for many never-ending answers at once next to the ordinary ones.
    d->server.new_task_queue = [] { return new httplib::ThreadPool(32); };
    // Binding here, before the thread starts, means `port()` and `baseUrl()` are valid once the
    // constructor returns.
    d->port = d->server.bind_to_any_port("127.0.0.1");
    // Bound already: connections wait in the backlog until the loop accepts them.
    d->thread = std::thread([this] {
        d->server.listen_after_bind();
        d->loopEnded = true;
    });
    // stop() does nothing before the loop has started, and the join would then wait for ever:
    // a short test under load can reach its end before the loop thread has run.
    while (!d->server.is_running() && !d->loopEnded)
        std::this_thread::yield();
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    // The client closes its idle connections first, so no worker waits out the keep-alive time.
    Network::clearConnectionCache();
    {
        std::lock_guard lock(d->stopMutex);
        // Set before `stop()` and the join, because the loop waits for its workers and an endless
        // answer would keep one busy.
        d->stopping = true;
    }
    d->stopped.notify_all();
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

void ScriptedHttpServer::on(const QString &method, const QString &path, int status, const QByteArray &body,
                            const QByteArray &contentType)
{
    on(method, path, [status, body, contentType](const Request &) { return Response{status, body, contentType}; });
}

void ScriptedHttpServer::on(const QString &method, const QString &path, Fault fault)
{
    on(method, path, [fault](const Request &) { return Response{200, {}, {}, fault}; });
}

void ScriptedHttpServer::on(const QString &method, const QString &path, Handler handler)
{
    std::lock_guard lock(d->mutex);
    // Incoming methods are looked up as received, so the case is settled here: "get" and "GET"
    // name the same script.
    d->scripts[{method.toUpper(), path}] = std::move(handler);
}

int ScriptedHttpServer::port() const
{
    return d->port;
}

QString ScriptedHttpServer::baseUrl(const QString &prefix) const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(d->port) + prefix;
}

QList<ScriptedHttpServer::Request> ScriptedHttpServer::requests() const
{
    std::lock_guard lock(d->mutex);
    // Returns a copy made under the lock, so the test can walk it while workers append more.
    return d->received;
}

QList<ScriptedHttpServer::Request> ScriptedHttpServer::requests(const QString &method, const QString &path) const
{
    QList<Request> matching;
    for (const Request &r : requests())
        if (r.method == method.toUpper() && r.path == path)
            matching.append(r);
    return matching;
}

void ScriptedHttpServer::clearRequests()
{
    std::lock_guard lock(d->mutex);
    // Only the records go; the scripts keep answering.
    d->received.clear();
}

QString ScriptedHttpServer::unreachableBaseUrl(const QString &prefix)
{
    // A port the OS just handed out and nobody listens on any more.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    // Read before closing, since a server that no longer listens reports port 0.
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port) + prefix;
}
