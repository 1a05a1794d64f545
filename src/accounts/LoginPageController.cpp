/*
 * Signs a member in or lets a guest through, and switches the controls that depend on a session.
 * Configure builds the lists of such controls by name, and AuthorizedButtons later turns them on
 * or off together. SignIn checks the form and posts it; LoginResponse begins the session, stores
 * what should be remembered and opens the Landing page, but only for an answer with a user and a
 * token. OnPageActive does the reverse, ending the session and hiding the controls again.
 * Preferences hold the number and the remember flag, while the password goes to the credential
 * store.
 */
#include "accounts/LoginPageController.h"
#include "platform/Logging.h"

#include "accounts/AuthenticationManager.h"
#include "accounts/UserInfo.h"
#include "app/MessageBoxController.h"
#include "app/PageManager.h"
#include "app/UIManager.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "platform/CredentialStore.h"
#include "platform/Preferences.h"

#include <QLoggingCategory>
#include <QPointer>


LoginPageController::LoginPageController(UIManager *hub, AuthenticationManager *authentication,
                                         ui::Button *homeButton, platform::Preferences *preferences,
                                         platform::CredentialStore *credentials, QObject *parent)
    : QObject(parent), m_hub(hub), m_auth(authentication), m_preferences(preferences), m_credentials(credentials)
{
    login_phoneNumber = new ui::TextField(QStringLiteral("login_phoneNumber"), this);
    login_password = new ui::TextField(QStringLiteral("login_password"), this);
    login_phoneNumber->makePhoneNumber();
    rememberMe = new ui::Toggle(QStringLiteral("rememberMe"), this);
    // Handed in by the caller and may be null, so each use of it is guarded; the other controls
    // are created here as children.
    HomeButton = homeButton;
    ambassadorButton = new ui::Button(QStringLiteral("ambassadorButton"), this);
    referalUseButton = new ui::Button(QStringLiteral("referalUseButton"), this);
    // Shown only once a login says so.
    ambassadorButton->hide();
    referalUseButton->hide();
}

// Lets a configured name refer to an existing button, so that no second control of the same name
// is made. The casts give the list one common element type.
ui::Element *LoginPageController::ownControl(const QString &name) const
{
    for (ui::Element *own : {static_cast<ui::Element *>(ambassadorButton), static_cast<ui::Element *>(referalUseButton),
                             static_cast<ui::Element *>(HomeButton)})
        if (own && own->objectName() == name)
            return own;
    return nullptr;
}

// Meant to run once: the lists are appended to and not emptied first, so a second call would add
// its controls to the earlier ones.
void LoginPageController::Configure(const AppConfig::json &section)
{
    Config config;
    Records::Read(section, config);
    // An empty name would otherwise create a control that nothing can look up sensibly.
    config.AuthorizationBasedButtons.removeAll(QString());
    config.AuthorizedObjects.removeAll(QString());
    for (const QString &name : std::as_const(config.AuthorizationBasedButtons)) {
        // The cast gives null for a name that is not one of the page's own buttons, and a new
        // button is made for it.
        auto *button = qobject_cast<ui::Button *>(ownControl(name));
        AuthorizationBasedButtons.append(button ? button : new ui::Button(name, this));
    }
    for (const QString &name : std::as_const(config.AuthorizedObjects)) {
        ui::Element *element = ownControl(name);
        AuthorizedObjects.append(element ? element : new ui::Element(name, this));
    }
}

// Buttons are searched first, so a name found in both lists gives the button.
QObject *LoginPageController::control(const QString &name) const
{
    for (ui::Button *b : AuthorizationBasedButtons)
        if (b->objectName() == name)
            return b;
    for (ui::Element *e : AuthorizedObjects)
        if (e->objectName() == name)
            return e;
    return nullptr;
}

void LoginPageController::Start()
{
    if (m_preferences) {
        login_phoneNumber->setText(m_preferences->GetString(UsernameKey()));
        rememberMe->setIsOn(m_preferences->GetInt(RememberKey()) == 1);
    }
    // The keychain is asked only for what a remembered login put there.
    if (m_credentials && rememberMe->isOn()) {
        // The controller may be gone when the keychain answers; the QPointer is null by then and
        // the answer is dropped.
        QPointer<LoginPageController> self = this;
        m_credentials->Read(PasswordKey(), [self](std::optional<QString> password) {
            // The keychain answers a moment later: never overwrite what the user typed meanwhile.
            if (self && password && !self->m_accountPrefilled && self->login_password->text().isEmpty())
                self->login_password->setText(*password);
        });
    }
}

void LoginPageController::OnPageActive()
{
    // Coming here from a session is signing out: the next person finds no password of the last,
    // and the number only if it was remembered.
    if (m_auth && m_auth->userInfo) {
        login_password->setText(QString());
        // Read from the preferences and not from the toggle, which the user may have switched
        // since without logging in.
        const bool remembered = m_preferences && m_preferences->GetInt(RememberKey()) == 1;
        login_phoneNumber->setText(remembered ? m_preferences->GetString(UsernameKey()) : QString());
        // Back must not lead into the session that just ended.
        if (m_hub && m_hub->PageManager)
            m_hub->PageManager->ForgetSessionPages();
    }
    // Has to follow the block above, which looks at userInfo to learn whether a session is being
    // left.
    if (m_auth)
        m_auth->SignOut();
    ambassadorButton->hide();
    referalUseButton->hide();
    AuthorizedButtons(false);
    if (HomeButton)
        HomeButton->hide();
}

// The flag is never reset, so a keychain answer still on its way from Start cannot put the old
// account's password beside the new number.
void LoginPageController::PrefillAccount(const QString &phoneNumber)
{
    m_accountPrefilled = true;
    login_phoneNumber->setText(phoneNumber);
    login_password->setText(QString());
}

void LoginPageController::SignIn()
{
    const QString number = login_phoneNumber->text();
    const QString password = login_password->text();
    if (number.isEmpty() || password.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "All fields are required!")));
        return;
    }
    if (number.size() != 11) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Invalid Phone Number. Phone Number must contain 11 digits")));
        return;
    }
    if (m_hub)
        m_hub->ShowLoadingPanel(true);
    UserLoginInfo info;
    info.phoneNumber = number;
    info.password = password;

    auto *helper = new EventDrivenHelper<UserLoginInfo>(m_auth->baseURL, m_auth->signInURLExt, this);
    helper->AddHeaders(m_auth->customHeaders);
    // Each answer remembers what its own request sent, also when a second sign-in overtakes it.
    helper->OnPostRequestComplete += [this, number, password](const HttpResponse &response) {
        // Set immediately before the handler that takes them out again, so two pending sign-ins do
        // not mix up their credentials.
        m_sentNumber = number;
        m_sentPassword = password;
        LoginResponse(response);
    };
    helper->Post(info);
}

// Sorts the answer into three cases: a failed request, which offers a retry; a success lacking
// user or token, which changes nothing; and a real login. The steps that change the session or
// storage all come after the first two have returned.
void LoginPageController::LoginResponse(const HttpResponse &response)
{
    if (m_hub)
        m_hub->ShowLoadingPanel(false);
    // Taking the values out empties the members, so the password does not stay in them whichever
    // way the answer is handled.
    const QString sentNumber = std::exchange(m_sentNumber, QString());
    const QString sentPassword = std::exchange(m_sentPassword, QString());
    const auto answer = ReadData<UserInfo>(response);

    if (answer.outcome == ReadOutcome::Failed) {
        qCWarning(lcAccounts).noquote() << "Login Failed. StatusCode:" + HttpResponseExtention::StatusName(response.StatusCode);
        // The retry reads the form again, so corrections made in the meantime are sent.
        ShowRequestFailure(response, [this] { SignIn(); }, answer.firstError);
        return;
    }
    if (!answer.received() || answer.data.token.isEmpty()) {
        // A success without a readable user or without a token is no login: stay logged out
        // and store nothing (an empty token would replace the stored one).
        qCWarning(lcAccounts) << "login answered" << response.StatusCode << "without a user record and token";
        ShowMessage(HttpResponseExtention::ServerErrorMessage(response.StatusCode));
        return;
    }
    const UserInfo &user = answer.data;

    m_auth->BeginSession(user);
    if (m_hub)
        m_hub->setIsGuest(false);
    // The toggle counts as it stands when the answer arrives. The number and password come from
    // the request, because the form may have been edited while it was under way.
    if (rememberMe->isOn()) {
        if (m_preferences) {
            m_preferences->SetString(UsernameKey(), sentNumber);
            m_preferences->SetInt(RememberKey(), 1);
        }
        if (m_credentials)
            m_credentials->Write(PasswordKey(), sentPassword);
    }
    m_auth->StoreBearerToken(user.token, rememberMe->isOn());
    if (m_preferences)
        m_preferences->Save();

    // Needs both the user's own flag and a running campaign; one alone keeps the button hidden.
    ambassadorButton->setVisible(user.isUnderAmbassadorCampaign && m_auth->campaignAvailibility);
    if (HomeButton)
        HomeButton->show();
    referalUseButton->setVisible(!user.isReferralCodeUsed);
    // Follows the two setVisible calls above, so for an own button that is also listed in
    // AuthorizedObjects this call has the last word.
    AuthorizedButtons(true);
    if (m_hub && m_hub->PageManager)
        m_hub->PageManager->ShowPage(QStringLiteral("Landing"), true);
}

// No request is sent and no page is opened here; the guest is a local user record with no token
// set.
void LoginPageController::GuestLogin()
{
    UserInfo guest;
    guest.userName = QStringLiteral("Guest");
    guest.phoneNumber = QLatin1String("");
    guest.isUnderAmbassadorCampaign = false;
    // A guest after a member: the member's session ends first.
    m_auth->BeginSession(guest);
    if (m_hub)
        m_hub->setIsGuest(true);
    ambassadorButton->hide();
    referalUseButton->hide();
    if (HomeButton)
        HomeButton->hide();
    AuthorizedButtons(false);
}

// The two lists react differently: without a login the buttons stay in place but cannot be
// pressed, while the objects disappear.
void LoginPageController::AuthorizedButtons(bool state)
{
    for (ui::Button *b : AuthorizationBasedButtons)
        b->setInteractable(state);
    for (ui::Element *e : AuthorizedObjects)
        e->setVisible(state);
}
