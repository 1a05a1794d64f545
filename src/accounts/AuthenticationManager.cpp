/*
 * Keeps the session's token, user and serial in step and tells the views when they change. Start
 * clears away a token left by an earlier run, StoreBearerToken and SetUserInfo fill the session,
 * and SignOut empties it. BeginSession goes through SignOut, so a token stored before that call is
 * revoked by it. Requests made here are not cancellable, and the campaign answer comes back
 * through SetCampaignAvailibility.
 */
#include "accounts/AuthenticationManager.h"
#include "platform/Logging.h"

#include "app/MessageBoxController.h"
#include "net/EventDrivenHelper.h"
#include "net/ReadData.h"
#include "platform/CredentialStore.h"

#include <QLoggingCategory>
#include <QPointer>


void AuthenticationManager::Configure(const AppConfig::json &section)
{
    // Reading into a copy keeps the current table whole when the read fails halfway, and supplies
    // the values the section leaves out.
    Endpoints configured = *this;
    if (!Records::Read(section, configured)) {
        qCWarning(lcAccounts) << "the endpoint configuration is of the wrong shape; keeping the built-in one";
        return;
    }
    // A header without a name could not be sent.
    std::erase_if(configured.customHeaders, [](const CustomHttpHeader &h) { return h.appHeaderKey.isEmpty(); });
    // Assigning through the base class replaces the endpoints alone; the session stays untouched.
    static_cast<Endpoints &>(*this) = std::move(configured);
}

void AuthenticationManager::Start(bool storedToken)
{
    GetCampaignAvailibility();
    if (!m_credentials || !storedToken)
        return;
    // The store may answer after this object is gone; the QPointer is then null.
    QPointer<AuthenticationManager> self = this;
    m_credentials->Read(BearerTokenKey(), [self](std::optional<QString> token) {
        // A login of this run stored its own token meanwhile: that one stays.
        if (!self || self->m_tokenSetThisRun)
            return;
        if (token && !token->isEmpty())
            self->revoke(*token);
        self->m_credentials->Remove(BearerTokenKey());
    });
}

void AuthenticationManager::GetCampaignAvailibility()
{
    if (checkAmbassadorCampaign.isEmpty()) {
        qCInfo(lcAccounts) << "no campaign check configured; campaign features stay off";
        return;
    }
    auto *helper = new EventDrivenHelper<Campaign>(baseURL, checkAmbassadorCampaign, this);
    helper->AddHeaders(customHeaders);
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetCampaignAvailibility(response); };
    helper->setCancellable(false); // asked for once per start, whatever the user does meanwhile
    helper->Get();
}

void AuthenticationManager::SetCampaignAvailibility(const HttpResponse &response)
{
    const auto answer = ReadData<Campaign>(response);
    // A failed request leaves campaignAvailibility as it was.
    if (answer.outcome == ReadOutcome::Failed) {
        ShowRequestFailure(response);
        emit campaignCheckFailed();
        return;
    }
    // An answer that cannot be read says no more than one without data: no campaign.
    std::optional<Campaign> campaign;
    if (answer.received())
        campaign = answer.data;
    else if (answer.outcome != ReadOutcome::NoData)
        qCWarning(lcAccounts) << "campaign check: the answer is not a readable envelope";
    emit campaignReceived(campaign);
    if (campaign) {
        campaignAvailibility = campaign->isCampaignActive;
        emit campaignAgreementVisible(campaignAvailibility);
    } else {
        campaignAvailibility = false;
    }
    qCDebug(lcAccounts) << "campaign running:" << campaignAvailibility;
}

void AuthenticationManager::StoreBearerToken(const QString &token, bool persist)
{
    m_bearerToken = token;
    m_tokenSetThisRun = true;
    // Remembers whether the store was really written, so SignOut touches it only then; without a
    // store this is false.
    m_tokenPersisted = persist && m_credentials;
    if (m_tokenPersisted)
        m_credentials->Write(BearerTokenKey(), token);
}

void AuthenticationManager::SetUserInfo(std::optional<UserInfo> user)
{
    userInfo = std::move(user);
    emit userInfoChanged();
}

void AuthenticationManager::revoke(const QString &token)
{
    if (signOutURLExt.isEmpty() || token.isEmpty())
        return;
    // The helper reads the session's token when made: lend it the one to revoke.
    const QString current = std::exchange(m_bearerToken, token);
    auto *helper = new EventDrivenHelper<Campaign>(baseURL, signOutURLExt, this);
    m_bearerToken = current;
    helper->AddHeaders(customHeaders);
    helper->setCancellable(false);
    helper->Post();
}

void AuthenticationManager::SignOut()
{
    if (!userInfo && m_bearerToken.isEmpty())
        return;
    const QString token = std::exchange(m_bearerToken, QString());
    revoke(token);
    if (m_tokenPersisted && m_credentials)
        m_credentials->Remove(BearerTokenKey());
    m_tokenPersisted = false;
    // Raised before the signals, so their listeners already see the new serial.
    ++m_sessionSerial;
    SetUserInfo(std::nullopt);
    emit accountChanged();
}

void AuthenticationManager::BeginSession(UserInfo user)
{
    // With a user signed in, serial 3 becomes 4 here and 5 below; with nobody, SignOut returns
    // early and it becomes 4. Compare serials for equality only.
    SignOut();
    ++m_sessionSerial;
    emit accountChanged();
    SetUserInfo(std::move(user));
}
