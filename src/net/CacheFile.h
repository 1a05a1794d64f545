#pragma once
// The cache-first rule shared by every cached list: the file while it exists, the server
// only while it is missing. A file that does not parse (or holds null) counts as missing.
#include "net/Records.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

namespace CacheFile {

using json = nlohmann::ordered_json;

// The parsed file, or nothing when it is missing, unreadable, corrupt or null.
std::optional<json> Read(const QString &path);

// Writes compact JSON atomically. The folder is made only when `createFolder`;
// otherwise a missing folder makes the write fail quietly (debug log). Returns success.
bool Write(const QString &path, const json &value, bool createFolder = false);

// Debug error log line for a file of the wrong shape.
void ReportWrongShape(const QString &path);

// The file's bytes; nothing when it is missing or unreadable.
std::optional<QByteArray> ReadBytes(const QString &path);

// The file read as a T; nothing when it is missing, unreadable, null or not a T (then the
// caller asks the server again, as for a missing file). A list is read entry by entry.
template<class T>
std::optional<T> ReadRecord(const QString &path)
{
    const auto bytes = ReadBytes(path);
    if (!bytes)
        return std::nullopt;
    auto value = Records::ReadText<T>(*bytes);
    if (!value)
        ReportWrongShape(path);
    return value;
}

// Writes a record (or a list of records) as compact JSON, atomically; see Write.
template<class T>
bool WriteRecord(const QString &path, const T &value, bool createFolder = false)
{
    return Write(path, Records::ToJson(value), createFolder);
}

// Load step of the rule: hands the file's content to `use` and returns true, or calls
// `fetch` (which asks the server) and returns false.
bool Load(const QString &path, const std::function<void(const json &)> &use,
          const std::function<void()> &fetch);

} // namespace CacheFile
