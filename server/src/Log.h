#pragma once
#include <string>

namespace tovira {
// One line to standard error, whole even when several threads log at once.
void logLine(const std::string &line);
} // namespace tovira
