/*
 * Keeps a copy of one estimate line and writes its product, pack count and cost to the three
 * labels the page shows.
 */
#include "calculator/PaintCalculatorDetails.h"

#include "calculator/PaintCalculationManager.h"

PaintCalculatorDetails::PaintCalculatorDetails(QObject *parent) : QObject(parent)
{
    productText = new ui::Label(QStringLiteral("ProductText"), this);
    quantityText = new ui::Label(QStringLiteral("QuantityText"), this);
    costText = new ui::Label(QStringLiteral("CostText"), this);
}

void PaintCalculatorDetails::Initialize(const PaintItems &item)
{
    paintData = item;
    productText->setText(item.product);
    quantityText->setText(ui::compose("%1", {ui::integer(item.noOfPacks)}));
    // The cost is passed as a number and as finished text, SingleText's result followed by " TK".
    costText->setText(ui::compose("%1", {ui::money(item.totalCost, PaintCalculationManager::SingleText(item.totalCost) + QStringLiteral(" TK"))}));
}
