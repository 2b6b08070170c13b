/*
 * Tests the digital letter from answers to bytes. Answers go through figures(), applyResets() and
 * compose() in the order a window runs them. The GBK result is split into lines and compared with
 * lines rebuilt from the same prose, with the figures inserted. Three builders recreate the calls,
 * dates and visits lines, so each test names only the numbers it expects. The cases cover the
 * sample answers, answers typed with signs, blanks and leading zeros, both figure modes after the
 * consistency warning, zero totals, extreme and negative values, and the file written to disk.
 */
#include "letters/DigitalRevolution.h"
#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"

#include <gtest/gtest.h>

namespace {

using letters::DigitalAnswers;
using letters::FigureMode;
using testing_support::endsWith;
using testing_support::gbk;
using testing_support::letterLines;
using testing_support::startsWith;

// Prose lines open with exactly this indent; FrameEmptyLinesAndProse also requires the ninth byte
// to be text.
const std::string kEightBlanks(8, ' ');

// Both names are stored as GBK. The first line greets the second name, and the last line signs
// with the first.
letters::LetterNames aQiangAndAZhen()
{
    letters::LetterNames n;
    n.store(gbk("阿强"), gbk("阿珍"));
    return n;
}

// The whole generation as a window runs it: figures, resets, letter.
std::string composedDigital(DigitalAnswers answers, FigureMode mode = FigureMode::MainWindow)
{
    // Order matters here: applyResets rewrites the answers from the figures before compose writes
    // those answers into the letter.
    const auto figures = letters::figures(answers, letters::isConsistent(answers), mode);
    letters::applyResets(answers, figures);
    letters::LetterBuffer buffer;
    letters::compose(buffer, aQiangAndAZhen(), answers, figures);
    return buffer.bytes();
}

// Builds the expected first figure line byte for byte. After my share the text has "% ；" with a
// blank, but after hers it has "%" with none. The line ends in "...... " with a trailing blank.
std::string callsLine(const std::string& total, const std::string& interval,
                      const std::string& byMe, const std::string& myShare, const std::string& her,
                      const std::string& herShare, const std::string& average,
                      const std::string& longest, const std::string& shortest)
{
    return gbk("一、我们共通话") + total + gbk("次。平均每") + interval + gbk("天一次。") +
           gbk("其中，我给你打了") + byMe + gbk("次，占") + myShare + gbk("% ；") +
           gbk("你给我打了") + her + gbk("次，占") + herShare + "%" + gbk("；每次通话平均") +
           average + gbk("分钟，最长的达") + longest + gbk("分钟，最短的也有") + shortest +
           gbk("分钟...... ");
}

// In the second figure line, both shares are followed by "% ；" with a blank.
std::string datesLine(const std::string& total, const std::string& interval,
                      const std::string& byMe, const std::string& myShare, const std::string& her,
                      const std::string& herShare, const std::string& average,
                      const std::string& longest, const std::string& shortest)
{
    return gbk("二、我们约会共") + total + gbk("次，平均每") + interval + gbk("天一次。") +
           gbk("其中我主动约你") + byMe + gbk("次，占") + myShare + gbk("% ；") + gbk("你约我") +
           her + gbk("次，占") + herShare + gbk("% ；") + gbk("每次约会平均花") + average +
           gbk("小时，最长的达") + longest + gbk("小时，最短的也有") + shortest +
           gbk("小时...... ");
}

// The third figure line gives visits each way with their average interval, and ends in "......"
// with no trailing blank.
std::string visitsLine(const std::string& byMe, const std::string& mine, const std::string& byHer,
                       const std::string& hers)
{
    return gbk("三、我到你家看望你父母") + byMe + gbk("次，平均") + mine + gbk("天一次；") +
           gbk("你到我家看望我父母") + byHer + gbk("次，平均") + hers + gbk("天一次......");
}

TEST(DigitalLetter, FigureLinesOfTheWorkedExample)
{
    // With 30 calls, 20 of them by me, her count is 30 − 20 = 10. The shares print to 15
    // significant digits: 20/30 gives 66.6666666666667 and 10/30 gives 33.3333333333333. The
    // interval 3.33333333333333 is days known over total calls, here 100/30.
    const auto lines = letterLines(composedDigital(sample_letters::digital()));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], callsLine("30", "3.33333333333333", "20", "66.6666666666667", "10",
                                  "33.3333333333333", "5", "10", "2"));
    // 4 dates with 1 by me gives 25% for me and 75% for her (3 dates), and 100/4 gives one date
    // every 25 days.
    EXPECT_EQ(lines[5], datesLine("4", "25", "1", "25", "3", "75", "7", "9", "6"));
    // 50 visits by me gives 100/50 = one every 2 days. Zero visits by her show an interval of 0,
    // not a division by zero.
    EXPECT_EQ(lines[7], visitsLine("50", "2", "0", "0"));
}

TEST(DigitalLetter, FrameEmptyLinesAndProse)
{
    const std::string bytes = composedDigital(sample_letters::digital());
    // A '?' would mean toGbk met a character it cannot hold. A U+FFFD after decoding back would
    // mean bytes that are not valid GBK.
    EXPECT_EQ(bytes.find('?'), std::string::npos) << "a character GBK cannot hold";
    EXPECT_EQ(letters::fromGbk(bytes).find("\xEF\xBF\xBD"), std::string::npos);

    const auto lines = letterLines(bytes);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0], gbk("亲爱的阿珍"));
    EXPECT_EQ(lines[14], gbk("  爱你的，"));
    EXPECT_EQ(lines[15], std::string(12, ' ') + gbk("阿强"));
    for (std::size_t number : {3, 5, 7})
        EXPECT_EQ(lines[number - 1], "") << "line " << number;

    for (std::size_t number : {2, 9, 10, 11, 12, 13, 14}) {
        const std::string& line = lines[number - 1];
        EXPECT_TRUE(startsWith(line, kEightBlanks)) << "line " << number;
        ASSERT_GT(line.size(), 8u) << "line " << number;
        EXPECT_NE(line[8], ' ') << "line " << number;
    }
    EXPECT_TRUE(endsWith(lines[1], gbk("："))) << lines[1];
    // The three suggestions, one character each.
    const char* keys[] = {"爱", "亲", "合"};
    for (std::size_t i = 0; i < 3; ++i) {
        const std::string& line = lines[10 + i];
        EXPECT_NE(line.find(gbk(keys[i])), std::string::npos) << "line " << 11 + i;
        EXPECT_TRUE(endsWith(line, "......")) << "line " << 11 + i;
        EXPECT_FALSE(endsWith(line, "...... ")) << "line " << 11 + i;
    }
}

TEST(DigitalLetter, AnswersAreWrittenAsTypedAndDaysKnownNever)
{
    // Fields are in declaration order, days known first. Each answer is written exactly as typed
    // (" 30", "+20", "05"), while the figures use its value: "+00100" over " 30" still gives
    // 3.33333333333333. The "100" search confirms days known itself never appears.
    DigitalAnswers answers = {"+00100", " 30", "+20", "05", "030", " 1", "004",
                              "+1",     "3",   "6",   "1",  " 5",  "-0"};
    const std::string bytes = composedDigital(answers);
    const auto lines = letterLines(bytes);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], callsLine(" 30", "3.33333333333333", "+20", "66.6666666666667", "10",
                                  "33.3333333333333", "05", "030", " 1"));
    EXPECT_EQ(lines[5], datesLine("004", "25", "+1", "25", "3", "75", "3", "6", "1"));
    // 100 days over 5 visits gives 20. "-0" by her still yields an interval of 0.
    EXPECT_EQ(lines[7], visitsLine(" 5", "20", "-0", "0"));
    EXPECT_EQ(bytes.find("100"), std::string::npos) << "days known must not be written";
}

TEST(DigitalLetter, AfterTheWarningTheModesDifferOnlyInTheCallsLine)
{
    DigitalAnswers answers = sample_letters::digital();
    // An average longer than the longest call makes the answers inconsistent. In main-window mode
    // the derived call figures then show 0, while the wizard computes them as usual. Every other
    // line, the dates included, must match between the two modes.
    answers.averageCall = "50"; // longer than the longest call
    const auto main = letterLines(composedDigital(answers, FigureMode::MainWindow));
    const auto wizard = letterLines(composedDigital(answers, FigureMode::Wizard));
    ASSERT_EQ(main.size(), 16u);
    ASSERT_EQ(wizard.size(), 16u);

    EXPECT_EQ(main[3], callsLine("30", "0", "20", "0", "0", "0", "50", "10", "2"));
    EXPECT_EQ(wizard[3], callsLine("30", "3.33333333333333", "20", "66.6666666666667", "10",
                                   "33.3333333333333", "50", "10", "2"));
    for (std::size_t i = 0; i < main.size(); ++i) {
        if (i != 3) {
            EXPECT_EQ(main[i], wizard[i]) << "line " << i + 1;
        }
    }
    EXPECT_EQ(main[5], datesLine("4", "25", "1", "25", "3", "75", "7", "9", "6"));
}

TEST(DigitalLetter, ZeroTotalsShowZeroFiguresAndTheResetCount)
{
    struct Case {
        std::string callsByMe, datesByMe;
    };
    // Zero written as "0", "00", "-0" or "000" counts as zero. With a zero total, every derived
    // figure prints "0", and the by-me count is reset to a plain "0" whatever was typed. Average,
    // longest and shortest keep their typed values.
    for (const Case& c : std::vector<Case>{{"0", "0"}, {"00", "-0"}, {"-0", "000"}}) {
        DigitalAnswers answers = sample_letters::digital();
        answers.totalCalls = "0";
        answers.callsByMe = c.callsByMe;
        answers.totalDates = "0";
        answers.datesByMe = c.datesByMe;
        const auto lines = letterLines(composedDigital(answers));
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[3], callsLine("0", "0", "0", "0", "0", "0", "5", "10", "2")) << c.callsByMe;
        EXPECT_EQ(lines[5], datesLine("0", "0", "0", "0", "0", "0", "7", "9", "6")) << c.datesByMe;
    }
}

// Small results switch to exponent form: 1 day over 2000000000 calls gives 5E-10. With 2147483647
// dates and −1 by me, her count would be 2147483648, which a 32-bit int cannot hold, so it is
// expected as -2147483648. Her share is then −2147483648/2147483647 × 100 = -100.000000046566.
TEST(DigitalLetter, NegativeDifferencesAndTinyIntervals)
{
    DigitalAnswers answers = sample_letters::digital();
    answers.daysKnown = "1";
    answers.totalCalls = "2000000000";
    answers.callsByMe = "0";
    answers.totalDates = "2147483647";
    answers.datesByMe = "-1";
    const auto lines = letterLines(composedDigital(answers));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3],
              callsLine("2000000000", "5E-10", "0", "0", "2000000000", "100", "5", "10", "2"));
    EXPECT_EQ(lines[5], datesLine("2147483647", "4.6566128752458E-10", "-1", "-4.6566128752458E-8",
                                  "-2147483648", "-100.000000046566", "7", "9", "6"));
}

class DigitalLetterFile : public testing_support::InScratchDirectory {};

// prepareLetter plus writeLetter must put exactly the composed bytes into smx.txt and leave no
// other file in the scratch directory.
TEST_F(DigitalLetterFile, FileHoldsExactlyTheComposedBytes)
{
    const DigitalAnswers answers = sample_letters::digital();
    letters::writeLetter(letters::prepareLetter(aQiangAndAZhen(), answers, FigureMode::MainWindow),
                         "smx.txt");
    EXPECT_EQ(testing_support::readFileBytes(scratch() / "smx.txt"), composedDigital(answers));
    EXPECT_EQ(testing_support::listDirectory(scratch()), std::vector<std::string>{"smx.txt"});
}

} // namespace
