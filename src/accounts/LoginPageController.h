#pragma once
// The login page: sign in with the 11-digit mobile number and password, remember them on
// this phone, or continue as a guest; sets up the session-dependent controls of the shell.
#include "platform/AppConfig.h"
#include "net/HttpResponseExtention.h"
#include "platform/ui/Widgets.h"

#include <QList>
#include <QObject>

class AuthenticationManager;
class UIManager;

namespace platform {
class Preferences;
class CredentialStore;
}

class LoginPageController : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::TextField, login_phoneNumber)
    QX_CONSTANT(ui::TextField, login_password)
    QX_CONSTANT(ui::Toggle, rememberMe)
    QX_CONSTANT(ui::Button, HomeButton)
    QX_CONSTANT(ui::Button, ambassadorButton)
    QX_CONSTANT(ui::Button, referalUseButton)

public:
    // `homeButton` is the shell's home button (the hub's).
    LoginPageController(UIManager *hub, AuthenticationManager *authentication, ui::Button *homeButton,
                        platform::Preferences *preferences, platform::CredentialStore *credentials,
                        QObject *parent = nullptr);

    // Which controls only a logged-in user may press or see, by name; a name of one of this
    // controller's own buttons means that button.
    struct Config
    {
        QStringList AuthorizationBasedButtons;
        QStringList AuthorizedObjects;

        template<class Self, class V>
        static void fields(Self &self, V &&field)
        {
            field("AuthorizationBasedButtons", self.AuthorizationBasedButtons);
            field("AuthorizedObjects", self.AuthorizedObjects);
        }
    };
    void Configure(const AppConfig::json &section);

    // First start: fills in the remembered credentials.
    void Start();
    // The login page became active: the session ends as far as the app is concerned.
    void OnPageActive();

    // A new account was just made: Login offers its number, with no password of another account.
    void PrefillAccount(const QString &phoneNumber);
    Q_INVOKABLE void SignIn();
    void LoginResponse(const HttpResponse &response);
    Q_INVOKABLE void GuestLogin();
    void AuthorizedButtons(bool state);

    // A logged-in-only control by name (QML binds to it); null when not configured.
    Q_INVOKABLE QObject *control(const QString &name) const;

    QList<ui::Button *> AuthorizationBasedButtons;
    QList<ui::Element *> AuthorizedObjects;

    // Preference and credential keys.
    static QString UsernameKey() { return QStringLiteral("username"); }
    static QString PasswordKey() { return QStringLiteral("password"); }
    static QString RememberKey() { return QStringLiteral("rememberCredential"); }

private:
    ui::Element *ownControl(const QString &name) const;

    UIManager *m_hub;
    AuthenticationManager *m_auth;
    platform::Preferences *m_preferences;
    platform::CredentialStore *m_credentials;
    // What the login being answered sent; stored only when it succeeds.
    QString m_sentNumber;
    QString m_sentPassword;
    // A new account's number is in the form: the remembered password must not join it.
    bool m_accountPrefilled = false;
};
