#pragma once
// Records of the session: the logged-in user, the user's loyalty standing, the campaign
// check's answer, and the login request body.
#include "net/Records.h"

#include <QString>

// The user as returned by login (the `data` of the login envelope).
struct UserInfo
{
    QString id;
    QString fullName;
    QString userName;
    QString email;
    QString phoneNumber;
    // The picture (not shown): any JSON value the server sends.
    Records::json imageUrl;
    QString token;
    bool isUnderAmbassadorCampaign = false;
    // The campaign's id (not used): any JSON value.
    Records::json campaignID;
    qint32 passwordChangedCount = 0;
    bool isReferralCodeUsed = false;
    QString roleId;
    QString address;
    // The ids go from the widest area to the narrowest and stay 0 until set; the names below
    // follow the same order.
    qint32 divisionId = 0;
    qint32 districtId = 0;
    qint32 thanaId = 0;
    QString divisionName;
    QString districtName;
    QString thanaName;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        // Only id and token are passed with a rule. The other fields come with key and value
        // alone, so they keep their defaults if the visitor sets nothing.
        field("id", self.id, Records::Required);
        field("fullName", self.fullName);
        field("userName", self.userName);
        field("email", self.email);
        field("phoneNumber", self.phoneNumber);
        field("imageUrl", self.imageUrl);
        field("token", self.token, Records::NonEmpty);
        field("isUnderAmbassadorCampaign", self.isUnderAmbassadorCampaign);
        field("campaignID", self.campaignID);
        field("passwordChangedCount", self.passwordChangedCount);
        field("isReferralCodeUsed", self.isReferralCodeUsed);
        field("roleId", self.roleId);
        field("address", self.address);
        field("divisionId", self.divisionId);
        field("districtId", self.districtId);
        field("thanaId", self.thanaId);
        field("divisionName", self.divisionName);
        field("districtName", self.districtName);
        field("thanaName", self.thanaName);
    }
};

// The user's loyalty standing inside the loyalty data.
struct User
{
    QString id;
    QString email;
    QString phoneNumber;
    QString fullName;
    QString address;
    QString gender;
    // Kept as text, while the registration request holds a QDateTime; this record neither parses
    // nor checks it.
    QString dateOfBirth;
    QString divisionName;
    bool isUnderAmbassadorCampaign = false;
    // The role has other keys here than in UserInfo, which uses roleId and has no role name.
    QString userRoleId;
    QString userRoleName;
    qint32 status = 0;
    qint32 points = 0;
    QString pointsCategory;
    QString referralCode;
    bool isReferralCodeUsed = false;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        // No field of this record carries a rule, not even id, unlike in UserInfo.
        field("id", self.id);
        field("email", self.email);
        field("phoneNumber", self.phoneNumber);
        field("fullName", self.fullName);
        field("address", self.address);
        field("gender", self.gender);
        field("dateOfBirth", self.dateOfBirth);
        field("divisionName", self.divisionName);
        field("isUnderAmbassadorCampaign", self.isUnderAmbassadorCampaign);
        field("userRoleId", self.userRoleId);
        field("userRoleName", self.userRoleName);
        field("status", self.status);
        field("points", self.points);
        field("pointsCategory", self.pointsCategory);
        field("referralCode", self.referralCode);
        field("isReferralCodeUsed", self.isReferralCodeUsed);
    }
};

// The answer of the campaign check.
struct Campaign
{
    // The defaults read as no active campaign, which is what a record that was never filled
    // reports.
    bool isCampaignActive = false;
    qint32 campaignID = 0;
    QString campaignName;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("isCampaignActive", self.isCampaignActive);
        field("campaignID", self.campaignID);
        field("campaignName", self.campaignName);
    }
};

// The login request body; `fcmToken` is never filled, so it travels as null.
struct UserLoginInfo
{
    QString phoneNumber;
    QString password;
    // The null depends on leaving this member alone: a default QString is null, but one assigned
    // an empty literal is empty without being null.
    QString fcmToken;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("phoneNumber", self.phoneNumber);
        field("password", self.password);
        field("fcmToken", self.fcmToken);
    }
};
