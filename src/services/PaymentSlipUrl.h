#pragma once
// One payment slip or document of a job: its label, the lead detail it belongs to and its path
// below the asset base address.
#include "net/Records.h"

#include <QString>

struct PaymentSlipUrl
{
    QString lqhPackageId;
    QString lqhLeadDetailGuid;
    QString reportUrl;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("lqhPackageId", self.lqhPackageId);
        field("lqhLeadDetailGuid", self.lqhLeadDetailGuid);
        field("reportUrl", self.reportUrl);
    }
};
