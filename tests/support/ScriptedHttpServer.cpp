#include "ScriptedHttpServer.h"

#include <httplib.h>

#include <QTcpServer>
#include <map>
#include <mutex>
#include <thread>

struct ScriptedHttpServer::Impl
{
    httplib::Server server;
    std::thread thread;
    int port = -1;
    mutable std::mutex mutex;
    std::map<std::pair<QString, QString>, Handler> scripts;
    QList<Request> received;

    void serve(const httplib::Request &req, httplib::Response &res)
    {
        Request r;
        r.method = QString::fromStdString(req.method);
        r.path = QString::fromStdString(req.path);
        const auto q = req.target.find('?');
        if (q != std::string::npos)
            r.query = QString::fromStdString(req.target.substr(q + 1));
        for (const auto &[name, value] : req.headers)
            r.headers.append({QByteArray::fromStdString(name), QByteArray::fromStdString(value)});
        r.body = QByteArray::fromStdString(req.body);
        Handler handler;
        {
            std::lock_guard lock(mutex);
            received.append(r);
            auto it = scripts.find({r.method, r.path});
            if (it != scripts.end())
                handler = it->second;
        }
        Response answer{404, {}, {}};
        if (handler)
            answer = handler(r);
        res.status = answer.status;
        res.set_content(answer.body.toStdString(), answer.contentType.isEmpty() ? "text/plain" : answer.contentType.constData());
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
    d->server.Get(".*", handler);
    d->server.Post(".*", handler);
    d->server.Put(".*", handler);
    d->server.Delete(".*", handler);
    d->server.Patch(".*", handler);
    d->server.set_keep_alive_timeout(1);
    d->port = d->server.bind_to_any_port("127.0.0.1");
    // Bound already: connections wait in the backlog until the loop accepts them.
    d->thread = std::thread([this] { d->server.listen_after_bind(); });
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    d->server.stop();
    if (d->thread.joinable())
        d->thread.join();
}

void ScriptedHttpServer::on(const QString &method, const QString &path, int status, const QByteArray &body)
{
    on(method, path, [status, body](const Request &) { return Response{status, body}; });
}

void ScriptedHttpServer::on(const QString &method, const QString &path, Handler handler)
{
    std::lock_guard lock(d->mutex);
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
    d->received.clear();
}

QString ScriptedHttpServer::unreachableBaseUrl(const QString &prefix)
{
    // A port the OS just handed out and nobody listens on any more.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1").arg(port) + prefix;
}
