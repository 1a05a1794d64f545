#pragma once
#include <cstdint>
#include <string>

namespace tovira {
// One line to the log, whole even when several threads log at once. The log is standard error
// unless openLogFile named a file.
void logLine(const std::string &line);

// Logs to path from now on, starting a new file once it holds maxBytes: path becomes path.1,
// path.1 becomes path.2, and so on up to `keep` old files. False if the file can't be opened.
bool openLogFile(const std::string &path, int64_t maxBytes, int keep);

// A request path fit for the log: segments that are route words stay, every other segment (numbers,
// ids, codes, file names, words that only look like route words) is replaced by a keyed hash.
std::string logPath(const std::string &path);
// Makes the plain words of a route pattern (its segments of letters, '-' and '_') route words.
// Called while routes are registered, before serving.
void addRouteWords(const std::string &pattern);
} // namespace tovira
