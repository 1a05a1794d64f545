#pragma once
// The app's general choice-list entry (an id and its display text) and the records of the
// two location map answers: divisions with their districts, districts with their thanas.
#include "net/Records.h"

#include <QString>
#include <QStringList>
#include <vector>

struct ValueData
{
    qint32 value = 0;
    QString text;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("value", self.value, Records::Required);
        field("text", self.text, Records::Required);
    }

    bool operator==(const ValueData &other) const { return value == other.value && text == other.text; }

    // The display texts of a list, in list order: what a choice list shows.
    static QStringList Texts(const QList<ValueData> &list)
    {
        QStringList result;
        result.reserve(list.size());
        for (const ValueData &v : list)
            result.append(v.text);
        return result;
    }
};

struct ThanaClass
{
    qint32 id = 0;
    QString name;
    QString districtName;
    qint32 districtId = 0;
    bool isActive = false;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("name", self.name, Records::Required);
        field("districtName", self.districtName);
        field("districtId", self.districtId);
        field("isActive", self.isActive);
    }
};

struct DistrictClass
{
    qint32 id = 0;
    QString name;
    QString divisionName;
    qint32 divisionId = 0;
    bool isActive = false;
    std::vector<ThanaClass> thanas;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("name", self.name, Records::Required);
        field("divisionName", self.divisionName);
        field("divisionId", self.divisionId);
        field("isActive", self.isActive);
        field("thanas", self.thanas);
    }
};

struct DivisionClass
{
    qint32 id = 0;
    QString name;
    bool isActive = false;
    std::vector<DistrictClass> districts;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("id", self.id);
        field("name", self.name, Records::Required);
        field("isActive", self.isActive);
        field("districts", self.districts);
    }
};
