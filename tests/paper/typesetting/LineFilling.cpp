// Lines filled from the widths the characters are set at, measured with
// a made-up face.
#include "tests/paper/typesetting/MadeUpFace.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace made_up_face;

TEST(LineFilling, AnEmptyParagraphIsOneEmptyLine)
{
    // Four blanks all hang, so the all-blank paragraph also measures 0 rather than 1.
    for (const QString& line : {QString(), QStringLiteral("    ")}) {
        const auto lines = paper::fillLines(madeUpSet(line), breaksOf(line), 10, 10);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].width, 0);
        EXPECT_TRUE(lines[0].last);
    }
}

TEST(LineFilling, AClosingMarkAtTheEndIsSetAtHalfWidthBeforeAnythingIsPushedDown)
{
    const QString line = QStringLiteral("一二三四五，六七");
    std::vector<paper::SetCharacter> set = madeUpSet(line);
    // Untrimmed, "一二三四五，" is 6 at width 5.5, so 五 goes down with its comma.
    EXPECT_EQ(piecesOf(line, 5.5, set).join(QLatin1Char('|')).toStdString(), "一二三四|五，六七");
    // A half trim on the comma (index 5) sets it at ½ at the line's end: 5 + 0.5 = 5.5 fits, and
    // the line ends at 6.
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
    EXPECT_EQ(filled.inkEnd, 4);
    // Four ideographs plus the 0.25 gap make 4.25. The trailing blank is outside the ink and adds
    // nothing.
    EXPECT_DOUBLE_EQ(filled.width, 4.25);
    // The extra 1.5 is split over the three gaps between the four inked characters, 0.5 each: 0,
    // 1.5, 1.5 + 1 + 0.25 + 0.5 = 3.25, and 4.75.
    const std::vector<qreal> at = paper::characterPositions(set, filled, 1.5);
    ASSERT_EQ(at.size(), 5u);
    EXPECT_DOUBLE_EQ(at[0], 0);
    EXPECT_DOUBLE_EQ(at[1], 1.5);
    EXPECT_DOUBLE_EQ(at[2], 3.25);
    EXPECT_DOUBLE_EQ(at[3], 4.75);
    EXPECT_DOUBLE_EQ(at[3] + set[3].width, filled.width + 1.5) << "the last ink ends the measure";
}

} // namespace
