// Printing on the paper chosen in the print dialog: the page is that
// paper, and the letter is set on a grid of whole characters made for it.
#include "paper/commands/PrintCommands.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/ModalWindows.h"

#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfChars.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"

#include <QDialog>
#include <QPageSize>
#include <QPrintPreviewWidget>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

using namespace testing_support;

class PrintCommands : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;
    ScriptedPrinters printers;
    QWidget window;
};

TEST_F(PrintCommands, TheLetterIsSetOnThePaperChosenInThePrintDialog)
{
    QString body = QStringLiteral("    ");
    for (int i = 0; i < 12; ++i)
        body +=
            QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的），“你”；在海边看到了海。");
    const paper::LetterOnPaper letter{QStringLiteral("亲爱的小红：\n") + body +
                                          QStringLiteral("\n  爱你的，\n            张三"),
                                      QStringLiteral("qtx.txt"), paper::Paper::Cloud};
    const struct {
        QPageSize::PageSizeId chosen;
        paper::PrintedPaper paper;
        const char* size; // as pdfinfo gives it, rounded as Qt writes it
        int measure;
    } cases[] = {
        {QPageSize::A5, paper::PrintedPaper::A5, "420 x 595 pts (A5)", 22},
        {QPageSize::B5, paper::PrintedPaper::B5, "499 x 709 pts", 27},
        {QPageSize::Letter, paper::PrintedPaper::Letter, "612 x 792 pts (letter)", 32},
        {QPageSize::A4, paper::PrintedPaper::A4, "595 x 842 pts (A4)", 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        const QString file = QString::fromStdString((scratch() / "printed.pdf").string());
        printers.printToPdf(file, c.chosen);
        paper::printLetterOnChosenPrinter(&window, typesetter, letter);
        const std::filesystem::path pdf = scratch() / "printed.pdf";
        EXPECT_EQ(pdfInfoField(pdf, QStringLiteral("Page size")).toStdString(), c.size);

        const paper::PageGeometry page = paper::printedPage(c.paper);
        EXPECT_EQ(page.measure, c.measure);
        const qreal em = page.em;
        const qreal left = (page.sheetWidth - page.measureWidth()) / 2;
        const qreal right = left + page.measureWidth();
        std::vector<PdfCharLine> writing;
        for (const PdfCharLine& line : pdfCharLines(pdf)) {
            if (line.box().top() < page.sheetHeight - page.top)
                writing.push_back(line); // not the page number
        }
        ASSERT_GT(writing.size(), 4u);
        int justified = 0;
        for (std::size_t i = 0; i < writing.size(); ++i) {
            const PdfCharLine& line = writing[i];
            const QRectF box = line.box();
            SCOPED_TRACE(line.text().toStdString());
            // An opening mark at the start stands flush, its blank half out.
            const bool flush = QStringLiteral("（“《").contains(line.chars.front().text);
            EXPECT_GE(box.left() + (flush ? 0.49 * em : 0), left - 0.05 * em);
            // A closing mark at the end may stand at half width.
            EXPECT_LE(box.right(), right + 0.55 * em);
            // More only where marks are compressed.
            EXPECT_LE(line.chars.size(), c.measure + 4);
            // The body's lines, but its last, are justified to the measure.
            if (i == 0 || i + 3 >= writing.size())
                continue;
            ++justified;
            const bool trimmed = QStringLiteral("，。；：？！）”").contains(line.chars.back().text);
            EXPECT_NEAR(box.right() - (trimmed ? 0.49 * em : 0), right, 0.05 * em)
                << "not to the measure";
        }
        EXPECT_GT(justified, 10);
    }
}

// The preview shows the paper last chosen in the print dialog: a letter of
// 40 lines is two pages of A4 (26 rows) and three of A5 (18 rows).
TEST_F(PrintCommands, ThePreviewFollowsThePaperChosenForPrinting)
{
    QStringList lines = {QStringLiteral("亲爱的小红：")};
    for (int i = 1; i <= 40; ++i)
        lines.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    lines << QStringLiteral("  爱你的，") << QStringLiteral("            张三");
    const paper::LetterOnPaper letter{lines.join(QLatin1Char('\n')), QStringLiteral("qtx.txt")};
    const auto previewedPages = [&] {
        int pages = -1;
        platform::driveNextModal([&](QDialog& dialog) {
            if (auto* preview = dialog.findChild<QPrintPreviewWidget*>())
                pages = preview->pageCount();
            dialog.reject();
        });
        paper::previewLetter(&window, typesetter, letter);
        return pages;
    };
    const QString file = QString::fromStdString((scratch() / "printed.pdf").string());
    for (const auto& [chosen, pages] :
         {std::pair{QPageSize::A4, 2}, std::pair{QPageSize::A5, 3}, std::pair{QPageSize::A4, 2}}) {
        printers.printToPdf(file, chosen);
        paper::printLetterOnChosenPrinter(&window, typesetter, letter);
        EXPECT_EQ(pdfPages(scratch() / "printed.pdf"), pages);
        EXPECT_EQ(previewedPages(), pages);
    }
}

} // namespace
