#pragma once
// A loopback HTTP server for request tests: answers what the test scripts and records every
// request. It listens on 127.0.0.1 on a port the OS picks, on its own thread; the test waits
// for answers on the Qt event loop (QSignalSpy, QTRY_*), never with sleeps.
//
//   ScriptedHttpServer srv;
//   srv.on("GET", "/api/campaign", 200, R"({"data":{"isCampaignActive":true}})");
//   config["AuthenticationManager"]["baseURL"] = srv.baseUrl("/api").toStdString();
//   ... run the app code ...
//   QTRY_COMPARE(srv.requests().size(), 1);
//   QCOMPARE(srv.requests()[0].header("Authorization"), "bearer ");
//
// Unscripted requests get 404 with an empty body. A path is matched exactly, without the
// query string (recorded in `query`). `unreachableBaseUrl()` names a port nobody listens on.
//
// Hostile answers, one per path:
//   srv.on("GET", "/api/x", ScriptedHttpServer::Fault::Stall);
//   srv.on("GET", "/api/y", 200, ScriptedHttpServer::HtmlPage, "text/html");
// Faults that never finish (Stall, Trickle) hold their connection until the client gives up
// or the server is destroyed. Refusing is not a fault of a path: point the app at
// unreachableBaseUrl() instead.
//
// Destroying the server first drops the idle keep-alive connections of the app's shared
// client, so neither the server's shutdown nor the next test waits for them.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class ScriptedHttpServer
{
public:
    enum class Fault {
        None,
        // Reads the request, then closes the connection without a byte of answer.
        Close,
        // Status line and headers (200, Content-Length: StallLength), then nothing, ever.
        Stall,
        // A Content-Length larger than what is sent: the body (a complete, valid envelope)
        // then the connection closes.
        DropMidBody,
        // 200 headers without a length (chunked), then one byte every 20 ms, for ever.
        Trickle,
        // 200 with HugeListBytes of valid JSON: an envelope around a list of small records
        // ({"value":n,"text":"Item n"}), with its Content-Length.
        HugeList,
        // The same body without a Content-Length (chunked), so only its growth shows its size.
        HugeListChunked,
    };
    static constexpr qsizetype HugeListBytes = 20 * 1024 * 1024;
    static constexpr qsizetype StallLength = 100000;

    // Canned bodies for the plain faults ("500 empty" is just status 500 with no body).
    static constexpr const char *HtmlPage =
        "<!DOCTYPE html>\n<html><head><title>Sign in to the network</title></head>"
        "<body><h1>Welcome</h1><p>Accept the terms to continue.</p></body></html>\n";
    static constexpr const char *TruncatedJson =
        R"({"status":"OK","statusCode":200,"data":[{"value":1,"text":"Dha)";

    struct Request
    {
        QString method;
        QString path;
        QString query;
        // In the order received as far as the server library keeps it (sorted by name).
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
        // The value of a header, by case-insensitive name; null when absent.
        QByteArray header(const QByteArray &name) const;
        bool hasHeader(const QByteArray &name) const;
    };
    struct Response
    {
        int status = 200;
        QByteArray body;
        QByteArray contentType = "application/json; charset=utf-8";
        // Anything but None replaces status and body with that fault.
        Fault fault = Fault::None;
        // Further headers of the answer (Retry-After, ...).
        QList<QPair<QByteArray, QByteArray>> headers = {};
    };
    using Handler = std::function<Response(const Request &)>;

    ScriptedHttpServer();
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer &) = delete;
    ScriptedHttpServer &operator=(const ScriptedHttpServer &) = delete;

    // Answers `method path` with this status and body from now on (replacing an earlier script).
    void on(const QString &method, const QString &path, int status, const QByteArray &body = {},
            const QByteArray &contentType = "application/json; charset=utf-8");
    void on(const QString &method, const QString &path, Fault fault);
    void on(const QString &method, const QString &path, Handler handler);

    int port() const;
    // "http://127.0.0.1:<port>" + prefix.
    QString baseUrl(const QString &prefix = {}) const;
    // Everything received so far, in arrival order.
    QList<Request> requests() const;
    QList<Request> requests(const QString &method, const QString &path) const;
    void clearRequests();

    // A base URL whose port refuses connections.
    static QString unreachableBaseUrl(const QString &prefix = {});

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
