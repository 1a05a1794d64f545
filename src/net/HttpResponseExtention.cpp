/*
 * Turns HTTP statuses and failed responses into text. One path looks a status up in a constant
 * table of names; the other picks a user message from the response's connection flag, using the
 * status only when an answer arrived. The table is the only state kept, so calls need no order.
 */
#include "net/HttpResponseExtention.h"
#include "platform/ui/Translation.h"

#include <QHash>

namespace HttpResponseExtention {

QString StatusName(int status)
{
    // Built once, on the first call, and only read afterwards.
    static const QHash<int, QString> names = {
        {400, QStringLiteral("BadRequest")},
        {401, QStringLiteral("Unauthorized")},
        {402, QStringLiteral("PaymentRequired")},
        {403, QStringLiteral("Forbidden")},
        {404, QStringLiteral("NotFound")},
        {405, QStringLiteral("MethodNotAllowed")},
        {406, QStringLiteral("NotAcceptable")},
        {407, QStringLiteral("ProxyAuthenticationRequired")},
        {408, QStringLiteral("RequestTimeout")},
        {409, QStringLiteral("Conflict")},
        {410, QStringLiteral("Gone")},
        {411, QStringLiteral("LengthRequired")},
        {412, QStringLiteral("PreconditionFailed")},
        {413, QStringLiteral("RequestEntityTooLarge")},
        {414, QStringLiteral("RequestUriTooLong")},
        {415, QStringLiteral("UnsupportedMediaType")},
        {416, QStringLiteral("RequestedRangeNotSatisfiable")},
        {417, QStringLiteral("ExpectationFailed")},
        {426, QStringLiteral("UpgradeRequired")},
        {500, QStringLiteral("InternalServerError")},
        {501, QStringLiteral("NotImplemented")},
        {502, QStringLiteral("BadGateway")},
        {503, QStringLiteral("ServiceUnavailable")},
        {504, QStringLiteral("GatewayTimeout")},
        {505, QStringLiteral("HttpVersionNotSupported")},
    };
    // A status outside the table yields its digits: 404 gives "NotFound", 418 gives "418".
    return names.value(status, QString::number(status));
}

QString ServerErrorMessage(int status)
{
    // The macro marks a literal for translation extraction, so the number enters through %1
    // instead of being concatenated.
    return ui::compose(QT_TRANSLATE_NOOP("Quellix", "Critical Server Error!  \nError Code: <color=red>%1</color>"),
                       {ui::plain(QString::number(status))});
}

QString NoConnectionMessage()
{
    return QStringLiteral("No connection. Check your internet and try again.");
}

QString FailureMessage(const HttpResponse &response)
{
    // The flag is tested first because StatusCode defaults to 500 without an answer, which would
    // otherwise read as a server error. Success is not checked: a 200 would also get the error
    // text.
    return response.NoConnection ? NoConnectionMessage() : ServerErrorMessage(response.StatusCode);
}

} // namespace HttpResponseExtention
