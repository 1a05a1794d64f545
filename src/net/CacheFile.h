#pragma once
// The cache-first rule shared by every cached list: the file while it exists, the server
// only while it is missing. A file that does not parse (or holds null) counts as missing.
#include <nlohmann/json.hpp>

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

// Load step of the rule: hands the file's content to `use` and returns true, or calls
// `fetch` (which asks the server) and returns false.
bool Load(const QString &path, const std::function<void(const json &)> &use,
          const std::function<void()> &fetch);

} // namespace CacheFile
