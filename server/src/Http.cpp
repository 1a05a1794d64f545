#include "Http.h"

#include "Log.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <future>
#include <limits>
#include <mutex>
#include <optional>
#include <regex>
#include <thread>
#include <vector>

namespace tovira {

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace bhttp = boost::beast::http;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// What a route may ask of the connection its request came on.
struct RequestState {
    bool closeAfter = false;
};

thread_local RequestState *t_request = nullptr;
thread_local Clock::time_point t_requestStart;

// Answers above this go out in pieces while the route is still producing them (files).
constexpr size_t kAnswerPiece = 256 * 1024;

// One complete request as the library reads it, and its answer as the library writes it.
class RequestStream : public httplib::Stream {
public:
    RequestStream(const std::string &request, const HardenedServer::Peer &peer,
                  const std::function<bool(std::string &&)> &write)
        : in_(request), peer_(peer), write_(write)
    {
    }
    bool is_readable() const override { return pos_ < in_.size(); }
    bool is_writable() const override { return !failed_; }
    ssize_t read(char *ptr, size_t size) override
    {
        const size_t n = std::min(size, in_.size() - pos_);
        if (n == 0)
            return -1;
        std::memcpy(ptr, in_.data() + pos_, n);
        pos_ += n;
        return ssize_t(n);
    }
    ssize_t write(const char *ptr, size_t size) override
    {
        if (failed_)
            return -1;
        out_.append(ptr, size);
        if (out_.size() >= kAnswerPiece && !flush())
            return -1;
        return ssize_t(size);
    }
    void get_remote_ip_and_port(std::string &ip, int &port) const override
    {
        ip = peer_.ip;
        port = peer_.port;
    }
    void get_local_ip_and_port(std::string &ip, int &port) const override
    {
        ip = peer_.localIp;
        port = peer_.localPort;
    }
    socket_t socket() const override { return INVALID_SOCKET; }

    bool flush()
    {
        if (out_.empty() || failed_)
            return !failed_;
        failed_ = !write_(std::move(out_));
        out_.clear();
        return !failed_;
    }
    bool failed() const { return failed_; }

private:
    const std::string &in_;
    size_t pos_ = 0;
    const HardenedServer::Peer &peer_;
    const std::function<bool(std::string &&)> &write_;
    std::string out_;
    bool failed_ = false;
};

const char *errorText(int status)
{
    switch (status) {
    case 400: return "The request could not be understood";
    case 404: return "There is nothing at this address";
    case 405: return "This address does not take this method";
    case 408: return "The request took too long to arrive";
    case 411: return "The request needs a Content-Length";
    case 413: return "The request body is larger than 1 MiB";
    case 414: return "The address is too long";
    case 415: return "The request body is of a type this server does not take";
    case 431: return "The request headers are too large";
    case 501: return "The request's transfer coding is not supported";
    default: return "The request could not be served";
    }
}

// The refusal of a body over a route's limit, in the unit people read it in.
std::string tooLargeText(size_t limit)
{
    const size_t mib = 1024 * 1024;
    return "The request body is larger than " +
           (limit % mib == 0 ? std::to_string(limit / mib) + " MiB" : std::to_string(limit / 1024) + " KiB");
}

std::string msText(Clock::time_point since)
{
    auto us = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - since).count();
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", double(us) / 1000.0);
    return ms;
}

// The path of a request target, for the log.
std::string targetPath(std::string_view target)
{
    return std::string(target.substr(0, std::min(target.find('?'), target.size())));
}

// A refusal from the front, as bytes: an envelope, and the connection closes after it.
std::string refusal(int status, const std::string &extraHeaders = {}, const std::string &text = {})
{
    httplib::Response res;
    replyError(res, HttpError(status, text.empty() ? errorText(status) : text));
    std::string out = "HTTP/1.1 " + std::to_string(status) + " " + std::string(bhttp::obsolete_reason(bhttp::status(status))) + "\r\n";
    out += "Content-Type: " + res.get_header_value("Content-Type") + "\r\n";
    out += "Content-Length: " + std::to_string(res.body.size()) + "\r\nConnection: close\r\n" + extraHeaders + "\r\n";
    return out + res.body;
}

} // namespace

// The event threads, the workers and the listening socket.
struct HardenedServer::Front {
    explicit Front(HardenedServer &server) : svr(server), acceptor(io) {}

    HardenedServer &svr;
    asio::io_context io;
    tcp::acceptor acceptor;
    std::unique_ptr<asio::thread_pool> workers;
    std::atomic<bool> stopping{false};

    // Runs a request on a worker, or on the calling thread when serving a single connection.
    template <class F> void run(F &&f)
    {
        if (workers)
            asio::post(*workers, std::forward<F>(f));
        else
            f();
    }
};

namespace {

// One connection, from its first byte to its close. Every step runs on the connection's strand;
// only answer() runs on a worker.
class Session : public std::enable_shared_from_this<Session> {
public:
    Session(HardenedServer::Front &front, tcp::socket &&socket) : front_(front), stream_(std::move(socket))
    {
        beast::error_code ec;
        stream_.socket().set_option(tcp::no_delay(true), ec);
        auto peer = stream_.socket().remote_endpoint(ec);
        auto local = stream_.socket().local_endpoint(ec);
        peer_.ip = addressText(peer.address());
        peer_.port = peer.port();
        peer_.localIp = addressText(local.address());
        peer_.localPort = local.port();
    }

    void start() { waitForRequest(); }

private:
    const HttpLimits &limits() const { return front_.svr.limits(); }

    static std::string addressText(const asio::ip::address &a)
    {
        // IPv4 clients of a dual-stack socket appear as ::ffff:a.b.c.d.
        if (a.is_v6() && a.to_v6().is_v4_mapped())
            return asio::ip::make_address_v4(asio::ip::v4_mapped, a.to_v6()).to_string();
        return a.to_string();
    }

    // Waits for the first byte of the next request without a parser or a read buffer to spare.
    void waitForRequest()
    {
        if (front_.stopping)
            return close();
        if (buffer_.size() > 0)
            return readHeader();
        // A connection that carried a large request keeps no large buffer while it waits.
        buffer_.shrink_to_fit();
        stream_.expires_after(std::chrono::milliseconds(served_ == 0 ? limits().firstRequestMs : limits().idleMs));
        stream_.async_read_some(buffer_.prepare(1024), [self = shared_from_this()](beast::error_code ec, size_t n) {
            if (ec)
                return self->close();
            self->buffer_.commit(n);
            self->readHeader();
        });
    }

    void readHeader()
    {
        parser_.emplace();
        parser_->header_limit(std::uint32_t(limits().maxHeaderBytes));
        // The body's limit depends on the route: onHeader checks the Content-Length and sets it.
        // (Not boost::none: this Beast compares a Content-Length with that as if it were a limit of 0.)
        parser_->body_limit(std::numeric_limits<std::uint64_t>::max());
        started_ = Clock::now();
        stream_.expires_after(std::chrono::milliseconds(limits().headerMs));
        bhttp::async_read_header(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
            self->onHeader(ec);
        });
    }

    void onHeader(beast::error_code ec)
    {
        if (ec == bhttp::error::header_limit)
            return refuse(431);
        if (ec == bhttp::error::body_limit)
            return refuse(413);
        if (ec == beast::error::timeout)
            return refuse(408, {}, false);
        if (ec == bhttp::error::end_of_stream || ec == asio::error::eof || ec == asio::error::connection_reset)
            return close();
        if (ec)
            return refuse(400);
        const auto &req = parser_->get();
        int lines = 0;
        for (const auto &field : req) {
            ++lines;
            // The router reads a header line of at most 8 KiB.
            if (field.name_string().size() + field.value().size() > 8000)
                return refuse(431);
        }
        if (lines > limits().maxHeaderLines)
            return refuse(431);
        const auto method = req.method();
        const bool post = method == bhttp::verb::post;
        if (!post && method != bhttp::verb::get && method != bhttp::verb::head)
            return refuse(405, "Allow: GET, HEAD, POST\r\n");
        // Chunked is the one transfer coding; a body in another could not be read as sent.
        if (req.count(bhttp::field::transfer_encoding) &&
            (req.count(bhttp::field::transfer_encoding) > 1 || !beast::iequals(req[bhttp::field::transfer_encoding], "chunked")))
            return refuse(501);
        // Without a length the body would only end when the client closes.
        if (post && !req.has_content_length() && !req.chunked())
            return refuse(411);
        if (post && beast::iequals(req[bhttp::field::content_type].substr(0, 10), "multipart/"))
            return refuse(415);
        const auto target = req.target();
        bodyLimit_ = post ? front_.svr.bodyLimitFor(targetPath(std::string_view(target.data(), target.size())))
                          : limits().maxBody;
        const auto length = parser_->content_length();
        if (length && *length > bodyLimit_)
            return refuse(413, {}, true, tooLargeText(bodyLimit_));
        parser_->body_limit(bodyLimit_);
        if (parser_->is_done())
            return dispatch();
        if (beast::iequals(req[bhttp::field::expect], "100-continue")) {
            auto interim = std::make_shared<std::string>("HTTP/1.1 100 Continue\r\n\r\n");
            stream_.expires_after(std::chrono::milliseconds(limits().writeMs));
            asio::async_write(stream_, asio::buffer(*interim),
                              [self = shared_from_this(), interim](beast::error_code ec, size_t) {
                                  if (ec)
                                      return self->close();
                                  self->readBody();
                              });
            return;
        }
        readBody();
    }

    void readBody()
    {
        stream_.expires_after(std::chrono::milliseconds(limits().bodyMs));
        bhttp::async_read(stream_, buffer_, *parser_, [self = shared_from_this()](beast::error_code ec, size_t) {
            if (ec == bhttp::error::body_limit)
                return self->refuse(413, {}, true, tooLargeText(self->bodyLimit_));
            if (ec == beast::error::timeout)
                return self->refuse(408, {}, false);
            if (ec)
                return self->refuse(400);
            self->dispatch();
        });
    }

    // The request as the router reads it: the body whole, so without chunking.
    std::string requestBytes()
    {
        auto &req = parser_->get();
        std::string out;
        out.reserve(512 + req.body().size());
        out.append(req.method_string().data(), req.method_string().size()).append(" ");
        out.append(req.target().data(), req.target().size());
        out.append(req.version() == 10 ? " HTTP/1.0\r\n" : " HTTP/1.1\r\n");
        for (const auto &field : req) {
            const auto name = field.name();
            if (name == bhttp::field::transfer_encoding || name == bhttp::field::content_length ||
                name == bhttp::field::expect)
                continue;
            out.append(field.name_string().data(), field.name_string().size()).append(": ");
            out.append(field.value().data(), field.value().size()).append("\r\n");
        }
        if (req.method() == bhttp::verb::post || !req.body().empty())
            out.append("Content-Length: ").append(std::to_string(req.body().size())).append("\r\n");
        out.append("\r\n");
        out.append(req.body());
        return out;
    }

    void dispatch()
    {
        const bool last = served_ + 1 >= limits().maxRequestsPerConnection || !parser_->keep_alive();
        auto request = std::make_shared<std::string>(requestBytes());
        parser_.reset();
        front_.run([self = shared_from_this(), request, last] {
            // Pieces of a long answer are written while the worker waits; the rest after it returns.
            auto write = [self](std::string &&piece) { return self->writeFromWorker(std::move(piece)); };
            const bool close = self->front_.svr.answer(*request, self->peer_, last, write) || last;
            self->finishAnswer(close);
        });
    }

    // On a worker: hands a piece of the answer to the strand and waits until it is written.
    bool writeFromWorker(std::string &&piece)
    {
        auto done = std::make_shared<std::promise<bool>>();
        auto result = done->get_future();
        auto data = std::make_shared<std::string>(std::move(piece));
        asio::dispatch(stream_.get_executor(), [self = shared_from_this(), data, done] {
            self->stream_.expires_after(std::chrono::milliseconds(self->limits().writeMs));
            asio::async_write(self->stream_, asio::buffer(*data),
                              [data, done](beast::error_code ec, size_t) { done->set_value(!ec); });
        });
        if (!front_.workers) {
            // A single connection served on this thread: run the event loop until the piece is out.
            while (result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
                if (front_.io.run_one() == 0)
                    return false;
        } else if (result.wait_for(std::chrono::milliseconds(limits().writeMs + 1000)) != std::future_status::ready) {
            // The event threads have stopped (the server is stopping): the write will never end.
            return false;
        }
        return result.get();
    }

    void finishAnswer(bool close)
    {
        asio::dispatch(stream_.get_executor(), [self = shared_from_this(), close] {
            ++self->served_;
            if (close)
                return self->closeAfterAnswer(true);
            self->waitForRequest();
        });
    }

    // Answers at once and closes; after a body left unread the client may still be sending it.
    void refuse(int status, const std::string &extraHeaders = {}, bool drain = true, const std::string &text = {})
    {
        std::string method = "-", path = "-";
        if (parser_ && parser_->is_header_done()) {
            method = std::string(parser_->get().method_string());
            const auto target = parser_->get().target();
            path = logPath(targetPath(std::string_view(target.data(), target.size())));
        }
        logLine(method + " " + path + " " + std::to_string(status) + " " + msText(started_) + " ms");
        parser_.reset();
        auto bytes = std::make_shared<std::string>(refusal(status, extraHeaders, text));
        stream_.expires_after(std::chrono::milliseconds(limits().writeMs));
        asio::async_write(stream_, asio::buffer(*bytes), [self = shared_from_this(), bytes, drain](beast::error_code ec, size_t) {
            if (ec)
                return self->close();
            self->closeAfterAnswer(drain);
        });
    }

    // Sends our end first, then reads and drops what comes for a short while, so that the answer
    // isn't lost to a reset when the client was still sending.
    void closeAfterAnswer(bool drain)
    {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_send, ec);
        if (!drain || front_.stopping)
            return close();
        buffer_.clear();
        drainUntil_ = Clock::now() + std::chrono::milliseconds(2000);
        dropRest();
    }

    void dropRest()
    {
        if (drained_ > 4 * front_.svr.largestBody() || Clock::now() >= drainUntil_)
            return close();
        stream_.expires_at(drainUntil_);
        stream_.async_read_some(buffer_.prepare(16 * 1024), [self = shared_from_this()](beast::error_code ec, size_t n) {
            if (ec)
                return self->close();
            self->drained_ += n;
            self->buffer_.clear();
            self->dropRest();
        });
    }

    void close()
    {
        beast::error_code ec;
        stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
        stream_.socket().close(ec);
    }

    HardenedServer::Front &front_;
    beast::tcp_stream stream_;
    beast::flat_buffer buffer_{64 * 1024 + 16 * 1024};
    std::optional<bhttp::request_parser<bhttp::string_body>> parser_;
    HardenedServer::Peer peer_;
    int served_ = 0;
    size_t bodyLimit_ = 0; // of the route the request being read goes to
    size_t drained_ = 0;
    Clock::time_point started_ = Clock::now();
    Clock::time_point drainUntil_;
};

void accept(HardenedServer::Front &front)
{
    front.acceptor.async_accept(asio::make_strand(front.io), [&front](beast::error_code ec, tcp::socket socket) {
        if (front.stopping || !front.acceptor.is_open())
            return;
        if (!ec)
            std::make_shared<Session>(front, std::move(socket))->start();
        else if (ec == asio::error::no_descriptors)
            // Out of file descriptors: wait a moment rather than spin on the error.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        accept(front);
    });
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
        // The top bits of the first byte give the length: 110 means two bytes, 1110 three, 11110
        // four. Anything else, such as a stray continuation byte, gives 0 and is refused, as is a
        // sequence cut off by the end of the string.
        int len = (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (len == 0 || i + size_t(len) > s.size())
            return false;
        // Keeps the payload bits of the first byte. For C3 A9 the mask is 0x1f, leaving 3, and the
        // next byte makes it (3 << 6) | 0x29 = 0xE9.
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

struct HardenedServer::BodyLimit {
    std::regex pattern;
    size_t max;
};

HardenedServer::HardenedServer(HttpLimits limits) : limits_(limits), largestBody_(limits.maxBody)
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
        // Method, lengths and body type were checked by the front before the body was read.
        bool clean = isCleanText(req.path);
        for (const auto &[key, value] : req.params)
            clean = clean && isCleanText(key) && isCleanText(value);
        if (!clean)
            return refuse(400, "The address is not valid UTF-8 text");
        return httplib::Server::HandlerResponse::Unhandled;
    });

    set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request &, httplib::Response &res) {
        if (!res.body.empty())
            return httplib::Server::HandlerResponse::Unhandled;
        if (t_request && t_request->closeAfter)
            res.set_header("Connection", "close");
        replyError(res, HttpError(res.status, errorText(res.status)));
        return httplib::Server::HandlerResponse::Handled;
    }));
    set_exception_handler([](const httplib::Request &req, httplib::Response &res, std::exception_ptr ep) {
        replyFault(req, res, ep);
    });

    // Only method, path (numbers, ids and names hashed), status and time: never a header, query or body.
    set_logger([](const httplib::Request &req, const httplib::Response &res) {
        logLine(req.method + " " + logPath(req.path) + " " + std::to_string(res.status) + " " + msText(t_requestStart) + " ms");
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
    // The pattern matches every path and the library takes the first route that fits, so a route
    // added after this one would not be reached. Going through post() reads the body, which leaves
    // the connection usable after the 404.
    post(".*", route([](const httplib::Request &, httplib::Response &) {
             throw HttpError(404, errorText(404));
         }));
}

void HardenedServer::closeAfterAnswer()
{
    if (t_request)
        t_request->closeAfter = true;
}


size_t HardenedServer::bodyLimitFor(const std::string &path) const
{
    for (const auto &limit : bodyLimits_)
        if (std::regex_match(path, limit.pattern))
            return limit.max;
    return limits_.maxBody;
}

void HardenedServer::post(const std::string &pattern, httplib::Server::Handler handler, size_t bodyLimit)
{
    const size_t max = bodyLimit ? bodyLimit : limits_.maxBody;
    if (bodyLimit) {
        // The router takes routes in the order they were added; so does bodyLimitFor.
        bodyLimits_.push_back({std::regex(pattern), bodyLimit});
        largestBody_ = std::max(largestBody_, bodyLimit);
        set_payload_max_length(largestBody_);
    }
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
            replyError(res, tooLarge ? HttpError(413, tooLargeText(max))
                                     : HttpError(400, "The request body could not be read"));
            return;
        }
        // The request is process_request's own object; only its body is filled in here.
        const_cast<httplib::Request &>(req).body = std::move(body);
        handler(req, res);
    }));
}


HardenedServer::~HardenedServer() = default;

int HardenedServer::bindTo(const std::string &host, int port, std::string *why)
{
    if (!front_)
        front_ = std::make_unique<Front>(*this);
    beast::error_code ec;
    auto address = asio::ip::make_address(host == "localhost" ? "127.0.0.1" : host, ec);
    if (ec) {
        if (why)
            *why = "not an address: " + host;
        return -1;
    }
    tcp::endpoint endpoint(address, std::uint16_t(port));
    auto &acceptor = front_->acceptor;
    acceptor.open(endpoint.protocol(), ec);
    // SO_REUSEADDR only: a restarted server binds past old connections, but never shares the
    // port with another running one.
    if (!ec)
        acceptor.set_option(tcp::acceptor::reuse_address(true), ec);
    if (!ec)
        acceptor.bind(endpoint, ec);
    if (!ec)
        acceptor.listen(4096, ec);
    if (ec) {
        if (why)
            *why = ec.message();
        acceptor.close();
        return -1;
    }
    // The library takes an invalid listening socket for a server shutting down, and stops answers.
    svr_sock_ = acceptor.native_handle();
    return acceptor.local_endpoint().port();
}

void HardenedServer::serve(int workers)
{
    // Every held connection is a descriptor: use all the process may have.
    rlimit nofile{};
    if (::getrlimit(RLIMIT_NOFILE, &nofile) == 0 && nofile.rlim_cur < nofile.rlim_max) {
        nofile.rlim_cur = nofile.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &nofile);
    }
    front_->workers = std::make_unique<asio::thread_pool>(size_t(std::max(1, workers)));
    accept(*front_);
    // A few event threads hold every connection; they only parse and copy bytes.
    const unsigned events = std::clamp(std::thread::hardware_concurrency() / 4, 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned i = 1; i < events; ++i)
        threads.emplace_back([this] { front_->io.run(); });
    front_->io.run();
    for (auto &t : threads)
        t.join();
    // Requests being run finish; idle workers end (even when the stop came before they started).
    front_->workers->stop();
    front_->workers->join();
}

void HardenedServer::serveConnection(int sock)
{
    if (!front_)
        front_ = std::make_unique<Front>(*this);
    front_->io.restart();
    beast::error_code ec;
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    ::getsockname(sock, reinterpret_cast<sockaddr *>(&addr), &len);
    tcp::socket socket(front_->io);
    socket.assign(addr.ss_family == AF_INET6 ? tcp::v6() : tcp::v4(), sock, ec);
    if (ec) {
        ::close(sock);
        return;
    }
    if (svr_sock_ == INVALID_SOCKET)
        svr_sock_ = sock;
    std::make_shared<Session>(*front_, std::move(socket))->start();
    front_->io.run();
}

void HardenedServer::stopServing()
{
    if (!front_)
        return;
    front_->stopping = true;
    asio::post(front_->io, [this] {
        beast::error_code ec;
        front_->acceptor.close(ec);
        front_->io.stop();
    });
    if (front_->workers)
        front_->workers->stop();
}

bool HardenedServer::answer(const std::string &request, const Peer &peer, bool lastOnConnection,
                            const std::function<bool(std::string &&)> &write)
{
    RequestState state;
    t_request = &state;
    RequestStream stream(request, peer, write);
    bool closed = false;
    const bool ok = process_request(stream, lastOnConnection, closed, [](httplib::Request &) {});
    t_request = nullptr;
    stream.flush();
    return !ok || closed || state.closeAfter || stream.failed();
}

} // namespace tovira
