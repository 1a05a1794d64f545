#pragma once
// How the server describes the user's service requests: the request (ServiceData), the leads that
// carry it out (ChildLeadModel, with the progress and colour of each stage) and the documents
// attached to them (DownloadableSlip for a lead's estimates, PaymentSlipUrl for payment slips and
// the documents of past loyalty activities).
#include "net/Records.h"

#include <QColor>
#include <QDateTime>
#include <QMap>
#include <QString>
#include <optional>
#include <vector>

struct DownloadableSlip
{
    // Path of the document below the asset base address.
    QString reportUrl;
    // Names the downloaded file.
    QString lqhLeadDetailGuid;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("reportUrl", self.reportUrl);
        field("lqhLeadDetailGuid", self.lqhLeadDetailGuid);
    }
};

struct PaymentSlipUrl
{
    // The label of the slip's button.
    QString lqhPackageId;
    // Names the downloaded file.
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

struct ChildLeadModel
{
    // The colour consultant's name, the row's title.
    QString Header;
    // Empty or absent when the lead has no consultant's number.
    QString ContactNumber;
    // One of the six stages of LeadStatus, matched exactly.
    QString Status;
    QString id;
    QString serviceRequisitionId;
    // Names the download folders of the estimates.
    QString workDetailsId;
    QString lqhLeadDetailGuid;
    std::optional<std::vector<DownloadableSlip>> financialEstimateUrl;

    // Stage to progress percent and to badge colour; not sent, filled for every record.
    QMap<QString, int> LeadStatus = StageProgress();
    QMap<QString, QColor> StatusColors = StageColors();

    // A stage outside the tables (or none) counts as not started: 0 and a light gray badge,
    // so the list that shows the lead is still built.
    int Progress() const { return LeadStatus.value(Status, 0); }
    QColor StatusColor() const { return StatusColors.value(Status, UnknownStageColor()); }

    static QColor UnknownStageColor() { return QColor::fromRgbF(0.8f, 0.8f, 0.8f, 1); }
    static QMap<QString, int> StageProgress()
    {
        static const QMap<QString, int> table{{QStringLiteral("NEW"), 25},       {QStringLiteral("WIP"), 50},
                                              {QStringLiteral("WON"), 75},       {QStringLiteral("LOST"), 75},
                                              {QStringLiteral("COMPLETED"), 100}, {QStringLiteral("CLOSED"), 100}};
        return table;
    }
    static QMap<QString, QColor> StageColors()
    {
        static const QMap<QString, QColor> table{
            {QStringLiteral("NEW"), QColor::fromRgbF(0.5f, 0.5f, 0.5f, 1)},
            {QStringLiteral("WIP"), QColor::fromRgbF(0, 1, 1, 1)},
            {QStringLiteral("WON"), QColor::fromRgbF(0, 1, 0, 1)},
            {QStringLiteral("LOST"), QColor::fromRgbF(1, 0, 0, 1)},
            {QStringLiteral("COMPLETED"), QColor::fromRgbF(1, 0, 1, 1)},
            {QStringLiteral("CLOSED"), QColor::fromRgbF(0, 0, 0, 1)},
        };
        return table;
    }

    // The estimates; an absent list is an empty one.
    std::vector<DownloadableSlip> Estimates() const { return financialEstimateUrl.value_or(std::vector<DownloadableSlip>{}); }

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("colorConsultantName", self.Header);
        field("colorConsultantPhoneNo", self.ContactNumber);
        field("stage", self.Status);
        field("id", self.id);
        field("serviceRequisitionId", self.serviceRequisitionId);
        field("workDetailsId", self.workDetailsId);
        field("lqhLeadDetailGuid", self.lqhLeadDetailGuid);
        field("financialEstimateUrl", self.financialEstimateUrl);
    }
};

// A shade the customer chose for a surface of the job, named as the catalogue names it.
struct JobShade
{
    QString surface;
    QString code;
    QString name;
    QString hex;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("surface", self.surface);
        field("code", self.code);
        field("name", self.name);
        field("hex", self.hex);
    }
};

struct ServiceData
{
    QString id;
    // The work's reference shown to the user; the key of its rating and its payslip folder.
    QString workId;
    qint32 typeOfRequirementId = 0;
    QString typeOfRequirementName;
    qint32 thanaId = 0;
    QString thanaName;
    qint32 districtId = 0;
    QString districtName;
    QString addressLine1;
    QString customerName;
    QString customerPhoneNo;
    // The request's stage as the server names it; carried, not interpreted.
    QString stage;
    QString requirementDetail;
    bool isCampaignLead = false;
    QDateTime created;
    // Absent lists stay absent; readers take them as empty.
    std::optional<std::vector<ChildLeadModel>> serviceRequisitionDetails;
    std::optional<std::vector<PaymentSlipUrl>> paymentSlipUrl;
    // Where the job's picture is read (a path on the server), empty when it has none.
    QString pictureUrl;
    std::optional<std::vector<JobShade>> shades;

    std::vector<ChildLeadModel> Leads() const
    {
        return serviceRequisitionDetails.value_or(std::vector<ChildLeadModel>{});
    }
    std::vector<PaymentSlipUrl> Payslips() const { return paymentSlipUrl.value_or(std::vector<PaymentSlipUrl>{}); }

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("workId", self.workId);
        field("typeOfRequirementId", self.typeOfRequirementId);
        field("typeOfRequirementName", self.typeOfRequirementName);
        field("thanaId", self.thanaId);
        field("thanaName", self.thanaName);
        field("districtId", self.districtId);
        field("districtName", self.districtName);
        field("addressLine1", self.addressLine1);
        field("customerName", self.customerName);
        field("customerPhoneNo", self.customerPhoneNo);
        field("stage", self.stage);
        field("requirementDetail", self.requirementDetail);
        field("isCampaignLead", self.isCampaignLead);
        field("created", self.created);
        field("serviceRequisitionDetails", self.serviceRequisitionDetails);
        field("paymentSlipUrl", self.paymentSlipUrl);
        field("pictureUrl", self.pictureUrl);
        field("shades", self.shades);
    }
};
