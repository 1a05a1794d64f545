/*
 * Plain records whose fields() lists each JSON key beside the member it belongs to. A caller
 * passes a visitor that gets key and member in turn, so one list can serve both reading and
 * writing: Self is deduced as const or non-const from the record handed in. LoyaltyProgramData
 * nests the banners and benefits, while PastActivityRecordData stands alone and fills one row of
 * the activity list. A member missing from fields() is never visited and keeps its initialiser.
 */
#pragma once
// The loyalty answer (the user's standing, banners, benefits, terms) and one past activity.
#include "accounts/UserInfo.h"
#include "net/Records.h"
#include "services/FaqModel.h"
#include "services/ServiceData.h"

#include <QDateTime>
#include <QString>
#include <vector>

struct Benefit
{
    qint32 id = 0;
    QString name;
    QString description;
    bool isActive = false;
    QString categoryName;
    qint32 sequence = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("name", self.name);
        field("description", self.description);
        field("isActive", self.isActive);
        field("categoryName", self.categoryName);
        field("sequence", self.sequence);
    }
};

struct PromotionalBanner
{
    qint32 id = 0;
    QString name;
    QString description;
    qint32 sequence = 0;
    // Path of the picture below baseAssetURL; a banner without one is skipped.
    QString imageUrl;
    bool isActive = false;
    bool isDeleted = false;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("name", self.name);
        field("description", self.description);
        field("sequence", self.sequence);
        field("imageUrl", self.imageUrl);
        field("isActive", self.isActive);
        field("isDeleted", self.isDeleted);
    }
};

struct LoyaltyProgramData
{
    // A record that no answer has filled counts the referral code as used. The lambda runs for
    // each new LoyaltyProgramData, since a member initialiser cannot otherwise change a single
    // field of User.
    User user = [] {
        User empty;
        empty.isReferralCodeUsed = true;
        return empty;
    }();
    std::vector<PromotionalBanner> promotionalBanners;
    std::vector<Benefit> benefits;
    TermsConditions termsConditions;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("user", self.user);
        field("promotionalBanners", self.promotionalBanners);
        field("benefits", self.benefits);
        field("termsConditions", self.termsConditions);
    }
};

struct PastActivityRecordData
{
    QString stage;
    // The row shows only the day, as dd-MM-yyyy; an invalid date becomes empty text.
    QDateTime created;
    QString workDetailsId;
    QString location;
    // Whole currency units: 1500 is shown as "1500 TK".
    qint32 totalCost = 0;
    qint32 pointsAccumulated = 0;
    // The list that the row's button hands to its callback.
    std::vector<PaymentSlipUrl> financialEstimateUrl;
    std::vector<PaymentSlipUrl> paymentSlipUrl;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("stage", self.stage);
        field("created", self.created);
        field("workDetailsId", self.workDetailsId);
        field("location", self.location);
        field("totalCost", self.totalCost);
        field("pointsAccumulated", self.pointsAccumulated);
        field("financialEstimateUrl", self.financialEstimateUrl);
        field("paymentSlipUrl", self.paymentSlipUrl);
    }
};
