// What the main window adds to writing a letter: from the click on
// "立即生成！" to the preview filled, against the letter core alone writing
// and reading back the same letter, measured in turns in the same run.
// Headless, in a scratch directory; the fields are filled in beforehand.
#include "bench/support/Ratios.h"
#include "bench/support/ScratchDirectory.h"

#include "letters/Generation.h"
#include "letters/LetterType.h"
#include "letters/Preview.h"
#include "platform/Fonts.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "windows/Unit1.h"
#include "windows/Windows.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using letters::LetterType;

constexpr double kTarget = 1.5;

ProgramWindows* program = nullptr;
int boxesShown = 0;

const QString kSender = QStringLiteral("阿强");
const QString kRecipient = QStringLiteral("小芳");

// Edit number → answer; complete and consistent, so no box appears.
const std::map<LetterType, std::map<int, QString>> kAnswers = {
    {LetterType::Traditional,
     {{3, QStringLiteral("乌黑亮丽")},
      {4, QStringLiteral("水汪汪")},
      {5, QStringLiteral("嘴唇")},
      {6, QStringLiteral("温柔体贴")}}},
    {LetterType::DigitalRevolution,
     {{7, QStringLiteral("100")},
      {8, QStringLiteral("30")},
      {9, QStringLiteral("20")},
      {10, QStringLiteral("4")},
      {11, QStringLiteral("5")},
      {12, QStringLiteral("30")},
      {13, QStringLiteral("1")},
      {14, QStringLiteral("1")},
      {15, QStringLiteral("3")},
      {16, QStringLiteral("5")},
      {17, QStringLiteral("1")},
      {18, QStringLiteral("5")},
      {19, QStringLiteral("0")}}},
    {LetterType::RadioWave,
     {{20, QStringLiteral("小狗")},
      {21, QStringLiteral("办公室")},
      {22, QStringLiteral("海边")},
      {23, QStringLiteral("泰坦尼克号")}}},
    {LetterType::Invincible,
     {{24, QStringLiteral("明亮")}, {25, QStringLiteral("温柔")}, {26, QStringLiteral("玫瑰")}}},
};

template <typename T> T* widget(const char* name)
{
    T* found = program->Form1->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        std::fprintf(stderr, "the main window has no %s\n", name);
    return found;
}

QLineEdit* edit(int number)
{
    return widget<QLineEdit>(("Edit" + std::to_string(number)).c_str());
}

// The same answers as the core takes them, read from the field texts.
letters::LetterAnswers coreAnswers(LetterType type)
{
    const auto& fields = kAnswers.at(type);
    auto text = [&](int number) { return platform::toGbk(fields.at(number)); };
    switch (type) {
    case LetterType::Traditional:
        return letters::TraditionalAnswers{text(3), text(4), text(5), text(6)};
    case LetterType::DigitalRevolution:
        return letters::DigitalAnswers{text(7),  text(8),  text(9),  text(11), text(12),
                                       text(13), text(10), text(14), text(15), text(16),
                                       text(17), text(18), text(19)};
    case LetterType::RadioWave:
        return letters::RadioWaveAnswers{text(20), text(21), text(22), text(23)};
    case LetterType::Invincible:
        break;
    }
    return letters::InvincibleAnswers{text(24), text(25), text(26)};
}

void BM_GenerateWindowAgainstCore(benchmark::State& state, LetterType type)
{
    auto* button = widget<QPushButton>("BitBtn1");
    auto* pages = widget<QTabWidget>("PageControl1");
    auto* preview = widget<QPlainTextEdit>("Memo1");
    if (button == nullptr || pages == nullptr || preview == nullptr) {
        state.SkipWithError("the main window lacks its controls");
        return;
    }
    for (int number = 1; number <= 26; ++number) {
        if (edit(number) == nullptr) {
            state.SkipWithError("the main window lacks an answer field");
            return;
        }
    }
    edit(1)->setText(kSender);
    edit(2)->setText(kRecipient);
    for (const auto& [number, text] : kAnswers.at(type))
        edit(number)->setText(text);
    pages->setCurrentIndex(letters::indexOf(type));
    QApplication::processEvents();

    letters::LetterNames names;
    names.store(platform::toGbk(kSender), platform::toGbk(kRecipient));
    const letters::LetterAnswers answers = coreAnswers(type);
    const std::string fileName(letters::defaultFileName(type));
    const QPoint centre = button->rect().center();
    boxesShown = 0;

    using Clock = std::chrono::steady_clock;
    // Through the window: the click, up to the preview filled.
    auto clickGenerate = [&]() -> double {
        preview->clear();
        // Paint the emptied box now, or the button's pressed-state repaint
        // would paint it inside the measured span.
        QApplication::processEvents();
        const auto clicked = Clock::now();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, centre);
        const auto shown = Clock::now();
        if (preview->document()->isEmpty() || boxesShown != 0)
            throw std::runtime_error("the click did not fill the preview without a box");
        // Repaints and the like, outside the measured span.
        QApplication::processEvents();
        return std::chrono::duration<double>(shown - clicked).count();
    };
    // The core alone: check, write, read back.
    auto generateInCore = [&]() -> double {
        letters::LetterAnswers copy = answers;
        const auto started = Clock::now();
        const letters::GenerationResult result =
            letters::generateLetter(names, copy, letters::FigureMode::MainWindow, fileName,
                                    [](letters::InputCheckResult) { ++boxesShown; });
        benchmark::DoNotOptimize(result.preview.data());
        const auto done = Clock::now();
        if (!result.written || boxesShown != 0)
            throw std::runtime_error("the core did not write the letter");
        return std::chrono::duration<double>(done - started).count();
    };

    // In turns: a flush to disk right after another one waits longer.
    std::vector<double> window, core;
    bool windowFirst = true;
    try {
        // Once unmeasured, which also loads the preview's fonts: both ways
        // must write the very same letter, or the ratio compares nothing.
        clickGenerate();
        const std::string fromWindow = letters::readPreview(fileName);
        generateInCore();
        if (letters::readPreview(fileName) != fromWindow)
            throw std::runtime_error("the window and the core wrote different letters");
        for (auto _ : state) {
            double windowSeconds = 0;
            if (windowFirst) {
                windowSeconds = clickGenerate();
                core.push_back(generateInCore() * 1e6);
            } else {
                core.push_back(generateInCore() * 1e6);
                windowSeconds = clickGenerate();
            }
            windowFirst = !windowFirst;
            state.SetIterationTime(windowSeconds);
            window.push_back(windowSeconds * 1e6);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }

    // Medians: a single slow flush to disk should not decide the ratio.
    const double windowUs = bench_support::median(window);
    const double coreUs = bench_support::median(core);
    state.counters["window_us"] = windowUs;
    state.counters["core_us"] = coreUs;
    state.counters["ratio"] = windowUs / coreUs;
    state.SetLabel(bench_support::verdict(windowUs / coreUs, kTarget));
}

BENCHMARK_CAPTURE(BM_GenerateWindowAgainstCore, traditional, LetterType::Traditional)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWindowAgainstCore, digital_revolution, LetterType::DigitalRevolution)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWindowAgainstCore, radio_wave, LetterType::RadioWave)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWindowAgainstCore, invincible, LetterType::Invincible)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dedar"));
    platform::installFontSubstitutions();
    // Any box would be a fault of the fixture; count it rather than block.
    platform::setBoxAnswerer([](const platform::BoxRequest&) {
        ++boxesShown;
        return platform::BoxButton::Ok;
    });
    {
        const bench_support::ScratchDirectory scratch;
        auto windows = std::make_unique<ProgramWindows>();
        windows->Form1->show();
        program = windows.get();
        benchmark::RunSpecifiedBenchmarks();
        program = nullptr;
    }
    platform::setBoxAnswerer({});
    benchmark::Shutdown();
    return 0;
}
