#pragma once
// An awaitable REST helper for one resource path (BaseUrl + RequestUri): GET, POST, PUT and
// DELETE hand back the parsed record or the raw response. It sends no token, no extra headers
// and writes no error log; the app's own requests go through EventDrivenHelper.
//
//   AsynchronousHelper<Item> items(QStringLiteral("http://127.0.0.1:8377/api"));
//   items.RequestUri = QStringLiteral("/items");
//   Item item = co_await items.GetObjectAsync();
#include "net/HttpExtentionLib.h"

#include <QCoroTask>
#include <QNetworkAccessManager>
#include <memory>

template<class T>
class AsynchronousHelper
{
public:
    explicit AsynchronousHelper(const QString &baseUrl)
        : BaseUrl(baseUrl), Client(std::make_unique<QNetworkAccessManager>())
    {
    }

    // On a success status the body as T; otherwise the empty T.
    QCoro::Task<T> GetObjectAsync()
    {
        const HttpResponse response = co_await HttpExtentionLib::Send(Client.get(), "GET", url());
        if (!response.IsSuccessStatusCode())
            co_return T{};
        co_return HttpExtentionLib::ReadAsAsyncJson<T>(response.Content);
    }

    QCoro::Task<HttpResponse> GetResponseAsync() { return HttpExtentionLib::Send(Client.get(), "GET", url()); }

    // The body as T, whatever the status.
    QCoro::Task<T> CreateObjectAsync(T t)
    {
        const HttpResponse response = co_await HttpExtentionLib::PostAsAsyncJson(Client.get(), url(), t);
        co_return HttpExtentionLib::ReadAsAsyncJson<T>(response.Content);
    }

    QCoro::Task<HttpResponse> CreateObjectResponseAsync(T t)
    {
        co_return co_await HttpExtentionLib::PostAsAsyncJson(Client.get(), url(), t);
    }

    // Fails with HttpRequestException on a non-success status.
    QCoro::Task<T> UpdateObjectAsync(T t)
    {
        const HttpResponse response = co_await HttpExtentionLib::PutAsAsyncJson(Client.get(), url(), t);
        if (!response.IsSuccessStatusCode())
            throw HttpRequestException(response.StatusCode, QStringLiteral("status ") + QString::number(response.StatusCode));
        co_return HttpExtentionLib::ReadAsAsyncJson<T>(response.Content);
    }

    QCoro::Task<HttpResponse> UpdateObjectResponseAsync(T t)
    {
        co_return co_await HttpExtentionLib::PutAsAsyncJson(Client.get(), url(), t);
    }

    // The status code of DELETE BaseUrl + RequestUri + "/" + id.
    QCoro::Task<int> DeleteObjecAsync(QString id) { return HttpExtentionLib::DeleteAsAsyncJson(Client.get(), url(), id); }

    // Uploads are not offered by this helper.
    QCoro::Task<HttpResponse> UploadFileStream(QString filePath, QString filename, QString key)
    {
        Q_UNUSED(filePath) Q_UNUSED(filename) Q_UNUSED(key)
        throw std::logic_error("UploadFileStream is not implemented");
        co_return HttpResponse{};
    }

    QString BaseUrl;
    QString RequestUri;
    std::unique_ptr<QNetworkAccessManager> Client;

private:
    QString url() const { return BaseUrl + RequestUri; }
};
