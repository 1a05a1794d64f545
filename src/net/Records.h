#pragma once
// The record layer: every record declares its fields once, as (JSON key, member) pairs,
// and the generic functions below read and write every record the same way.
//
//   struct Campaign {
//       bool isCampaignActive = false;
//       qint32 campaignID = 0;
//       QString campaignName;
//       template<class Self, class V> static void fields(Self &self, V &&field)
//       {
//           field("isCampaignActive", self.isCampaignActive);
//           field("campaignID", self.campaignID);
//           field("campaignName", self.campaignName);
//       }
//   };
//
// Reading (Records::Read): a JSON null, or a value equal to the member type's default
// (0, false), leaves the member as it was; a value of the wrong type is skipped too, so
// an odd answer never throws. Members not declared in `fields` are never read or written.
// Writing: ToIndentedJson for request bodies (declared order, nulls written), ToCompactJson
// for cache files. A null QString travels as JSON null; dates as ISO 8601 without a zone.
#include <nlohmann/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

namespace Records {

using json = nlohmann::ordered_json;

template<class T>
concept Record = requires(T &t) { T::fields(t, [](const char *, auto &) {}); };

template<class T> struct IsOptional : std::false_type {};
template<class T> struct IsOptional<std::optional<T>> : std::true_type {};
template<class T> struct IsVector : std::false_type {};
template<class T> struct IsVector<std::vector<T>> : std::true_type {};
template<class> inline constexpr bool AlwaysFalse = false;

inline const char *DateFormat = "yyyy-MM-ddTHH:mm:ss";

inline json FromString(const QString &s)
{
    if (s.isNull())
        return nullptr;
    return s.toStdString();
}

template<class T>
json ToJson(const T &value)
{
    if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        return value;
    } else if constexpr (std::is_same_v<T, QString>) {
        return FromString(value);
    } else if constexpr (std::is_same_v<T, QStringList>) {
        json a = json::array();
        for (const QString &s : value)
            a.push_back(FromString(s));
        return a;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        return value.isValid() ? json(value.toString(QLatin1String(DateFormat)).toStdString()) : json(nullptr);
    } else if constexpr (std::is_same_v<T, QDate>) {
        return value.isValid() ? json(value.startOfDay().toString(QLatin1String(DateFormat)).toStdString())
                               : json(nullptr);
    } else if constexpr (std::is_same_v<T, json>) {
        return value;
    } else if constexpr (IsOptional<T>::value) {
        return value ? ToJson(*value) : json(nullptr);
    } else if constexpr (IsVector<T>::value) {
        json a = json::array();
        for (const auto &each : value)
            a.push_back(ToJson(each));
        return a;
    } else if constexpr (Record<T>) {
        json o = json::object();
        T::fields(value, [&o](const char *key, const auto &member) { o[key] = ToJson(member); });
        return o;
    } else {
        static_assert(AlwaysFalse<T>, "this type cannot travel as JSON");
    }
}

inline std::optional<QDateTime> ParseDate(const json &j)
{
    if (!j.is_string())
        return std::nullopt;
    const QString text = QString::fromStdString(j.get<std::string>());
    QDateTime dt = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!dt.isValid())
        dt = QDateTime::fromString(text, Qt::ISODate);
    if (!dt.isValid())
        return std::nullopt;
    // A zone sent by the server is dropped: dates are wall-clock values.
    if (dt.timeSpec() != Qt::LocalTime)
        dt = QDateTime(dt.date(), dt.time());
    return dt;
}

// Assigns `j` to `target` without the default-value rule (list elements, nullable values).
// Returns false when `j` has the wrong type; `target` is then unchanged.
template<class T>
bool Assign(const json &j, T &target);

// The read rule for a member: null and the type's default value keep the member.
template<class T>
void ReadMember(const json &j, T &target)
{
    if (j.is_null())
        return;
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean() && !j.get<bool>())
            return;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        if (j.is_number() && j.get<double>() == 0)
            return;
    }
    Assign(j, target);
}

template<class T>
bool Assign(const json &j, T &target)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            return false;
        target = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (j.is_number_integer()) {
            if (j.is_number_unsigned()) {
                const auto v = j.get<std::uint64_t>();
                if (v > std::uint64_t(std::numeric_limits<T>::max()))
                    return false;
                target = T(v);
            } else {
                const auto v = j.get<std::int64_t>();
                if (v < std::int64_t(std::numeric_limits<T>::min()) || v > std::int64_t(std::numeric_limits<T>::max()))
                    return false;
                target = T(v);
            }
        } else {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return false;
        target = j.get<T>();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!j.is_string())
            return false;
        target = QString::fromStdString(j.get<std::string>());
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (!j.is_array())
            return false;
        QStringList list;
        for (const auto &e : j)
            list.append(e.is_string() ? QString::fromStdString(e.get<std::string>()) : QString());
        target = list;
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        auto dt = ParseDate(j);
        if (!dt)
            return false;
        target = *dt;
    } else if constexpr (std::is_same_v<T, QDate>) {
        auto dt = ParseDate(j);
        if (!dt)
            return false;
        target = dt->date();
    } else if constexpr (std::is_same_v<T, json>) {
        target = j;
    } else if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            target.reset();
            return true;
        }
        typename T::value_type inner = target.value_or(typename T::value_type{});
        if (!Assign(j, inner))
            return false;
        target = std::move(inner);
    } else if constexpr (IsVector<T>::value) {
        if (!j.is_array())
            return false;
        T list;
        list.reserve(j.size());
        for (const auto &e : j) {
            typename T::value_type item{};
            if (!e.is_null())
                Assign(e, item);
            list.push_back(std::move(item));
        }
        target = std::move(list);
    } else if constexpr (Record<T>) {
        if (!j.is_object())
            return false;
        T::fields(target, [&j](const char *key, auto &member) {
            auto it = j.find(key);
            if (it != j.end())
                ReadMember(*it, member);
        });
    } else {
        static_assert(AlwaysFalse<T>, "this type cannot travel as JSON");
    }
    return true;
}

// Reads a whole document into `target` by the read rule. False when its shape is wrong.
template<class T>
bool Read(const json &j, T &target)
{
    if (j.is_null())
        return true;
    return Assign(j, target);
}

// Nesting deeper than this is unreadable: copying or reading such a document would recurse
// once per level.
inline constexpr int MaxDepth = 64;

// Parses UTF-8 JSON text; nothing when it is not JSON or nests deeper than MaxDepth.
template<class Bytes>
std::optional<json> Parse(const Bytes &text)
{
    bool tooDeep = false;
    json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t, json &) {
        if (depth > MaxDepth)
            tooDeep = true;
        return !tooDeep;
    };
    json value = json::parse(text.begin(), text.end(), limit, false);
    if (tooDeep || value.is_discarded())
        return std::nullopt;
    return value;
}

// Request bodies: indented, declared key order, nulls written.
template<class T>
std::string ToIndentedJson(const T &value)
{
    return ToJson(value).dump(2);
}

// Cache files: compact.
template<class T>
std::string ToCompactJson(const T &value)
{
    return ToJson(value).dump();
}

} // namespace Records
