#pragma once
// The HTTP side of the server: cpp-httplib's parser and router on connections run by us, so that
// every limit is ours to set. Each connection has deadlines (idle keep-alive, whole header, whole
// body) that cut slow clients, caps on header lines and bytes, a read buffer that lives as long as
// the connection (pipelined requests are answered in order), and TCP_NODELAY. Request bodies are
// read through one reader that counts decoded bytes (after chunked and gzip decoding) and stops
// at the limit.
#include "Api.h"

#include <httplib.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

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
    const HttpLimits &limits() const { return limits_; }

    // A POST route whose body arrives in req.body, at most maxBody decoded bytes (413 beyond).
    void post(const std::string &pattern, httplib::Server::Handler handler);
    // As the library's, and the plain words of the pattern may then stand in the log.
    httplib::Server &Get(const std::string &pattern, httplib::Server::Handler handler);
    httplib::Server &Post(const std::string &pattern, httplib::Server::Handler handler);
    httplib::Server &Post(const std::string &pattern, httplib::Server::HandlerWithContentReader handler);
    // Answers every POST that no route took, after reading its body with the same limit. Call last.
    void finishRoutes();

    // Serves one accepted connection to its end on the calling thread, then closes it.
    void serveConnection(socket_t sock) { process_and_close_socket(sock); }
    // Stops listening and cuts waiting connections at once.
    void stopServing();
    // Lets many clients connect at once (the library listens with a backlog of a few). After bind.
    void widenBacklog(int backlog = 1024);

    // Ends the current connection once its answer is written (after a refused or half-read body).
    static void closeAfterAnswer();
    // True while the current request's headers broke a cap (for a 431 answer).
    static bool headersTooLarge();

private:
    bool process_and_close_socket(socket_t sock) override;
    HttpLimits limits_;
    std::atomic<bool> stopping_{false};
};

// True if s is well-formed UTF-8 without NUL or other control characters than tab.
bool isCleanText(const std::string &s);

} // namespace tovira
