/*
 * Turns one activity record into label texts and keeps a copy, from which a click on the button
 * hands the documents to the callback given at construction.
 */
#include "loyalty/PastActivityRecord.h"

PastActivityRecord::PastActivityRecord(ShowDocuments showDocuments, QObject *parent)
    : QObject(parent), m_showDocuments(std::move(showDocuments))
{
    dateText = new ui::Label(QStringLiteral("dateText"), this);
    locationText = new ui::Label(QStringLiteral("locationText"), this);
    costText = new ui::Label(QStringLiteral("costText"), this);
    pointsText = new ui::Label(QStringLiteral("pointsText"), this);
    Button = new ui::Button(QStringLiteral("Button"), this);
}

void PastActivityRecord::Initialize(const PastActivityRecordData &activityRecord)
{
    pastRecord = activityRecord;
    // The date pattern pads with zeros: 5 March 2024 gives 05-03-2024.
    dateText->setText(ui::compose("%1", {ui::day(activityRecord.created.date(), activityRecord.created.toString(QStringLiteral("dd-MM-yyyy")))}));
    locationText->setText(activityRecord.location);
    costText->setText(ui::compose("%1", {ui::money(activityRecord.totalCost, QString::number(activityRecord.totalCost) + QStringLiteral(" TK"))}));
    pointsText->setText(ui::compose("%1", {ui::integer(activityRecord.pointsAccumulated)}));
    // Initialize may run again with another record; a second connection would make one click call
    // the callback twice. The handler reads pastRecord at click time, so it passes the latest
    // record's documents.
    if (!m_bound) {
        m_bound = true;
        connect(Button, &ui::Button::clicked, this, [this] {
            if (m_showDocuments)
                m_showDocuments(pastRecord.financialEstimateUrl);
        });
    }
}
