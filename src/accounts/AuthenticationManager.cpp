#include "accounts/AuthenticationManager.h"
#include "platform/Logging.h"

#include "app/MessageBoxController.h"
#include "net/EventDrivenHelper.h"
#include "platform/CredentialStore.h"

#include <QLoggingCategory>
#include <QPointer>


void AuthenticationManager::Configure(const AppConfig::json &section)
{
    struct Field
    {
        const char *key;
        QString *target;
    };
    const Field fields[] = {
        {"baseAssetURL", &baseAssetURL},
        {"baseURL", &baseURL},
        {"regURLExt", &regURLExt},
        {"signInURLExt", &signInURLExt},
        {"divisionURLExt", &divisionURLExt},
        {"districtURLExt", &districtURLExt},
        {"thanaURLExt", &thanaURLExt},
        {"districtDealerURLExt", &districtDealerURLExt},
        {"toviraColorCodesExt", &toviraColorCodesExt},
        {"loyaltyDataExt", &loyaltyDataExt},
        {"DivisionDistrictExt", &DivisionDistrictExt},
        {"DistrictThanaExt", &DistrictThanaExt},
        {"hotlineNumberExt", &hotlineNumberExt},
        {"saveMyShadesExt", &saveMyShadesExt},
        {"forgetPasswordRequestExt", &forgetPasswordRequestExt},
        {"forgetPasswordOTPExt", &forgetPasswordOTPExt},
        {"forgetPasswordNewpasswordExt", &forgetPasswordNewpasswordExt},
        {"referralCodeExt", &referralCodeExt},
        {"serviceTypeExt", &serviceTypeExt},
        {"requestServiceExt", &requestServiceExt},
        {"giveRatingExt", &giveRatingExt},
        {"pastActivityExt", &pastActivityExt},
        {"complaintTypeExt", &complaintTypeExt},
        {"submitComplaintExt", &submitComplaintExt},
        {"PCMaterialDisExt", &PCMaterialDisExt},
        {"PCExpressPaintingExt", &PCExpressPaintingExt},
        {"PCSurfaceTypeExt", &PCSurfaceTypeExt},
        {"PCSurfaceConditionExt", &PCSurfaceConditionExt},
        {"PCBrandExt", &PCBrandExt},
        {"PCPackageExt", &PCPackageExt},
        {"checkAmbassadorCampaign", &checkAmbassadorCampaign},
        {"requestAmbassadorCampaign", &requestAmbassadorCampaign},
        {"hotlineNumber", &hotlineNumber},
        {"inspirationURL", &inspirationURL},
        {"illusionURL", &illusionURL},
    };
    for (const Field &f : fields)
        AppConfig::Read(section, f.key, *f.target);
    auto headers = section.find("customHeaders");
    if (headers != section.end() && headers->is_array()) {
        customHeaders.clear();
        for (const auto &h : *headers) {
            CustomHttpHeader header;
            AppConfig::Read(h, "appHeaderKey", header.appHeaderKey);
            AppConfig::Read(h, "appHeaderValue", header.appHeaderValue);
            if (!header.appHeaderKey.isEmpty())
                customHeaders.push_back(header);
        }
    }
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
        if (!self)
            return;
        // A login of this run already holds the newer token.
        if (token && !self->m_tokenSetThisRun)
            self->m_bearerToken = *token;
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
    helper->OnGetRequestComplete += [this](const HttpResponse &response) { SetCampaignAvailibility(response); };
    helper->Get();
}

void AuthenticationManager::SetCampaignAvailibility(const HttpResponse &response)
{
    if (!response.IsSuccessStatusCode()) {
        if (MessageBoxController::instance)
            MessageBoxController::instance->Show(HttpResponseExtention::ServerErrorMessage(response.StatusCode));
        return;
    }
    std::optional<Campaign> campaign;
    if (auto envelope = HttpResponseExtention::ReadAsObject<APIResponse<Campaign>>(response))
        campaign = envelope->data;
    else
        qCWarning(lcAccounts) << "campaign check: the answer is not an envelope";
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
    m_tokenSetThisRun = true;
    if (m_credentials)
        m_credentials->Write(BearerTokenKey(), token);
}

void AuthenticationManager::SetUserInfo(std::optional<UserInfo> user)
{
    userInfo = std::move(user);
    emit userInfoChanged();
}
