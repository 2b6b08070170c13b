// The longest letter the main window writes, four answers of 32,767
// characters (what a field holds), put on paper: printed to a PDF that
// poppler reads, and exported as numbered pictures, each no taller than
// 16,384 pixels and read by ImageMagick, that together hold every line.
#include "MainWindowPaperDriver.h"

#include "harness/ProcessRunner.h"
#include "paper/sheets/LetterOnPaper.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/PassingTip.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>
#include <string>
#include <thread>
#include <vector>

using namespace main_window_testing;
using testing_support::pdfInfoField;
using testing_support::pdfPages;

namespace {

using MainWindowLongLetter = MainWindowPaperTest;

// What `identify` says of a picture: its format and size.
struct Identified {
    bool read = false;
    QString format;
    int width = 0;
    int height = 0;
};

Identified identify(const std::filesystem::path& picture)
{
    const testing_support::ProcessOutcome outcome =
        testing_support::runProcess({DEDAR_IDENTIFY, {"-format", "%m %w %h", picture.string()}});
    Identified seen;
    const QStringList words = QString::fromStdString(outcome.out).split(QLatin1Char(' '));
    if (!outcome.exitedWith(0) || words.size() != 3 || !outcome.err.empty())
        return seen;
    seen.read = true;
    seen.format = words[0];
    seen.width = words[1].toInt();
    seen.height = words[2].toInt();
    return seen;
}

// ImageMagick takes about a second to read one of these pictures whole:
// read them side by side, a few at a time, each answer in its place.
std::vector<Identified> identifyAll(const std::vector<std::filesystem::path>& pictures)
{
    const std::size_t atOnce = std::clamp(std::thread::hardware_concurrency(), 2U, 8U);
    std::vector<Identified> seen;
    for (std::size_t first = 0; first < pictures.size(); first += atOnce) {
        std::vector<std::future<Identified>> reading;
        for (std::size_t i = first; i < std::min(pictures.size(), first + atOnce); ++i)
            reading.push_back(std::async(std::launch::async, identify, pictures[i]));
        for (std::future<Identified>& one : reading)
            seen.push_back(one.get());
    }
    return seen;
}

TEST_F(MainWindowLongLetter, FourFullAnswersPrintToAPdfAndExportAsNumberedPictures)
{
    const QString phrase = QStringLiteral("我想你想得睡不着觉，月亮代表我的心。");
    QString answer;
    while (answer.size() < 32767)
        answer += phrase;
    answer.truncate(32767);
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll({{3, answer}, {4, answer}, {5, answer}, {6, answer}});
    showPage(TraditionalPage);
    generate();
    ASSERT_TRUE(boxes.shown().isEmpty());
    ASSERT_GT(preview()->toPlainText().size(), 4 * 32767);

    printers.printToPdf(inScratch(QStringLiteral("printed.pdf")));
    action("N8")->trigger();
    const std::filesystem::path pdf = scratch() / "printed.pdf";
    EXPECT_GT(pdfPages(pdf), 4 * 32767 / (32 * paper::a4Page().rowsPerPage));
    EXPECT_TRUE(pdfInfoField(pdf, "Page size").contains("(A4)"));

    exportTo(inScratch(QStringLiteral("qtx.png")), "N11");
    // A tip names the first and the last of the set.
    const QLabel* tip = platform::passingTipOf(form());
    const QString tipText = tip != nullptr ? tip->text() : QString();
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(std::filesystem::exists(scratch() / "qtx.png")) << "one picture for all";

    // The letter as the typesetter sets it on the pictures.
    const paper::LetterOnPaper letter{.text = preview()->toPlainText(),
                                      .fileName = QStringLiteral("qtx.txt"),
                                      .date = QDate(2026, 12, 17)};
    const paper::PageGeometry geometry = paper::phonePicture();
    const int rows =
        static_cast<int>(form()->typesetter().layOut(letter.typeset(), geometry)->lines().size());
    const int pictures = static_cast<int>(
        std::ceil(geometry.heightFor(rows) / static_cast<double>(paper::kMaxPictureHeight)));
    ASSERT_GT(pictures, 10);
    std::vector<std::filesystem::path> written;
    for (int number = 1;; ++number) {
        std::filesystem::path picture = scratch() / ("qtx-" + std::to_string(number) + ".png");
        if (!std::filesystem::exists(picture))
            break;
        written.push_back(std::move(picture));
    }
    const std::vector<Identified> identified = identifyAll(written);
    int held = 0;
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].filename().string());
        const Identified& seen = identified[i];
        ASSERT_TRUE(seen.read);
        EXPECT_EQ(seen.format, QStringLiteral("PNG"));
        EXPECT_EQ(seen.width, 1080);
        EXPECT_LE(seen.height, 16384);
        // Its own sheet: the margins of a sheet, and whole rows between.
        const double between = seen.height - geometry.heightFor(0);
        EXPECT_EQ(std::fmod(between, geometry.pitch), 0);
        held += static_cast<int>(between / geometry.pitch);
    }
    EXPECT_GE(static_cast<int>(written.size()), pictures);
    EXPECT_EQ(held, rows) << "the pictures together hold every line";
    EXPECT_EQ(saveDialogs.shown().size(), 1);
    EXPECT_EQ(tipText, QStringLiteral("已保存：qtx-1.png … qtx-%1.png").arg(written.size()));

    // 复制为图片 copies the first of them, what a chat takes in one paste.
    action("N17")->trigger();
    const QImage first(inScratch(QStringLiteral("qtx-1.png")), "PNG");
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.size(), first.size());
    EXPECT_TRUE(copied.convertToFormat(QImage::Format_RGB32) ==
                first.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
