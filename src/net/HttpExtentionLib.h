#pragma once
// The JSON send and read primitives of the awaitable helper: a record goes as compact JSON by
// POST or PUT, DELETE addresses uri/id, and an answer's body is read as a record where a JSON
// null does overwrite a field (unlike ReadAsObject).
#include "net/HttpResponseExtention.h"
#include "net/Records.h"

#include <QCoroTask>
#include <QString>
#include <stdexcept>

class QNetworkAccessManager;

// The client failed (no connection, time-out) or the answer had a status the call refuses.
class HttpRequestException : public std::runtime_error
{
public:
    HttpRequestException(int status, const QString &message)
        : std::runtime_error(message.toStdString()), m_status(status) {}
    // The HTTP status; 0 when no answer arrived.
    int status() const { return m_status; }

private:
    int m_status;
};

// The body was not JSON of the expected shape.
class JsonReadException : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

namespace HttpExtentionLib {

// Sends `body` with `verb`; an answer without an HTTP status fails with HttpRequestException.
// Parameters by value: the coroutine outlives its caller's temporaries.
QCoro::Task<HttpResponse> Send(QNetworkAccessManager *client, QByteArray verb, QString uri, QByteArray body = {},
                               bool json = false);

template<class T>
QCoro::Task<HttpResponse> PostAsAsyncJson(QNetworkAccessManager *client, const QString &uri, const T &t)
{
    return Send(client, "POST", uri, QByteArray::fromStdString(Records::ToJson(t).dump()), true);
}

template<class T>
QCoro::Task<HttpResponse> PutAsAsyncJson(QNetworkAccessManager *client, const QString &uri, const T &t)
{
    return Send(client, "PUT", uri, QByteArray::fromStdString(Records::ToJson(t).dump()), true);
}

QCoro::Task<int> DeleteAsAsyncJson(QNetworkAccessManager *client, QString uri, QString id);

// Plain assignment: null resets a member to its default, any other value of the right type is
// taken as it is; a value of the wrong type makes the whole read fail.
template<class T>
bool AssignPlain(const Records::json &j, T &target)
{
    if constexpr (Records::Record<T>) {
        if (!j.is_object())
            return false;
        bool ok = true;
        T::fields(target, [&j, &ok](const char *key, auto &member) {
            auto it = j.find(key);
            if (it == j.end())
                return;
            using M = std::remove_reference_t<decltype(member)>;
            if (it->is_null())
                member = M{};
            else if (!AssignPlain(*it, member))
                ok = false;
        });
        return ok;
    } else {
        return Records::Assign(j, target);
    }
}

template<class T>
T ReadAsAsyncJson(const QByteArray &content)
{
    const auto j = Records::Parse(content);
    if (!j)
        throw JsonReadException("the answer is not JSON");
    T value{};
    if (j->is_null())
        return value;
    if (!AssignPlain(*j, value))
        throw JsonReadException("the answer does not have the expected shape");
    return value;
}

} // namespace HttpExtentionLib
