#pragma once
// One choice of a server list whose id is a text code (surface type, condition, brand, package).
#include "net/Records.h"

#include <QString>

struct StringValueData
{
    // The code the server expects back in queries.
    QString value;
    // The name shown in the dropdown.
    QString text;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("value", self.value, Records::Required);
        field("text", self.text, Records::Required);
    }
};
