#include "Log.h"

#include <cstdio>
#include <mutex>

namespace tovira {
void logLine(const std::string &line)
{
    static std::mutex m;
    std::lock_guard lock(m);
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
} // namespace tovira
