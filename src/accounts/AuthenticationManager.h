#pragma once
// The server's endpoint table and the session store.
#include "accounts/UserInfo.h"
#include "platform/AppConfig.h"
#include "net/APIResponse.h"
#include "net/HttpResponseExtention.h"

#include <QObject>
#include <QString>
#include <optional>
#include <vector>

namespace platform {
class CredentialStore;
}

// The configured part of the endpoint table: base URLs, one request path per server
// operation, the extra headers and the web links, read from the configuration by their names.
struct Endpoints
{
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
    // Ends a session on the server: the bearer token sent with it is revoked (POST).
    QString signOutURLExt = QStringLiteral("/account/logout");
    QString hotlineNumber;
    QString inspirationURL;
    QString illusionURL;
    std::vector<CustomHttpHeader> customHeaders;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("baseAssetURL", self.baseAssetURL);
        field("baseURL", self.baseURL);
        field("regURLExt", self.regURLExt);
        field("signInURLExt", self.signInURLExt);
        field("divisionURLExt", self.divisionURLExt);
        field("districtURLExt", self.districtURLExt);
        field("thanaURLExt", self.thanaURLExt);
        field("districtDealerURLExt", self.districtDealerURLExt);
        field("toviraColorCodesExt", self.toviraColorCodesExt);
        field("loyaltyDataExt", self.loyaltyDataExt);
        field("DivisionDistrictExt", self.DivisionDistrictExt);
        field("DistrictThanaExt", self.DistrictThanaExt);
        field("hotlineNumberExt", self.hotlineNumberExt);
        field("saveMyShadesExt", self.saveMyShadesExt);
        field("forgetPasswordRequestExt", self.forgetPasswordRequestExt);
        field("forgetPasswordOTPExt", self.forgetPasswordOTPExt);
        field("forgetPasswordNewpasswordExt", self.forgetPasswordNewpasswordExt);
        field("referralCodeExt", self.referralCodeExt);
        field("serviceTypeExt", self.serviceTypeExt);
        field("requestServiceExt", self.requestServiceExt);
        field("giveRatingExt", self.giveRatingExt);
        field("pastActivityExt", self.pastActivityExt);
        field("complaintTypeExt", self.complaintTypeExt);
        field("submitComplaintExt", self.submitComplaintExt);
        field("PCMaterialDisExt", self.PCMaterialDisExt);
        field("PCExpressPaintingExt", self.PCExpressPaintingExt);
        field("PCSurfaceTypeExt", self.PCSurfaceTypeExt);
        field("PCSurfaceConditionExt", self.PCSurfaceConditionExt);
        field("PCBrandExt", self.PCBrandExt);
        field("PCPackageExt", self.PCPackageExt);
        field("checkAmbassadorCampaign", self.checkAmbassadorCampaign);
        field("requestAmbassadorCampaign", self.requestAmbassadorCampaign);
        field("signOutURLExt", self.signOutURLExt);
        field("hotlineNumber", self.hotlineNumber);
        field("inspirationURL", self.inspirationURL);
        field("illusionURL", self.illusionURL);
        field("customHeaders", self.customHeaders);
    }
};

// The endpoint fields are the server's configuration; the rest is the session.
class AuthenticationManager : public QObject, public Endpoints
{
    Q_OBJECT
    Q_PROPERTY(QString inspirationURL MEMBER inspirationURL CONSTANT)
    Q_PROPERTY(QString illusionURL MEMBER illusionURL CONSTANT)
    Q_PROPERTY(bool hasUser READ hasUser NOTIFY userInfoChanged)
    Q_PROPERTY(QString userFullName READ userFullName NOTIFY userInfoChanged)
    Q_PROPERTY(QString userPhoneNumber READ userPhoneNumber NOTIFY userInfoChanged)

public:
    explicit AuthenticationManager(QObject *parent = nullptr) : QObject(parent) {}
    // Reads every endpoint, header and link from the configuration object; a value that is
    // missing keeps the one held.
    void Configure(const AppConfig::json &section);
    // Where the session's token is kept between runs.
    void setCredentialStore(platform::CredentialStore *store) { m_credentials = store; }

    // First start: asks whether a campaign runs. `storedToken`: a token may have been kept by a
    // remembered login of an earlier run (the keychain is asked only then); the app starts
    // signed out, so that session is ended on the server and the token forgotten.
    void Start(bool storedToken = false);
    void GetCampaignAvailibility();
    void SetCampaignAvailibility(const HttpResponse &response);

    // The token every request carries: the one of the signed-in session (none otherwise).
    QString bearerToken() const { return m_bearerToken; }
    // Keeps the token of a successful login for this run, and in the credential store only when
    // `persist` (remember me): otherwise the keychain is never asked and it lives in memory.
    void StoreBearerToken(const QString &token, bool persist);

    // Ends the session for good: the server is asked to revoke the token (nobody waits for the
    // answer), the app forgets it, `userInfo` becomes none and every per-account view is told
    // (accountChanged). Nothing happens when there is neither a user nor a token.
    void SignOut();
    // Starts a new account's session (a login or a guest): per-account views are told first.
    void BeginSession(UserInfo user);
    // Grows by one at each change of account: an answer asked for under another value belongs
    // to an account that is gone and is dropped.
    int sessionSerial() const { return m_sessionSerial; }

    // Replaces the session's user (none on the login page) and tells the views.
    void SetUserInfo(std::optional<UserInfo> user);
    bool hasUser() const { return userInfo.has_value(); }
    QString userFullName() const { return userInfo ? userInfo->fullName : QString(); }
    QString userPhoneNumber() const { return userInfo ? userInfo->phoneNumber : QString(); }

    // Key of the token in the credential store.
    static QString BearerTokenKey() { return QStringLiteral("bearerToken"); }

    const QString DisclaimerProductOnly = QStringLiteral("/app/disclaimer/product-only");
    const QString DisclaimerExpress = QStringLiteral("/app/disclaimer/express-painting-service");

    // The logged-in user; a guest record after a guest login; none on the login page.
    std::optional<UserInfo> userInfo;
    // True while an ambassador campaign runs; set once per start by the campaign check.
    bool campaignAvailibility = false;

signals:
    void userInfoChanged();
    // The account changed (signed out, or another user or a guest began): everything kept for the
    // last account, in memory or in files, is to be forgotten.
    void accountChanged();
    // The campaign check's data, present or not, for the campaign page.
    void campaignReceived(std::optional<Campaign> campaign);
    // The campaign check failed: whoever waits for its answer stops waiting.
    void campaignCheckFailed();
    // Whether the registration page shows its campaign agreement.
    void campaignAgreementVisible(bool visible);

private:
    platform::CredentialStore *m_credentials = nullptr;
    void revoke(const QString &token);

    QString m_bearerToken;
    bool m_tokenPersisted = false;
    bool m_tokenSetThisRun = false;
    int m_sessionSerial = 0;
};
