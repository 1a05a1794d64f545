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
//           field("campaignName", self.campaignName, Records::Required);
//       }
//   };
//
// Reading (Records::Read) is strict, so an odd answer is refused whole rather than shown as
// blank data:
//   - a JSON null, or a value equal to the member type's default (0, false), leaves the member
//     as it was;
//   - a value of the wrong type, or out of the member's range (a float from 1e39, an int from
//     3e9), makes the record unread;
//   - a field marked Required that is missing or null makes the record unread; NonEmpty also
//     refuses an empty text or list;
//   - a list with any unread (or null) entry is unread;
//   - an unread record leaves its target as it was.
// Members not declared in `fields` are never read or written.
// Writing: ToIndentedJson for request bodies (declared order, nulls written), ToCompactJson
// for cache files. A null QString travels as JSON null; dates as ISO 8601 without a zone.
//
// Text is parsed with Parse (nesting deeper than MaxDepth is unreadable), or straight into
// records with ReadText/ParseStreaming, which never build a document of a long list.
#include <nlohmann/json.hpp>

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTimeZone>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace Records {

using json = nlohmann::ordered_json;

// How much a record needs a field (the optional third argument of `field`).
enum class Need { Optional, Required, NonEmpty };
inline constexpr Need Required = Need::Required;
inline constexpr Need NonEmpty = Need::NonEmpty;

template<class T>
concept Record = requires(T &t) { T::fields(t, [](const char *, auto &, auto...) {}); };

template<class T> struct IsOptional : std::false_type {};
template<class T> struct IsOptional<std::optional<T>> : std::true_type {};
template<class T> struct IsVector : std::false_type {};
template<class T> struct IsVector<std::vector<T>> : std::true_type {};
template<class> inline constexpr bool AlwaysFalse = false;

// The lists whose entries can be read one at a time.
template<class T> struct ListEntry { using type = void; };
template<class E> struct ListEntry<std::vector<E>> { using type = E; };
template<> struct ListEntry<QStringList> { using type = QString; };
template<class T>
concept List = !std::is_void_v<typename ListEntry<T>::type>;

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
        T::fields(value, [&o](const char *key, const auto &member, auto...) { o[key] = ToJson(member); });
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

// Assigns `j` to `target` without the default-value rule (list entries, nullable values).
// Returns false when `j` has the wrong type or is out of range; `target` is then unchanged.
template<class T>
bool Assign(const json &j, T &target);

// The read rule for a member: null and the type's default value keep the member.
template<class T>
bool ReadMember(const json &j, T &target)
{
    if (j.is_null())
        return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (j.is_boolean() && !j.get<bool>())
            return true;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        if (j.is_number() && j.get<double>() == 0)
            return true;
    }
    return Assign(j, target);
}

// One entry of a list: never null (a blank entry), unless the list holds optionals.
template<class E>
bool ReadEntry(const json &j, E &item)
{
    if (j.is_null() && !IsOptional<E>::value)
        return false;
    return Assign(j, item);
}

template<class T>
bool IsEmptyValue(const T &value)
{
    if constexpr (std::is_same_v<T, QString> || std::is_same_v<T, QStringList>)
        return value.isEmpty();
    else if constexpr (IsVector<T>::value)
        return value.empty();
    else if constexpr (IsOptional<T>::value)
        return !value.has_value();
    else
        return false;
}

template<class T>
bool Assign(const json &j, T &target)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean())
            return false;
        target = j.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        using L = std::numeric_limits<T>;
        if (j.is_number_unsigned()) {
            const auto v = j.get<std::uint64_t>();
            if (v > std::uint64_t(L::max()))
                return false;
            target = T(v);
        } else if (j.is_number_integer()) {
            const auto v = j.get<std::int64_t>();
            if (v < 0 && !L::is_signed)
                return false;
            if (L::is_signed && (v < std::int64_t(L::min()) || v > std::int64_t(L::max())))
                return false;
            if (!L::is_signed && std::uint64_t(v) > std::uint64_t(L::max()))
                return false;
            target = T(v);
        } else if (j.is_number_float()) {
            // JSON has one kind of number: 3.0 is the integer 3, 3.5 is no integer.
            const double d = j.get<double>();
            const double limit = std::ldexp(1.0, L::digits);
            if (!std::isfinite(d) || std::trunc(d) != d || d >= limit || d < (L::is_signed ? -limit : 0.0))
                return false;
            target = T(d);
        } else {
            return false;
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number())
            return false;
        const double d = j.get<double>();
        if (!std::isfinite(d) || std::fabs(d) > double(std::numeric_limits<T>::max()))
            return false;
        target = T(d);
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!j.is_string())
            return false;
        target = QString::fromStdString(j.get_ref<const std::string &>());
    } else if constexpr (std::is_same_v<T, QStringList>) {
        if (!j.is_array())
            return false;
        QStringList list;
        list.reserve(qsizetype(j.size()));
        for (const auto &e : j) {
            QString s;
            if (!ReadEntry(e, s))
                return false;
            list.append(std::move(s));
        }
        target = std::move(list);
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
        // As ListReader: unreadable entries are left out; none readable of several is no list.
        if (!j.is_array())
            return false;
        T list;
        list.reserve(j.size());
        for (const auto &e : j) {
            typename T::value_type item{};
            if (ReadEntry(e, item))
                list.push_back(std::move(item));
        }
        if (list.empty() && !j.empty())
            return false;
        target = std::move(list);
    } else if constexpr (Record<T>) {
        if (!j.is_object())
            return false;
        T read = target;
        bool ok = true;
        T::fields(read, [&j, &ok](const char *key, auto &member, Need need = Need::Optional) {
            if (!ok)
                return;
            auto it = j.find(key);
            if (it == j.end() || it->is_null()) {
                ok = need == Need::Optional;
                return;
            }
            ok = ReadMember(*it, member) && !(need == Need::NonEmpty && IsEmptyValue(member));
        });
        if (!ok)
            return false;
        target = std::move(read);
    } else {
        static_assert(AlwaysFalse<T>, "this type cannot travel as JSON");
    }
    return true;
}

// Reads a whole document into `target` by the read rule. False when its shape is wrong;
// `target` is then as it was.
template<class T>
bool Read(const json &j, T &target)
{
    if (j.is_null())
        return true;
    return Assign(j, target);
}

// Nesting deeper than this many arrays and objects is unreadable: copying or reading such a
// document would recurse once per level.
inline constexpr int MaxDepth = 64;

namespace detail {

// Builds a document from parser events, refusing nesting deeper than MaxDepth. The entries of
// one array (the root array when `streamKey` is null, else the array under that key of the
// root object) are handed to `onEntry` as each completes and are not kept in the document.
class Builder
{
public:
    using Entry = std::function<void(std::size_t index, json &&entry)>;
    Builder(json &root, const char *streamKey, Entry onEntry)
        : m_root(root), m_streamKey(streamKey), m_onEntry(std::move(onEntry)), m_streaming(bool(m_onEntry))
    {
    }

    // Whether the document's last value at the stream's place was an array (then streamed).
    bool streamed() const { return m_streamed; }

    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(json::number_integer_t v) { return value(v); }
    bool number_unsigned(json::number_unsigned_t v) { return value(v); }
    bool number_float(json::number_float_t v, const std::string &) { return value(v); }
    bool string(std::string &v) { return value(std::move(v)); }
    bool binary(json::binary_t &v) { return value(std::move(v)); }
    bool start_object(std::size_t) { return open(json::object()); }
    bool start_array(std::size_t)
    {
        const bool stream = m_streaming && m_entryDepth == 0
            && (m_streamKey ? m_stack.size() == 1 && m_stack.front() == &m_root && m_root.is_object() && m_key == m_streamKey
                            : m_stack.empty());
        if (!stream)
            return open(json::array());
        if (++m_depth > MaxDepth)
            return false;
        json *placeholder = place(json::array());
        m_stack.push_back(placeholder);
        m_streamArray = placeholder;
        m_streamed = true;
        m_index = 0;
        return true;
    }
    bool key(std::string &k)
    {
        m_key = std::move(k);
        return true;
    }
    bool end_object() { return close(); }
    bool end_array()
    {
        if (!m_stack.empty() && m_stack.back() == m_streamArray) {
            m_stack.pop_back();
            m_streamArray = nullptr;
            --m_depth;
            return true;
        }
        return close();
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) { return false; }

private:
    // Where a new value goes: the root, the open object under the last key, the open array,
    // or the entry being built for the stream.
    json *place(json &&v)
    {
        if (m_stack.empty()) {
            m_root = std::move(v);
            return &m_root;
        }
        json *top = m_stack.back();
        if (top == m_streamArray) {
            m_entry = std::move(v);
            return &m_entry;
        }
        if (top->is_object()) {
            if (m_streamKey && top == &m_root && m_key == m_streamKey)
                m_streamed = false; // a later value at the stream's key replaces the streamed list
            json &slot = (*top)[m_key];
            slot = std::move(v);
            return &slot;
        }
        top->push_back(std::move(v));
        return &top->back();
    }
    bool value(json &&v)
    {
        json *at = place(std::move(v));
        if (at == &m_entry)
            deliver();
        return true;
    }
    bool open(json &&container)
    {
        if (++m_depth > MaxDepth)
            return false;
        json *at = place(std::move(container));
        if (at == &m_entry)
            m_entryDepth = 1;
        else if (m_entryDepth > 0)
            ++m_entryDepth;
        m_stack.push_back(at);
        return true;
    }
    bool close()
    {
        m_stack.pop_back();
        --m_depth;
        if (m_entryDepth > 0 && --m_entryDepth == 0)
            deliver();
        return true;
    }
    void deliver()
    {
        m_onEntry(m_index++, std::move(m_entry));
        m_entry = json();
    }

    json &m_root;
    const char *m_streamKey;
    Entry m_onEntry;
    bool m_streaming;
    std::vector<json *> m_stack;
    std::string m_key;
    int m_depth = 0;
    json *m_streamArray = nullptr;
    json m_entry;
    int m_entryDepth = 0; // open containers of the entry being built
    std::size_t m_index = 0;
    bool m_streamed = false;
};

} // namespace detail

// Parses UTF-8 JSON text; nothing when it is not JSON or nests deeper than MaxDepth.
template<class Bytes>
std::optional<json> Parse(const Bytes &text)
{
    json root;
    detail::Builder builder(root, nullptr, {});
    if (!json::sax_parse(text.begin(), text.end(), &builder))
        return std::nullopt;
    return root;
}

// Parses like Parse, but hands the entries of one array to `onEntry` as the parser meets them
// instead of keeping them: the root array when `streamKey` is null, else the array under that
// key of the root object (there the document keeps an empty array). `streamed` tells whether
// that place held an array. Nothing when the text is not JSON or nests too deep.
template<class Bytes>
std::optional<json> ParseStreaming(const Bytes &text, const char *streamKey,
                                   const std::function<void(std::size_t, json &&)> &onEntry, bool *streamed)
{
    json root;
    detail::Builder builder(root, streamKey, onEntry);
    const bool ok = json::sax_parse(text.begin(), text.end(), &builder);
    if (streamed)
        *streamed = ok && builder.streamed();
    if (!ok)
        return std::nullopt;
    return root;
}

// Reads the entries that ParseStreaming hands over into a list. An entry that cannot be read is
// left out and the others kept; the list is unread only when it had entries and none was readable.
template<List L>
class ListReader
{
public:
    using Entry = typename ListEntry<L>::type;
    void operator()(std::size_t index, json &&entry)
    {
        if (index == 0) { // a repeated key starts over, as a document's last value wins
            m_list = L{};
            m_dropped = 0;
        }
        Entry item{};
        if (!ReadEntry(entry, item)) {
            ++m_dropped;
            return;
        }
        m_list.push_back(std::move(item));
    }
    bool ok() const { return m_dropped == 0 || !m_list.empty(); }
    // How many entries were left out.
    std::size_t dropped() const { return m_dropped; }
    L take() { return std::move(m_list); }

private:
    L m_list;
    std::size_t m_dropped = 0;
};

// The entry reader of a list type; nothing for other types.
template<class T> struct ReaderFor { using type = std::monostate; };
template<List T> struct ReaderFor<T> { using type = ListReader<T>; };

// UTF-8 JSON text read straight into a T by the read rule; nothing when it is not JSON, nests
// too deep, is null, or is not a T. A list is read entry by entry, never as a whole document.
template<class T, class Bytes>
std::optional<T> ReadText(const Bytes &text)
{
    T value{};
    if constexpr (List<T>) {
        ListReader<T> reader;
        bool streamed = false;
        auto root = ParseStreaming(text, nullptr, std::ref(reader), &streamed);
        if (!root)
            return std::nullopt;
        if (streamed)
            return reader.ok() ? std::optional<T>(reader.take()) : std::nullopt;
        return std::nullopt; // not an array
    } else {
        auto root = Parse(text);
        if (!root || root->is_null() || !Read(*root, value))
            return std::nullopt;
    }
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
