#include "net/EventDrivenHelper.h"
#include "platform/Logging.h"

#include "net/ErrorLogger.h"
#include "net/Network.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>


namespace {

bool isSecretHeader(const QString &name)
{
    return name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("AppRegistrationOTP"), Qt::CaseInsensitive) == 0;
}

bool isSecretField(const std::string &key)
{
    const QString k = QString::fromStdString(key);
    return k.compare(QLatin1String("password"), Qt::CaseInsensitive) == 0
        || k.compare(QLatin1String("NewPassword"), Qt::CaseInsensitive) == 0
        || k.compare(QLatin1String("OTP"), Qt::CaseInsensitive) == 0;
}

void redactInPlace(Records::json &j)
{
    if (j.is_object()) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (isSecretField(it.key()) && !it.value().is_null())
                it.value() = EventDrivenHelperBase::RedactionMarker().toStdString();
            else
                redactInPlace(it.value());
        }
    } else if (j.is_array()) {
        for (auto &e : j)
            redactInPlace(e);
    }
}

} // namespace

EventDrivenHelperBase::EventDrivenHelperBase(const QString &baseUrl, const QString &requestUri, QObject *parent)
    : QObject(parent), m_baseUrl(baseUrl), m_requestUri(requestUri)
{
    AddHeader(QStringLiteral("Authorization"), QStringLiteral("bearer ") + Network::currentBearerToken());
}

EventDrivenHelperBase::~EventDrivenHelperBase()
{
    if (m_reply) {
        // Whoever waited for this answer is going away: nothing may call back into it.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

void EventDrivenHelperBase::AddHeader(const QString &key, const QString &value)
{
    for (const auto &h : std::as_const(m_headers)) {
        if (h.first.compare(key, Qt::CaseInsensitive) == 0) {
            qCWarning(lcNet) << "header added twice, keeping the first:" << key;
            return;
        }
    }
    m_headers.append({key, value});
}

void EventDrivenHelperBase::AddHeaders(const std::vector<CustomHttpHeader> &headers)
{
    for (const CustomHttpHeader &h : headers)
        AddHeader(h.appHeaderKey, h.appHeaderValue);
}

Records::json EventDrivenHelperBase::Redacted(Records::json body)
{
    redactInPlace(body);
    return body;
}

void EventDrivenHelperBase::Get()
{
    send(Verb::Get, {});
}

void EventDrivenHelperBase::SendPost(const std::optional<Records::json> &body)
{
    QByteArray text;
    if (body) {
        text = QByteArray::fromStdString(body->dump(2));
        m_logBody = QString::fromStdString(Redacted(*body).dump(2));
    }
    send(Verb::Post, text);
}

void EventDrivenHelperBase::send(Verb verb, const QByteArray &body)
{
    if (m_sent) {
        qCWarning(lcNet) << "a request helper serves one request; ignoring a second one to" << m_requestUri;
        return;
    }
    m_sent = true;
    const QUrl url(m_baseUrl + m_requestUri);
    qCDebug(lcNet) << (verb == Verb::Get ? "GET" : "POST") << m_requestUri;
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        qCWarning(lcNet) << "not a usable request address:" << m_requestUri;
        // Reported like an unreachable server, on a later turn as every answer is.
        QTimer::singleShot(0, this, [this, verb] { complete(verb, HttpResponse{}); });
        return;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(Network::TransferTimeoutMs);
    for (const auto &h : std::as_const(m_headers))
        request.setRawHeader(h.first.toUtf8(), h.second.toUtf8());
    QNetworkReply *reply = nullptr;
    if (verb == Verb::Get) {
        reply = Network::manager()->get(request);
    } else {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json; charset=utf-8"));
        reply = Network::manager()->post(request, body);
    }
    m_reply = reply;
    connect(reply, &QNetworkReply::finished, this, [this, reply, verb] {
        HttpResponse response;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (status.isValid()) {
            response.StatusCode = status.toInt();
            response.ReasonPhrase = QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
            response.Content = reply->readAll();
        } else {
            qCDebug(lcNet) << "no answer to" << m_requestUri << ":" << reply->errorString();
        }
        m_reply = nullptr;
        reply->deleteLater();
        complete(verb, response);
    });
}

void EventDrivenHelperBase::complete(Verb verb, const HttpResponse &response)
{
    qCDebug(lcNet) << m_requestUri << "answered" << response.StatusCode;
    if (!response.IsSuccessStatusCode())
        logFailure(verb, response);
    if (verb == Verb::Get)
        OnGetRequestComplete.Invoke(response);
    else
        OnPostRequestComplete.Invoke(response);
    deleteLater();
}

void EventDrivenHelperBase::logFailure(Verb verb, const HttpResponse &response) const
{
    if (!ErrorLogger::Instance)
        return;
    const QString statusName = HttpResponseExtention::StatusName(response.StatusCode);
    ErrorLogModel entry;
    if (verb == Verb::Get) {
        entry.ErrorDetails = QStringLiteral("\nEndPoint: ") + m_requestUri + QStringLiteral("\nHTTP VERB: GET\nError Code: ")
            + statusName + QLatin1Char('\n');
    } else {
        QString details = QStringLiteral("\nEndPoint: ") + m_requestUri + QStringLiteral("\nHTTP VERB: POST\nError Code: ")
            + statusName + QStringLiteral("\nHttp Headers:");
        for (const auto &h : m_headers)
            details += QLatin1Char('\n') + h.first + QStringLiteral(" : ") + (isSecretHeader(h.first) ? RedactionMarker() : h.second);
        details += QStringLiteral("\nPayload Data: \n") + m_logBody + QLatin1Char('\n');
        entry.ErrorDetails = details;
    }
    ErrorLogger::Instance->LogError(entry);
}
