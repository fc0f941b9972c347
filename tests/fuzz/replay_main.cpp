// Runs a fuzz target once over every file given, or every file in the directories given: the
// regression run of the committed corpora and the inputs that once failed. Built without
// libFuzzer, so that the ordinary sanitized test build can run it.
//
// Each input runs in a process of its own, bounded in time and in memory, so that an input that
// once took minutes or gigabytes fails here by name instead of slowing or sinking the run:
//   --seconds=N     wall time for one input (default 10)
//   --megabytes=N   peak resident memory of the process running one input (default 512; the
//                   sanitizers' shadow memory counts too)
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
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
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0) return std::string("cannot start a process: ") + std::strerror(errno);
    if (child == 0) {
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        std::exit(0); // the sanitizers' leak check runs at exit, as for any run
    }
    int status = 0;
    rusage usage{};
    bool timedOut = false;
    for (;;) {
        const pid_t done = wait4(child, &status, WNOHANG, &usage);
        if (done == child) break;
        if (done < 0 && errno != EINTR) return std::string("lost the process: ") + std::strerror(errno);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!timedOut && seconds > bounds.Seconds) {
            timedOut = true;
            kill(child, SIGKILL);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    megabytes = usage.ru_maxrss / 1024;
    char why[160];
    if (timedOut) {
        std::snprintf(why, sizeof why, "took more than %.0f s", bounds.Seconds);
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
        std::printf("%-6s %s (%.2f s, %ld MB)%s%s\n", why.empty() ? "ok" : "FAILED", p.c_str(), seconds, megabytes,
                    why.empty() ? "" : ": ", why.c_str());
        if (!why.empty()) ++failed;
    }
    std::printf("%zu passed, %d failed\n", inputs.size() - static_cast<size_t>(failed), failed);
    return failed ? 1 : 0;
}
