/*
 * Fills the table of server endpoints, keeps the login session and checks at start whether a
 * campaign runs. Configure has to come before Start, because the check uses the configured address
 * and headers. Start waits for the stored token, sends the check, and the answer ends up in a flag
 * and in signals for the pages. Token and user are set separately, so a login has to supply both.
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
    // Read into a copy of the current table: missing values keep what is held, and a failed read
    // leaves the table untouched.
    Endpoints configured = *this;
    if (!Records::Read(section, configured)) {
        qCWarning(lcAccounts) << "the endpoint configuration is of the wrong shape; keeping the built-in one";
        return;
    }
    // A header without a name could not be sent.
    std::erase_if(configured.customHeaders, [](const CustomHttpHeader &h) { return h.appHeaderKey.isEmpty(); });
    // The cast assigns the endpoint part alone; the session stays, and a QObject cannot be
    // assigned.
    static_cast<Endpoints &>(*this) = std::move(configured);
}

void AuthenticationManager::Start()
{
    if (!m_credentials) {
        GetCampaignAvailibility();
        return;
    }
    // The check goes out once the stored token is known, so that it carries it too.
    QPointer<AuthenticationManager> self = this;
    m_credentials->Read(BearerTokenKey(), [self](std::optional<QString> token) {
        // The answer may arrive after the manager is destroyed; the QPointer is null by then.
        if (!self)
            return;
        // A login of this run already holds the newer token.
        if (token && !self->m_tokenSetThisRun)
            self->m_bearerToken = *token;
        // Runs without a stored token too, so the check is sent either way.
        self->GetCampaignAvailibility();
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
    // Attached before Get() so that the answer cannot be missed.
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetCampaignAvailibility(response); };
    helper->Get();
}

void AuthenticationManager::SetCampaignAvailibility(const HttpResponse &response)
{
    const auto answer = ReadData<Campaign>(response);
    if (answer.outcome == ReadOutcome::Failed) {
        // A failed request leaves the flag as it was and emits nothing.
        ShowMessage(HttpResponseExtention::ServerErrorMessage(response.StatusCode));
        return;
    }
    // An answer that cannot be read says no more than one without data: no campaign.
    std::optional<Campaign> campaign;
    if (answer.received())
        campaign = answer.data;
    else if (answer.outcome != ReadOutcome::NoData)
        qCWarning(lcAccounts) << "campaign check: the answer is not a readable envelope";
    // Emitted without a campaign too, and before the flag changes, so a directly connected slot
    // should use the argument.
    emit campaignReceived(campaign);
    if (campaign) {
        campaignAvailibility = campaign->isCampaignActive;
        emit campaignAgreementVisible(campaignAvailibility);
    } else {
        campaignAvailibility = false;
    }
    qCDebug(lcAccounts) << "campaign running:" << campaignAvailibility;
}

void AuthenticationManager::StoreBearerToken(const QString &token)
{
    m_bearerToken = token;
    // Keeps a read still pending from Start() from replacing this token with the older stored one.
    m_tokenSetThisRun = true;
    if (m_credentials)
        m_credentials->Write(BearerTokenKey(), token);
}

void AuthenticationManager::SetUserInfo(std::optional<UserInfo> user)
{
    userInfo = std::move(user);
    // Emitted on every call, even for an equal user; the name, phone and hasUser properties all
    // refresh on it.
    emit userInfoChanged();
}
