// Runs the registered benchmarks and prints the ratios between pairs of them, measured in one run.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct TRatio {
    std::string Measured;
    std::string Baseline;
    double Limit; // the target: Measured / Baseline at most this
};

// A user counter of one benchmark that a target bounds from above.
struct TCounterLimit {
    std::string Benchmark;
    std::string Counter;
    double Limit;
    std::string Meaning;
};

// What one run measured: each benchmark's time and its user counters.
struct TBenchResults {
    std::map<std::string, double> Times;
    std::map<std::string, std::map<std::string, double>> Counters;
    // The counter's value; not a number when it was not measured.
    double Counter(const std::string& Benchmark, const std::string& Name) const;
};

// The middle of the measurements (the upper one of an even count); 0 for none.
double Median(std::vector<double> v);

// Prints a target whose limit the run itself gives (another benchmark's measurement, say) as met or
// NOT MET; false when either could not be measured.
bool ReportLimit(const std::string& Meaning, double Value, double Limit, const std::string& LimitMeaning);

// Reports every target as met or NOT MET, then those that Derived reports from the results;
// returns non-zero only when a measurement could not be made.
int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<TRatio>& ratios,
                            const std::vector<TCounterLimit>& limits = {},
                            const std::function<bool(const TBenchResults&)>& Derived = {});
