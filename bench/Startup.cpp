// How long dedar takes from process start to its main window shown and
// idle, and how much memory it needs by then, against a bare Qt window
// with a menu bar started the same way in the same run. Both programs quit
// at their first idle moment when DEDAR_EXIT_WHEN_IDLE=1 is set.
#include "bench/support/Ratios.h"
#include "bench/support/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using bench_support::median;
using bench_support::verdict;

constexpr double kTimeTarget = 1.3;
constexpr double kMemoryTarget = 1.2;
constexpr int kTimeoutMs = 30'000;

struct Start {
    double seconds = 0;
    double maxRssMiB = 0;
};

// This process's environment with the variables that make a program run
// headless and quit when idle.
std::vector<std::string> childEnvironment()
{
    const std::vector<std::string> overrides = {"QT_QPA_PLATFORM=offscreen",
                                                "DEDAR_EXIT_WHEN_IDLE=1"};
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        const bool overridden = std::any_of(overrides.begin(), overrides.end(), [&](auto& o) {
            return text.substr(0, text.find('=') + 1) == o.substr(0, o.find('=') + 1);
        });
        if (!overridden)
            entries.emplace_back(text);
    }
    entries.insert(entries.end(), overrides.begin(), overrides.end());
    return entries;
}

// Runs `program` once in the current directory, its output discarded.
Start startOnce(const std::string& program)
{
    static std::vector<std::string> environment = childEnvironment();
    std::vector<char*> envp;
    for (auto& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::string name = program;
    char* argv[] = {name.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    using Clock = std::chrono::steady_clock;
    const auto started = Clock::now();
    pid_t pid = 0;
    const int spawnError = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawnError != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(spawnError));

    // A program that never quits (no idle hook) must not hang the run.
    const int exited = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (exited >= 0) {
        pollfd watch{exited, POLLIN, 0};
        int ready;
        while ((ready = ::poll(&watch, 1, kTimeoutMs)) < 0 && errno == EINTR) {
        }
        ::close(exited);
        if (ready == 0)
            ::kill(pid, SIGKILL);
    }

    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            throw std::runtime_error("lost " + program + ": " + std::strerror(errno));
    }
    const auto ended = Clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(program + " did not quit cleanly (status " +
                                 std::to_string(status) + ")");
    // ru_maxrss is in KiB on Linux.
    return {std::chrono::duration<double>(ended - started).count(),
            static_cast<double>(usage.ru_maxrss) / 1024.0};
}

// Each iteration starts both programs, in turns so that neither always
// finds the caches the other warmed. The medians resist a busy machine.
void BM_StartupAgainstBareWindow(benchmark::State& state)
{
    const bench_support::ScratchDirectory scratch;
    const std::string dedar = DEDAR_PROGRAM;
    const std::string bare = BARE_WINDOW_PROGRAM;
    std::vector<double> dedarSeconds, bareSeconds, dedarMemory, bareMemory;
    try {
        // The first start of each loads fonts and libraries from disk.
        startOnce(dedar);
        startOnce(bare);
        bool dedarFirst = true;
        for (auto _ : state) {
            Start ours, theirs;
            if (dedarFirst) {
                ours = startOnce(dedar);
                theirs = startOnce(bare);
            } else {
                theirs = startOnce(bare);
                ours = startOnce(dedar);
            }
            dedarFirst = !dedarFirst;
            state.SetIterationTime(ours.seconds);
            dedarSeconds.push_back(ours.seconds);
            bareSeconds.push_back(theirs.seconds);
            dedarMemory.push_back(ours.maxRssMiB);
            bareMemory.push_back(theirs.maxRssMiB);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }

    const double dedarMs = median(dedarSeconds) * 1e3;
    const double bareMs = median(bareSeconds) * 1e3;
    const double dedarMiB = median(dedarMemory);
    const double bareMiB = median(bareMemory);
    state.counters["dedar_ms"] = dedarMs;
    state.counters["bare_ms"] = bareMs;
    state.counters["time_ratio"] = dedarMs / bareMs;
    state.counters["dedar_MiB"] = dedarMiB;
    state.counters["bare_MiB"] = bareMiB;
    state.counters["memory_ratio"] = dedarMiB / bareMiB;
    state.SetLabel(verdict(dedarMs / bareMs, kTimeTarget, "time") + ", " +
                   verdict(dedarMiB / bareMiB, kMemoryTarget, "memory"));
}

BENCHMARK(BM_StartupAgainstBareWindow)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
