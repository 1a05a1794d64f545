#pragma once
// Runs the registered benchmarks and prints, after Google Benchmark's own table, one line per
// comparison: `NAME ratio=R goal=G`, R = reference time / our time (median of repetitions).
#include <string>
#include <vector>

namespace bench {

struct Comparison
{
    std::string name;      // printed name
    std::string ours;      // benchmark name of our code
    std::string reference; // benchmark name of the reference
    double goal;           // R >= goal meets it
};

// A ratio computed outside the timing (e.g. memory: allowed bytes / our bytes).
struct Measured
{
    std::string name;
    double ratio;
    double goal;
};

void addMeasured(Measured m);
int runAndCompare(int argc, char **argv, const std::vector<Comparison> &comparisons);

} // namespace bench
