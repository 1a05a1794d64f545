#pragma once
// One server request: create it with the base URL and the request path, add headers,
// subscribe a handler, then Get() or Post(model). The handler runs later on the main thread
// (never inside Get/Post) with the raw response; a failed request is written to the error log
// first, with every secret redacted. The helper deletes itself once its handlers have run;
// giving it a parent (the controller whose handler it calls) aborts it with that parent.
//
// The handler gets status 500, reason "Unknown" and no body (as for no connection) when the
// answer is not the server's whole answer: no status (refused, closed, TLS refused), cut off
// after its headers, larger than Network::config.maxAnswerBytes (dropped as soon as its length
// or its body shows it), not finished within requestDeadlineSeconds on the app's Clock (stalled
// or trickling), or a 2xx web page (a captive portal or proxy).
//
//   auto *helper = new EventDrivenHelper<UserLoginInfo>(auth->baseURL, auth->signInURLExt, this);
//   helper->AddHeaders(auth->customHeaders);
//   helper->OnPostRequestComplete += [this](const HttpResponse &r) { LoginResponse(r); };
//   helper->Post(info);
#include "net/APIResponse.h"
#include "net/HttpResponseExtention.h"
#include "net/Records.h"
#include "platform/EventList.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QNetworkReply;
namespace platform {
class Clock;
}

using HttpEvent = EventList<HttpResponse>::Handler;

// The handlers of a request's completion (the app's one event type).
using HttpEventList = EventList<HttpResponse>;

class EventDrivenHelperBase : public QObject
{
    Q_OBJECT

public:
    // Adds "Authorization" = "bearer " + the session's token (empty when none).
    EventDrivenHelperBase(const QString &baseUrl, const QString &requestUri, QObject *parent = nullptr);
    ~EventDrivenHelperBase() override;

    const QString &BaseUrl() const { return m_baseUrl; }
    const QString &RequestUri() const { return m_requestUri; }

    // Adds a request header; a name added twice keeps its first value (a caller error).
    void AddHeader(const QString &key, const QString &value);
    // Adds each configured extra header, in list order.
    void AddHeaders(const std::vector<CustomHttpHeader> &headers);
    // The headers of this request in the order added.
    const QList<QPair<QString, QString>> &Headers() const { return m_headers; }

    void Get();
    // POSTs a body already built as JSON (a record with fields added to it).
    void PostJson(const Records::json &body) { SendPost(body); }
    // POSTs `body` as it is (a picture, not JSON) with that content type.
    void PostBytes(const QByteArray &body, const QByteArray &contentType);

    // A request the user did not wait for (a sign-out, a check in the background): cancelling
    // the loading panel leaves it running.
    void setCancellable(bool cancellable) { m_cancellable = cancellable; }
    // Numbers the helpers in the order they were made.
    quint64 serial() const { return m_serial; }
    static quint64 NextSerial() { return s_nextSerial; }
    // Drops every unanswered cancellable request made at or after `since`: it is aborted and
    // none of its handlers runs. Returns how many were dropped.
    static int AbortPending(quint64 since = 0);

    HttpEventList OnGetRequestComplete;
    HttpEventList OnPostRequestComplete;

    // What stands in the error log for a secret value.
    static QString RedactionMarker() { return QStringLiteral("[redacted]"); }
    // The body with every password and one-time-code value replaced by the marker.
    static Records::json Redacted(Records::json body);

protected:
    // `body` absent: an empty body (still sent as JSON).
    void SendPost(const std::optional<Records::json> &body);

private:
    enum class Verb { Get, Post };
    void send(Verb verb, const QByteArray &body);
    void finished(QNetworkReply *reply);
    // Ends the request: the reply is dropped, the handlers get 500 "Unknown" (marked as no
    // connection unless the server did answer, too much).
    void giveUp(const QString &why, bool answered = false);
    void complete(const HttpResponse &response);
    static HttpResponse noConnection();
    void logFailure(Verb verb, const HttpResponse &response) const;

    QString m_baseUrl;
    QString m_requestUri;
    QList<QPair<QString, QString>> m_headers;
    QString m_logBody;
    QPointer<QNetworkReply> m_reply;
    Verb m_verb = Verb::Get;
    QByteArray m_body;
    QByteArray m_contentType = QByteArrayLiteral("application/json; charset=utf-8");
    qint64 m_maxBytes = 0;
    QPointer<platform::Clock> m_clock;
    quint64 m_deadline = 0;
    bool m_sent = false;
    bool m_done = false;
    bool m_cancellable = true;
    quint64 m_serial = 0;
    static inline quint64 s_nextSerial = 1;
    static inline QList<EventDrivenHelperBase *> s_live;
};

// `T` is the POST body's type; for a GET it only names the payload the caller expects.
template<class T>
class EventDrivenHelper : public EventDrivenHelperBase
{
public:
    using EventDrivenHelperBase::EventDrivenHelperBase;

    // Serialises the model as indented JSON (declared key order, nulls written);
    // no model sends an empty body.
    void Post(const std::optional<T> &Datamodel = std::nullopt)
    {
        if (Datamodel)
            SendPost(Records::ToJson(*Datamodel));
        else
            SendPost(std::nullopt);
    }
};
