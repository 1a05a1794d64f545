/*
 * Checks the two typed passwords, posts the new one for the number held by the hub, and on success
 * moves to the success page, from which BackToLogin returns to the login form. The hub supplies
 * that number and the ForgetPasswordController the grant, which decides how the request helper is
 * built. The number travels with the request into its response handler, is kept in m_resetNumber,
 * and from there fills the login form.
 */
#include "accounts/ResetPasswordController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/ForgetPasswordController.h"
#include "accounts/LoginPageController.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "keyboard/TextKeyboard.h"
#include "net/EventDrivenHelper.h"
#include "net/Network.h"

namespace {

// The request helper takes its bearer token from the session when it is made; for the reset
// request that token is the grant of the confirmed code.
class BearerForOneRequest
{
public:
    explicit BearerForOneRequest(const QString &token) : m_saved(Network::bearerToken)
    {
        Network::bearerToken = [token] { return token; };
    }
    // Puts the previous token source back at the end of the scope, so requests made later use the
    // session's token again.
    ~BearerForOneRequest() { Network::bearerToken = m_saved; }
    // A copy would restore the saved source a second time, possibly over a newer one.
    BearerForOneRequest(const BearerForOneRequest &) = delete;
    BearerForOneRequest &operator=(const BearerForOneRequest &) = delete;

private:
    std::function<QString()> m_saved;
};

} // namespace

ResetPasswordController::ResetPasswordController(UIManager *hub, ForgetPasswordController *forgetPassword,
                                                 QObject *parent)
    : QObject(parent), m_hub(hub), m_forgetPassword(forgetPassword)
{
    resetPasswordField = new ui::TextField(QStringLiteral("resetPasswordField"), this);
    resetPasswordVerifyField = new ui::TextField(QStringLiteral("resetPasswordVerifyField"), this);
}

void ResetPasswordController::ResetPasswordRequest()
{
    if (TextKeyboard::instance)
        TextKeyboard::instance->setIsActive(false);
    const QString password = resetPasswordField->text();
    const QString repeated = resetPasswordVerifyField->text();
    if (password.isEmpty() || repeated.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "All the fields are required")));
        return;
    }
    if (password != repeated) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Passwords do not matches")));
        return;
    }
    AuthenticationManager *auth = m_hub ? m_hub->authenticationManager : nullptr;
    if (!auth)
        return;
    // Raised only after all the early returns, because the response handler is what lowers it
    // again.
    m_hub->ShowLoadingPanel(true);
    ResetPasswordData body;
    body.PhoneNumber = m_hub->requestedFPforNumber();
    body.NewPassword = repeated;
    const QString grant = m_forgetPassword ? m_forgetPassword->resetGrant() : QString();
    EventDrivenHelper<ResetPasswordData> *helper = nullptr;
    if (grant.isEmpty()) {
        helper = new EventDrivenHelper<ResetPasswordData>(auth->baseURL, auth->forgetPasswordNewpasswordExt, this);
    } else {
        // The helper has to be created inside this block, while the grant is still the token
        // source; posting can wait until after the block.
        BearerForOneRequest bearer(grant);
        helper = new EventDrivenHelper<ResetPasswordData>(auth->baseURL, auth->forgetPasswordNewpasswordExt, this);
    }
    helper->AddHeaders(auth->customHeaders);
    // The handler gets its own copy, so the number reported as reset is the one sent, even if the
    // hub's changes before the answer arrives.
    const QString number = body.PhoneNumber;
    helper->OnPostRequestComplete += [this, number](const HttpResponse &response) { ResetPasswordSuccess(response, number); };
    helper->Post(body);
}

void ResetPasswordController::ResetPasswordSuccess(const HttpResponse &response, const QString &number)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // A refusal leaves the typed passwords, the grant and the hub's number in place, so the user
    // can submit again.
    if (!response.IsSuccessStatusCode()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Error Received")));
        return;
    }
    qCDebug(lcAccounts) << "password changed";
    // The grant served its one request.
    if (m_forgetPassword)
        m_forgetPassword->ClearResetGrant();
    resetPasswordField->setText(QString());
    resetPasswordVerifyField->setText(QString());
    // Kept here because the hub's number is cleared just below, and BackToLogin still needs it.
    m_resetNumber = number;
    emit resetNumberChanged();
    if (m_hub)
        m_hub->setRequestedFPforNumber(QString());
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("FPSuccess"), true);
}

void ResetPasswordController::BackToLogin()
{
    if (!m_hub)
        return;
    if (m_hub->loginPageController) {
        m_hub->loginPageController->login_phoneNumber->setText(m_resetNumber);
        m_hub->loginPageController->login_password->setText(QString());
    }
    // Back to the login page the flow started from: the recovery pages leave the back stack.
    if (m_hub->PageManager)
        m_hub->PageManager->ReturnTo(QStringLiteral("Login"));
}
