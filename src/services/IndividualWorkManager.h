#pragma once
// One work item of the express-painting view: the work's reference, customer, address and
// overall progress (the mean of its leads' progress, fraction dropped), with a rate button that
// shows once every lead is finished.
#include "platform/ui/Widgets.h"
#include "services/ServiceData.h"

#include <QObject>

class IndividualWorkManager : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, workHeader_Txt)
    QX_CONSTANT(ui::Label, customerName_Txt)
    QX_CONSTANT(ui::Label, customerAddress_Txt)
    QX_CONSTANT(ui::Label, progressBar_Txt)
    // 0 to 100.
    QX_CONSTANT(ui::Slider, progressBarFill)
    QX_CONSTANT(ui::Button, rateButton)
    // The item itself: opens the work's leads.
    QX_CONSTANT(ui::Button, button)

public:
    explicit IndividualWorkManager(QObject *parent = nullptr);

    void Initialize(const ServiceData &serviceData);
    // Sum of the leads' Progress divided by their number (integer division); 0 without leads.
    static int WorkProgress(const ServiceData &serviceData);

    QString workHeader;
    QString customerName;
    QString customerAddress;
    ServiceData serviceData;
};
