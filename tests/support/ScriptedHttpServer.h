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
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <memory>

class ScriptedHttpServer
{
public:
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
    };
    using Handler = std::function<Response(const Request &)>;

    ScriptedHttpServer();
    ~ScriptedHttpServer();
    ScriptedHttpServer(const ScriptedHttpServer &) = delete;
    ScriptedHttpServer &operator=(const ScriptedHttpServer &) = delete;

    // Answers `method path` with this status and body from now on (replacing an earlier script).
    void on(const QString &method, const QString &path, int status, const QByteArray &body = {});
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
