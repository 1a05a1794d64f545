/*
 * Lists the answer's fields once, in a template that works on both const and mutable objects.
 */
#pragma once
// The answer of the hotline request.
#include "net/Records.h"

#include <QString>

struct HotlineData
{
    qint32 id = 0;
    QString freeCallNumber;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("freeCallNumber", self.freeCallNumber);
    }
};
