// What the main window adds to writing a letter: from the click on
// "立即生成！" to the preview filled, against the floor of the same work in
// a bare window (a button, the letter core writing and reading back the
// same letter, a text box of the preview's size and font filled), clicked
// in turns in the same run. Headless, in a scratch directory; the fields
// are filled in beforehand.
#include "bench/support/Ratios.h"
#include "harness/SampleLetterTyping.h"
#include "harness/SampleLetters.h"
#include "harness/ScratchDirectory.h"

#include "letters/Generation.h"
#include "letters/LetterFile.h"
#include "letters/LetterType.h"
#include "platform/Fonts.h"
#include "platform/MessageBoxes.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/widgets/GbkText.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRect>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using letters::LetterType;

constexpr double kTarget = 1.1;

ProgramWindows* program = nullptr;
int boxesShown = 0;

template <typename T> T* widget(const char* name)
{
    T* found = program->Form1->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        std::fprintf(stderr, "the main window has no %s\n", name);
    return found;
}

// The floor: the work no window can avoid, with nothing of the program's
// windows. A button whose click writes the letter through the core, reads
// it back and fills a text box of the preview's size and font.
class BareGenerateWindow {
public:
    explicit BareGenerateWindow(const QPlainTextEdit& preview)
    {
        button_ = new QPushButton(QStringLiteral("立即生成！"), &window_);
        button_->setGeometry(0, 0, 100, 25);
        box_ = new QPlainTextEdit(&window_);
        box_->setReadOnly(true);
        box_->setFont(preview.font());
        box_->setGeometry(QRect(QPoint(0, 30), preview.size()));
        window_.resize(std::max(100, preview.width()), 30 + preview.height());
        QObject::connect(button_, &QPushButton::clicked, button_, [this] { generate(); });
        window_.show();
    }

    // What the next click writes.
    void prepare(letters::LetterNames names, letters::LetterAnswers answers, std::string fileName)
    {
        names_ = std::move(names);
        answers_ = std::move(answers);
        fileName_ = std::move(fileName);
    }

    QPushButton* button() const { return button_; }
    QPlainTextEdit* box() const { return box_; }

private:
    void generate()
    {
        const letters::PreparedLetter letter =
            letters::prepareLetter(names_, answers_, letters::FigureMode::MainWindow);
        if (letter.check != letters::InputCheckResult::Ok)
            ++boxesShown;
        if (!letter.canBeWritten())
            return;
        QString text = widgets::fromGbk(letters::writeLetter(letter, fileName_));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        box_->setPlainText(text);
    }

    QWidget window_;
    QPushButton* button_ = nullptr;
    QPlainTextEdit* box_ = nullptr;
    letters::LetterNames names_;
    letters::LetterAnswers answers_;
    std::string fileName_;
};

BareGenerateWindow* floorWindow = nullptr;

using Clock = std::chrono::steady_clock;

// Clicks `button` and returns how long the click took to fill `box`.
double timeClick(QPushButton* button, QPlainTextEdit* box)
{
    box->clear();
    // Paint the emptied box now, or the button's pressed-state repaint
    // would paint it inside the measured span.
    QApplication::processEvents();
    const auto clicked = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    const auto shown = Clock::now();
    if (box->document()->isEmpty() || boxesShown != 0)
        throw std::runtime_error("the click did not fill the box without a box shown");
    // Repaints and the like, outside the measured span.
    QApplication::processEvents();
    return std::chrono::duration<double>(shown - clicked).count();
}

void BM_GenerateWindowAgainstFloor(benchmark::State& state, LetterType type)
{
    auto* button = widget<QPushButton>("BitBtn1");
    auto* pages = widget<QTabWidget>("PageControl1");
    auto* preview = widget<QPlainTextEdit>("Memo1");
    auto* sender = widget<QLineEdit>("Edit1");
    auto* recipient = widget<QLineEdit>("Edit2");
    if (button == nullptr || pages == nullptr || preview == nullptr || sender == nullptr ||
        recipient == nullptr) {
        state.SkipWithError("the main window lacks its controls");
        return;
    }
    // The sample letter of the type, typed in as a user does.
    const letters::LetterAnswers answers = sample_letters::answers(type);
    try {
        sender->setText(QString::fromUtf8(sample_letters::kSender));
        recipient->setText(QString::fromUtf8(sample_letters::kRecipient));
        sample_letters::typeAnswers(program->Form1.get(), TForm1::answerEditTable(), answers);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    pages->setCurrentIndex(letters::indexOf(type));
    QApplication::processEvents();

    const std::string fileName(letters::defaultFileName(type));
    floorWindow->prepare(sample_letters::names(), answers, fileName);
    boxesShown = 0;

    // In turns: a flush to disk right after another one waits longer.
    std::vector<double> windowTimes, floorTimes;
    bool windowFirst = true;
    try {
        // Once unmeasured, which also loads the fonts: both ways must
        // write the very same letter, or the ratio compares nothing.
        timeClick(button, preview);
        const std::string fromWindow = letters::readPreview(fileName);
        timeClick(floorWindow->button(), floorWindow->box());
        if (letters::readPreview(fileName) != fromWindow ||
            floorWindow->box()->toPlainText() != preview->toPlainText())
            throw std::runtime_error("the window and the floor wrote different letters");
        for (auto _ : state) {
            double windowSeconds = 0;
            if (windowFirst) {
                windowSeconds = timeClick(button, preview);
                floorTimes.push_back(timeClick(floorWindow->button(), floorWindow->box()) * 1e6);
            } else {
                floorTimes.push_back(timeClick(floorWindow->button(), floorWindow->box()) * 1e6);
                windowSeconds = timeClick(button, preview);
            }
            windowFirst = !windowFirst;
            state.SetIterationTime(windowSeconds);
            windowTimes.push_back(windowSeconds * 1e6);
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }

    // Medians: a single slow flush to disk should not decide the ratio.
    const double windowUs = bench_support::median(windowTimes);
    const double floorUs = bench_support::median(floorTimes);
    state.counters["window_us"] = windowUs;
    state.counters["floor_us"] = floorUs;
    state.counters["ratio"] = windowUs / floorUs;
    // What the window adds, which does not swing with the disk as the ratio does.
    state.counters["extra_us"] = windowUs - floorUs;
    state.SetLabel(bench_support::verdict(windowUs / floorUs, kTarget));
}

BENCHMARK_CAPTURE(BM_GenerateWindowAgainstFloor, traditional, LetterType::Traditional)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWindowAgainstFloor, digital_revolution, LetterType::DigitalRevolution)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWindowAgainstFloor, radio_wave, LetterType::RadioWave)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_GenerateWindowAgainstFloor, invincible, LetterType::Invincible)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // What the program keeps between runs goes to a folder of its own: the
    // defaults are timed, and the user's own settings stay untouched.
    const QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dedar"));
    platform::installFontSubstitutions();
    // Any box would be a fault of the fixture; count it rather than block.
    platform::setBoxAnswerer([](const platform::BoxRequest&) {
        ++boxesShown;
        return platform::BoxButton::Ok;
    });
    {
        const testing_support::ScratchDirectory scratch("dedar-bench");
        auto windows = std::make_unique<ProgramWindows>();
        windows->Form1->show();
        program = windows.get();
        auto* preview = windows->Form1->findChild<QPlainTextEdit*>(QStringLiteral("Memo1"));
        if (preview == nullptr) {
            std::fprintf(stderr, "the main window has no preview box\n");
            return 1;
        }
        BareGenerateWindow bare(*preview);
        floorWindow = &bare;
        benchmark::RunSpecifiedBenchmarks();
        floorWindow = nullptr;
        program = nullptr;
    }
    platform::setBoxAnswerer({});
    benchmark::Shutdown();
    return 0;
}
