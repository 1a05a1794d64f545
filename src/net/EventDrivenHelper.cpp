/*
 * Carries one HTTP request per object and turns whatever happens to it into a single HttpResponse.
 * send() builds the request and wires the reply's signals and the deadline. A reply that ends by
 * itself goes through finished(), an oversized or overdue one through giveUp(), and an unusable
 * address through a zero timer; these paths meet in complete(), which logs a failure, invokes the
 * event of the verb and schedules the object's deletion. m_done makes the first outcome the only
 * one. A static list of live helpers lets AbortPending() delete those without an outcome.
 */
#include "net/EventDrivenHelper.h"
#include "platform/MemoryTrim.h"
#include "platform/Logging.h"

#include "net/ErrorLogger.h"
#include "net/Network.h"
#include "platform/Clock.h"

#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <utility>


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

// Recurses through objects and arrays, so {"user":{"password":"x"}} is redacted at its inner key.
// A matching value is replaced whole, even when it is an object or array; a null stays null, so
// the log still shows that no value was given.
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
    : QObject(parent), m_baseUrl(baseUrl), m_requestUri(requestUri), m_serial(s_nextSerial++)
{
    s_live.append(this);
    // Added before the caller can add anything, and AddHeader() keeps the first value, so a
    // configured "Authorization" header cannot replace this one.
    AddHeader(QStringLiteral("Authorization"), QStringLiteral("bearer ") + Network::currentBearerToken());
}

EventDrivenHelperBase::~EventDrivenHelperBase()
{
    s_live.removeOne(this);
    // With m_done set, complete() has already cancelled the deadline; otherwise the clock would
    // still hold a callback that captures this object.
    if (m_clock && !m_done)
        m_clock->cancel(m_deadline);
    if (m_reply) {
        // Whoever waited for this answer is going away: nothing may call back into it.
        disconnect(m_reply, nullptr, this, nullptr);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// With since = 7, unanswered helpers 7 and 8 go while 5 and 6 stay; the default 0 covers every
// serial. A helper created but not yet sent counts as unanswered too.
int EventDrivenHelperBase::AbortPending(quint64 since)
{
    QList<EventDrivenHelperBase *> dropped;
    for (EventDrivenHelperBase *helper : std::as_const(s_live))
        if (!helper->m_done && helper->m_cancellable && helper->m_serial >= since)
            dropped.append(helper);
    // Deleting needs a second pass because each destructor removes its helper from s_live, which
    // would change the list being iterated.
    for (EventDrivenHelperBase *helper : std::as_const(dropped)) {
        qCInfo(lcNet) << helper->m_requestUri << "cancelled";
        delete helper;
    }
    return int(dropped.size());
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

void EventDrivenHelperBase::PostBytes(const QByteArray &body, const QByteArray &contentType)
{
    m_contentType = contentType;
    m_logBody = QStringLiteral("(%1 bytes of %2)").arg(body.size()).arg(QString::fromLatin1(contentType));
    send(Verb::Post, body);
}

void EventDrivenHelperBase::SendPost(const std::optional<Records::json> &body)
{
    QByteArray text;
    if (body) {
        // Sent and logged text are made separately: the request carries the real values, m_logBody
        // the redacted ones. Without a body, nothing is written to either.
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
    m_verb = verb;
    const QUrl url(m_baseUrl + m_requestUri);
    qCDebug(lcNet) << (verb == Verb::Get ? "GET" : "POST") << m_requestUri;
    if (!url.isValid() || url.scheme().isEmpty() || url.host().isEmpty()) {
        qCWarning(lcNet) << "not a usable request address:" << m_requestUri;
        // Reported like an unreachable server, on a later turn as every answer is.
        QTimer::singleShot(0, this, [this] { complete(noConnection()); });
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
        request.setHeader(QNetworkRequest::ContentTypeHeader, m_contentType);
        reply = Network::manager()->post(request, body);
    }
    m_reply = reply;
    m_maxBytes = Network::config.maxAnswerBytes;
    // TLS errors are never ignored: nothing connects to sslErrors, so a bad certificate fails the
    // request like no connection.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, reply] {
        // The announced length allows a refusal before the body arrives; the readyRead check
        // catches answers that announce none or decode to more than announced.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_maxBytes)
            giveUp(QStringLiteral("announces %1 bytes, more than the limit of %2").arg(length.toLongLong()).arg(m_maxBytes), true);
        else if (length.isValid() && length.toLongLong() > 0)
            m_body.reserve(length.toLongLong()); // one block instead of doubling up to it
    });
    connect(reply, &QNetworkReply::readyRead, this, [this, reply] {
        m_body += reply->readAll();
        if (m_body.size() > m_maxBytes)
            giveUp(QStringLiteral("grew past the limit of %1 bytes").arg(m_maxBytes), true);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply] { finished(reply); });

    // The whole request, from now to the last byte, not only the time between two bytes.
    const double seconds = Network::config.requestDeadlineSeconds;
    const auto expire = [this, seconds] { giveUp(QStringLiteral("no whole answer within %1 s").arg(seconds)); };
    if (platform::Clock *clock = platform::Clock::instance()) {
        m_clock = clock;
        m_deadline = clock->after(seconds, expire);
    } else {
        // Without a clock the timer is bound to this object, so deletion drops it, and an expiry
        // after completion stops at the m_done test in giveUp(). 2.5 s becomes 2500 ms.
        QTimer::singleShot(std::chrono::milliseconds(qint64(seconds * 1000)), this, expire);
    }
}

namespace {

// Failures of the connection itself, as opposed to the HTTP status Qt also reports as an error.
bool connectionFailed(QNetworkReply::NetworkError error)
{
    // Qt numbers connection and proxy errors below ContentAccessDenied and errors derived from an
    // HTTP status from there on; ProtocolFailure lies above that boundary and is named separately.
    // A 404 therefore returns false and reaches the handlers with its own status, while a reset
    // connection returns true.
    return (error > QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        || error == QNetworkReply::ProtocolFailure;
}

// A captive portal or a proxy answers with its own page, often with 200.
bool isWebPage(const QNetworkReply *reply, const QByteArray &body)
{
    const QByteArray type = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray().trimmed().toLower();
    if (type.startsWith("text/html") || type.startsWith("application/xhtml"))
        return true;
    // With another content type the first non-blank byte decides: "\n <html>" is a page, "{}" is
    // not, and neither is an empty or blank body.
    for (const char c : body) {
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
            continue;
        return c == '<';
    }
    return false;
}

} // namespace

// Classifies a reply that ended by itself; giveUp() disconnects the ones it drops. The first
// matching test names the failure: a missing status comes first, and the web page test comes last
// because it concerns a 2xx body that passed the length checks. An HTTP error such as 404 is no
// failure here and keeps its status and content.
void EventDrivenHelperBase::finished(QNetworkReply *reply)
{
    m_body += reply->readAll();
    // Cleared so that the destructor does not abort a reply that has ended. deleteLater() keeps
    // the reply readable for the rest of this method, which runs inside its signal.
    m_reply = nullptr;
    reply->deleteLater();
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // Content-Length counts encoded bytes while m_body can hold decoded ones, so the two are
    // compared only when no encoding is declared.
    const bool decoded = !reply->rawHeader("Content-Encoding").isEmpty();
    QString failure;
    bool reached = true;
    if (!status.isValid()) {
        failure = QStringLiteral("no answer: ") + reply->errorString();
        reached = false;
    }
    else if (connectionFailed(reply->error()))
        failure = QStringLiteral("cut off after its headers: ") + reply->errorString();
    else if (length.isValid() && !decoded && m_body.size() < length.toLongLong())
        failure = QStringLiteral("cut off after %1 of %2 bytes").arg(m_body.size()).arg(length.toLongLong());
    else if (m_body.size() > m_maxBytes)
        failure = QStringLiteral("grew past the limit of %1 bytes").arg(m_maxBytes);
    else if (status.toInt() >= 200 && status.toInt() <= 299 && isWebPage(reply, m_body)) {
        failure = QStringLiteral("a web page, not the server's answer (a captive portal or a proxy)");
        reached = false;
    }
    if (!failure.isEmpty()) {
        qCWarning(lcNet) << m_requestUri << failure;
        complete(reached ? HttpResponse{} : noConnection());
        return;
    }
    HttpResponse response;
    response.StatusCode = status.toInt();
    response.ReasonPhrase = QString::fromUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toByteArray());
    response.Content = std::exchange(m_body, {});
    // Only the seconds form is read: "120" gives 120, while a date, a missing header or a negative
    // number gives 0.
    response.RetryAfterSeconds = std::max(0, reply->rawHeader("Retry-After").trimmed().toInt());
    complete(response);
}

void EventDrivenHelperBase::giveUp(const QString &why, bool answered)
{
    if (m_done)
        return;
    qCWarning(lcNet) << m_requestUri << why;
    // Clearing m_reply and disconnecting come before abort(), because abort() emits finished
    // synchronously and would otherwise enter finished() for a request that is being dropped.
    if (QNetworkReply *reply = m_reply) {
        m_reply = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    complete(noConnection());
}

namespace {
const qsizetype LargeAnswerBytes = 64 * 1024;
}

HttpResponse EventDrivenHelperBase::noConnection()
{
    HttpResponse response;
    response.NoConnection = true;
    return response;
}

void EventDrivenHelperBase::complete(const HttpResponse &response)
{
    if (m_done)
        return;
    // Set before the handlers run: a handler that calls AbortPending() must not get this helper
    // deleted beneath it, and a late giveUp() has to find the request closed.
    m_done = true;
    m_body.clear();
    if (m_clock)
        m_clock->cancel(m_deadline);
    qCDebug(lcNet) << m_requestUri << "answered" << response.StatusCode;
    if (!response.IsSuccessStatusCode())
        logFailure(m_verb, response);
    if (m_verb == Verb::Get)
        OnGetRequestComplete.Invoke(response);
    else
        OnPostRequestComplete.Invoke(response);
    // Reading a large answer leaves its parse's blocks freed but held.
    if (response.Content.size() >= LargeAnswerBytes)
        platform::ReturnFreedMemory();
    // Deferred because this method can be running inside a signal of the reply or the deadline
    // callback, whose calling frames still use the object.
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
