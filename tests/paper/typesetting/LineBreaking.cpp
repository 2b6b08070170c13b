// Where a paragraph may break into lines by the rules of Chinese
// typesetting, measured with a made-up face.
#include "tests/paper/typesetting/MadeUpFace.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using namespace made_up_face;

// One case of the table: the label names the case in the trace, the width is in the made-up face's
// units (ideograph 1, ASCII letter or digit ½, ASCII blank ¼), and the pieces are the lines
// expected, in order.
struct BreakCase {
    const char* label;
    QString line;
    qreal width;
    QStringList pieces;
};

TEST(LineBreaking, MarksStayWithTheirWordsAndPiecesFit)
{
    // In "a comma where the width ends", eight ideographs fill 8 of the 9. 觉 would make 9, but the
    // comma cannot start a line, and with it the line would be 10, so 觉 goes down with the comma.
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
         {QStringLiteral("紧紧围绕一个"), QStringLiteral("“爱”字，做到"),
          QStringLiteral("心中有爱")}},
        {"before an opening quote among Han",
         QStringLiteral("她说了：“因为爱”"),
         5,
         {QStringLiteral("她说了："), QStringLiteral("“因为爱”")}},
        {"after a closing quote before a bracket",
         QStringLiteral("因为……”（后来"),
         5,
         {QStringLiteral("因为……”"), QStringLiteral("（后来")}},
        {"after a closing quote before Han",
         QStringLiteral("你在哪？”她问"),
         5,
         {QStringLiteral("你在哪？”"), QStringLiteral("她问")}},
        {"single quotes",
         QStringLiteral("一个‘好’字就够"),
         5,
         {QStringLiteral("一个‘好’"), QStringLiteral("字就够")}},
        {"quotes in Latin text hold to their words",
         QStringLiteral("say “yes” now"),
         6,
         {QStringLiteral("say “yes” "), QStringLiteral("now")}},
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
        {"a number stays with its date character",
         QStringLiteral("一二三四五六14日见"),
         7.5,
         {QStringLiteral("一二三四五六"), QStringLiteral("14日见")}},
        {"and with its unit after a blank",
         QStringLiteral("一二三四五六7 月见"),
         7.5,
         {QStringLiteral("一二三四五六"), QStringLiteral("7 月见")}},
        {"blanks hang at the end",
         QStringLiteral("Dear you, I love you"),
         4.5,
         {QStringLiteral("Dear you, "), QStringLiteral("I love you")}},
    };
    for (const BreakCase& c : cases) {
        SCOPED_TRACE(c.label);
        // piecesOf gives the made-up widths and a candidate break between every two characters. It
        // fills the first line and the rest to the same width.
        const QStringList pieces = piecesOf(c.line, c.width);
        // Both splittings are joined with '|' so that a mismatch prints them as two readable
        // strings rather than lists.
        EXPECT_EQ(pieces.join(QLatin1Char('|')).toStdString(),
                  c.pieces.join(QLatin1Char('|')).toStdString());
        for (qsizetype i = 0; i < pieces.size(); ++i) {
            // Trailing blanks hang past the measure, so only the ink before them has to fit.
            const QString ink = withoutHangingBlanks(pieces[i]);
            qreal width = 0;
            for (QChar character : ink)
                width += madeUpWidth(character);
            // This holds even for forced cuts: "abcdefgh" is 8 × ½ = 4, exactly the width of that
            // case.
            EXPECT_LE(width, c.width) << ink.toStdString();
            // No line after the first may begin with a closing mark or a blank.
            if (i > 0) {
                EXPECT_FALSE(paper::isClosingPunctuation(pieces[i][0]) ||
                             paper::isBlank(pieces[i][0]))
                    << pieces[i].toStdString();
            }
            // No line but the last may end on an opening mark; the paragraph's own end is exempt.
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
    // The ideographic space, the ASCII space and % are neither opening nor closing. % is still
    // kept off a line's start by cannotStartLine below.
    for (QChar other : QStringLiteral("爱你a1%　 "))
        EXPECT_FALSE(paper::isClosingPunctuation(other) || paper::isOpeningPunctuation(other))
            << QString(other).toStdString();
    // cannotStartLine covers more than the closing marks: signs such as %, ℃ and the middle dot,
    // together with closing marks like "，", "”" and "）".
    for (QChar belonging : QStringLiteral("%‰℃·〃，”）"))
        EXPECT_TRUE(paper::cannotStartLine(belonging)) << QString(belonging).toStdString();
}

// Where nothing else breaks a run, "——" still stays whole.
TEST(LineBreaking, ARunTooLongForAnyGoodBreakNeverSplitsADash)
{
    // "abcdefgh" takes indexes 0–7, the two dash characters 8 and 9, and "ijklmnop" 10–17, so the
    // run is 18 long.
    const QString run = QStringLiteral("abcdefgh——ijklmnop");
    const paper::Breaks breaks = breaksOf(run);
    const auto has = [](const paper::BreakIndexes& breaks, qsizetype at) {
        return std::find(breaks.begin(), breaks.end(), at) != breaks.end();
    };
    // Position 9 falls between the two halves of the dash. It is a break anywhere, but neither the
    // keeping rules nor the closer set allow it.
    EXPECT_TRUE(has(breaks.anywhere, 9));
    EXPECT_FALSE(has(breaks.keepRules, 9));
    EXPECT_FALSE(has(breaks.closer, 9));
    // Before the dash (8) and after it (10) stay allowed.
    EXPECT_TRUE(has(breaks.keepRules, 8));
    EXPECT_TRUE(has(breaks.keepRules, 10));
    // Cut where the line fills, the dash goes down whole rather than end
    // the line at its middle.
    std::vector<paper::SetCharacter> set = madeUpSet(run);
    // Clearing the good breaks leaves only rule-kept ones, so filling must cut where each line
    // fills.
    paper::Breaks onlyRules = breaks;
    onlyRules.good.clear();
    std::vector<qsizetype> cuts;
    // At width 5, "abcdefgh" is 4 and one dash character makes 5, but 9 is barred, so the first
    // line ends at 8. "——ijklmn" is 2 + 3 = 5 and ends at 16, and "op" ends at 18.
    for (const paper::FilledLine& line : paper::fillLines(set, onlyRules, 5, 5))
        cuts.push_back(line.end);
    EXPECT_EQ(cuts, (std::vector<qsizetype>{8, 16, 18}));
}

TEST(LineBreaking, ANameBreaksOnlyAfterABlankOrAMiddleDot)
{
    // In the made-up face "Dear 伊丽莎白·" is 2 + ¼ + 4 + 1 = 7.25 (the middle dot is not ASCII, so it
    // is 1), and 亚 would make 8.25. In Name style no break lies between the ideographs, so the
    // line ends after the dot.
    const QString name = QStringLiteral("Dear 伊丽莎白·亚历山德拉");
    EXPECT_EQ(piecesOf(name, 7.5, madeUpSet(name), paper::BreakStyle::Name)
                  .join(QLatin1Char('|'))
                  .toStdString(),
              "Dear 伊丽莎白·|亚历山德拉");
}

} // namespace
