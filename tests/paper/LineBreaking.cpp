// Breaking a paragraph into lines by the rules of Chinese typesetting,
// measured with a made-up face: ideographs 1 wide, ASCII letters and
// digits ½, ASCII blanks ¼.
#include "paper/LineBreaking.h"
#include "paper/LineFilling.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

qreal madeUpWidth(QChar character)
{
    // Space is 0.25, any other code unit below 0x80 is 0.5, and everything else is 1, including
    // U+3000 and CJK marks. For example, "20" is 1.0 wide and "·" (U+00B7) is 1.
    return character == QLatin1Char(' ') ? 0.25 : character.unicode() < 0x80 ? 0.5 : 1;
}

std::vector<paper::SetCharacter> madeUpSet(const QString& line)
{
    std::vector<paper::SetCharacter> set;
    for (QChar character : line)
        set.push_back({madeUpWidth(character), 0, 0, paper::isBlank(character)});
    return set;
}

// Each character of these lines is one UTF-16 unit, so positions in the
// text are the characters' indexes.
paper::Breaks breaksOf(const QString& line, paper::BreakStyle style = paper::BreakStyle::Prose)
{
    // The first list holds the style's break opportunities; the other two come from
    // characterBreaks with true and with false.
    return {paper::breakOpportunities(line, style), paper::characterBreaks(line, true),
            paper::characterBreaks(line, false)};
}

QStringList piecesOf(const QString& line, qreal width, const std::vector<paper::SetCharacter>& set,
                     paper::BreakStyle style = paper::BreakStyle::Prose)
{
    QStringList pieces;
    // The same width goes in both of fillLines' width arguments. Each FilledLine's [first, end) is
    // taken straight as a text range.
    for (const paper::FilledLine& filled :
         paper::fillLines(set, breaksOf(line, style), width, width))
        pieces.append(line.mid(filled.first, filled.end - filled.first));
    return pieces;
}

QStringList piecesOf(const QString& line, qreal width)
{
    return piecesOf(line, width, madeUpSet(line));
}

QString withoutHangingBlanks(QString piece)
{
    // Only ink is measured against the width, so blanks left hanging at a piece's end are chopped
    // first.
    while (!piece.isEmpty() && paper::isBlank(piece.back()))
        piece.chop(1);
    return piece;
}

// The label feeds SCOPED_TRACE; pieces lists the expected lines in order.
struct BreakCase {
    const char* label;
    QString line;
    qreal width;
    QStringList pieces;
};

TEST(LineBreaking, MarksStayWithTheirWordsAndPiecesFit)
{
    // In "a comma where the width ends", 我想你想得睡不着觉 fills exactly 9. The comma after it cannot
    // start a line, so 觉 goes down with it. In the bracket case, abcdefgh( would be exactly 4.5,
    // but an opening mark cannot end a line, so it starts the next line: (ijklmnop is 4.5.
    const std::vector<BreakCase> cases = {
        {"fits whole",
         QStringLiteral("亲爱的，我爱你。"),
         10,
         {QStringLiteral("亲爱的，我爱你。")}},
        {"a space before a semicolon",
         QStringLiteral("其中，我给你打了20次，占66.6666666666667% ；你给我打了10次"),
         21,
         {QStringLiteral("其中，我给你打了20次，占"),
          QStringLiteral("66.6666666666667% ；你给我打了10次")}},
        {"a comma where the width ends",
         QStringLiteral("我想你想得睡不着觉，真的"),
         9,
         {QStringLiteral("我想你想得睡不着"), QStringLiteral("觉，真的")}},
        {"ideographic dots",
         QStringLiteral("我想你想得睡不着觉……真的"),
         10,
         {QStringLiteral("我想你想得睡不着"), QStringLiteral("觉……真的")}},
        {"ASCII dots",
         QStringLiteral("直到地老天荒，直到永远......"),
         13,
         {QStringLiteral("直到地老天荒，直到永"), QStringLiteral("远......")}},
        {"a closing quote",
         QStringLiteral("紧紧围绕一个“爱”字，做到心中有爱"),
         7,
         {QStringLiteral("紧紧围绕一"), QStringLiteral("个“爱”字，做"),
          QStringLiteral("到心中有爱")}},
        {"an opening bracket where the width ends",
         QStringLiteral("abcdefgh(ijklmnop"),
         4.5,
         {QStringLiteral("abcdefgh"), QStringLiteral("(ijklmnop")}},
        {"a run with no break is cut where it fills",
         QStringLiteral("abcdefghijklmnopqrstuvwxyz"),
         4,
         {QStringLiteral("abcdefgh"), QStringLiteral("ijklmnop"), QStringLiteral("qrstuvwx"),
          QStringLiteral("yz")}},
        {"a long Latin word goes down whole",
         QStringLiteral("我们在Hawaii看到"),
         4.5,
         {QStringLiteral("我们在"), QStringLiteral("Hawaii看"), QStringLiteral("到")}},
        {"marks that cannot start a line stay with what is before them",
         QStringLiteral("一二三四50%五六七八·九十"),
         5,
         {QStringLiteral("一二三四"), QStringLiteral("50%五六七"), QStringLiteral("八·九十")}},
        {"a split dash",
         QStringLiteral("一二三四五——六七"),
         6,
         {QStringLiteral("一二三四五"), QStringLiteral("——六七")}},
        {"blanks hang at the end",
         QStringLiteral("Dear you, I love you"),
         4.5,
         {QStringLiteral("Dear you, "), QStringLiteral("I love you")}},
    };
    // Besides the exact pieces, every case must meet three rules: ink within the width, no later
    // piece starting with a closing mark or blank, and no earlier piece ending its ink with an
    // opening mark.
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.label);
        const QStringList pieces = piecesOf(c.line, c.width);
        EXPECT_EQ(pieces.join(QLatin1Char('|')).toStdString(),
                  c.pieces.join(QLatin1Char('|')).toStdString());
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            const QString ink = withoutHangingBlanks(pieces[i]);
            qreal width = 0;
            for (QChar character : ink)
                width += madeUpWidth(character);
            EXPECT_LE(width, c.width) << ink.toStdString();
            if (i > 0) {
                EXPECT_FALSE(paper::isClosingPunctuation(pieces[i][0]) ||
                             paper::isBlank(pieces[i][0]))
                    << pieces[i].toStdString();
            }
            if (i + 1 < pieces.size()) {
                EXPECT_FALSE(paper::isOpeningPunctuation(ink.back())) << ink.toStdString();
            }
        }
    }
}

TEST(LineBreaking, EveryMarkOfEitherKindIsKnown)
{
    for (QChar mark : QStringLiteral("，。、；：？！）》」』”’…,.;:?!)"))
        EXPECT_TRUE(paper::isClosingPunctuation(mark)) << QString(mark).toStdString();
    for (QChar mark : QStringLiteral("（《「『“‘("))
        EXPECT_TRUE(paper::isOpeningPunctuation(mark)) << QString(mark).toStdString();
    for (QChar other : QStringLiteral("爱你a1%　 "))
        EXPECT_FALSE(paper::isClosingPunctuation(other) || paper::isOpeningPunctuation(other))
            << QString(other).toStdString();
    // % and · are neither opening nor closing marks, yet they still cannot start a line.
    for (QChar belonging : QStringLiteral("%‰℃·〃，”）"))
        EXPECT_TRUE(paper::cannotStartLine(belonging)) << QString(belonging).toStdString();
}

TEST(LineBreaking, AnEmptyParagraphIsOneEmptyLine)
{
    // Four ASCII blanks would be 1.0 wide by madeUpWidth, yet the line's width must be 0, so
    // blanks alone give no width.
    for (const QString& line : {QString(), QStringLiteral("    ")}) {
        const auto lines = paper::fillLines(madeUpSet(line), breaksOf(line), 10, 10);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].width, 0);
        EXPECT_TRUE(lines[0].last);
    }
}

// A closing mark at a line's end may stand at half width, which lets the
// line hold it (推入) instead of sending the character before it down.
TEST(LineFilling, AClosingMarkAtTheEndIsSetAtHalfWidthBeforeAnythingIsPushedDown)
{
    const QString line = QStringLiteral("一二三四五，六七");
    std::vector<paper::SetCharacter> set = madeUpSet(line);
    // Without a trim, 一二三四五， is 6 wide, more than 5.5, so 五 goes down with the comma.
    EXPECT_EQ(piecesOf(line, 5.5, set).join(QLatin1Char('|')).toStdString(), "一二三四|五，六七");
    // With set[5], the comma, trimmed by 0.5 at line end, 五， fits: 5 + 0.5 = 5.5. The first line
    // therefore ends at index 6.
    set[5].endTrim = 0.5;
    const auto lines = paper::fillLines(set, breaksOf(line), 5.5, 5.5);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].end, 6);
    EXPECT_DOUBLE_EQ(lines[0].width, 5.5);
}

TEST(LineFilling, JustifyingSpreadsTheRestBetweenTheCharactersNotAtTheEnd)
{
    const QString line = QStringLiteral("一二三四 ");
    std::vector<paper::SetCharacter> set = madeUpSet(line);
    set[2].gapBefore = 0.25; // as between Han and Latin
    const paper::FilledLine filled = paper::fillLines(set, breaksOf(line), 10, 10)[0];
    // The trailing ASCII blank stays out of the ink, so inkEnd is 4 and the width is four
    // ideographs plus the 0.25 gap, 4.25.
    EXPECT_EQ(filled.inkEnd, 4);
    EXPECT_DOUBLE_EQ(filled.width, 4.25);
    // The extra 1.5 is split over the three gaps between the four ink characters, 0.5 each: 0,
    // 1+0.5, 1.5+1+0.25+0.5, 3.25+1+0.5. The last character then ends at 5.75 = 4.25 + 1.5. The
    // blank's position, at[4], is not checked.
    const std::vector<qreal> at = paper::characterPositions(set, filled, 1.5);
    ASSERT_EQ(at.size(), 5u);
    EXPECT_DOUBLE_EQ(at[0], 0);
    EXPECT_DOUBLE_EQ(at[1], 1.5);
    EXPECT_DOUBLE_EQ(at[2], 3.25);
    EXPECT_DOUBLE_EQ(at[3], 4.75);
    EXPECT_DOUBLE_EQ(at[3] + set[3].width, filled.width + 1.5) << "the last ink ends the measure";
}

TEST(LineBreaking, ANameBreaksOnlyAfterABlankOrAMiddleDot)
{
    const QString name = QStringLiteral("Dear 伊丽莎白·亚历山德拉");
    // "Dear 伊丽莎白·" is 2.25 + 4 + 1 = 7.25, within 7.5; adding 亚 would make 8.25. With breaks only
    // after the blank or the middle dot, the line ends after ·.
    EXPECT_EQ(piecesOf(name, 7.5, madeUpSet(name), paper::BreakStyle::Name)
                  .join(QLatin1Char('|'))
                  .toStdString(),
              "Dear 伊丽莎白·|亚历山德拉");
}

} // namespace
