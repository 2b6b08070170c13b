// How long dedar takes from process start to its main window painted and
// idle, and how much memory it needs by then, against two yardsticks
// started the same way, in turns in the same run: a bare Chinese window of
// the same size, and the main window's own form built by plain Qt (uic's
// code alone, Qt's default fonts).
// Both are the real programs, made to quit at their first idle moment by a
// library preloaded into them. Under an X server (Xvfb, whose DISPLAY
// scripts/run-benchmarks provides) with the xcb platform, as a desktop
// user runs them, and offscreen.
#include "bench/support/Ratios.h"
#include "harness/ProcessRunner.h"
#include "harness/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using bench_support::median;
using bench_support::verdict;

constexpr double kTimeTarget = 1.15;
constexpr double kMemoryTarget = 1.05;
constexpr int kRuns = 20; // of each program

// The peak resident memory the preloaded library told at the child's
// exit, in MiB.
double peakMiB(const testing_support::ProcessOutcome& outcome, const std::string& program)
{
    const std::string words = "dedar-quit-when-idle: peak resident memory ";
    const std::size_t at = outcome.err.rfind(words);
    if (at == std::string::npos)
        throw std::runtime_error(program + " did not tell its peak memory");
    return std::stod(outcome.err.substr(at + words.size())) / 1024.0;
}

struct Start {
    double seconds;
    double peakMiB;
};

// Runs `program` once in the current directory with `environment`.
Start startOnce(const std::string& program, const std::vector<std::string>& environment)
{
    testing_support::ProcessOutcome outcome = testing_support::runProcess(
        {.program = program, .environment = environment, .timeout = std::chrono::seconds(30)});
    if (!outcome.started)
        throw std::runtime_error(outcome.startError);
    if (outcome.timedOut)
        throw std::runtime_error(program + " did not quit when idle");
    if (!outcome.exitedWith(0))
        throw std::runtime_error(program + " did not quit cleanly: " + outcome.err);
    return {outcome.seconds, peakMiB(outcome, program)};
}

// The medians of one program's starts.
struct Starts {
    std::vector<double> seconds, peakMiB;
    void add(const Start& start)
    {
        seconds.push_back(start.seconds);
        peakMiB.push_back(start.peakMiB);
    }
    double ms() const { return median(seconds) * 1e3; }
    double mib() const { return median(peakMiB); }
};

// Each iteration starts the three programs, in turns so that none always
// finds the caches another warmed. The medians resist a busy machine.
void BM_StartupAgainstBareWindow(benchmark::State& state, const char* platform)
{
    if (std::string(platform) == "xcb" && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X server: run it through scripts/run-benchmarks");
        return;
    }
    const testing_support::ScratchDirectory scratch("dedar-bench");
    const std::vector<std::string> environment = testing_support::environmentWith(
        {std::string("QT_QPA_PLATFORM=") + platform, "LD_PRELOAD=" QUIT_WHEN_IDLE_LIBRARY});
    const std::vector<std::string> programs = {DEDAR_PROGRAM, BARE_WINDOW_PROGRAM,
                                               BARE_FORM_PROGRAM};
    std::vector<Starts> starts(programs.size());
    try {
        // The first start of each loads fonts and libraries from disk.
        for (const std::string& program : programs)
            startOnce(program, environment);
        std::size_t first = 0;
        for (auto _ : state) {
            for (std::size_t turn = 0; turn < programs.size(); ++turn) {
                const std::size_t which = (first + turn) % programs.size();
                const Start start = startOnce(programs[which], environment);
                starts[which].add(start);
                if (which == 0)
                    state.SetIterationTime(start.seconds);
            }
            first = (first + 1) % programs.size();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }

    const Starts& dedar = starts[0];
    const Starts& bare = starts[1];
    const Starts& form = starts[2];
    state.counters["dedar_ms"] = dedar.ms();
    state.counters["bare_ms"] = bare.ms();
    state.counters["form_ms"] = form.ms();
    state.counters["time_ratio"] = dedar.ms() / bare.ms();
    state.counters["form_time_ratio"] = dedar.ms() / form.ms();
    state.counters["dedar_MiB"] = dedar.mib();
    state.counters["bare_MiB"] = bare.mib();
    state.counters["form_MiB"] = form.mib();
    state.counters["memory_ratio"] = dedar.mib() / bare.mib();
    state.counters["form_memory_ratio"] = dedar.mib() / form.mib();
    state.SetLabel(verdict(dedar.ms() / bare.ms(), kTimeTarget, "time") + ", " +
                   verdict(dedar.mib() / bare.mib(), kMemoryTarget, "memory") +
                   "; against the form: " + verdict(dedar.ms() / form.ms(), kTimeTarget, "time") +
                   ", " + verdict(dedar.mib() / form.mib(), kMemoryTarget, "memory"));
}

BENCHMARK_CAPTURE(BM_StartupAgainstBareWindow, x11, "xcb")
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupAgainstBareWindow, offscreen, "offscreen")
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
