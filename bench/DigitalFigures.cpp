// The numeric letter's own work besides joining segments: the checks, the
// figures and their number format, which must leave composing the whole
// letter well under 5 µs.
#include "letters/DigitalRevolution.h"
#include "letters/Gbk.h"
#include "letters/NumberFormat.h"

#include <benchmark/benchmark.h>

namespace {

const letters::DigitalAnswers kAnswers{"100", "30", "20", "5", "30", "1", "4",
                                       "1",   "3",  "6",  "1", "5",  "0"};

// Check, figures and letter, as a window generates it.
void BM_CheckFigureAndCompose(benchmark::State& state)
{
    letters::LetterNames names;
    names.store(letters::toGbk("小明"), letters::toGbk("小红"));
    letters::LetterBuffer buffer;
    for (auto _ : state) {
        buffer.clear();
        letters::DigitalAnswers answers = kAnswers;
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
