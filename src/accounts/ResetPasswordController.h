#pragma once
// The last step of a password reset: the new password, typed twice, for the number whose code
// was confirmed. With a reset grant from the confirmed code, the request presents it as its
// bearer token; without one it goes as a plain request.
#include "net/HttpResponseExtention.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class UIManager;
class ForgetPasswordController;

// The body of the new-password step.
struct ResetPasswordData
{
    QString PhoneNumber;
    QString NewPassword;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("PhoneNumber", self.PhoneNumber);
        field("NewPassword", self.NewPassword);
    }
};

class ResetPasswordController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::TextField, resetPasswordField)
    QX_CONSTANT(ui::TextField, resetPasswordVerifyField)
    Q_PROPERTY(QString resetNumber READ resetNumber NOTIFY resetNumberChanged)

public:
    ResetPasswordController(UIManager *hub, ForgetPasswordController *forgetPassword, QObject *parent = nullptr);

    Q_INVOKABLE void ResetPasswordRequest();
    void ResetPasswordSuccess(const HttpResponse &response, const QString &number);
    // The success page's way on: the login page with the number just reset filled in.
    Q_INVOKABLE void BackToLogin();

    // The number whose password was changed last.
    QString resetNumber() const { return m_resetNumber; }

signals:
    void resetNumberChanged();

private:
    UIManager *m_hub;
    ForgetPasswordController *m_forgetPassword;
    QString m_resetNumber;
};
