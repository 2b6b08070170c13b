// The letter on paper against Qt's own yardsticks, in the same run: laying
// a long answer out against a plain QTextLayout breaking the same text to
// the same width, a PDF export against a plain QTextLayout and QPdfWriter
// breaking and writing the same text and rules through a QSaveFile, and
// opening the preview against a plain QTextLayout
// and a bare QPrintPreviewDialog drawing the same text with drawText, and saving pictures against
// plain QPainter and QImageWriter drawing and writing the same lines. Then the memory the longest
// letter's exports take at their peak, against a picture's pixels for each core.
#include "bench/support/Ratios.h"

#include "paper/commands/PictureEncoders.h"
#include "paper/commands/PrintCommands.h"
#include "paper/commands/SavedFiles.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/SetLine.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/ModalWindows.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QImageWriter>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPointF>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QSaveFile>
#include <QString>
#include <QTextLayout>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The layout's targets: within 2x for 100,000 characters, 1.5x for 10,000.
double layoutTarget(int characters)
{
    return characters >= 100'000 ? 2.0 : 1.5;
}
constexpr double kExportTarget = 1.1;

QString answerOf(int characters)
{
    QString answer;
    while (answer.size() < characters)
        answer += QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的）。Hawaii 2019年！");
    answer.truncate(characters);
    return answer;
}

paper::LetterOnPaper letterWith(const QString& answer)
{
    return {QStringLiteral("亲爱的小红\n    ") + answer + QStringLiteral("\n  爱你的，\n张三"),
            QStringLiteral("qtx.txt")};
}

// What Qt does without us: one QTextLayout breaking its text to the width.
int breakPlainly(QTextLayout& layout, qreal width)
{
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    return lines;
}

int plainLayout(const QString& text, const QFont& font, qreal width)
{
    QTextLayout layout(text, font);
    return breakPlainly(layout, width);
}

double micros(Clock::duration duration, benchmark::State& state)
{
    return std::chrono::duration<double, std::micro>(duration).count() /
           static_cast<double>(state.iterations());
}

// Both times, their ratio and whether it meets `target`.
void report(benchmark::State& state, Clock::duration ours, Clock::duration plain, double target)
{
    const double ratio = micros(ours, state) / micros(plain, state);
    state.counters["ours_ms"] = micros(ours, state) / 1000;
    state.counters["plain_ms"] = micros(plain, state) / 1000;
    state.counters["ratio"] = ratio;
    state.SetLabel(bench_support::verdict(ratio, target));
}

void BM_LayoutOverPlainQTextLayout(benchmark::State& state)
{
    const int characters = static_cast<int>(state.range(0));
    paper::Typesetter typesetter;
    const paper::LetterOnPaper letter = letterWith(answerOf(characters));
    const paper::PageGeometry page = paper::a4Page();
    typesetter.layOut(letter.typeset(), page); // the cut is made once, before the timing
    QFont font(paper::Typesetter::cutFamily(paper::LetterFace::Song));
    font.setPixelSize(page.em);
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(typesetter.layOut(letter.typeset(), page)->pages());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(plainLayout(letter.text, font, page.measureWidth()));
        const auto t2 = Clock::now();
        ours += t1 - t0;
        plain += t2 - t1;
    }
    report(state, ours, plain, layoutTarget(characters));
}

// A line as a plain program draws it on row `row`: placed by hand, its
// rule under it and its text on the rule with drawText.
void drawPlainLine(QPainter& painter, const paper::PageGeometry& page, int row, qreal indent,
                   const QString& text)
{
    const qreal left = (page.sheetWidth - page.measureWidth()) / 2;
    const qreal rule = page.top + (row + 1) * page.pitch;
    painter.drawLine(QPointF(left, rule), QPointF(left + page.measureWidth(), rule));
    painter.drawText(QPointF(left + indent, rule - page.baselineAboveRule), text);
}

// A scratch folder for what the exports write, removed afterwards.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "dedar-bench-XXXXXX");
        path_ = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    QString file(const char* name) const { return QString::fromStdString(path_ / name); }

private:
    std::filesystem::path path_;
};

// The text of `layout` (broken by breakPlainly) drawn as a plain program
// draws it on `pages`, an A4 sheet of `page`'s rows at a time.
void drawPlainPages(QPagedPaintDevice& pages, const QTextLayout& layout, const QFont& font,
                    const paper::PageGeometry& page)
{
    pages.setPageSize(QPageSize(QPageSize::A4));
    QPainter painter(&pages);
    painter.scale(pages.logicalDpiX() / 72.0, pages.logicalDpiY() / 72.0);
    painter.setFont(font);
    const QString& text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const int row = i % page.rowsPerPage;
        if (i > 0 && row == 0)
            pages.newPage();
        const QTextLine line = layout.lineAt(i);
        drawPlainLine(painter, page, row, 0, text.mid(line.textStart(), line.textLength()));
    }
}

// A plain QPdfWriter writing the text to `path` as a plain program would:
// broken to the measure by QTextLayout in the cut face, each line on its
// rule, and saved through a QSaveFile, which keeps the earlier file until
// the new one is on disk, as the export does.
bool writePlainPdf(const QString& text, const QFont& font, const paper::PageGeometry& page,
                   const QString& path)
{
    QTextLayout layout(text, font);
    breakPlainly(layout, page.measureWidth());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    {
        QPdfWriter writer(&file);
        drawPlainPages(writer, layout, font, page);
    }
    return file.commit();
}

// The PDF export, the letter laid out and saved, against the plain
// program above laying out and writing the same text, both to a file.
void BM_PdfExportOverPlainQPdfWriter(benchmark::State& state)
{
    paper::Typesetter typesetter;
    paper::LetterOnPaper letter = letterWith(answerOf(2000));
    letter.paper = paper::Paper::RedRuled;
    const paper::PageGeometry page = paper::a4Page();
    typesetter.layOut(letter.typeset(), page); // the cut is made once, before the timing
    QFont font(paper::Typesetter::cutFamily(paper::LetterFace::Song));
    font.setPixelSize(paper::kLetterPoints);
    ScratchFolder scratch;
    const auto saveOurs = [&] {
        return paper::saveLetterPdf(*typesetter.layOut(letter.typeset(), page), letter,
                                    scratch.file("qtx.pdf"), {});
    };
    // Each once before the timing: the first PDF in a process loads the
    // PDF engine and embeds the face for both.
    saveOurs();
    writePlainPdf(letter.text, font, page, scratch.file("plain.pdf"));
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(saveOurs());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(writePlainPdf(letter.text, font, page, scratch.file("plain.pdf")));
        const auto t2 = Clock::now();
        ours += t1 - t0;
        plain += t2 - t1;
    }
    report(state, ours, plain, kExportTarget);
}

// What a plain Qt program does to preview a text: QTextLayout breaks it to
// the measure in the same face and size, and Qt's own preview dialog draws
// each line with drawText on a rule, 26 lines a page, as many pages;
// closed as soon as it has shown them. Nothing of ours draws or lays out.
void plainPreview(const QString& text, const QFont& font, const paper::PageGeometry& page)
{
    QTextLayout layout(text, font);
    breakPlainly(layout, page.measureWidth());

    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog dialog(&printer);
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* pages) {
        pages->setFullPage(true);
        drawPlainPages(*pages, layout, font, page);
    });
    QTimer::singleShot(0, &dialog, &QDialog::reject);
    dialog.exec();
}

// Opening the preview, the letter laid out and its pages drawn, against the
// plain program above laying out and previewing the same text.
void BM_PreviewOverBareQPrintPreviewDialog(benchmark::State& state)
{
    paper::Typesetter typesetter;
    paper::LetterOnPaper letter = letterWith(answerOf(static_cast<int>(state.range(0))));
    letter.paper = paper::Paper::RedRuled;
    const paper::PageGeometry page = paper::a4Page();
    typesetter.layOut(letter.typeset(), page); // the cut is made once, before the timing
    QFont font(paper::Typesetter::cutFamily(paper::LetterFace::Song));
    font.setPixelSize(paper::kLetterPoints);
    const auto previewOurs = [&] {
        platform::driveNextModal([](QDialog& dialog) { dialog.reject(); });
        paper::previewLetter(nullptr, typesetter, letter);
    };
    // Each once before the timing: the first preview in a process loads
    // the print support and the dialogs' styles for both.
    previewOurs();
    plainPreview(letter.text, font, page);
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        previewOurs();
        const auto t1 = Clock::now();
        plainPreview(letter.text, font, page);
        const auto t2 = Clock::now();
        ours += t1 - t0;
        plain += t2 - t1;
    }
    report(state, ours, plain, kExportTarget);
}

// This process's resident memory now and at its peak since the peak was
// last reset, in MiB.
double residentMiB(const char* field)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(field, 0) == 0)
            return std::stod(line.substr(std::string(field).size())) / 1024;
    }
    return 0;
}

void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// Four answers of 32,767 characters, what the main window's fields hold.
paper::LetterOnPaper longestLetter()
{
    QString text = QStringLiteral("亲爱的小红：\n");
    for (int answer = 0; answer < 4; ++answer)
        text += QStringLiteral("    ") + answerOf(32767) + QLatin1Char('\n');
    return {text + QStringLiteral("  爱你的，\n张三"), QStringLiteral("qtx.txt"),
            paper::Paper::Cloud};
}

// The peak memory of saving the longest letter, over what the process held
// before its layout: the layout, then the pixels of a picture for each core
// that draws or encodes one (1080 x 16,000 x 4 bytes, 66 MiB each) or the
// PDF, and what the encoders hold. Recorded, not judged.
void BM_LongestLetterExportPeakMemory(benchmark::State& state, bool pictures)
{
    paper::Typesetter typesetter;
    const paper::LetterOnPaper letter = longestLetter();
    const paper::PageGeometry geometry = pictures ? paper::phonePicture() : paper::a4Page();
    typesetter.layOut(letter.typeset(), geometry); // the cut is made once, before the measuring
    ScratchFolder scratch;
    double layoutMiB = 0;
    double peakMiB = 0;
    int sheets = 0;
    for (auto _ : state) {
        const double before = residentMiB("VmRSS:");
        resetPeakMemory();
        const auto layout = typesetter.layOut(letter.typeset(), geometry);
        layoutMiB = residentMiB("VmRSS:") - before;
        const bool saved =
            pictures ? paper::saveLetterPictures(*layout, letter, scratch.file("qtx.png"), {})
                     : paper::saveLetterPdf(*layout, letter, scratch.file("qtx.pdf"), {});
        benchmark::DoNotOptimize(saved);
        peakMiB = residentMiB("VmHWM:") - before;
        sheets = layout->pages();
    }
    // The one being drawn and those being encoded.
    const int held = pictures ? std::min(sheets, paper::PictureEncoders::defaultLimit() + 1) : 1;
    const double pictureMiB = 1080.0 * paper::kMaxPictureHeight * 4 / (1024 * 1024);
    state.counters["sheets"] = sheets;
    state.counters["layout_MiB"] = layoutMiB;
    state.counters["peak_MiB"] = peakMiB;
    state.counters["picture_MiB"] = pictureMiB;
    state.counters["pictures_held"] = held;
    state.SetLabel(peakMiB <= layoutMiB + pictureMiB * held * 1.25
                       ? "within a picture a core and the layout"
                       : "over a picture a core and the layout");
}

// What a plain Qt program does to save the same text as pictures: each
// sheet a QImage of the same size, the lines of the sheet drawn with
// drawText on their rules, written by QImageWriter at its defaults, one
// after the other. The lines' texts and rows come from the layout, as a
// plain program would break them itself.
int plainPictures(const paper::LetterLayout& layout, const QFont& font, const QString& folder)
{
    const paper::PageGeometry& page = layout.geometry();
    const std::vector<paper::SetLine>& lines = layout.lines();
    auto line = lines.begin();
    for (int sheet = 0; sheet < layout.pages(); ++sheet) {
        QImage picture(static_cast<int>(page.sheetWidth),
                       static_cast<int>(page.heightFor(layout.rowsOn(sheet))),
                       QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            QPainter painter(&picture);
            painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            painter.setFont(font);
            for (; line != lines.end() && line->page == sheet; ++line)
                drawPlainLine(painter, page, line->row, line->indent, line->text);
        }
        QImageWriter writer(folder + QStringLiteral("/plain-%1.png").arg(sheet + 1), "PNG");
        if (!writer.write(picture))
            return -1;
    }
    return layout.pages();
}

// Saving a letter's pictures against the plain program above: a one-sheet
// letter (target 0.6x) and the longest letter (target 0.3x, which takes
// the machine's cores).
void BM_PicturesOverPlainQImageWriter(benchmark::State& state, bool longest)
{
    paper::Typesetter typesetter;
    paper::LetterOnPaper letter = longest ? longestLetter() : letterWith(answerOf(400));
    letter.paper = paper::Paper::Cloud;
    const auto layout = typesetter.layOut(letter.typeset(), paper::phonePicture());
    QFont font(paper::Typesetter::cutFamily(paper::LetterFace::Song));
    font.setPixelSize(static_cast<int>(paper::phonePicture().em));
    ScratchFolder scratch;
    Clock::duration ours{}, plain{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(
            paper::saveLetterPictures(*layout, letter, scratch.file("qtx.png"), {}));
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(plainPictures(*layout, font, scratch.file("")));
        const auto t2 = Clock::now();
        ours += t1 - t0;
        plain += t2 - t1;
    }
    state.counters["sheets"] = layout->pages();
    report(state, ours, plain, longest ? 0.3 : 0.6);
}

BENCHMARK(BM_LayoutOverPlainQTextLayout)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK(BM_PdfExportOverPlainQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_PreviewOverBareQPrintPreviewDialog)
    ->Arg(2'000)
    ->Arg(10'000)
    ->Arg(100'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_PicturesOverPlainQImageWriter, one_sheet, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_PicturesOverPlainQImageWriter, longest_letter, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_LongestLetterExportPeakMemory, pictures, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(BM_LongestLetterExportPeakMemory, pdf, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
