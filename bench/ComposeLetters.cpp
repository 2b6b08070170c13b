// Composing a letter in memory should stay well under 5 µs: the prose is
// converted to GBK once, so each letter only joins segments.
#include "letters/DigitalRevolution.h"
#include "letters/Gbk.h"
#include "letters/Invincible.h"
#include "letters/RadioWave.h"
#include "letters/Traditional.h"

#include <benchmark/benchmark.h>

namespace {

letters::LetterNames names()
{
    letters::LetterNames n;
    n.store(letters::toGbk("小明"), letters::toGbk("小红"));
    return n;
}

// Names and buffer are made once, outside the timed loop. Each iteration only clears the buffer
// and composes, and DoNotOptimize on the bytes keeps the work from being removed.
template <typename Answers> void composeLetter(benchmark::State& state, const Answers& answers)
{
    const letters::LetterNames n = names();
    letters::LetterBuffer buffer;
    for (auto _ : state) {
        buffer.clear();
        letters::compose(buffer, n, answers);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
}

void BM_ComposeTraditional(benchmark::State& state)
{
    using letters::toGbk;
    composeLetter(state, letters::TraditionalAnswers{toGbk("乌黑亮丽"), toGbk("水汪汪"),
                                                     toGbk("樱桃小嘴"), toGbk("温柔体贴")});
}

void BM_ComposeRadioWave(benchmark::State& state)
{
    using letters::toGbk;
    composeLetter(state, letters::RadioWaveAnswers{toGbk("小鸟"), toGbk("自习室"), toGbk("海边"),
                                                   toGbk("泰坦尼克号")});
}

void BM_ComposeInvincible(benchmark::State& state)
{
    using letters::toGbk;
    composeLetter(state,
                  letters::InvincibleAnswers{toGbk("温柔"), toGbk("被珍惜的"), toGbk("永远盛开")});
}

// The numeric letter with its figures, as a window generates it.
void BM_ComposeDigitalRevolution(benchmark::State& state)
{
    // The numeric answers are plain ASCII digits, so no toGbk conversion is needed.
    const letters::DigitalAnswers answers{"100", "30", "20", "5", "30", "1", "4",
                                          "1",   "3",  "6",  "1", "5",  "0"};
    const letters::LetterNames n = names();
    letters::LetterBuffer buffer;
    for (auto _ : state) {
        buffer.clear();
        // Unlike the other benchmarks, the consistency check and the figures are computed inside
        // the loop, so their cost is measured along with composing.
        const auto figures =
            letters::figures(answers, letters::isConsistent(answers), letters::FigureMode::Wizard);
        letters::compose(buffer, n, answers, figures);
        benchmark::DoNotOptimize(buffer.bytes().data());
    }
}

void BM_FormatGeneral(benchmark::State& state)
{
    // 100.0 / 30 is 3.333…, a value with no short exact decimal form, so formatting has to handle
    // a long run of digits.
    double value = 100.0 / 30;
    for (auto _ : state) {
        benchmark::DoNotOptimize(letters::formatGeneral(value));
        benchmark::ClobberMemory();
    }
}

} // namespace

BENCHMARK(BM_ComposeTraditional);
BENCHMARK(BM_ComposeDigitalRevolution);
BENCHMARK(BM_ComposeRadioWave);
BENCHMARK(BM_ComposeInvincible);
BENCHMARK(BM_FormatGeneral);

BENCHMARK_MAIN();
