// The page numbers of a long letter, read back with their boxes: each
// centred on its sheet within a point, two figures as well as one.
#include "tests/paper/A4Page.h"

#include "harness/LetterOnPaperFiles.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfTools.h"

#include <gtest/gtest.h>

namespace {

using namespace testing_support;
using namespace a4_page;

class LetterPageNumbers : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;
};

TEST_F(LetterPageNumbers, AreCentredOnTheSheetUpToPageTen)
{
    QStringList letter;
    for (int i = 1; i <= 9 * paper::a4Page().rowsPerPage + 3; ++i)
        letter.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    paper::LetterOnPaper onPaper;
    onPaper.text = letter.join(QLatin1Char('\n'));
    onPaper.fileName = QStringLiteral("qtx.txt");
    const std::filesystem::path pdf = scratch() / "letter.pdf";
    writeFileBytes(pdf, letter_on_paper::pdfOf(typesetter, onPaper).toStdString());
    ASSERT_EQ(pdfPages(pdf), 10);

    QList<int> numbered;
    for (const TextBox& word : pdfWords(pdf)) {
        if (word.box.top() < kPageHeight - kMargin || word.text != QString::number(word.page))
            continue;
        numbered.append(word.page);
        // Centred, not begun at the centre: half of "10" is some 4 pt.
        EXPECT_NEAR(word.box.center().x(), kPageWidth / 2, 1) << "page " << word.page;
        EXPECT_LT(word.box.bottom(), kPageHeight) << "page " << word.page;
    }
    EXPECT_EQ(numbered, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

} // namespace
