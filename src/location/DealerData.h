#pragma once
// One outlet of a district: a dealer or an experience zone, with its place on the map.
#include "net/Records.h"

#include <QString>

struct DealerData
{
    qint32 id = 0;
    QString name;
    QString address;
    bool isActive = false;
    // 2 is a dealer; every other value an experience zone.
    qint32 officeLocation = 0;
    QString divisionName;
    qint32 divisionId = 0;
    QString districtName;
    qint32 districtId = 0;
    double latitude = 0;
    double longitude = 0;

    static constexpr qint32 DealerLocation = 2;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id, Records::Required);
        field("name", self.name, Records::Required);
        field("address", self.address);
        field("isActive", self.isActive);
        field("nearYouType", self.officeLocation);
        field("divisionName", self.divisionName);
        field("divisionId", self.divisionId);
        field("districtName", self.districtName);
        field("districtId", self.districtId);
        field("latitude", self.latitude);
        field("longitude", self.longitude);
    }
};
