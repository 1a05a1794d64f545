#pragma once
// The first two steps of a password reset: the registered number asks the server to text a
// one-time code, and the code is sent back for confirmation. The confirmed code's answer may
// carry a one-use reset grant, which the last step presents instead of a session token.
#include "net/HttpResponseExtention.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class UIManager;

// The body of the code step.
struct FPOTPData
{
    QString PhoneNumber;
    qint32 OTP = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("PhoneNumber", self.PhoneNumber);
        field("OTP", self.OTP);
    }
};

class ForgetPasswordController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::TextField, userNumberForFP)
    QX_CONSTANT(ui::Label, otpText)
    QX_CONSTANT(ui::TextField, otpFP_field1)
    QX_CONSTANT(ui::TextField, otpFP_field2)
    QX_CONSTANT(ui::TextField, otpFP_field3)
    QX_CONSTANT(ui::TextField, otpFP_field4)
    // "Send the code again": usable once its countdown has run out.
    QX_CONSTANT(ui::Button, otpFP_resendButton)

public:
    explicit ForgetPasswordController(UIManager *hub, QObject *parent = nullptr);

    Q_INVOKABLE void RequestForgetPassword();
    void RequestFPResponse(const HttpResponse &response, const QString &number);
    Q_INVOKABLE void SubmitOTPForFP();
    void OTPConfirmationForFP(const HttpResponse &response);
    // Repeats the first step for the number under reset, so the server texts a new code.
    Q_INVOKABLE void ResendOTPForFP();
    void ResendResponse(const HttpResponse &response);

    // The grant of the last confirmed code; empty when the server gave none. Held in memory only.
    const QString &resetGrant() const { return m_resetGrant; }
    void ClearResetGrant() { m_resetGrant.clear(); }

    // What a refused code shows: the server's reason when it says to stop trying (429), else
    // `fallback`.
    static QString OtpRefusalMessage(const HttpResponse &response, const QString &fallback);

private:
    void sendRequest(const QString &number, bool resend);
    // `retry` sends the request again when the server could not be reached.
    void showRefusal(const HttpResponse &response, std::function<void()> retry = {});

    UIManager *m_hub;
    class ResendCountdown *m_resend = nullptr;
    QString m_resetGrant;
};
