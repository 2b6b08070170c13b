// How fast letters are composed in memory, and what writing a letter file
// costs over the bare system calls of a safe file replacement.
#include "bench/support/Ratios.h"
#include "harness/SampleLetters.h"
#include "harness/ScratchDirectory.h"
#include "letters/DigitalRevolution.h"
#include "letters/Invincible.h"
#include "letters/LetterFile.h"
#include "letters/RadioWave.h"
#include "letters/Traditional.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace letters;

constexpr double kComposeLimitUs = 5;
constexpr double kWriterTarget = 1.2;

template <typename Compose> void composeInMemory(benchmark::State& state, Compose compose)
{
    LetterBuffer buffer;
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        buffer.clear();
        compose(buffer);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
    const double us =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - started)
            .count() /
        static_cast<double>(state.iterations());
    state.SetLabel(bench_support::limitVerdict(us, kComposeLimitUs, "us"));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(buffer.bytes().size()));
}

void BM_ComposeTraditional(benchmark::State& state)
{
    const auto names = sample_letters::names();
    const auto answers = sample_letters::traditional();
    composeInMemory(state, [&](LetterBuffer& letter) { compose(letter, names, answers); });
}

void BM_ComposeDigitalRevolution(benchmark::State& state)
{
    const auto names = sample_letters::names();
    const auto answers = sample_letters::digital();
    const auto figs = figures(answers, true, FigureMode::MainWindow);
    composeInMemory(state, [&](LetterBuffer& letter) { compose(letter, names, answers, figs); });
}

void BM_ComposeRadioWave(benchmark::State& state)
{
    const auto names = sample_letters::names();
    const auto answers = sample_letters::radioWave();
    composeInMemory(state, [&](LetterBuffer& letter) { compose(letter, names, answers); });
}

void BM_ComposeInvincible(benchmark::State& state)
{
    const auto names = sample_letters::names();
    const auto answers = sample_letters::invincible();
    composeInMemory(state, [&](LetterBuffer& letter) { compose(letter, names, answers); });
}

BENCHMARK(BM_ComposeTraditional);
BENCHMARK(BM_ComposeDigitalRevolution);
BENCHMARK(BM_ComposeRadioWave);
BENCHMARK(BM_ComposeInvincible);

// A scratch folder for the files, removed when the program ends.
const fs::path& scratchFolder()
{
    static const testing_support::ScratchDirectory folder("dedar-bench");
    return folder.path();
}

// The traditional letter, composed.
std::string letterBytes()
{
    LetterBuffer buffer;
    compose(buffer, sample_letters::names(), sample_letters::traditional());
    return buffer.bytes();
}

void writeThroughLetterFile(const std::string& bytes)
{
    replaceFile("qtx.txt", bytes, scratchFolder());
}

// The same replacement done by hand: temporary file, write, flush, rename.
void writeWithPlainCalls(const std::string& bytes)
{
    const fs::path target = scratchFolder() / "plain.txt";
    std::string temporary = (scratchFolder() / ".plain.txt.XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0 || ::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temporary.c_str(), target.c_str()) != 0)
        throw std::runtime_error("plain write failed");
}

void BM_WriteLetterFile(benchmark::State& state)
{
    const std::string bytes = letterBytes();
    for (auto _ : state)
        writeThroughLetterFile(bytes);
}

void BM_WritePlainCalls(benchmark::State& state)
{
    const std::string bytes = letterBytes();
    for (auto _ : state)
        writeWithPlainCalls(bytes);
}

// Both in turn, so that the ratio compares them under the same disk load.
void BM_WriterOverPlainRatio(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    const std::string bytes = letterBytes();
    Clock::duration writer{}, plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        writeThroughLetterFile(bytes);
        const auto t1 = Clock::now();
        writeWithPlainCalls(bytes);
        const auto t2 = Clock::now();
        writer += t1 - t0;
        plain += t2 - t1;
    }
    const auto micros = [&](Clock::duration d) {
        return std::chrono::duration<double, std::micro>(d).count() /
               static_cast<double>(state.iterations());
    };
    state.counters["writer_us"] = micros(writer);
    state.counters["plain_us"] = micros(plain);
    state.counters["ratio"] = micros(writer) / micros(plain);
    state.SetLabel(bench_support::verdict(micros(writer) / micros(plain), kWriterTarget));
}

BENCHMARK(BM_WriteLetterFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WritePlainCalls)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WriterOverPlainRatio)->Unit(benchmark::kMicrosecond);

} // namespace
