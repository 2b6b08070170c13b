// Lines on sheets: full sheets, and the closing never alone on the last.
#include "paper/typesetting/Pagination.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using letters::LineRole;

// A letter of a salutation, `body` lines, the closing and the signature.
std::vector<paper::SetLine> letterOf(int body)
{
    std::vector<paper::SetLine> lines;
    lines.push_back({QStringLiteral("亲爱的小红："), LineRole::Salutation});
    for (int i = 0; i < body; ++i)
        lines.push_back({QStringLiteral("正文"), LineRole::Body});
    lines.push_back({QStringLiteral("爱你的，"), LineRole::Closing});
    lines.push_back({QStringLiteral("张三"), LineRole::Signature});
    return lines;
}

std::vector<std::pair<int, int>> firstsAndCounts(const std::vector<paper::SheetLines>& sheets)
{
    std::vector<std::pair<int, int>> found;
    for (const paper::SheetLines& sheet : sheets)
        found.emplace_back(sheet.first, sheet.count);
    return found;
}

TEST(Pagination, SheetsAreFullAndTheClosingTakesTheBodysLastTwoLines)
{
    struct Case {
        int body;
        int rows;
        std::vector<std::pair<int, int>> sheets;
    };
    const Case cases[] = {
        {6, 10, {{0, 9}}},                     // fits
        {6, 0, {{0, 9}}},                      // no page breaks
        {7, 10, {{0, 10}}},                    // exactly full
        {8, 10, {{0, 7}, {7, 4}}},             // the signature alone would go over
        {20, 10, {{0, 10}, {10, 9}, {19, 4}}}, // full sheets, then the closing with two
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(firstsAndCounts(paper::sheetsOf(letterOf(c.body), c.rows)), c.sheets);
    }
}

TEST(Pagination, BlankLinesAreNotKeptWithTheClosing)
{
    std::vector<paper::SetLine> lines = letterOf(12);
    lines[11].text = QStringLiteral("  ");
    lines[12].text.clear();
    EXPECT_EQ(paper::keptWithClosing(lines), 9);
    EXPECT_EQ(paper::keptWithClosing(letterOf(0)), 1) << "no body: the closing alone";
    EXPECT_EQ(paper::keptWithClosing({}), -1);
}

} // namespace
