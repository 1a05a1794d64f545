// Start-up of the real app against the bare Controls window (startup_reference), both run the
// same way: offscreen, a fresh home folder each, a new process per iteration.
//  - first frame: from exec until the process says its first frame is on screen;
//  - idle memory: resident (and proportional) set 3 s after start, with nothing touched;
//  - all pages: the app's peak resident set while its self-test shows every page in turn.
#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

const char *const AppBin = QUELLIX_APP_BIN;
const char *const ReferenceBin = QUELLIX_STARTUP_REFERENCE_BIN;

std::string &home()
{
    static std::string dir = [] {
        char tmpl[] = "/tmp/quellix-startup-XXXXXX";
        const char *d = mkdtemp(tmpl);
        return std::string(d ? d : "/tmp");
    }();
    return dir;
}

struct Child
{
    pid_t pid = -1;
    int out = -1; // its stdout
};

Child launch(const char *bin, const char *argument)
{
    int fds[2];
    if (pipe(fds) != 0)
        std::abort();
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(fds[1], 1);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 2);
        close(fds[0]);
        close(fds[1]);
        const std::string h = home();
        setenv("HOME", h.c_str(), 1);
        setenv("XDG_DATA_HOME", (h + "/data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (h + "/config").c_str(), 1);
        setenv("XDG_CACHE_HOME", (h + "/cache").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", h.c_str(), 1);
        setenv("TMPDIR", h.c_str(), 1); // its own single-instance socket, whatever else runs
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("LANG", "C.UTF-8", 1);
        if (argument)
            execl(bin, bin, argument, (char *)nullptr);
        else
            execl(bin, bin, (char *)nullptr);
        _exit(127);
    }
    close(fds[1]);
    return {pid, fds[0]};
}

// Seconds from exec to the "first-frame" line; negative when the program never said it.
double firstFrame(const char *bin)
{
    const auto t0 = std::chrono::steady_clock::now();
    Child c = launch(bin, "--quit-after-first-frame");
    std::string seen;
    char buf[256];
    double seconds = -1;
    pollfd p{c.out, POLLIN, 0};
    while (poll(&p, 1, 20000) > 0) {
        const ssize_t n = read(c.out, buf, sizeof buf);
        if (n <= 0)
            break;
        seen.append(buf, size_t(n));
        if (seen.find("first-frame\n") != std::string::npos) {
            seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            break;
        }
    }
    close(c.out);
    int status = 0;
    if (seconds < 0)
        kill(c.pid, SIGKILL);
    waitpid(c.pid, &status, 0);
    return seconds;
}

void BM_FirstFrame(benchmark::State &state, const char *bin)
{
    for (auto _ : state) {
        const double s = firstFrame(bin);
        if (s < 0) {
            state.SkipWithError("no first frame");
            return;
        }
        state.SetIterationTime(s);
    }
}

// kB from a "Key:   N kB" line of a /proc file.
long procKb(const std::string &file, const char *key)
{
    std::ifstream in(file);
    std::string line;
    const size_t len = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, len, key) == 0)
            return std::atol(line.c_str() + len);
    return -1;
}

struct Memory
{
    double rssMiB = 0, pssMiB = 0;
};

Memory idle(const char *bin)
{
    Child c = launch(bin, nullptr);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const std::string proc = "/proc/" + std::to_string(c.pid);
    Memory m{procKb(proc + "/status", "VmRSS:") / 1024.0, procKb(proc + "/smaps_rollup", "Pss:") / 1024.0};
    kill(c.pid, SIGTERM);
    int status = 0;
    waitpid(c.pid, &status, 0);
    close(c.out);
    return m;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : (v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2);
}

void measureIdleMemory(int runs)
{
    std::vector<double> ourRss, refRss, ourPss, refPss;
    for (int i = 0; i < runs; ++i) { // interleaved, so both see the same load on the machine
        const Memory a = idle(AppBin), b = idle(ReferenceBin);
        ourRss.push_back(a.rssMiB), ourPss.push_back(a.pssMiB);
        refRss.push_back(b.rssMiB), refPss.push_back(b.pssMiB);
    }
    std::printf("idle memory after 3 s (median of %d): app RSS %.1f MiB PSS %.1f MiB, reference RSS %.1f MiB PSS %.1f MiB\n",
                runs, median(ourRss), median(ourPss), median(refRss), median(refPss));
    bench::addMeasured({"idle_rss", median(refRss) / median(ourRss), 0.77});
    // The app may spend up to 1.3 times the bare window's share of memory.
    bench::addMeasured({"idle_pss", 1.3 * median(refPss) / median(ourPss), 1.0});
}

// Peak resident set (MiB) of the self-test, which shows every page in turn; negative if it failed.
double allPagesPeakMiB()
{
    Child c = launch(AppBin, "--self-test");
    char buf[4096];
    while (read(c.out, buf, sizeof buf) > 0) {
    }
    close(c.out);
    int status = 0;
    rusage usage{};
    wait4(c.pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    return usage.ru_maxrss / 1024.0;
}

void measureAllPages(int runs)
{
    std::vector<double> peaks;
    for (int i = 0; i < runs; ++i) {
        const double peak = allPagesPeakMiB();
        if (peak < 0) {
            std::printf("self-test failed: no all-pages figure\n");
            bench::addMeasured({"memory_all_pages", 0, 1.0});
            return;
        }
        peaks.push_back(peak);
    }
    std::printf("all pages shown (median of %d): peak RSS %.1f MiB\n", runs, median(peaks));
    bench::addMeasured({"memory_all_pages", 100.0 / median(peaks), 1.0});
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::RegisterBenchmark("BM_FirstFrame_Ours", BM_FirstFrame, AppBin)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark("BM_FirstFrame_Reference", BM_FirstFrame, ReferenceBin)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7)->ReportAggregatesOnly(true);
    // One unmeasured start of each first, so both find their libraries in the page cache.
    firstFrame(AppBin);
    firstFrame(ReferenceBin);
    measureIdleMemory(3);
    measureAllPages(3);
    const int rc = bench::runAndCompare(argc, argv,
                                        {{"startup_first_frame", "BM_FirstFrame_Ours/iterations:3/manual_time",
                                          "BM_FirstFrame_Reference/iterations:3/manual_time", 0.67}});
    std::string cleanup = "rm -rf '" + home() + "'";
    if (home().rfind("/tmp/quellix-startup-", 0) == 0)
        std::system(cleanup.c_str());
    return rc;
}
