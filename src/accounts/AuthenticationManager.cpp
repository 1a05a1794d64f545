#include "accounts/AuthenticationManager.h"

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
