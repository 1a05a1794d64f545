/*
 * Writes log lines to standard error or a size-limited file, and makes request paths fit to be
 * logged. g_mutex guards the file and its settings, so a line and the rotation before it happen as
 * one step. The route words have their own shared mutex, so logPath readers don't block each other
 * or wait for file writes.
 */
#include "Log.h"

#include "Security.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <set>
#include <shared_mutex>
#include <string_view>
#include <sys/stat.h>

namespace tovira {

namespace {
std::mutex g_mutex;
std::FILE *g_file = nullptr;
std::string g_path;
int64_t g_maxBytes = 0;
int64_t g_written = 0;
int g_keep = 0;

// The caller holds g_mutex and has a file open. If reopening fails, g_file stays null: logLine
// drops the current line and sends later ones to standard error.
void rotateLocked()
{
    std::fclose(g_file);
    g_file = nullptr;
    // Highest number first, so no file is overwritten before it has moved: with g_keep 2, path.1
    // replaces path.2, then path becomes path.1.
    for (int i = g_keep; i >= 1; --i) {
        std::string from = i == 1 ? g_path : g_path + "." + std::to_string(i - 1);
        std::rename(from.c_str(), (g_path + "." + std::to_string(i)).c_str());
    }
    if (g_keep == 0)
        std::remove(g_path.c_str());
    g_file = std::fopen(g_path.c_str(), "a");
    g_written = 0;
}

std::shared_mutex g_wordsMutex;
// std::less<> lets routeWord look up a string_view without building a string.
std::set<std::string, std::less<>> g_routeWords;

bool plainWord(std::string_view s)
{
    if (s.empty() || s.size() > 40)
        return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || c == '-' || c == '_' || (c >= 'A' && c <= 'Z')))
            return false;
    return true;
}

// A word of some registered route; a letters-only code that no route names is not one.
bool routeWord(std::string_view s)
{
    std::shared_lock lock(g_wordsMutex);
    return g_routeWords.find(s) != g_routeWords.end();
}
} // namespace

bool openLogFile(const std::string &path, int64_t maxBytes, int keep)
{
    std::lock_guard lock(g_mutex);
    // Opened before the old file is closed, so a failure leaves the current log in use.
    std::FILE *f = std::fopen(path.c_str(), "a");
    if (!f)
        return false;
    if (g_file)
        std::fclose(g_file);
    g_file = f;
    g_path = path;
    g_maxBytes = maxBytes;
    g_keep = keep;
    struct stat st {};
    // What the file already holds counts towards maxBytes, so restarts don't postpone rotation.
    g_written = ::stat(path.c_str(), &st) == 0 ? int64_t(st.st_size) : 0;
    return true;
}

void logLine(const std::string &line)
{
    std::lock_guard lock(g_mutex);
    if (!g_file) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        return;
    }
    // The added 1 is the newline. A line longer than g_maxBytes still goes whole into an empty
    // file, since rotating that would gain nothing.
    if (g_maxBytes > 0 && g_written + int64_t(line.size()) + 1 > g_maxBytes && g_written > 0)
        rotateLocked();
    if (!g_file)
        return;
    std::fprintf(g_file, "%s\n", line.c_str());
    std::fflush(g_file);
    g_written += int64_t(line.size()) + 1;
}

void addRouteWords(const std::string &pattern)
{
    std::unique_lock lock(g_wordsMutex);
    size_t i = 0;
    while (i <= pattern.size()) {
        size_t slash = std::min(pattern.find('/', i), pattern.size());
        std::string_view seg(pattern.data() + i, slash - i);
        if (plainWord(seg))
            g_routeWords.emplace(seg);
        i = slash + 1;
    }
}

std::string logPath(const std::string &path)
{
    std::string out;
    size_t i = 0;
    while (i < path.size()) {
        size_t slash = path.find('/', i);
        std::string seg = path.substr(i, slash == std::string::npos ? std::string::npos : slash - i);
        // Empty segments add nothing but their slash is kept, so the path's shape survives: "//"
        // stays "//".
        if (!seg.empty())
            out += routeWord(seg) ? seg : security::logId(seg);
        if (slash == std::string::npos)
            break;
        out += '/';
        i = slash + 1;
    }
    return out;
}

} // namespace tovira
