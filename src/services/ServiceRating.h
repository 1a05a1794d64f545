#pragma once
// The stars given to a finished work, as sent to the server.
#include "net/Records.h"

#include <QString>

struct ServiceRating
{
    QString workId;
    qint32 colorConsultantRating = 0;
    qint32 painterRating = 0;
    qint32 serviceRating = 0;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("workId", self.workId);
        field("colorConsultantRating", self.colorConsultantRating);
        field("painterRating", self.painterRating);
        field("serviceRating", self.serviceRating);
    }
};
