#pragma once
// One question of a FAQ list, and the loyalty programme's terms as the loyalty answer carries them.
#include "net/Records.h"

#include <QString>

struct FaqModel
{
    qint32 id = 0;
    QString questionTitle;
    QString questionAnswer;
    // The server's ordering number; the list is shown in the order received.
    qint32 sequence = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("questionTitle", self.questionTitle);
        field("questionAnswer", self.questionAnswer);
        field("sequence", self.sequence);
    }
};

struct TermsConditions
{
    QString name;
    QString value;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("name", self.name);
        field("value", self.value);
    }
};
