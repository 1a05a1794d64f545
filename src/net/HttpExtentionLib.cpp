/*
 * Sends one HTTP request as a coroutine and turns the finished reply into an HttpResponse; the
 * delete call builds on it and keeps just the status.
 */
#include "net/HttpExtentionLib.h"
#include "net/Network.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

namespace HttpExtentionLib {

QCoro::Task<HttpResponse> Send(QNetworkAccessManager *client, QByteArray verb, QString uri, QByteArray body, bool json)
{
    QNetworkRequest request{QUrl(uri)};
    request.setTransferTimeout(Network::TransferTimeoutMs);
    if (json)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
    // A JSON request passes its body even when empty; otherwise an empty body selects the overload
    // without one.
    QNetworkReply *reply = body.isEmpty() && !json ? client->sendCustomRequest(request, verb)
                                                   : client->sendCustomRequest(request, verb, body);
    co_await reply;
    // Deletion waits for the event loop, so the reads below are still valid.
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // A 404 is returned as a normal response; this throws only when no status arrived at all.
    if (!status.isValid())
        throw HttpRequestException(0, reply->errorString());
    HttpResponse response;
    response.StatusCode = status.toInt();
    response.ReasonPhrase = QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    response.Content = reply->readAll();
    co_return response;
}

QCoro::Task<int> DeleteAsAsyncJson(QNetworkAccessManager *client, QString uri, QString id)
{
    // The id is appended unescaped: a uri ending in "/items" with id "7" addresses "/items/7".
    const HttpResponse response = co_await Send(client, "DELETE", uri + QLatin1Char('/') + id);
    co_return response.StatusCode;
}

} // namespace HttpExtentionLib
