// The letter on paper, read back with poppler's tools: its own characters
// (never the Kangxi radicals that share their outlines), its lines, wraps
// and pages, A4 with margins of 25 mm, its one embedded face; printing
// and PDF export agree.
#include "tests/paper/A4Page.h"

#include "harness/LetterOnPaperFiles.h"
#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/PaperError.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfTools.h"

#include <QFontDatabase>
#include <QPrinter>
#include <QRawFont>
#include <QStringList>

#include <gtest/gtest.h>

#include <exception>
#include <functional>

namespace {

using namespace testing_support;

using namespace a4_page;

// Each test gets its own Typesetter. exported always writes letter.pdf, so a second export in one
// test replaces the first.
class LetterPages : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;

    // The letter exported as a PDF file in the scratch folder.
    std::filesystem::path exported(const QString& letter, const QString& title = "qtx.txt")
    {
        const std::filesystem::path path = scratch() / "letter.pdf";
        // The second member is the letter's file name, which with no recipient becomes the PDF's
        // title.
        letter_on_paper::savePdf(typesetter, {letter, title}, path);
        return path;
    }

    static QString joined(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }
};

// Characters whose glyphs the Noto CJK faces also map from a radical.
const QString kSharedWithRadicals = QStringLiteral("人一页小心大口日月山水火木金土言门马");

// The lines of `pdf`'s fonts table, its two heading lines left out.
QStringList fontRows(const std::filesystem::path& pdf)
{
    // pdffonts prints a heading line and a dashed rule before its rows, and the split's skipped
    // empty parts drop the trailing newline; one embedded face thus leaves exactly one row.
    QStringList rows = pdfFonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    return rows;
}

TEST_F(LetterPages, CopiedTextIsTheLettersOwnCharactersNotRadicals)
{
    const QStringList letter = {
        QStringLiteral("亲爱的小红："),
        QStringLiteral("　　") + kSharedWithRadicals + QStringLiteral("，一页一页地写给你。"),
        QString(),
        QStringLiteral("    ASCII blanks, digits 0123456789, 520 1314 and “quotes”。"),
        QStringLiteral("张三"),
    };
    const auto pdf = exported(joined(letter));

    const QString text = pdfText(pdf);
    // radicalsIn returns whatever radicals it finds, so the empty string means none came through.
    EXPECT_EQ(radicalsIn(text).toStdString(), "");
    expectLinesOnPaper(letter, paperLines(pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(pdfInfoField(pdf, "Page size").contains("(A4)"))
        << pdfInfoField(pdf, "Page size").toStdString();
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("qtx.txt"));
    EXPECT_EQ(pdfInfoField(pdf, "Creator"), QStringLiteral("云笺dedar"));

    // The letter's face, embedded under a name of its own.
    const QStringList fonts = fontRows(pdf);
    ASSERT_EQ(fonts.size(), 1) << pdfFonts(pdf).toStdString();
    EXPECT_TRUE(fonts[0].contains(QStringLiteral("DedarLetterSerif")));
    // Counted from the right because the type column can hold blanks, such as "CID Type 0C". The
    // object ID takes the last two columns, then uni and sub, so the fifth from the end is emb.
    const QStringList columns = fonts[0].split(QLatin1Char(' '), Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 5) << fonts[0].toStdString();
    EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << "not embedded";
}

TEST_F(LetterPages, NoLineBeginsWithClosingOrEndsWithOpeningPunctuation)
{
    // Each mark after every length of run, so that some fall where a line
    // is full; "65% ；" is how the digital letter writes its shares.
    const QStringList tails = {
        QStringLiteral("，真的。"),
        QStringLiteral("。好吗？"),
        QStringLiteral("、你、我"),
        QStringLiteral("；她说：“好！”"),
        QStringLiteral("：等你"),
        QStringLiteral("？！"),
        QStringLiteral("）》」』"),
        QStringLiteral("……真的"),
        QStringLiteral("......"),
        QStringLiteral("占66.6666666666667% ；你给我打了"),
        QStringLiteral("（《泰坦尼克号》）"),
        QStringLiteral("「『好』」"),
    };
    QStringList letter;
    for (const QString& tail : tails) {
        // Twelve tails at nine run lengths give 108 letter lines. The check at the end needs more
        // than 148 lines on paper, which is more than 40 wraps, so that marks meet line ends
        // often.
        for (int run = 26; run <= 34; ++run)
            letter.append(QString(run, QChar(u'爱')) + tail);
    }
    const auto pdf = exported(joined(letter));
    expectLinesOnPaper(letter, paperLines(pdf));
    const QList<TextBox> lines = pdfLines(pdf);
    for (const TextBox& line : lines) {
        ASSERT_FALSE(line.text.isEmpty());
        // Checked on every line as it stands on paper, the first line of each letter line as well
        // as each wrapped one.
        EXPECT_FALSE(paper::isClosingPunctuation(line.text.front())) << line.text.toStdString();
        EXPECT_FALSE(paper::isOpeningPunctuation(line.text.back())) << line.text.toStdString();
    }
    EXPECT_GT(lines.size(), letter.size() + 40)
        << "too few lines wrapped for the marks to meet a line's end";
}

TEST_F(LetterPages, LongLettersGoOverNumberedPagesOfEqualLines)
{
    QStringList letter;
    // Two full pages and five lines over. Below, only lines holding "行" are counted, which leaves
    // the page numbers out.
    for (int i = 1; i <= 2 * paper::a4Page().rowsPerPage + 5; ++i)
        letter.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    const auto pdf = exported(joined(letter));

    expectLinesOnPaper(letter, paperLines(pdf)); // page numbers included
    ASSERT_EQ(pdfPages(pdf), 3);
    const QList<TextBox> lines = pdfLines(pdf);
    for (int page = 1; page <= 3; ++page) {
        const auto onPage = std::count_if(lines.begin(), lines.end(), [&](const TextBox& line) {
            return line.page == page && line.text.contains(QChar(u'行'));
        });
        EXPECT_EQ(onPage, page < 3 ? paper::a4Page().rowsPerPage : 5) << "page " << page;
    }
}

TEST_F(LetterPages, EveryLineButThePageNumberIsInsideTheMargins)
{
    QString longLine;
    // Eight repetitions of Han and Latin words, long enough to wrap; every seventh letter line
    // below is this one, so the wrapped lines spread over every page.
    for (int i = 0; i < 8; ++i)
        longLine += QStringLiteral("我想你想得睡不着觉 Dear ") + QString::number(i);
    QStringList letter = {longLine};
    for (int i = 1; i <= 3 * paper::a4Page().rowsPerPage; ++i)
        letter.append(i % 7 == 0 ? longLine : QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    const auto pdf = exported(joined(letter));
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 4);

    const QRectF area(kMargin, kMargin, kPageWidth - 2 * kMargin, kPageHeight - 2 * kMargin);
    QList<int> numbered;
    for (const TextBox& word : pdfWords(pdf)) {
        // A word counts as a page number only at or below the foot of the writing area and only
        // when it reads as its own page's number. Every other word must lie inside the area.
        if (word.box.top() >= area.bottom() && word.text == QString::number(word.page)) {
            numbered.append(word.page); // in the bottom margin, centred
            EXPECT_NEAR(word.box.center().x(), kPageWidth / 2, 3);
            // The number keeps at least 5 mm clear of the sheet's bottom edge.
            EXPECT_LT(word.box.bottom(), kPageHeight - 5 * kPointsPerMm);
            continue;
        }
        // A hundredth of a point of slack absorbs rounding in the boxes that the reader reports.
        EXPECT_TRUE(area.adjusted(-0.01, -0.01, 0.01, 0.01).contains(word.box))
            << "page " << word.page << ": " << word.text.toStdString() << " at y " << word.box.top()
            << " to " << word.box.bottom();
    }
    QList<int> everyPage;
    for (int page = 1; page <= pages; ++page)
        everyPage.append(page);
    // Every page is numbered once, and in order.
    EXPECT_EQ(numbered, everyPage);
}

TEST_F(LetterPages, ALetterWithoutDigitsHasItsOneFaceForItsPageNumbersToo)
{
    QStringList letter;
    for (int i = 0; i < 2 * paper::a4Page().rowsPerPage; ++i)
        letter.append(QStringLiteral("月亮代表我的心，我爱你。"));
    const auto pdf = exported(joined(letter));
    ASSERT_EQ(pdfPages(pdf), 2);
    // Page numbers are drawn in the letter's own face, so a letter without digits still embeds
    // only one.
    EXPECT_EQ(fontRows(pdf).size(), 1) << pdfFonts(pdf).toStdString();
}

// The closing, "爱你的，" and the name, after `bodyLines` lines of body.
QStringList letterWithBody(int bodyLines)
{
    QStringList letter = {QStringLiteral("亲爱的小红：")};
    for (int i = 1; i <= bodyLines; ++i)
        letter.append(QStringLiteral("　　第%1行，想你。").arg(i));
    letter.append(QStringLiteral("  爱你的，"));
    letter.append(QStringLiteral("            张三"));
    return letter;
}

TEST_F(LetterPages, TheClosingTakesTheLastTwoLinesOfTheBodyToItsPage)
{
    const int full = paper::a4Page().rowsPerPage;
    // Salutation and body fill page 1 so that the closing would stand
    // alone, be split, or take one line of the body with it.
    for (int body : {full - 3, full - 2, full - 1, full, full + 1}) {
        SCOPED_TRACE(body);
        const QStringList letter = letterWithBody(body);
        const auto pdf = exported(joined(letter));
        expectLinesOnPaper(letter, paperLines(pdf));
        const int pages = pdfPages(pdf);
        EXPECT_EQ(pages, body <= full - 3 ? 1 : 2);
        // Joined with "|", so "爱你的，|张三" holds only when the closing's two lines stand together on
        // the last page.
        const QString last = inkLines(pdfText(pdf, pages)).join(QLatin1Char('|'));
        for (int line : {body - 1, body}) {
            EXPECT_TRUE(last.contains(QStringLiteral("第%1行").arg(line))) << last.toStdString();
        }
        EXPECT_TRUE(last.contains(QStringLiteral("爱你的，|张三"))) << last.toStdString();
    }
}

TEST_F(LetterPages, BlankLinesAtTheEndMakeNoPage)
{
    QStringList letter;
    for (int i = 1; i <= 20; ++i)
        letter.append(QStringLiteral("第%1行").arg(i));
    // Forty empty lines after the text still fit in one page.
    const auto pdf = exported(joined(letter) + QString(40, QLatin1Char('\n')));
    EXPECT_EQ(pdfPages(pdf), 1);
    expectLinesOnPaper(letter, paperLines(pdf));
}

TEST_F(LetterPages, PrintingPutsTheSamePageOnThePrinter)
{
    const QString letter = QStringLiteral("亲爱的小红：\n　　人一页。\n张三");
    const auto exportedPdf = exported(letter);
    const std::filesystem::path printed = scratch() / "printed.pdf";
    // The printer writes a PDF file, so the print path can be read back with the same tools as the
    // export.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed.string()));
    letter_on_paper::printOn(printer, typesetter, {letter, QStringLiteral("qtx.txt")});

    EXPECT_EQ(pdfText(printed).toStdString(), pdfText(exportedPdf).toStdString());
    EXPECT_EQ(pdfInfoField(printed, "Page size"), pdfInfoField(exportedPdf, "Page size"));
    EXPECT_EQ(pdfInfoField(printed, "Title"), QStringLiteral("qtx.txt"));
}

TEST_F(LetterPages, APrinterThatCannotStartIsAnError)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the printer cannot open its output.
    printer.setOutputFileName(
        QString::fromStdString((scratch() / "no-such-folder/printed.pdf").string()));
    try {
        letter_on_paper::printOn(printer, typesetter,
                                 {QStringLiteral("你好"), QStringLiteral("qtx.txt")});
        ADD_FAILURE() << "printed on a printer that did not start";
    } catch (const std::exception& error) {
        // The error names the file by its last component alone.
        EXPECT_STREQ(error.what(), "I/O error 2: printed.pdf (No such file or directory)");
    }
    // A printer that fails creates no folder along the way.
    EXPECT_FALSE(std::filesystem::exists(scratch() / "no-such-folder"));
}

TEST_F(LetterPages, AFaceThatIsNotInstalledStopsEveryWayOntoPaperNamingIt)
{
    // The Song face points at a family that is not installed.
    typesetter.setInstalledFamily(paper::LetterFace::Song, QStringLiteral("Dedar No Such Serif"));
    const paper::LetterOnPaper letter{QStringLiteral("你好"), QStringLiteral("qtx.txt")};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QStringLiteral("printed.pdf"));
    // PDF bytes, PNG bytes and the printer each must refuse the letter with the same error.
    const std::vector<std::function<void()>> ways = {
        [&] { letter_on_paper::pdfOf(typesetter, letter); },
        [&] { letter_on_paper::pngOf(typesetter, letter); },
        [&] { letter_on_paper::printOn(printer, typesetter, letter); },
    };
    for (const auto& way : ways) {
        try {
            way();
            ADD_FAILURE() << "laid out without its face";
        } catch (const paper::PaperError& error) {
            EXPECT_STREQ(error.what(), "没有安装印情书的字体：Dedar No Such Serif");
        }
    }
    // With the family set empty, pdfOf produces a PDF again, so the failures above came from the
    // family alone.
    typesetter.setInstalledFamily(paper::LetterFace::Song, QString());
    EXPECT_FALSE(letter_on_paper::pdfOf(typesetter, letter).isEmpty());
}

} // namespace
