// Process start to the end of the main window's first complete frame, against a bare maximised Qt
// main window with a menu bar measured the same way (startup_probe):
//  - the time, on the offscreen platform and, when DISPLAY names an X server, under it; the two
//    are started in turn, pair after pair, so that a change in the machine's load touches both
//    alike, and medians are compared;
//  - the peak memory, from the offscreen pairs;
//  - the instructions, counted by valgrind's callgrind (which does not vary with the load), over
//    all threads (the target), and on the main thread alone: the work the first frame waits for,
//    as work done on a worker thread meanwhile overlaps it.
#include "bench_report.h"
#include "tools/board_generator.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {
std::string ProbePath;
std::string OffscreenPlatform;

long long NowNs() {
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs the probe once on the given platform; returns false when it did not report.
bool RunProbe(const std::string& platform, const char* mode, double& seconds, double& peakMiB) {
    std::string command = "QT_QPA_PLATFORM='" + platform + "' " + ProbePath + " " + mode;
    long long start = NowNs();
    FILE* out = popen(command.c_str(), "r");
    if (!out) return false;
    long long completeAt = 0;
    long peakKb = 0;
    bool ok = std::fscanf(out, "%lld %ld", &completeAt, &peakKb) == 2;
    pclose(out);
    seconds = (completeAt - start) / 1e9;
    peakMiB = peakKb / 1024.0;
    return ok;
}

void FirstCompleteFrame(benchmark::State& state, const std::string& platform) {
    std::vector<double> bare, setup, bareMem, setupMem;
    for (auto _ : state) {
        double b = 0, s = 0, bm = 0, sm = 0;
        if (!RunProbe(platform, "bare", b, bm) || !RunProbe(platform, "setup", s, sm)) {
            state.SkipWithError("the probe did not report its first complete frame");
            return;
        }
        bare.push_back(b);
        setup.push_back(s);
        bareMem.push_back(bm);
        setupMem.push_back(sm);
        state.SetIterationTime(s);
    }
    state.counters["bare_ms"] = Median(bare) * 1e3;
    state.counters["setup_ms"] = Median(setup) * 1e3;
    state.counters["time_ratio"] = Median(setup) / Median(bare);
    state.counters["bare_peak_MiB"] = Median(bareMem);
    state.counters["setup_peak_MiB"] = Median(setupMem);
    state.counters["extra_peak_MiB"] = Median(setupMem) - Median(bareMem);
}

void FirstCompleteFrameOffscreen(benchmark::State& state) { FirstCompleteFrame(state, OffscreenPlatform); }

void FirstCompleteFrameXvfb(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) {
        state.SkipWithError("no X server: run it as scripts/bench does, in scripts/x-session");
        return;
    }
    FirstCompleteFrame(state, "xcb");
}

struct TInstructions {
    double Total = 0;
    double MainThread = 0;
};

// The instructions of one run of the probe under callgrind, in millions: the sum over its threads
// and the main thread's own (the first thread's profile).
bool CountInstructions(const char* mode, TInstructions& counted, const std::string& options = "") {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("startup-bench-callgrind-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string command = "QT_QPA_PLATFORM='" + OffscreenPlatform +
                                "' valgrind --tool=callgrind --separate-threads=yes " + options + " --callgrind-out-file=" +
                                (dir / "out").string() + " " + ProbePath + " " + mode + " >/dev/null 2>&1";
    const bool ran = std::system(command.c_str()) == 0;
    counted = {};
    bool mainSeen = false;
    if (ran)
        for (const fs::directory_entry& file : fs::directory_iterator(dir)) {
            // Each thread's profile ends in "-NN" and holds a "totals: N" line.
            std::ifstream in(file.path());
            std::string line;
            while (std::getline(in, line))
                if (line.rfind("totals:", 0) == 0) {
                    const double n = std::strtod(line.c_str() + 7, nullptr) / 1e6;
                    counted.Total += n;
                    if (file.path().filename().string().ends_with("-01")) {
                        counted.MainThread = n;
                        mainSeen = true;
                    }
                }
        }
    fs::remove_all(dir);
    return ran && mainSeen;
}

void InstructionsToFirstCompleteFrame(benchmark::State& state) {
    TInstructions bare, setup;
    for (auto _ : state) {
        if (!CountInstructions("bare", bare) || !CountInstructions("setup", setup)) {
            state.SkipWithError("callgrind could not count the probe's instructions (is valgrind installed?)");
            return;
        }
    }
    state.counters["bare_Minstr"] = bare.Total;
    state.counters["setup_Minstr"] = setup.Total;
    state.counters["setup_main_Minstr"] = setup.MainThread;
    state.counters["total_ratio"] = setup.Total / bare.Total;
    state.counters["main_thread_ratio"] = setup.MainThread / bare.Total;
}

// --- boards with many circles: the cost of each circle must not grow with their number

// The made-up boards' descriptions, by their number of circles (written before the benchmarks run).
std::map<int, std::string> BoardFiles;
std::string LargeBoardFile; // 5 circles and one 16,384 pixels square
const int CircleCounts[] = {5, 100, 200, 1000};

// The instructions to the first frame on the main thread, above a bare window's, for each number
// of circles; the growth from 100 to 1,000 circles should be at most ten-fold, as for a cost that
// is the same for every circle.
void InstructionsAtManyCircles(benchmark::State& state) {
    TInstructions bare;
    std::map<int, TInstructions> boards;
    for (auto _ : state) {
        if (!CountInstructions("bare", bare)) {
            state.SkipWithError("callgrind could not count the probe's instructions (is valgrind installed?)");
            return;
        }
        for (int n : CircleCounts)
            if (!CountInstructions(("board " + BoardFiles[n]).c_str(), boards[n])) {
                state.SkipWithError("the probe did not show the made-up board");
                return;
            }
    }
    for (int n : CircleCounts) state.counters["extra_Minstr_" + std::to_string(n)] = boards[n].MainThread - bare.Total;
    state.counters["growth_1000_over_100"] = (boards[1000].MainThread - bare.Total) / (boards[100].MainThread - bare.Total);
}

// The first complete frame with 1,000 circles against 5, in pairs, medians compared.
void FirstFrameAtManyCircles(benchmark::State& state) {
    std::vector<double> few, many;
    for (auto _ : state) {
        double f = 0, m = 0, memory = 0;
        if (!RunProbe(OffscreenPlatform, ("board " + BoardFiles[5]).c_str(), f, memory) ||
            !RunProbe(OffscreenPlatform, ("board " + BoardFiles[1000]).c_str(), m, memory)) {
            state.SkipWithError("the probe did not show the made-up board");
            return;
        }
        few.push_back(f);
        many.push_back(m);
        state.SetIterationTime(m);
    }
    state.counters["ms_5"] = Median(few) * 1e3;
    state.counters["ms_1000"] = Median(many) * 1e3;
    state.counters["time_ratio_1000_over_5"] = Median(many) / Median(few);
}

// The instructions of a hover onto a circle and off the board (its look lit and its popup shown and
// hidden), with 1,000 circles against 5: the paint of a circle must cost no more for its number of
// neighbours on the board. Counted by the probe, which collects only over its hovers.
void InstructionsPerHover(benchmark::State& state) {
    std::map<int, double> perHover;
    for (auto _ : state)
        for (int n : {5, 1000}) {
            TInstructions counted;
            if (!CountInstructions(("hover " + BoardFiles[n]).c_str(), counted, "--collect-atstart=no")) {
                state.SkipWithError("callgrind could not count the probe's hovers (is valgrind installed?)");
                return;
            }
            perHover[n] = counted.Total / 5; // the probe's HoverCount
        }
    state.counters["Minstr_per_hover_5"] = perHover[5];
    state.counters["Minstr_per_hover_1000"] = perHover[1000];
    state.counters["ratio_1000_over_5"] = perHover[1000] / perHover[5];
}

// The board of 5 circles with a sixth as large as a description allows (16,384 pixels square)
// centred over them, against the same board without it: the peak memory and the first complete
// frame offscreen, in pairs, medians compared.
void LargeCircle(benchmark::State& state) {
    std::vector<double> plain, large, plainMem, largeMem;
    for (auto _ : state) {
        double p = 0, l = 0, pm = 0, lm = 0;
        if (!RunProbe(OffscreenPlatform, ("board " + BoardFiles[5]).c_str(), p, pm) ||
            !RunProbe(OffscreenPlatform, ("board " + LargeBoardFile).c_str(), l, lm)) {
            state.SkipWithError("the probe did not show the made-up board");
            return;
        }
        plain.push_back(p), large.push_back(l), plainMem.push_back(pm), largeMem.push_back(lm);
        state.SetIterationTime(l);
    }
    state.counters["ms_5"] = Median(plain) * 1e3;
    state.counters["ms_5_and_large"] = Median(large) * 1e3;
    state.counters["time_ratio"] = Median(large) / Median(plain);
    state.counters["extra_peak_MiB"] = Median(largeMem) - Median(plainMem);
}

// Start-up times on a shared machine scatter by a tenth and more; the medians of this many pairs
// hold still to a few hundredths.
BENCHMARK(FirstCompleteFrameOffscreen)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstCompleteFrameXvfb)->UseManualTime()->Iterations(41)->Unit(benchmark::kMillisecond);
BENCHMARK(InstructionsToFirstCompleteFrame)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(InstructionsAtManyCircles)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstFrameAtManyCircles)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
BENCHMARK(InstructionsPerHover)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LargeCircle)->UseManualTime()->Iterations(31)->Unit(benchmark::kMillisecond);
} // namespace

int main(int argc, char** argv) {
    ProbePath = (std::filesystem::path(argv[0]).parent_path() / "startup_probe").string();
    std::string config = (std::filesystem::temp_directory_path() / "startup-bench-screen.json").string();
    if (FILE* f = std::fopen(config.c_str(), "w")) {
        std::fputs(R"({ "screens": [ { "name": "bench", "width": 1280, "height": 1024, "logicalDpi": 96 } ] })", f);
        std::fclose(f);
    }
    OffscreenPlatform = "offscreen:configfile=" + config;
    // Boards of the card's photograph's size with ever more circles (overlapping, nested, grouped).
    // STARTUP_BENCH_BOARDS names a folder to write them to and leave them in, to run the probe on by hand.
    const char* keep = std::getenv("STARTUP_BENCH_BOARDS");
    const std::filesystem::path boards = keep && *keep ? std::filesystem::path(keep)
                                                       : std::filesystem::temp_directory_path() /
                                                             ("startup-bench-boards-" + std::to_string(getpid()));
    std::filesystem::create_directories(boards);
    for (int n : CircleCounts) {
        BoardFiles[n] = (boards / ("board-" + std::to_string(n) + ".dfm")).string();
        std::ofstream(BoardFiles[n]) << BoardDescription(GenerateBoard(n, 1, 1280, 1024, true));
    }
    TGeneratedBoard large = GenerateBoard(5, 1, 1280, 1024, true);
    AddLargeCircle(large, 16384);
    LargeBoardFile = (boards / "board-5-large.dfm").string();
    std::ofstream(LargeBoardFile) << BoardDescription(large);
    int rc = RunBenchmarksWithRatios(
        argc, argv, {},
        {{"FirstCompleteFrameOffscreen", "time_ratio", 1.10, "first complete frame offscreen, Setup / bare (median)"},
         {"FirstCompleteFrameXvfb", "time_ratio", 1.10, "first complete frame under Xvfb, Setup / bare (median)"},
         {"InstructionsToFirstCompleteFrame", "total_ratio", 1.30, "instructions to the first frame, Setup / bare"},
         {"FirstCompleteFrameOffscreen", "extra_peak_MiB", 8.0, "peak memory, Setup - bare Qt window (MiB, median)"},
         {"InstructionsAtManyCircles", "growth_1000_over_100", 12.0,
          "instructions above a bare window, main thread: 1,000 circles / 100 circles"},
         {"FirstFrameAtManyCircles", "time_ratio_1000_over_5", 1.5, "first complete frame offscreen, 1,000 circles / 5"},
         {"InstructionsPerHover", "ratio_1000_over_5", 1.5, "instructions per hover, 1,000 circles / 5"},
         {"LargeCircle", "time_ratio", 1.5, "first complete frame offscreen, with a 16,384 px circle / without"},
         {"LargeCircle", "extra_peak_MiB", 64.0, "peak memory, with a 16,384 px circle - without (MiB, median)"}});
    std::filesystem::remove(config);
    if (!(keep && *keep)) std::filesystem::remove_all(boards);
    return rc;
}
