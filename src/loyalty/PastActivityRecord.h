#pragma once
// One row of the past activities: date, place, cost and points of a finished job; its button
// opens the job's documents.
#include "loyalty/LoyaltyProgramData.h"
#include "platform/ui/Widgets.h"

#include <QObject>
#include <functional>
#include <vector>

class PastActivityRecord : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, dateText)
    QX_CONSTANT(ui::Label, locationText)
    QX_CONSTANT(ui::Label, costText)
    QX_CONSTANT(ui::Label, pointsText)
    QX_CONSTANT(ui::Button, Button)

public:
    using ShowDocuments = std::function<void(const std::vector<PaymentSlipUrl> &)>;
    explicit PastActivityRecord(ShowDocuments showDocuments, QObject *parent = nullptr);

    void Initialize(const PastActivityRecordData &activityRecord);

    PastActivityRecordData pastRecord;

private:
    ShowDocuments m_showDocuments;
    bool m_bound = false;
};
