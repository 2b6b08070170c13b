// How characters stand in a column: upright, turned, or digits across a
// cell (纵中横).
#include "paper/typesetting/ColumnSetting.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(ColumnSetting, HanAndFullWidthMarksStandUprightLatinAndDashesAreTurned)
{
    // Whether a character stands upright is decided here by the code point alone: full-width
    // marks, kana, the full-width Ａ and the ideographic space stand, while the ASCII comma and
    // stop are turned like Latin, even though uprightMarkAt may stand them upright beside Han.
    for (char32_t upright : {U'爱', U'あ', U'，', U'。', U'、', U'“', U'’', U'…', U'·', U'（',
                             U'《', U'」', U'～', U'！', U'Ａ', U'\u3000'})
        EXPECT_TRUE(paper::uprightInColumn(upright)) << static_cast<int>(upright);
    for (char32_t turned : {U'a', U'Z', U'7', U'é', U'—', U'-', U',', U'.', U'%', U'('})
        EXPECT_FALSE(paper::uprightInColumn(turned)) << static_cast<int>(turned);
}

TEST(ColumnSetting, WesternMarksTypedAmongChineseStandUpright)
{
    struct Case {
        const char16_t* text;
        qsizetype at;
        bool upright;
    };
    // `at` counts UTF-16 units, so in "𠀀," the one supplementary ideograph takes two and the comma
    // sits at 2. A Western mark stands upright after Han or a closing mark, but not at the text's
    // start, after a blank, among Latin or digits, or as a stop ending the text.
    const Case cases[] = {
        {u"头发,像", 2, true}, {u"对吗?", 2, true},         {u"》!", 1, true},
        {u"身边!!", 3, true},  {u"你好;他好", 2, true},     {u"说:来", 1, true},
        {u"𠀀,", 2, true},     {u"Hello, world", 5, false}, {u"3,000", 1, false},
        {u",开头", 0, false},  {u"再见.", 2, false},        {u"12:30", 2, false},
        {u"好 ,", 2, false},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(paper::uprightMarkAt(text, c.at), c.upright)
            << text.toStdString() << " at " << c.at;
    }
}

TEST(ColumnSetting, OneOrTwoDigitsOnTheirOwnStandAcrossOneCell)
{
    struct Case {
        const char16_t* text;
        qsizetype at;
        qsizetype end; // `at` when the digits are turned with what is beside them
    };
    // acrossEnd gives the end of the digits set across one cell, or `at` itself when they are
    // turned. In "2026年12月17日", 5 gives 7 for "12", while 0 and 1 fall in the four-digit year and
    // stay turned. A decimal point, a percent sign, a Latin letter or a colon keeps digits turned,
    // but blanks on either side do not.
    const Case cases[] = {
        {u"想你20次", 2, 4},
        {u"第5天", 1, 2},
        {u"2026年12月17日", 5, 7},
        {u"2026年12月17日", 8, 10},
        {u"2026年12月17日", 0, 0},
        {u"2026年12月17日", 1, 1},
        {u"20", 0, 2},
        {u"每3.33天", 1, 1},
        {u"占20%", 1, 1},
        {u"A4纸", 1, 1},
        {u"12:30", 0, 0},
        {u"共 12 次", 2, 4},
        {u"爱你", 0, 0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(paper::acrossEnd(text, c.at), c.end) << text.toStdString() << " at " << c.at;
    }
}

} // namespace
