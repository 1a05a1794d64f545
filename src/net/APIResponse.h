#pragma once
// The envelope of every server answer, its validation errors, and the configurable
// extra request header.
#include "net/Records.h"

#include <QString>
#include <optional>
#include <vector>

struct Error
{
    QString propertyName;
    std::vector<QString> errorList;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("propertyName", self.propertyName);
        field("errorList", self.errorList);
    }
};

template<class T>
struct APIResponse
{
    QString status;
    qint32 statusCode = 0;
    // Absent when the answer carries no payload (or a null one).
    std::optional<T> data;
    QString message;
    std::vector<Error> errors;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("status", self.status);
        field("statusCode", self.statusCode);
        field("data", self.data);
        field("message", self.message);
        field("errors", self.errors);
    }

    // The first text of the first validation error; empty when there is none.
    QString FirstError() const
    {
        if (errors.empty() || errors.front().errorList.empty())
            return {};
        return errors.front().errorList.front();
    }
};

struct CustomHttpHeader
{
    QString appHeaderKey;
    QString appHeaderValue;

    template<class Self, class V>
    static void fields(Self &self, V &&field)
    {
        field("appHeaderKey", self.appHeaderKey);
        field("appHeaderValue", self.appHeaderValue);
    }
};
