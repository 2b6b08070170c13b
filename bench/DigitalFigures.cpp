// The numeric letter's own work besides joining segments: the checks, the
// figures and their number format, which must leave composing the whole
// letter well under 5 µs.
#include "harness/SampleLetters.h"
#include "letters/DigitalRevolution.h"
#include "letters/NumberFormat.h"

#include <benchmark/benchmark.h>

namespace {

// Check, figures and letter, as a window generates it.
void BM_CheckFigureAndCompose(benchmark::State& state)
{
    const letters::LetterNames names = sample_letters::names();
    const letters::DigitalAnswers sample = sample_letters::digital();
    letters::LetterBuffer buffer;
    for (auto _ : state) {
        buffer.clear();
        letters::DigitalAnswers answers = sample;
        const auto result = letters::check(answers);
        const auto figures = letters::figures(answers, result == letters::InputCheckResult::Ok,
                                              letters::FigureMode::MainWindow);
        letters::applyResets(answers, figures);
        letters::compose(buffer, names, answers, figures);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
}

void BM_FormatGeneral(benchmark::State& state)
{
    const double values[] = {100.0 / 30, 25, 1.0 / 2000000000, 0};
    for (auto _ : state) {
        for (double value : values)
            benchmark::DoNotOptimize(letters::formatGeneral(value));
    }
}

void BM_ParseWholeNumber(benchmark::State& state)
{
    for (auto _ : state) {
        for (const char* text : {"100", " -2147483648", "12 "})
            benchmark::DoNotOptimize(letters::parseWholeNumber(text));
    }
}

} // namespace

BENCHMARK(BM_CheckFigureAndCompose);
BENCHMARK(BM_FormatGeneral);
BENCHMARK(BM_ParseWholeNumber);
