// How long dedar takes from process start to its main window painted and
// idle, and how much memory it needs by then, against a bare Chinese
// window of the same size started the same way, in turns in the same run.
// Both are the real programs, made to quit at their first idle moment by a
// library preloaded into them. Under an X server (Xvfb, whose DISPLAY
// scripts/run-benchmarks provides) with the xcb platform, as a desktop
// user runs them, and offscreen.
#include "bench/support/Ratios.h"
#include "harness/ProcessRunner.h"
#include "harness/ScratchDirectory.h"

#include <benchmark/benchmark.h>

#include <chrono>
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

// Each iteration starts both programs, in turns so that neither always
// finds the caches the other warmed. The medians resist a busy machine.
void BM_StartupAgainstBareWindow(benchmark::State& state, const char* platform)
{
    if (std::string(platform) == "xcb" && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no X server: run it through scripts/run-benchmarks");
        return;
    }
    const testing_support::ScratchDirectory scratch("dedar-bench");
    const std::vector<std::string> environment = testing_support::environmentWith(
        {std::string("QT_QPA_PLATFORM=") + platform, "LD_PRELOAD=" QUIT_WHEN_IDLE_LIBRARY});
    const std::string dedar = DEDAR_PROGRAM;
    const std::string bare = BARE_WINDOW_PROGRAM;
    std::vector<double> dedarSeconds, bareSeconds, dedarMemory, bareMemory;
    try {
        // The first start of each loads fonts and libraries from disk.
        startOnce(dedar, environment);
        startOnce(bare, environment);
        bool dedarFirst = true;
        for (auto _ : state) {
            Start ours{}, theirs{};
            if (dedarFirst) {
                ours = startOnce(dedar, environment);
                theirs = startOnce(bare, environment);
            } else {
                theirs = startOnce(bare, environment);
                ours = startOnce(dedar, environment);
            }
            dedarFirst = !dedarFirst;
            state.SetIterationTime(ours.seconds);
            dedarSeconds.push_back(ours.seconds);
            bareSeconds.push_back(theirs.seconds);
            dedarMemory.push_back(ours.peakMiB);
            bareMemory.push_back(theirs.peakMiB);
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

BENCHMARK_CAPTURE(BM_StartupAgainstBareWindow, x11, "xcb")
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartupAgainstBareWindow, offscreen, "offscreen")
    ->Iterations(kRuns)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
