/*
 * Tests the traditional letter: the sample names plus four answers are composed into a
 * LetterBuffer, split into lines by letterLines, and checked line by line. The checks cover where
 * the answers land, the four-blank indentation and blank lines, the GBK validity of the fixed
 * prose, and that typed answers pass through unchanged. A final test writes the letter through
 * prepareLetter and writeLetter and compares the file with the composed bytes. The fixture runs
 * each test in a scratch directory, so file names like qtx.txt do not collide.
 */
#include "letters/Traditional.h"
#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using letters::InputCheckResult;
using letters::TraditionalAnswers;
using sample_letters::names;
using testing_support::endsWith;
using testing_support::gbk;
using testing_support::letterLines;
using testing_support::startsWith;

// The signature line is these twelve blanks followed by the signer's name.
const std::string kTwelveBlanks(12, ' ');

// Each call composes into a fresh buffer, so two results can be compared byte for byte.
std::string composedTraditional(const TraditionalAnswers& answers)
{
    letters::LetterBuffer buffer;
    letters::compose(buffer, names(), answers);
    return buffer.bytes();
}

class TraditionalLetter : public testing_support::InScratchDirectory {};

TEST_F(TraditionalLetter, LinesWhereTheAnswersGo)
{
    const auto lines = letterLines(composedTraditional(sample_letters::traditional()));
    // The indexes below are zero-based: lines[3] is the letter's fourth line.
    ASSERT_EQ(lines.size(), 22u);

    EXPECT_EQ(lines[0], gbk("  Dear 小红"));
    EXPECT_TRUE(startsWith(lines[3], gbk("    你那乌黑亮丽的头发,"))) << lines[3];
    EXPECT_TRUE(endsWith(lines[3], gbk("， "))) << lines[3];
    // The line must be longer than its fixed start and end together; otherwise no praise text sits
    // between them.
    EXPECT_GT(lines[3].size(), gbk("    你那乌黑亮丽的头发,， ").size()) << "praise missing";
    EXPECT_EQ(lines[4], gbk("    更不用说你那对水汪汪的眼睛， "));
    EXPECT_EQ(lines[7], gbk("    但最令我疯狂的，还是你那嘴唇，"));
    EXPECT_EQ(lines[13], gbk("    你是如此的温柔体贴，"));
    EXPECT_TRUE(endsWith(lines[18], "......")) << lines[18];
    EXPECT_EQ(lines[20], gbk("  爱你的，"));
    EXPECT_EQ(lines[21], kTwelveBlanks + gbk("小明"));
}

TEST_F(TraditionalLetter, BlankLinesAndProseIndentation)
{
    const auto lines = letterLines(composedTraditional(sample_letters::traditional()));
    ASSERT_EQ(lines.size(), 22u);
    const std::set<std::size_t> oneBlank = {12, 20};
    for (std::size_t number = 2; number <= 19; ++number) {
        const std::string& line = lines[number - 1];
        if (oneBlank.count(number)) {
            EXPECT_EQ(line, " ") << "line " << number;
            continue;
        }
        // Four blanks, then text: never more, never fewer.
        EXPECT_TRUE(startsWith(line, "    ")) << "line " << number;
        EXPECT_GT(line.size(), 4u) << "line " << number;
        EXPECT_NE(line[4], ' ') << "line " << number;
    }
}

TEST_F(TraditionalLetter, ProseIsValidGbkAndIndependentOfTheAnswers)
{
    const std::string first = composedTraditional(sample_letters::traditional());
    EXPECT_EQ(first.find('?'), std::string::npos) << "a character GBK cannot hold";
    // U+FFFD (EF BF BD in UTF-8) in the converted text would mark a byte sequence that is not
    // valid GBK.
    EXPECT_EQ(letters::fromGbk(first).find("\xEF\xBF\xBD"), std::string::npos);

    const auto a = letterLines(first);
    const auto b = letterLines(composedTraditional({"a", "b", "c", "d"}));
    ASSERT_EQ(a.size(), b.size());
    // These are one-based line numbers, the same lines as lines[3], [4], [7] and [13] in the first
    // test. Every other line up to 20 must not depend on the answers.
    const std::set<std::size_t> answerLines = {4, 5, 8, 14};
    for (std::size_t number = 2; number <= 20; ++number) {
        if (!answerLines.count(number)) {
            EXPECT_EQ(a[number - 1], b[number - 1]) << "line " << number;
        }
    }
}

// Whatever the user typed lands unchanged: blanks, commas, quotes, a lone
// lead byte.
TEST(TraditionalAnswers, AreWrittenByteForByte)
{
    const std::vector<std::string> typedAnswers = {" ", "  two  ", "a,b;\"c\" 'd'",
                                                   gbk("《长发》，飘飘"), "\xC4"};
    for (const std::string& typed : typedAnswers) {
        const auto lines = letterLines(composedTraditional({typed, typed, typed, typed}));
        ASSERT_EQ(lines.size(), 22u);
        EXPECT_TRUE(startsWith(lines[3], gbk("    你那") + typed + gbk("的头发") + ","))
            << lines[3];
        EXPECT_EQ(lines[4], gbk("    更不用说你那对") + typed + gbk("的眼睛， "));
        EXPECT_EQ(lines[7], gbk("    但最令我疯狂的，还是你那") + typed + gbk("，"));
        EXPECT_EQ(lines[13], gbk("    你是如此的") + typed + gbk("，"));
    }
}

TEST_F(TraditionalLetter, FileHoldsExactlyTheComposedBytes)
{
    letters::writeLetter(letters::prepareLetter(names(), sample_letters::traditional(),
                                                letters::FigureMode::MainWindow),
                         "qtx.txt");
    // The file written through prepareLetter and writeLetter must equal what compose produces
    // directly.
    EXPECT_EQ(testing_support::readFileBytes(scratch() / "qtx.txt"),
              composedTraditional(sample_letters::traditional()));

    // A second letter under the same name leaves nothing of the first.
    const TraditionalAnswers shorter{"x", "y", "z", "w"};
    letters::writeLetter(letters::prepareLetter(names(), shorter, letters::FigureMode::MainWindow),
                         "qtx.txt");
    EXPECT_EQ(testing_support::readFileBytes(scratch() / "qtx.txt"), composedTraditional(shorter));
    // Only the letter remains in the directory, with no temporary or leftover file beside it.
    EXPECT_EQ(testing_support::listDirectory(scratch()), std::vector<std::string>{"qtx.txt"});
}

} // namespace
