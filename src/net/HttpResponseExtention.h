#pragma once
// The response a request handler receives, and the helpers every handler shares:
// parsing the envelope, the standard server-error text, the status names.
#include "net/Records.h"

#include <QByteArray>
#include <QString>
#include <optional>

struct HttpResponse
{
    // The HTTP status; 500 when no answer arrived (no connection, time-out).
    int StatusCode = 500;
    QString ReasonPhrase = QStringLiteral("Unknown");
    // The whole body; empty when no answer arrived.
    QByteArray Content;
    // True when no answer of the server arrived at all: no connection, refused, timed out, or a
    // network's own web page (a captive portal) in its place.
    bool NoConnection = false;
    // The server's Retry-After, in seconds (0 when it sent none).
    int RetryAfterSeconds = 0;

    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
    QString ReadAsString() const { return QString::fromUtf8(Content); }
};

namespace HttpResponseExtention {

// Parses `content` (UTF-8 JSON) into a T by the read rule (null and default values keep the
// field, anything of the wrong shape is refused). Nothing when the text is not JSON of T's
// shape, e.g. an empty body, or nests too deep.
template<class T>
std::optional<T> ReadAsObject(const QByteArray &content)
{
    return Records::ReadText<T>(content);
}

template<class T>
std::optional<T> ReadAsObject(const HttpResponse &response)
{
    return ReadAsObject<T>(response.Content);
}

// The standard name of an HTTP status ("NotFound"); its decimal number when it has none.
QString StatusName(int status);

// "Critical Server Error!  \nError Code: <color=red>" + status + "</color>".
QString ServerErrorMessage(int status);

// "No connection. Check your internet and try again."
QString NoConnectionMessage();
// What a failed request tells the user: the no-connection text when the server was never
// reached, the standard server-error text otherwise.
QString FailureMessage(const HttpResponse &response);

} // namespace HttpResponseExtention
