#include "BenchSupport.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

namespace {

std::vector<Measured> &measured()
{
    static std::vector<Measured> all;
    return all;
}

// Keeps each benchmark's median real time while the console reporter prints as usual.
class Collector : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration;
            if (!median && !single)
                continue;
            std::string name = run.run_name.str();
            // Repetitions add "/repeats:N" to the name; comparisons name the benchmark without it.
            if (auto at = name.find("/repeats:"); at != std::string::npos) {
                const auto end = name.find('/', at + 1);
                name.erase(at, end == std::string::npos ? std::string::npos : end - at);
            }
            if (median || !medians.count(name))
                (median ? medians : singles)[name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double time(const std::string &name) const
    {
        if (auto it = medians.find(name); it != medians.end())
            return it->second;
        if (auto it = singles.find(name); it != singles.end())
            return it->second;
        return -1;
    }

    std::map<std::string, double> medians, singles;
};

} // namespace

void addMeasured(Measured m)
{
    measured().push_back(std::move(m));
}

int runAndCompare(int argc, char **argv, const std::vector<Comparison> &comparisons)
{
    // Ours and the reference take turns, repetition by repetition, so both see the same load
    // of a shared machine; medians are compared.
    std::vector<char *> args(argv, argv + argc);
    static char interleave[] = "--benchmark_enable_random_interleaving=true";
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given |= std::string(argv[i]).rfind("--benchmark_enable_random_interleaving", 0) == 0;
    if (!given)
        args.insert(args.begin() + 1, interleave);
    args.push_back(nullptr);
    argc = int(args.size()) - 1;
    argv = args.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    Collector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    int failures = 0;
    std::printf("\n");
    for (const Comparison &c : comparisons) {
        const double ours = collector.time(c.ours), ref = collector.time(c.reference);
        if (ours <= 0 || ref <= 0) {
            std::printf("%s ratio=missing goal=%.2f\n", c.name.c_str(), c.goal);
            ++failures;
            continue;
        }
        std::printf("%s ratio=%.3f goal=%.2f\n", c.name.c_str(), ref / ours, c.goal);
    }
    // Three decimals: with two, a ratio just under its goal printed as meeting it.
    for (const Measured &m : measured())
        std::printf("%s ratio=%.3f goal=%.2f\n", m.name.c_str(), m.ratio, m.goal);
    std::fflush(stdout);
    return failures ? 2 : 0;
}

} // namespace bench
