#pragma once
// The service-request record sent by the service form and by the campaign form.
#include "net/Records.h"

#include <QString>

struct ToviraService
{
    qint32 typeOfRequirementId = 0;
    qint32 districtId = 0;
    qint32 thanaId = 0;
    QString addressLine1;
    QString customerName;
    QString customerPhoneNo;
    QString requirementDetail;
    bool IsCampaignLead = false;
    bool isPointRedemptionEnabled = false;
    qint32 redeemedPoints = 0;

    // Not sent: the message of the first rule `isValid` found broken.
    QString errorMessage;

    // Name, phone (exactly 11 characters) and details, in this order; address, ids and points
    // are the server's to judge.
    bool isValid()
    {
        const auto fail = [this](const char *text) {
            errorMessage = QString::fromUtf8(text);
            return false;
        };
        if (customerName.isEmpty())
            return fail(QT_TRANSLATE_NOOP("Quellix", "Name can not be empty"));
        if (customerPhoneNo.isEmpty())
            return fail(QT_TRANSLATE_NOOP("Quellix", "Phone Number can not be empty"));
        if (customerPhoneNo.size() != 11)
            return fail(QT_TRANSLATE_NOOP("Quellix", "Phone Number must contain 11 digits"));
        if (requirementDetail.isEmpty())
            return fail(QT_TRANSLATE_NOOP("Quellix", "You must Enter Details of Your Requirement"));
        return true;
    }

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("typeOfRequirementId", self.typeOfRequirementId);
        field("districtId", self.districtId);
        field("thanaId", self.thanaId);
        field("addressLine1", self.addressLine1);
        field("customerName", self.customerName);
        field("customerPhoneNo", self.customerPhoneNo);
        field("requirementDetail", self.requirementDetail);
        field("IsCampaignLead", self.IsCampaignLead);
        field("isPointRedemptionEnabled", self.isPointRedemptionEnabled);
        field("redeemedPoints", self.redeemedPoints);
    }
};
