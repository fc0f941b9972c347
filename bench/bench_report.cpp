/*
 * Runs every registered benchmark through a console reporter that also records, by name, each
 * iteration run's adjusted real time and user counters. RunBenchmarksWithRatios then prints each
 * ratio and counter target from those records and passes them to the Derived check. A missed
 * target only prints NOT MET. A benchmark that errored, a target with no record, or a false from
 * Derived makes the exit code 1.
 */
#include "bench_report.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>

namespace {
// Keeps the console output and remembers each benchmark's time and counters.
class TRecordingReporter : public benchmark::ConsoleReporter {
public:
    TRecordingReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Aggregate rows (mean, median and the like over repetitions) are skipped; with
            // repetitions, each later run overwrites the earlier one under the same name.
            if (run.run_type != Run::RT_Iteration) continue;
            // An errored run records nothing, so every target that needs it prints "could not be
            // measured".
            if (run.error_occurred) {
                Failed = true;
                continue;
            }
            // Named by the function, and its arguments when it has any ("Name/4000").
            std::string name = run.run_name.function_name;
            if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
            // The adjusted time is in the benchmark's own Unit, so both sides of a ratio must use
            // the same Unit.
            Times[name] = run.GetAdjustedRealTime();
            for (const auto& [counter, value] : run.counters) Counters[name][counter] = value.value;
        }
    }
    std::map<std::string, double> Times;
    std::map<std::string, std::map<std::string, double>> Counters;
    bool Failed = false;
};
} // namespace

double TBenchResults::Counter(const std::string& Benchmark, const std::string& Name) const {
    auto b = Counters.find(Benchmark);
    // Not a number, so that ReportLimit prints "could not be measured" rather than a false value.
    if (b == Counters.end()) return NAN;
    auto c = b->second.find(Name);
    return c == b->second.end() ? NAN : c->second;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // For example, {3, 1, 2, 4} sorts to 1, 2, 3, 4, and index 4 / 2 = 2 gives 3.
    return v.empty() ? 0 : v[v.size() / 2];
}

bool ReportLimit(const std::string& Meaning, double Value, double Limit, const std::string& LimitMeaning) {
    // The limit is checked too, since a Derived check may take it from another benchmark's counter
    // that is missing.
    if (std::isnan(Value) || std::isnan(Limit)) {
        std::printf("%-58s: could not be measured\n", Meaning.c_str());
        return false;
    }
    std::printf("%-58s = %5.2f  (target <= %.2f, %s)  %s\n", Meaning.c_str(), Value, Limit, LimitMeaning.c_str(),
                Value <= Limit ? "met" : "NOT MET");
    return true;
}

int RunBenchmarksWithRatios(int argc, char** argv, const std::vector<TRatio>& ratios,
                            const std::vector<TCounterLimit>& limits,
                            const std::function<bool(const TBenchResults&)>& Derived) {
    benchmark::Initialize(&argc, argv);
    TRecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // A target that is not met is reported; only a measurement that could not be made fails the run.
    bool allRan = !reporter.Failed;
    std::printf("\n");
    for (const TRatio& r : ratios) {
        // count is used rather than operator[], which would insert a zero time and yield a ratio.
        if (!reporter.Times.count(r.Measured) || !reporter.Times.count(r.Baseline)) {
            std::printf("ratio %-28s / %-28s: could not be measured\n", r.Measured.c_str(), r.Baseline.c_str());
            allRan = false;
            continue;
        }
        double ratio = reporter.Times[r.Measured] / reporter.Times[r.Baseline];
        std::printf("ratio %-28s / %-28s = %5.2f  (target <= %.2f)  %s\n", r.Measured.c_str(), r.Baseline.c_str(),
                    ratio, r.Limit, ratio <= r.Limit ? "met" : "NOT MET");
    }
    for (const TCounterLimit& l : limits) {
        // An unknown benchmark gets an empty map here, so the count check below still reports it
        // as not measured.
        auto& counters = reporter.Counters[l.Benchmark];
        if (!counters.count(l.Counter)) {
            std::printf("%-58s: could not be measured\n", l.Meaning.c_str());
            allRan = false;
            continue;
        }
        double value = counters[l.Counter];
        std::printf("%-58s = %5.2f  (target <= %.2f)  %s\n", l.Meaning.c_str(), value, l.Limit,
                    value <= l.Limit ? "met" : "NOT MET");
    }
    // Derived runs only after every fixed target has been printed, so its lines come last.
    if (Derived && !Derived(TBenchResults{reporter.Times, reporter.Counters})) allRan = false;
    benchmark::Shutdown();
    return allRan ? 0 : 1;
}
