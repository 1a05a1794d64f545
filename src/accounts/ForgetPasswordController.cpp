/*
 * Takes a user who forgot the password from typing a phone number to a confirmed code. The number
 * goes out with a GET, and its successful answer stores the number on the hub, starts the resend
 * countdown and opens the FPOTP page. Resending and submitting the code both take the number from
 * the hub, so the first step has to succeed before either has a number to work with. A confirmed
 * code leaves its grant, if any came, in m_resetGrant and opens ResetPass. Answers arrive through
 * callbacks, and the loading panel raised for a request is lowered by the handler of its answer.
 */
#include "accounts/ForgetPasswordController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/ResendCountdown.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "keyboard/TextKeyboard.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"

#include <QUrl>
#include <algorithm>

namespace {

void lowerKeyboard()
{
    if (TextKeyboard::instance)
        TextKeyboard::instance->setIsActive(false);
}

// The grant as the server hands it: the `data` text itself, or a text field of a `data` object.
QString grantFrom(const Records::json &data)
{
    // The order of the keys decides: {"token": "a", "grant": "b"} gives "b". A key whose value is
    // not text is passed over, so {"grant": 5, "token": "a"} gives "a". Anything else gives an
    // empty string, which callers read as no grant.
    if (data.is_string())
        return QString::fromStdString(data.get<std::string>());
    if (data.is_object())
        for (const char *key : {"grant", "resetGrant", "token", "resetToken"})
            if (auto it = data.find(key); it != data.end() && it->is_string())
                return QString::fromStdString(it->get<std::string>());
    return {};
}

} // namespace

ForgetPasswordController::ForgetPasswordController(UIManager *hub, QObject *parent) : QObject(parent), m_hub(hub)
{
    userNumberForFP = new ui::TextField(QStringLiteral("userNumberForFP"), this);
    otpText = new ui::Label(QStringLiteral("otpText"), this);
    otpFP_field1 = new ui::TextField(QStringLiteral("otpFP_field1"), this);
    otpFP_field1->setDigitsOnly(true);
    otpFP_field2 = new ui::TextField(QStringLiteral("otpFP_field2"), this);
    otpFP_field3 = new ui::TextField(QStringLiteral("otpFP_field3"), this);
    otpFP_field4 = new ui::TextField(QStringLiteral("otpFP_field4"), this);
    otpFP_resendButton = new ui::Button(QStringLiteral("otpFP_resendButton"), this);
    // The countdown takes the button in its constructor, so the button has to exist by now.
    m_resend = new ResendCountdown(otpFP_resendButton, this);
    connect(m_resend, &ResendCountdown::resend, this, &ForgetPasswordController::ResendOTPForFP);
}

// 410 has its own text and needs no body. Only 429 has its body read, with the first error
// preferred to the general message; a 400, for example, shows `fallback` whatever the server
// wrote.
QString ForgetPasswordController::OtpRefusalMessage(const HttpResponse &response, const QString &fallback)
{
    if (response.StatusCode == 410)
        return ResendCountdown::ExpiredText();
    if (response.StatusCode != 429)
        return fallback;
    const auto answer = ReadData<Records::json>(response);
    if (!answer.firstError.isEmpty())
        return answer.firstError;
    return answer.message.isEmpty() ? fallback : answer.message;
}

void ForgetPasswordController::RequestForgetPassword()
{
    lowerKeyboard();
    const QString number = userNumberForFP->text();
    if (number.isEmpty() || number.size() != 11) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "A Valid Phone Number is required!")));
        return;
    }
    sendRequest(number, false);
}

// Shared by the first request and the resend; `resend` only picks which handler gets the answer.
// Returning at a missing authentication manager also covers a null hub, which is why the hub is
// used unchecked below.
void ForgetPasswordController::sendRequest(const QString &number, bool resend)
{
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    m_hub->ShowLoadingPanel(true);
    // Typed text goes into the path as one encoded segment.
    const QString path = auth->forgetPasswordRequestExt + QLatin1Char('/')
        + QString::fromLatin1(QUrl::toPercentEncoding(number));
    // A number typed as 0171/234567 has the required 11 characters and becomes 0171%2F234567, so
    // its slash cannot split the path.
    auto *helper = new EventDrivenHelper<FPOTPData>(auth->baseURL, path, this);
    helper->AddHeaders(auth->customHeaders);
    // `number` is captured by value because the answer comes after this call has returned, when
    // the text field may hold something else.
    helper->OnGetRequestComplete += [this, number, resend](const HttpResponse &response) {
        if (resend)
            ResendResponse(response);
        else
            RequestFPResponse(response, number);
    };
    helper->Get();
}

void ForgetPasswordController::ResendOTPForFP()
{
    const QString number = m_hub ? m_hub->requestedFPforNumber() : QString();
    // The check is repeated here because this method can also be reached from QML and from the
    // retry of a refused resend, not just from the countdown's signal.
    if (m_resend->secondsLeft() > 0 || number.isEmpty())
        return;
    lowerKeyboard();
    sendRequest(number, true);
}

void ForgetPasswordController::ResendResponse(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    if (!response.IsSuccessStatusCode()) {
        m_resend->Refused(response);
        showRefusal(response, [this] { ResendOTPForFP(); });
        return;
    }
    // The old code is cleared so that it is not submitted in place of the new one.
    otpFP_field1->setText(QString());
    m_resend->Start();
    ShowSuccess(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "A new code is on its way to your mobile number.")));
}

// The server's own words win, first error before message. `retry` is passed on only when the
// answer held neither, so a refusal with a stated reason offers no repeat.
void ForgetPasswordController::showRefusal(const HttpResponse &response, std::function<void()> retry)
{
    const auto answer = ReadData<Records::json>(response);
    if (!answer.firstError.isEmpty())
        ShowMessage(answer.firstError);
    else if (!answer.message.isEmpty())
        ShowMessage(answer.message);
    else
        ShowRequestFailure(response, std::move(retry));
}

void ForgetPasswordController::RequestFPResponse(const HttpResponse &response, const QString &number)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    if (response.IsSuccessStatusCode()) {
        qCDebug(lcAccounts) << "Success";
        // A grant left from an earlier reset must not be used with the number now being reset.
        m_resetGrant.clear();
        // Stored only on success, so a refused number never replaces the one that a code was sent
        // for.
        if (m_hub)
            m_hub->setRequestedFPforNumber(number);
        otpText->setText(ui::compose(QT_TRANSLATE_NOOP("Quellix", "OTP Has been sent on your registered \nmobile number +88%1"), {ui::plain(number)}));
        userNumberForFP->setText(QString());
        otpFP_field1->setText(QString());
        m_resend->Start();
        if (m_hub && m_hub->PageManager)
            m_hub->PageManager->ShowPage(QStringLiteral("FPOTP"), true);
        return;
    }
    // The retry uses the captured number and skips the length check, which that number has already
    // passed.
    showRefusal(response, [this, number] { sendRequest(number, false); });
}

void ForgetPasswordController::SubmitOTPForFP()
{
    lowerKeyboard();
    const QString typed = otpFP_field1->text();
    if (typed.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "OTP can't be empty")));
        return;
    }
    // Read as a whole number: digits only, within the 32-bit range the server reads.
    bool digitsOnly = std::all_of(typed.begin(), typed.end(), [](QChar c) { return c >= '0' && c <= '9'; });
    bool inRange = false;
    // Both tests are needed. toInt accepts "+123", which the digit test refuses; 2147483648 is all
    // digits but one above the qint32 maximum, so inRange turns false.
    const qint32 otp = typed.toInt(&inRange);
    if (!digitsOnly || !inRange) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "The OTP can only contain digits")));
        return;
    }
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    m_hub->ShowLoadingPanel(true);
    FPOTPData body;
    // The code is tied to the number the server accepted, since the number field was emptied when
    // this page opened.
    body.PhoneNumber = m_hub->requestedFPforNumber();
    body.OTP = otp;
    auto *helper = new EventDrivenHelper<FPOTPData>(auth->baseURL, auth->forgetPasswordOTPExt, this);
    helper->AddHeaders(auth->customHeaders);
    helper->OnPostRequestComplete += [this](const HttpResponse &response) { OTPConfirmationForFP(response); };
    helper->Post(body);
}

void ForgetPasswordController::OTPConfirmationForFP(const HttpResponse &response)
{
    lowerKeyboard();
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    if (!response.IsSuccessStatusCode()) {
        m_resend->Refused(response);
        ShowMessage(OtpRefusalMessage(response, QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Wrong OTP"))));
        return;
    }
    const auto answer = ReadData<Records::json>(response);
    // Replaced at every confirmation, so an answer without a readable grant also removes the
    // previous one. The ResetPass page opens in either case.
    m_resetGrant = answer.received() ? grantFrom(answer.data) : QString();
    otpFP_field1->setText(QString());
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("ResetPass"), true);
}
