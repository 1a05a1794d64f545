/*
 * Maps a disclaimer to its record fields; sequence and text are marked required, while
 * disclaimerType is not and starts as 0.
 */
#pragma once
// One numbered disclaimer sentence of an estimate kind.
#include "net/Records.h"

#include <QString>

struct Disclaimer
{
    qint32 DisclaimerType = 0;
    qint32 Sequence = 0;
    QString Text;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("disclaimerType", self.DisclaimerType);
        field("sequence", self.Sequence, Records::Required);
        field("text", self.Text, Records::Required);
    }
};
