// Runs a fuzz target once over every file given, or every file in the directories given: the
// regression run of the committed corpora and the inputs that once failed. Built without
// libFuzzer, so that the ordinary sanitized test build can run it.
//
// Each input runs in a process of its own, bounded in time and in memory, so that an input that
// once took minutes or gigabytes fails here by name instead of slowing or sinking the run:
//   --seconds=N     processor time for one input (default 10): what the input costs, the same on a
//                   machine busy with other work, where the time on the clock may be many times it
//   --megabytes=N   peak resident memory of the process running one input (default 512; the
//                   sanitizers' shadow memory counts too)
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

struct TBounds {
    double Seconds = 10;
    long Megabytes = 512;
};

// Runs the input in a child process; answers an empty string when it passed, else what went wrong.
std::string RunOne(const std::filesystem::path& path, const TBounds& bounds, double& seconds,
                   long& megabytes) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return std::string("cannot start a process: ") + std::strerror(errno);
    if (child == 0) {
        // The kernel ends the process (SIGXCPU, then SIGKILL a second later) once it has used the
        // processor time, counted over all its threads.
        const rlim_t limit = static_cast<rlim_t>(std::max(1.0, bounds.Seconds + 0.999));
        const rlimit cpu{limit, limit + 1};
        setrlimit(RLIMIT_CPU, &cpu);
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        std::exit(0); // the sanitizers' leak check runs at exit, as for any run
    }
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR) return std::string("lost the process: ") + std::strerror(errno);
    seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    megabytes = usage.ru_maxrss / 1024;
    char why[160];
    if (seconds > bounds.Seconds ||
        (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL) && seconds >= bounds.Seconds - 0.5)) {
        std::snprintf(why, sizeof why, "took more than %.0f s of processor time", bounds.Seconds);
        return why;
    }
    if (WIFSIGNALED(status)) {
        std::snprintf(why, sizeof why, "ended by signal %d (%s)", WTERMSIG(status), strsignal(WTERMSIG(status)));
        return why;
    }
    if (WEXITSTATUS(status) != 0) {
        std::snprintf(why, sizeof why, "exit status %d", WEXITSTATUS(status));
        return why;
    }
    if (megabytes > bounds.Megabytes) {
        std::snprintf(why, sizeof why, "peak memory %ld MB, more than %ld MB", megabytes, bounds.Megabytes);
        return why;
    }
    return {};
}

} // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    TBounds bounds;
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--seconds=", 0) == 0) {
            bounds.Seconds = std::atof(arg.c_str() + 10);
            continue;
        }
        if (arg.rfind("--megabytes=", 0) == 0) {
            bounds.Megabytes = std::atol(arg.c_str() + 12);
            continue;
        }
        fs::path p = arg;
        if (fs::is_directory(p)) {
            for (const auto& e : fs::recursive_directory_iterator(p))
                if (e.is_regular_file()) inputs.push_back(e.path());
        } else if (fs::is_regular_file(p)) {
            inputs.push_back(p);
        }
    }
    std::sort(inputs.begin(), inputs.end());
    int failed = 0;
    for (const fs::path& p : inputs) {
        double seconds = 0;
        long megabytes = 0;
        const std::string why = RunOne(p, bounds, seconds, megabytes);
        std::printf("%-6s %s (%.2f s of processor time, %ld MB)%s%s\n", why.empty() ? "ok" : "FAILED", p.c_str(), seconds, megabytes,
                    why.empty() ? "" : ": ", why.c_str());
        if (!why.empty()) ++failed;
    }
    std::printf("%zu passed, %d failed\n", inputs.size() - static_cast<size_t>(failed), failed);
    return failed ? 1 : 0;
}
