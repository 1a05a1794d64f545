#pragma once
// One product line of the estimate details page.
#include "calculator/PaintItems.h"
#include "platform/ui/Widgets.h"

#include <QObject>

class PaintCalculatorDetails : public QObject
{
    Q_OBJECT
    QX_CONSTANT(ui::Label, productText)
    QX_CONSTANT(ui::Label, quantityText)
    QX_CONSTANT(ui::Label, costText)

public:
    explicit PaintCalculatorDetails(QObject *parent = nullptr);

    // Shows the product, its number of packs and its cost ("800 TK").
    void Initialize(const PaintItems &item);

    PaintItems paintData;
};
