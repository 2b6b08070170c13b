// The letter on paper, read back with poppler's tools: its own characters
// (never the Kangxi radicals that share their outlines), its lines, wraps
// and pages, A4, embedded fonts; printing and PDF export agree.
#include "paper/LetterExports.h"
#include "paper/LetterFont.h"
#include "paper/LetterPrinting.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfTools.h"

#include <QFontDatabase>
#include <QPrinter>
#include <QRawFont>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// Each call writes to the same letter.pdf in the scratch folder, so a test that needs a second PDF
// next to an export gives it another name, as the printing test does with printed.pdf.
class LetterPages : public InScratchDirectory {
protected:
    // The letter exported as a PDF file in the scratch folder.
    std::filesystem::path exported(const QString& letter, const QString& title = "qtx.txt")
    {
        const std::filesystem::path path = scratch() / "letter.pdf";
        // The title passed here is what the tests later read back as the PDF's Title field.
        const QByteArray pdf = paper::letterPdf({letter, title});
        // QByteArray::toStdString copies by size, so a binary PDF with zero bytes reaches the file
        // whole.
        writeFileBytes(path, pdf.toStdString());
        return path;
    }
};

// Characters whose glyphs the Noto CJK faces also map from a radical.
const QString kSharedWithRadicals = QStringLiteral("人一页小心大口日月山水火木金土言门马");

// One letter checks several things at once: the text layer, line matching, page count and size,
// metadata, and whether every font is embedded.
TEST_F(LetterPages, CopiedTextIsTheLettersOwnCharactersNotRadicals)
{
    // The empty QString() is a blank line between paragraphs. The second line is indented with two
    // ideographic blanks (U+3000), the fourth with four ASCII blanks.
    const QStringList letter = {
        QStringLiteral("亲爱的小红："),
        QStringLiteral("　　") + kSharedWithRadicals + QStringLiteral("，一页一页地写给你。"),
        QString(),
        QStringLiteral("    ASCII blanks, digits 0123456789, 520 1314 and “quotes”。"),
        QStringLiteral("张三"),
    };
    const auto pdf = exported(letter.join(QLatin1Char('\n')));

    const QString text = pdfText(pdf);
    // The comparison is done as std::string so that a failure prints the radicals that were found;
    // an empty string means none.
    EXPECT_EQ(radicalsIn(text).toStdString(), "");
    expectLinesOnPaper(letter, paperLines(pdf));
    EXPECT_EQ(pdfPages(pdf), 1);
    EXPECT_TRUE(pdfInfoField(pdf, "Page size").contains("(A4)"))
        << pdfInfoField(pdf, "Page size").toStdString();
    EXPECT_EQ(pdfInfoField(pdf, "Title"), QStringLiteral("qtx.txt"));
    EXPECT_EQ(pdfInfoField(pdf, "Creator"), QStringLiteral("云笺dedar"));

    // The letter's face, embedded under a name of its own.
    const QStringList fonts = pdfFonts(pdf).split(QLatin1Char('\n'));
    const QStringList ours = fonts.filter(QStringLiteral("DedarLetterSerif"));
    ASSERT_FALSE(ours.isEmpty()) << pdfFonts(pdf).toStdString();
    // mid(2) skips the first two lines of the font table, its header row and the rule under it.
    // Blank lines left by the split are passed over.
    for (const QString& font : fonts.mid(2)) {
        if (font.trimmed().isEmpty())
            continue;
        // A font's type can span several words, so the emb column is counted from the end: ID,
        // object, uni, sub, then emb fifth from last.
        const QStringList columns = font.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ASSERT_GE(columns.size(), 5) << font.toStdString();
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes"))
            << "not embedded: " << font.toStdString();
    }
}

// An indent shows up in pdfText's lines as a later index of 你好 in the second line than in the
// first.
TEST_F(LetterPages, LeadingBlanksIndentTheLine)
{
    const auto pdf = exported(QStringLiteral("你好\n　　你好"));
    const QStringList lines = pdfText(pdf).split(QLatin1Char('\n'));
    const QStringList filled = lines.filter(QStringLiteral("你好"));
    ASSERT_EQ(filled.size(), 2) << pdfText(pdf).toStdString();
    EXPECT_GT(filled[1].indexOf(QStringLiteral("你好")), filled[0].indexOf(QStringLiteral("你好")));
}

TEST_F(LetterPages, LongLinesWrapAndLongLettersGoOverNumberedPages)
{
    // One line far wider than the page, then enough lines for three pages.
    QString longLine;
    // Twelve repetitions of nine ideographs, each followed by its index 0 to 11, give 108
    // ideographs and 14 digits on one source line.
    for (int i = 0; i < 12; ++i)
        longLine += QStringLiteral("我想你想得睡不着觉") + QString::number(i);
    QStringList letter = {longLine};
    for (int i = 1; i <= 60; ++i)
        letter.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    const auto pdf = exported(letter.join(QLatin1Char('\n')));

    const QStringList onPaper = paperLines(pdf);
    expectLinesOnPaper(letter, onPaper);
    ASSERT_FALSE(onPaper.isEmpty());
    // If the long line had been set unbroken, the first line on paper would equal the first entry
    // of inkLines(longLine).
    EXPECT_NE(onPaper.first(), inkLines(longLine).first()) << "the long line was not wrapped";
    EXPECT_EQ(pdfPages(pdf), 3);
}

TEST_F(LetterPages, BlankLinesAtTheEndMakeNoPage)
{
    QStringList letter;
    for (int i = 1; i <= 20; ++i)
        letter.append(QStringLiteral("第%1行").arg(i));
    // Forty trailing newlines follow the 20 filled lines. They must neither open a second page nor
    // disturb the match of the 20 lines.
    const auto pdf = exported(letter.join(QLatin1Char('\n')) + QString(40, QLatin1Char('\n')));
    EXPECT_EQ(pdfPages(pdf), 1);
    expectLinesOnPaper(letter, paperLines(pdf));
}

TEST_F(LetterPages, PrintingPutsTheSamePageOnThePrinter)
{
    const QString letter = QStringLiteral("亲爱的小红：\n　　人一页。\n张三");
    const auto exportedPdf = exported(letter);
    const std::filesystem::path printed = scratch() / "printed.pdf";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(printed.string()));
    // Printing goes through QPrinter's PDF output, so both files can be read back with the same
    // poppler tools.
    paper::printLetter(printer, {letter, QStringLiteral("qtx.txt")});

    // Whole text layers are compared as std::string so that a mismatch prints both texts.
    EXPECT_EQ(pdfText(printed).toStdString(), pdfText(exportedPdf).toStdString());
    EXPECT_EQ(pdfInfoField(printed, "Page size"), pdfInfoField(exportedPdf, "Page size"));
    EXPECT_EQ(pdfInfoField(printed, "Title"), QStringLiteral("qtx.txt"));
}

TEST(LetterFont, TheCutHasAFamilyOfItsOwnAndLeavesTheInstalledFaceWhole)
{
    ASSERT_EQ(paper::letterFontFamily(QStringLiteral("人")), QStringLiteral("Dedar Letter Serif"));
    QFont cut(QStringLiteral("Dedar Letter Serif"));
    // NoFontMerging stops Qt from drawing on other fonts, so supportsCharacter reports only what
    // the cut itself holds.
    cut.setStyleStrategy(QFont::NoFontMerging);
    EXPECT_TRUE(QRawFont::fromFont(cut).supportsCharacter(QChar(u'人')));
    EXPECT_FALSE(QRawFont::fromFont(cut).supportsCharacter(QChar(u'爱')));

    // A new cut replaces the old one; the installed face still has all.
    ASSERT_EQ(paper::letterFontFamily(QStringLiteral("爱")), QStringLiteral("Dedar Letter Serif"));
    EXPECT_TRUE(QRawFont::fromFont(cut).supportsCharacter(QChar(u'爱')));
    EXPECT_FALSE(QRawFont::fromFont(cut).supportsCharacter(QChar(u'人')));
    // The installed Noto face is checked under its own name, also without merging, to show that
    // cutting left its coverage untouched.
    QFont installed(QStringLiteral("Noto Serif CJK SC"));
    installed.setStyleStrategy(QFont::NoFontMerging);
    EXPECT_EQ(QRawFont::fromFont(installed).familyName(), QStringLiteral("Noto Serif CJK SC"));
    EXPECT_TRUE(QRawFont::fromFont(installed).supportsCharacter(QChar(u'人')));
}

TEST(LetterExportName, TheTxtOfTheLetterFileGivesWayToTheExtension)
{
    // A trailing .txt is replaced by the extension, and a name without one simply gets the
    // extension appended.
    EXPECT_EQ(paper::exportFileName("qtx.txt", "pdf"), QStringLiteral("qtx.pdf"));
    EXPECT_EQ(paper::exportFileName(QStringLiteral("情书.txt"), "png"), QStringLiteral("情书.png"));
    EXPECT_EQ(paper::exportFileName(QStringLiteral("情书"), "pdf"), QStringLiteral("情书.pdf"));
}

} // namespace
