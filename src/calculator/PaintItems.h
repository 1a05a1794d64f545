#pragma once
// One product line of a products-only estimate.
#include "net/Records.h"

#include <QString>

struct PaintItems
{
    QString product;
    QString productCode;
    QString groupCode;
    float netPrice = 0;
    qint32 noOfPacks = 0;
    float totalCost = 0;
    // Litres in one pack of paint; 0 for what is not sold by the litre, or from a server that
    // does not say.
    float packLitres = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("product", self.product, Records::Required);
        field("productCode", self.productCode);
        field("groupCode", self.groupCode);
        field("netPrice", self.netPrice);
        field("noOfPacks", self.noOfPacks);
        field("totalCost", self.totalCost);
        field("packLitres", self.packLitres);
    }
};
