#pragma once
// The answer of a products-only estimate: the lines and their total in taka.
#include "calculator/PaintItems.h"

#include <vector>

struct PaintCalculatorData
{
    double total = 0;
    std::vector<PaintItems> items;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("total", self.total, Records::Required);
        field("items", self.items);
    }
};
