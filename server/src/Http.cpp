#include "Http.h"

#include "Log.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>

namespace tovira {

namespace {

using Clock = std::chrono::steady_clock;

// One connection: a read buffer kept across requests, and the deadline of what is being read.
class Connection : public httplib::Stream {
public:
    Connection(socket_t sock, const HttpLimits &limits, const std::atomic<bool> *stopping)
        : sock_(sock), limits_(limits), stopping_(stopping)
    {
    }

    bool closeAfter = false;
    bool headerOverflow = false;
    bool timedOut = false;

    // Waits for the first byte of the next request; false when none came in time.
    bool waitForRequest(int ms)
    {
        if (pos_ < buf_.size())
            return true;
        deadline_ = Clock::now() + std::chrono::milliseconds(ms);
        return fill();
    }
    void startHeaders()
    {
        inHeaders_ = true;
        headerBytes_ = 0;
        headerLines_ = 0;
        headerOverflow = false;
        deadline_ = Clock::now() + std::chrono::milliseconds(limits_.headerMs);
    }
    void startBody()
    {
        inHeaders_ = false;
        deadline_ = Clock::now() + std::chrono::milliseconds(limits_.bodyMs);
    }

    bool is_readable() const override { return pos_ < buf_.size() || wait(POLLIN, remainingMs()) > 0; }
    bool is_writable() const override { return wait(POLLOUT, limits_.writeMs) > 0; }

    ssize_t read(char *ptr, size_t size) override
    {
        if (pos_ >= buf_.size() && !fill())
            return -1;
        size_t n = std::min(size, buf_.size() - pos_);
        if (inHeaders_) {
            // The header reader asks byte by byte, so the caps hold to the byte.
            headerBytes_ += n;
            headerLines_ += int(std::count(buf_.data() + pos_, buf_.data() + pos_ + n, '\n'));
            if (headerBytes_ > limits_.maxHeaderBytes || headerLines_ > limits_.maxHeaderLines + 1) {
                headerOverflow = true;
                closeAfter = true;
                return -1;
            }
        }
        std::memcpy(ptr, buf_.data() + pos_, n);
        pos_ += n;
        if (pos_ == buf_.size()) {
            buf_.clear();
            pos_ = 0;
        }
        return ssize_t(n);
    }

    ssize_t write(const char *ptr, size_t size) override
    {
        size_t done = 0;
        while (done < size) {
            if (wait(POLLOUT, limits_.writeMs) <= 0) {
                closeAfter = true;
                return -1;
            }
            ssize_t n = ::send(sock_, ptr + done, size - done, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0) {
                closeAfter = true;
                return -1;
            }
            done += size_t(n);
        }
        return ssize_t(size);
    }

    void get_remote_ip_and_port(std::string &ip, int &port) const override { address(true, ip, port); }
    void get_local_ip_and_port(std::string &ip, int &port) const override { address(false, ip, port); }
    socket_t socket() const override { return sock_; }

    // After a refusal the client may still be sending the body it was refused: send our end first,
    // then read and drop what comes for a short while, so the answer isn't lost to a reset.
    void linger(int ms, size_t maxBytes)
    {
        ::shutdown(sock_, SHUT_WR);
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        size_t dropped = 0;
        char tmp[16 * 1024];
        while (dropped < maxBytes) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0 || wait(POLLIN, int(left)) <= 0)
                break;
            ssize_t n = ::recv(sock_, tmp, sizeof tmp, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0)
                break;
            dropped += size_t(n);
        }
    }

private:
    int remainingMs() const
    {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - Clock::now()).count();
        return int(std::max<int64_t>(0, left));
    }

    // poll in short slices, so that a stopping server does not wait for slow clients.
    int wait(short events, int ms) const
    {
        auto until = Clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
            if (left <= 0)
                return 0;
            pollfd p{sock_, events, 0};
            int rc = ::poll(&p, 1, int(std::min<int64_t>(left, 250)));
            if (rc < 0 && errno == EINTR)
                continue;
            if (rc != 0)
                return rc < 0 ? -1 : ((p.revents & (events | POLLHUP | POLLERR)) ? 1 : 0);
            if (stopping_ && stopping_->load())
                return -1;
        }
    }

    bool fill()
    {
        for (;;) {
            int ms = remainingMs();
            int rc = ms > 0 ? wait(POLLIN, ms) : 0;
            if (rc == 0) {
                timedOut = true;
                closeAfter = true;
                return false;
            }
            if (rc < 0)
                return false;
            char tmp[16 * 1024];
            ssize_t n = ::recv(sock_, tmp, sizeof tmp, MSG_DONTWAIT);
            if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
                continue;
            if (n <= 0) {
                closeAfter = true;
                return false;
            }
            buf_.append(tmp, size_t(n));
            return true;
        }
    }

    void address(bool peer, std::string &ip, int &port) const
    {
        sockaddr_storage addr{};
        socklen_t len = sizeof addr;
        int rc = peer ? ::getpeername(sock_, reinterpret_cast<sockaddr *>(&addr), &len)
                      : ::getsockname(sock_, reinterpret_cast<sockaddr *>(&addr), &len);
        if (rc != 0)
            return;
        char host[NI_MAXHOST];
        char serv[NI_MAXSERV];
        if (::getnameinfo(reinterpret_cast<sockaddr *>(&addr), len, host, sizeof host, serv, sizeof serv,
                          NI_NUMERICHOST | NI_NUMERICSERV) == 0) {
            ip = host;
            port = std::atoi(serv);
            // IPv4 clients of a dual-stack socket appear as ::ffff:a.b.c.d.
            if (ip.rfind("::ffff:", 0) == 0 && ip.find('.') != std::string::npos)
                ip = ip.substr(7);
        }
    }

    socket_t sock_;
    const HttpLimits &limits_;
    const std::atomic<bool> *stopping_;
    std::string buf_;
    size_t pos_ = 0;
    Clock::time_point deadline_ = Clock::now();
    bool inHeaders_ = false;
    size_t headerBytes_ = 0;
    int headerLines_ = 0;
};

thread_local Connection *t_conn = nullptr;
thread_local Clock::time_point t_requestStart;

const char *errorText(int status)
{
    switch (status) {
    case 400: return "The request could not be understood";
    case 404: return "There is nothing at this address";
    case 405: return "This address does not take this method";
    case 408: return "The request took too long to arrive";
    case 413: return "The request body is larger than 1 MiB";
    case 414: return "The address is too long";
    case 411: return "The request needs a Content-Length";
    case 415: return "The request body is of a type this server does not take";
    case 431: return "The request headers are too large";
    default: return "The request could not be served";
    }
}

} // namespace

bool isCleanText(const std::string &s)
{
    size_t i = 0;
    while (i < s.size()) {
        auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f)
                return false;
            ++i;
            continue;
        }
        int len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size())
            return false;
        uint32_t cp = c & (0xff >> (len + 1));
        for (int k = 1; k < len; ++k) {
            auto cc = static_cast<unsigned char>(s[i + size_t(k)]);
            if ((cc & 0xc0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Overlong forms, surrogates and values beyond Unicode are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) || cp > 0x10ffff ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += size_t(len);
    }
    return true;
}

HardenedServer::HardenedServer(HttpLimits limits) : limits_(limits)
{
    set_tcp_nodelay(true);
    set_payload_max_length(limits_.maxBody);
    set_keep_alive_max_count(size_t(limits_.maxRequestsPerConnection));
    set_keep_alive_timeout(std::max(1, limits_.idleMs / 1000));
    set_read_timeout(std::max(1, limits_.headerMs / 1000), 0);
    set_write_timeout(std::max(1, limits_.writeMs / 1000), 0);

    // Runs once the headers are in, before any of the body is read.
    set_pre_routing_handler([this](const httplib::Request &req, httplib::Response &res) {
        t_requestStart = Clock::now();
        if (t_conn)
            t_conn->startBody();
        // A connection that will be closed says so, or a keep-alive client sends its next
        // request into a socket that is being drained and never hears an answer.
        auto closeAfter = [&res] {
            closeAfterAnswer();
            res.set_header("Connection", "close");
        };
        auto refuse = [&res, &closeAfter](int status, const std::string &text) {
            closeAfter();
            replyError(res, HttpError(status, text));
            return httplib::Server::HandlerResponse::Handled;
        };
        const bool post = req.method == "POST";
        if (!post && req.method != "GET" && req.method != "HEAD") {
            res.set_header("Allow", "GET, HEAD, POST");
            return refuse(405, errorText(405));
        }
        bool clean = isCleanText(req.path);
        for (const auto &[key, value] : req.params)
            clean = clean && isCleanText(key) && isCleanText(value);
        if (!clean)
            return refuse(400, "The address is not valid UTF-8 text");
        const std::string length = req.get_header_value("Content-Length");
        if (!length.empty()) {
            char *end = nullptr;
            errno = 0;
            unsigned long long n = std::strtoull(length.c_str(), &end, 10);
            if (errno || !end || *end || length.find_first_not_of("0123456789") != std::string::npos)
                return refuse(400, "The request has a malformed Content-Length");
            if (n > limits_.maxBody)
                return refuse(413, errorText(413));
            // A GET's body is never read, so the connection can't carry another request after it.
            if (!post && n > 0)
                closeAfter();
        }
        const bool chunked = req.has_header("Transfer-Encoding");
        // Without either, the body would only end when the client closes: refuse at once.
        if (post && length.empty() && !chunked)
            return refuse(411, errorText(411));
        if (post && req.get_header_value("Content-Type").rfind("multipart/", 0) == 0)
            return refuse(415, errorText(415));
        if (!post && chunked)
            closeAfter();
        // One range at most: many small ones of one file would make an answer many times its size.
        if (req.get_header_value("Range").find(',') != std::string::npos)
            const_cast<httplib::Request &>(req).headers.erase("Range");
        return httplib::Server::HandlerResponse::Unhandled;
    });

    set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request &, httplib::Response &res) {
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        if (headersTooLarge())
            res.status = 431;
        if (t_conn && t_conn->closeAfter)
            res.set_header("Connection", "close");
        replyError(res, HttpError(res.status, errorText(res.status)));
        return httplib::Server::HandlerResponse::Handled;
    }));
    set_exception_handler([](const httplib::Request &req, httplib::Response &res, std::exception_ptr ep) {
        replyFault(req, res, ep);
    });

    // Only method, path (numbers, ids and names hashed), status and time: never a header, query or body.
    set_logger([](const httplib::Request &req, const httplib::Response &res) {
        auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - t_requestStart).count();
        char ms[32];
        std::snprintf(ms, sizeof ms, "%.1f", double(us) / 1000.0);
        logLine(req.method + " " + logPath(req.path) + " " + std::to_string(res.status) + " " + ms + " ms");
    });
}

httplib::Server &HardenedServer::Get(const std::string &pattern, httplib::Server::Handler handler)
{
    addRouteWords(pattern);
    return httplib::Server::Get(pattern, std::move(handler));
}

httplib::Server &HardenedServer::Post(const std::string &pattern, httplib::Server::Handler handler)
{
    addRouteWords(pattern);
    return httplib::Server::Post(pattern, std::move(handler));
}

httplib::Server &HardenedServer::Post(const std::string &pattern, httplib::Server::HandlerWithContentReader handler)
{
    addRouteWords(pattern);
    return httplib::Server::Post(pattern, std::move(handler));
}

void HardenedServer::finishRoutes()
{
    post(".*", route([](const httplib::Request &, httplib::Response &) {
             throw HttpError(404, errorText(404));
         }));
}

void HardenedServer::widenBacklog(int backlog)
{
    // listen() again on a listening socket only changes its backlog.
    ::listen(svr_sock_, backlog);
}

void HardenedServer::stopServing()
{
    stopping_ = true;
    stop();
}

void HardenedServer::closeAfterAnswer()
{
    if (t_conn)
        t_conn->closeAfter = true;
}

bool HardenedServer::headersTooLarge() { return t_conn && t_conn->headerOverflow; }

void HardenedServer::post(const std::string &pattern, httplib::Server::Handler handler)
{
    const size_t max = limits_.maxBody;
    Post(pattern, HandlerWithContentReader([max, handler](const httplib::Request &req, httplib::Response &res,
                                 const httplib::ContentReader &reader) {
        std::string body;
        bool tooLarge = false;
        bool ok = reader([&](const char *data, size_t n) {
            if (body.size() + n > max) {
                tooLarge = true;
                return false;
            }
            body.append(data, n);
            return true;
        });
        if (tooLarge || !ok) {
            // What is left of the body is never read, so the connection can't carry another request.
            closeAfterAnswer();
            res.set_header("Connection", "close");
            replyError(res, tooLarge ? HttpError(413, "The request body is larger than 1 MiB")
                                     : HttpError(400, "The request body could not be read"));
            return;
        }
        // The request is process_request's own object; only its body is filled in here.
        const_cast<httplib::Request &>(req).body = std::move(body);
        handler(req, res);
    }));
}

bool HardenedServer::process_and_close_socket(socket_t sock)
{
    int one = 1;
    ::setsockopt(sock, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    {
        Connection conn(sock, limits_, &stopping_);
        t_conn = &conn;
        for (int n = 0; n < limits_.maxRequestsPerConnection && !stopping_; ++n) {
            if (!conn.waitForRequest(n == 0 ? limits_.firstRequestMs : limits_.idleMs))
                break;
            conn.startHeaders();
            bool closed = false;
            const bool last = n + 1 == limits_.maxRequestsPerConnection;
            bool ok = process_request(conn, last, closed, [](httplib::Request &) {});
            if (!ok || closed || conn.closeAfter)
                break;
        }
        t_conn = nullptr;
        if (conn.closeAfter && !conn.timedOut && !stopping_)
            conn.linger(2000, 4 * limits_.maxBody);
    }
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return true;
}

} // namespace tovira
