/*
 * Checks the Invincible letter composed for 志明 and 春娇: its 34 CR LF lines, the frame around them,
 * and the three lines that take the answers. The letter is composed through compose into a
 * LetterBuffer. The file test shows that prepareLetter followed by writeLetter puts exactly those
 * bytes on disk. Answers are placed verbatim, so when they change only their three lines change.
 */
#include "letters/Invincible.h"
#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"

#include <gtest/gtest.h>

namespace {

using letters::InputCheckResult;
using letters::InvincibleAnswers;
using testing_support::endsWith;
using testing_support::gbk;
using testing_support::letterLines;

letters::LetterNames zhiMingAndChunJiao()
{
    letters::LetterNames n;
    n.store(gbk("志明"), gbk("春娇"));
    return n;
}

// Builds the letter in memory only, so the tests compare its bytes without touching the disk.
std::string composedInvincible(const InvincibleAnswers& answers)
{
    letters::LetterBuffer buffer;
    letters::compose(buffer, zhiMingAndChunJiao(), answers);
    return buffer.bytes();
}

TEST(InvincibleLetter, AnswerLinesAndFrame)
{
    const auto lines = letterLines(composedInvincible(sample_letters::invincible()));
    ASSERT_EQ(lines.size(), 34u);
    EXPECT_EQ(lines[0], gbk("亲爱的春娇"));
    EXPECT_EQ(lines[7], gbk("区被你那一双温柔的眼睛压了回去,"));
    EXPECT_EQ(lines[25], gbk("美丽的东西都是应该被珍惜的,对吗?"));
    EXPECT_EQ(lines[29], gbk("让你这朵美丽的花朵永远盛开,"));
    // The closing is indented by 11 blanks and the signature by 12; these are the only indented
    // lines.
    EXPECT_EQ(lines[32], std::string(11, ' ') + gbk("爱你的，"));
    EXPECT_EQ(lines[33], std::string(12, ' ') + gbk("志明"));
}

TEST(InvincibleLetter, ShortUnindentedLinesAndNoEmptyOne)
{
    const std::string bytes = composedInvincible(sample_letters::invincible());
    // The only question mark is the one of ",对吗?".
    EXPECT_EQ(bytes.find('?'), bytes.rfind('?'));
    // Converting to UTF-8 must produce no replacement character, so every byte of the letter is
    // valid GBK.
    EXPECT_EQ(letters::fromGbk(bytes).find("\xEF\xBF\xBD"), std::string::npos);

    const auto lines = letterLines(bytes);
    ASSERT_EQ(lines.size(), 34u);
    std::size_t commaEndings = 0;
    for (std::size_t number = 1; number <= 32; ++number) {
        const std::string& line = lines[number - 1];
        ASSERT_FALSE(line.empty()) << "line " << number;
        EXPECT_NE(line[0], ' ') << "line " << number;
        commaEndings += endsWith(line, ",") ? 1 : 0;
    }
    // That is more than half of the 32 lines checked.
    EXPECT_GT(commaEndings, 16u) << "most lines end in an ASCII comma";
}

TEST(InvincibleLetter, AnswersAreWrittenByteForByte)
{
    const auto reference = letterLines(composedInvincible(sample_letters::invincible()));
    ASSERT_EQ(reference.size(), 34u);
    // The same text fills all three answers: a lone blank, commas among blanks, and full-width
    // quotes. Each must appear unchanged inside its line, with no trimming or quoting.
    for (const std::string& typed : {std::string(" "), std::string(" a, b "), gbk("“水灵”")}) {
        const auto lines = letterLines(composedInvincible({typed, typed, typed}));
        ASSERT_EQ(lines.size(), 34u);
        EXPECT_EQ(lines[7], gbk("区被你那一双") + typed + gbk("的眼睛压了回去,"));
        EXPECT_EQ(lines[25], gbk("美丽的东西都是应该") + typed + gbk(",对吗?"));
        EXPECT_EQ(lines[29], gbk("让你这朵美丽的花朵") + typed + ",");
        // Every other line must equal the sample letter's, so an answer never moves or alters the
        // text around it. Numbers here are one-based, hence 8, 26 and 30 for indices 7, 25 and 29.
        for (std::size_t number = 1; number <= 34; ++number) {
            if (number != 8 && number != 26 && number != 30) {
                EXPECT_EQ(lines[number - 1], reference[number - 1]) << "line " << number;
            }
        }
    }
}

class InvincibleFile : public testing_support::InScratchDirectory {};

TEST_F(InvincibleFile, FileHoldsExactlyTheComposedBytes)
{
    // Preparing and writing add nothing to the composed bytes.
    letters::writeLetter(letters::prepareLetter(zhiMingAndChunJiao(), sample_letters::invincible(),
                                                letters::FigureMode::MainWindow),
                         "wdx.txt");
    EXPECT_EQ(testing_support::readFileBytes(scratch() / "wdx.txt"),
              composedInvincible(sample_letters::invincible()));
}

} // namespace
