/*
 * Fills one work row from a ServiceData: Initialize copies the data, gets a percentage from
 * WorkProgress and shows it as bar and text, and the bar's value then decides whether the rate
 * button is visible.
 */
#include "services/IndividualWorkManager.h"

IndividualWorkManager::IndividualWorkManager(QObject *parent) : QObject(parent)
{
    workHeader_Txt = new ui::Label(QStringLiteral("workHeader_Txt"), this);
    customerName_Txt = new ui::Label(QStringLiteral("customerName_Txt"), this);
    customerAddress_Txt = new ui::Label(QStringLiteral("customerAddress_Txt"), this);
    progressBar_Txt = new ui::Label(QStringLiteral("progressBar_Txt"), this);
    progressBarFill = new ui::Slider(QStringLiteral("progressBarFill"), this);
    // Initialize writes a percentage into this slider, so its range must reach 100.
    progressBarFill->setMaxValue(100);
    rateButton = new ui::Button(QStringLiteral("rateButton"), this);
    //: A button: rate the service of a finished work.
    rateButton->setText(QStringLiteral(QT_TRANSLATE_NOOP("Quellix", "Rate")));
    rateButton->hide();
    button = new ui::Button(QStringLiteral("WorkButton"), this);
}

int IndividualWorkManager::WorkProgress(const ServiceData &serviceData)
{
    const auto leads = serviceData.Leads();
    // Without this return the division below would be by zero.
    if (leads.empty())
        return 0;
    int sum = 0;
    for (const ChildLeadModel &lead : leads)
        sum += lead.Progress();
    // Leads at 100, 100 and 50 give 250 / 3 = 83.
    return sum / int(leads.size());
}

void IndividualWorkManager::Initialize(const ServiceData &data)
{
    serviceData = data;
    workHeader = data.workId;
    customerName = data.customerName;
    customerAddress = data.addressLine1;
    const int progress = WorkProgress(data);
    progressBarFill->setValue(progress);
    workHeader_Txt->setText(workHeader);
    customerName_Txt->setText(customerName);
    customerAddress_Txt->setText(customerAddress);
    progressBar_Txt->setText(ui::compose("%1 %", {ui::number(progress, 0)}));
    // Dropping the fraction keeps the button hidden until the end: 100, 100 and 99 give 99, not
    // 100.
    rateButton->setVisible(progressBarFill->value() == 100);
}
