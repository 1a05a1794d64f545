#pragma once
// The server's endpoint table and the session store.
#include "app/AppConfig.h"

#include <QObject>
#include <QString>
#include <vector>

struct CustomHttpHeader
{
    QString appHeaderKey;
    QString appHeaderValue;
};

class AuthenticationManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString inspirationURL MEMBER inspirationURL CONSTANT)
    Q_PROPERTY(QString illusionURL MEMBER illusionURL CONSTANT)

public:
    explicit AuthenticationManager(QObject *parent = nullptr) : QObject(parent) {}
    // Reads every endpoint, header and link from the configuration object.
    void Configure(const AppConfig::json &section);

    QString baseAssetURL;
    QString baseURL;
    QString regURLExt;
    QString signInURLExt;
    QString divisionURLExt;
    QString districtURLExt;
    QString thanaURLExt;
    QString districtDealerURLExt;
    QString toviraColorCodesExt;
    QString loyaltyDataExt;
    QString DivisionDistrictExt;
    QString DistrictThanaExt;
    QString hotlineNumberExt;
    QString saveMyShadesExt;
    QString forgetPasswordRequestExt;
    QString forgetPasswordOTPExt;
    QString forgetPasswordNewpasswordExt;
    QString referralCodeExt;
    QString serviceTypeExt;
    QString requestServiceExt;
    QString giveRatingExt;
    QString pastActivityExt;
    QString complaintTypeExt;
    QString submitComplaintExt;
    QString PCMaterialDisExt;
    QString PCExpressPaintingExt;
    QString PCSurfaceTypeExt;
    QString PCSurfaceConditionExt;
    QString PCBrandExt;
    QString PCPackageExt;
    QString checkAmbassadorCampaign;
    QString requestAmbassadorCampaign;
    const QString DisclaimerProductOnly = QStringLiteral("/app/disclaimer/product-only");
    const QString DisclaimerExpress = QStringLiteral("/app/disclaimer/express-painting-service");

    QString hotlineNumber;
    QString inspirationURL;
    QString illusionURL;
    std::vector<CustomHttpHeader> customHeaders;
};
