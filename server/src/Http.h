#pragma once
// The HTTP side of the server. An event-driven front (Boost.Beast on Asio) holds every connection
// without a thread of its own: a few event threads read requests under their deadlines (first
// request, idle keep-alive, whole header, whole body) and caps (header bytes and lines, body
// size), one at a time per connection so that pipelined requests are answered in order. Each
// complete request goes to a pool of workers, which run it through cpp-httplib's router (the
// routes keep the library's Request and Response) and hand the answer back to be written. Request
// bodies are read through one reader that counts decoded bytes (after chunked and gzip decoding)
// and stops at the limit.
#include "Api.h"

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovira {

struct HttpLimits {
    size_t maxBody = 1024 * 1024;      // decoded bytes of a request body
    size_t maxHeaderBytes = 16 * 1024; // request line and headers together
    int maxHeaderLines = 100;
    int firstRequestMs = 10000;        // a new connection must start its request within this
    int idleMs = 5000;                 // a kept-alive connection may wait this long for the next
    int headerMs = 10000;              // request line and headers, from their first byte
    int bodyMs = 30000;                // the body, from the end of the headers
    int writeMs = 10000;               // each write of the answer
    int maxRequestsPerConnection = 1000;
};

class HardenedServer : public httplib::Server {
public:
    explicit HardenedServer(HttpLimits limits = {});
    ~HardenedServer() override;
    const HttpLimits &limits() const { return limits_; }

    // A POST route whose body arrives in req.body, at most maxBody decoded bytes (413 beyond), or
    // bodyLimit for a route that takes larger bodies (an uploaded picture).
    void post(const std::string &pattern, httplib::Server::Handler handler, size_t bodyLimit = 0);
    // The body limit of the POST route a request path goes to.
    size_t bodyLimitFor(const std::string &path) const;
    // The largest body any route takes: what the front reads a header against before it knows the route.
    size_t largestBody() const { return largestBody_; }
    // As the library's, and the plain words of the pattern may then stand in the log.
    httplib::Server &Get(const std::string &pattern, httplib::Server::Handler handler);
    httplib::Server &Post(const std::string &pattern, httplib::Server::Handler handler);
    httplib::Server &Post(const std::string &pattern, httplib::Server::HandlerWithContentReader handler);
    // Answers every POST that no route took, after reading its body with the same limit. Call last.
    void finishRoutes();

    // Listens on host:port (0: a free one). Returns the port, or -1 with the reason in *why, a port
    // in use included: no other server may share it.
    int bindTo(const std::string &host, int port, std::string *why);
    // Serves the bound port until stopServing(), with `workers` threads running requests.
    void serve(int workers);
    // Serves one accepted connection to its end on the calling thread, then closes it.
    void serveConnection(int sock);
    // Stops listening and cuts waiting connections at once.
    void stopServing();

    // Ends the current connection once its answer is written (after a refused or half-read body).
    static void closeAfterAnswer();

    // Runs one complete request (as bytes, body decoded of any chunking) through the routes. The
    // answer goes to `write` in pieces of a bounded size; false from it ends the answer. Returns
    // whether the connection must close after it.
    struct Peer {
        std::string ip, localIp;
        int port = 0, localPort = 0;
    };
    bool answer(const std::string &request, const Peer &peer, bool lastOnConnection,
                const std::function<bool(std::string &&)> &write);

    struct Front;

private:
    HttpLimits limits_;
    std::unique_ptr<Front> front_;
    struct BodyLimit;
    std::vector<BodyLimit> bodyLimits_; // routes with a limit of their own
    size_t largestBody_;
};

// True if s is well-formed UTF-8 without NUL or other control characters than tab.
bool isCleanText(const std::string &s);

} // namespace tovira
