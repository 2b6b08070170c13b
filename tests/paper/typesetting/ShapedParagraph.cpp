// Each character set in its cell: marks that meet compressed, a quarter
// em between Han and Latin, narrow marks in full cells, in both faces.
#include "tests/paper/LetterOnA4.h"

#include "paper/typesetting/ShapedParagraph.h"

#include <QFont>
#include <QRawFont>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace letter_on_a4;
using namespace testing_support;

class ShapedParagraph : public LetterOnA4 {};
class ShapedParagraphInEachFace : public InEachFace {};

qreal emsOf(const TextBox& line)
{
    return line.box.width() / kEm;
}

TEST_F(ShapedParagraph, MarksThatMeetTakeOneAndAHalfEms)
{
    for (const QString& pair :
         {QStringLiteral("），"), QStringLiteral("”；"), QStringLiteral("。”"),
          QStringLiteral("！”"), QStringLiteral("》（")}) {
        SCOPED_TRACE(pair.toStdString());
        const QStringList letter = framed({QStringLiteral("爱") + pair + QStringLiteral("爱")});
        const QList<TextBox> lines = pdfLines(exported(letter));
        ASSERT_EQ(lines[1].text, withoutBlanks(letter[1]));
        EXPECT_NEAR(emsOf(lines[1]) - 2, 1.5, 0.05);
    }
}

TEST_F(ShapedParagraph, HanAndLatinStandAQuarterEmApart)
{
    const QStringList letter =
        framed({QStringLiteral("像2019年在Hawaii看到，通话30次，像 2019 年，的100%的")});
    const QList<TextBox> words = pdfWords(exported(letter));
    const auto wordAt = [&](const QString& text) {
        for (const TextBox& word : words) {
            if (word.text == text)
                return word.box;
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return QRectF();
    };
    for (const auto& [before, after] : {std::pair{"像", "2019"},
                                        {"2019", "年在"},
                                        {"年在", "Hawaii"},
                                        {"Hawaii", "看到，通话"},
                                        {"看到，通话", "30"},
                                        {"年，的", "100%"},
                                        {"100%", "的"}}) {
        SCOPED_TRACE(before);
        const QRectF left = wordAt(QString::fromUtf8(before));
        const QRectF right = wordAt(QString::fromUtf8(after));
        EXPECT_NEAR(right.left() - left.right(), kEm / 4, 0.02 * kEm);
    }
    // Where the letter has a blank already, that blank is the gap.
    const QString text = pdfText(exported(letter));
    EXPECT_TRUE(text.contains(QStringLiteral("像 2019 年"))) << text.toStdString();
}

TEST_F(ShapedParagraph, ExclamationsInARowKeepTheirCells)
{
    for (const QString& run :
         {QStringLiteral("！！！"), QStringLiteral("？！"), QStringLiteral("？？")}) {
        SCOPED_TRACE(run.toStdString());
        const QStringList letter = framed({QStringLiteral("爱") + run + QStringLiteral("爱")});
        const QList<TextBox> lines = pdfLines(exported(letter));
        ASSERT_EQ(lines[1].text, withoutBlanks(letter[1]));
        EXPECT_NEAR(emsOf(lines[1]) - 2, run.size(), 0.05);
    }
}

TEST_F(ShapedParagraph, AnOpeningBracketAtALinesStartSitsFlush)
{
    // 31 ideographs and "爱（": the bracket goes down and starts the line.
    const QString body = QString(31, QChar(u'想')) + QStringLiteral("爱（真的）爱你");
    const QList<PdfCharLine> lines = pdfCharLines(exported(framed({body})));
    ASSERT_GE(lines.size(), 3);
    ASSERT_EQ(lines[2].chars.front().text, QStringLiteral("（"));
    // Its ink at the measure's start, its blank half before it.
    EXPECT_NEAR(lines[2].chars.front().box.left(), kLeft - 0.49 * kEm, kWithin);
    EXPECT_NEAR(lines[2].chars[1].box.left(), kLeft + 0.51 * kEm, kWithin);
}

TEST_P(ShapedParagraphInEachFace, QuotesAndMarksStandInFullCellsOfTheGrid)
{
    const QStringList letter =
        framed({QStringLiteral("我“爱”你，‘好’吗？"), QStringLiteral("    真“爱”（真的）。")});
    const auto pdf = exported(letter, {}, GetParam());
    const QList<PdfCharLine> lines = pdfCharLines(pdf);
    ASSERT_GE(lines.size(), 3);
    ASSERT_EQ(lines[1].text(), withoutBlanks(letter[1]));
    // Where each character's cell starts, from the origins of the Han:
    // 我 and 爱 are two cells apart, as are 爱 and 你, with a quote's cell
    // between; the quotes' own glyphs may be narrower than their cells.
    const QList<PdfChar>& chars = lines[1].chars;
    EXPECT_NEAR(chars[2].box.left() - chars[0].box.left(), 2 * kEm, 0.02 * kEm);
    EXPECT_NEAR(chars[4].box.left() - chars[2].box.left(), 2 * kEm, 0.02 * kEm);
    // "，‘" meet: the comma gives up its blank half.
    EXPECT_NEAR(chars[7].box.left() - chars[5].box.left(), 1.51 * kEm, 0.02 * kEm);
    // The quote's ink stands in its cell on the side of what it encloses.
    EXPECT_GE(chars[1].box.left(), chars[0].box.left() + kEm - 0.02 * kEm);
    EXPECT_LE(chars[1].box.right(), chars[2].box.left() + 0.02 * kEm);
    EXPECT_GE(chars[3].box.left(), chars[2].box.left() + kEm - 0.02 * kEm);

    // The text layer gives back exactly the letter's characters.
    QString back = withoutBlanks(pdfText(pdf));
    back.remove(QLatin1Char('\n'));
    back.remove(QLatin1Char('\f'));
    EXPECT_EQ(back.toStdString(), withoutBlanks(letter.join(QString())).toStdString());
    expectLetterForm(letter, pdf, false);
}

// Breaks are indexes of characters, not of UTF-16 units: a combining mark
// joins the letter before it, a character beyond the BMP is one, and the
// breaks of a text where each character is one unit are those same
// indexes.
TEST_F(ShapedParagraph, BreaksCountCharactersNotCodeUnits)
{
    QFont font(QStringLiteral("Noto Serif CJK SC"));
    font.setPixelSize(14);
    const paper::SizedFace face{QRawFont::fromFont(font), font.family(), 14};
    struct Case {
        QString text;
        std::size_t characters;
        paper::BreakIndexes keepRules;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("爱e\u0301 爱\U0001F600爱。"), 7, {1, 3, 4, 5}},
        {QStringLiteral("爱e 爱。"), 5, {1, 3}},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.text.toStdString());
        const paper::ShapedParagraph shaped(one.text, face, paper::BreakStyle::Prose);
        ASSERT_EQ(shaped.characters().size(), one.characters);
        paper::BreakIndexes between;
        for (qint32 at = 1; at < static_cast<qint32>(one.characters); ++at)
            between.push_back(at);
        const paper::Breaks& breaks = shaped.breaks();
        EXPECT_EQ(breaks.anywhere, between);
        EXPECT_EQ(breaks.keepRules, one.keepRules);
        EXPECT_EQ(breaks.closer, one.keepRules);
        // After the blank, before 爱, is a good break.
        EXPECT_NE(std::find(breaks.good.begin(), breaks.good.end(), 3), breaks.good.end());
        for (qsizetype at : breaks.good)
            EXPECT_NE(std::find(one.keepRules.begin(), one.keepRules.end(), at),
                      one.keepRules.end());
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, ShapedParagraphInEachFace,
                         ::testing::Values(paper::LetterFace::Song, paper::LetterFace::Kai),
                         faceName);

} // namespace
