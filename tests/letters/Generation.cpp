// The generation sequence shared by both windows and the command line: the
// prepared letter (checks, figures, resets), then writing and reading back.
#include "letters/Generation.h"

#include "letters/Gbk.h"
#include "letters/LetterFile.h"

#include "harness/SampleLetters.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using letters::DigitalAnswers;
using letters::FigureMode;
using letters::InputCheckResult;
using letters::LetterAnswers;
using letters::LetterType;
using sample_letters::digital;
using sample_letters::invincible;
using sample_letters::radioWave;
using sample_letters::traditional;
using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Each pass takes the bytes before the next CR LF and moves start past both characters. For
    // "a\r\nb\r\n" this gives "a" and "b" and leaves start at 6, the size.
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(bytes.substr(start, end - start));
    // A letter must end in CR LF: anything after the last pair is left out of lines and fails this
    // check. An empty input gives no lines and passes.
    EXPECT_EQ(start, bytes.size()) << "text after the last CR LF";
    return lines;
}

// Line 4 of the numeric letter, from its pieces.
std::string callsLineFor(const DigitalAnswers& a, const std::string& interval,
                         const std::string& mine, const std::string& herCalls,
                         const std::string& hers)
{
    // Expected text of the calls line, with the computed figures passed in as strings so one
    // function serves both modes. It must match the letter byte for byte, including the blank
    // before the first full-width semicolon that the second one lacks.
    return gbk("一、我们共通话") + a.totalCalls + gbk("次。平均每") + interval +
           gbk("天一次。其中，我给你打了") + a.callsByMe + gbk("次，占") + mine +
           gbk("% ；你给我打了") + herCalls + gbk("次，占") + hers + gbk("%；每次通话平均") +
           a.averageCall + gbk("分钟，最长的达") + a.longestCall + gbk("分钟，最短的也有") +
           a.shortestCall + gbk("分钟...... ");
}

// Each test works in the scratch directory with the same two names. It collects in reports what a
// window would show for every result other than Ok.
class GenerationTest : public testing_support::InScratchDirectory {
protected:
    // Sender 阿强 signs every letter, and recipient 小芳 is greeted on its first line.
    GenerationTest() { names.store(gbk("阿强"), gbk("小芳")); }

    // written is set only when writeLetter ran; preview then holds what it returned, which the
    // tests compare with the file on disk.
    struct Generated {
        letters::PreparedLetter letter;
        bool written = false;
        std::string preview;
    };

    // Both steps as a window runs them: a check result is shown between
    // them, while the user finds on disk what preparing left there.
    Generated generate(const LetterAnswers& answers, FigureMode mode, const std::string& fileName)
    {
        Generated generated{letters::prepareLetter(names, answers, mode), false, {}};
        if (generated.letter.check != InputCheckResult::Ok)
            reports.push_back(
                {generated.letter.check, fs::exists(fs::path(letters::fromGbk(fileName)))
                                             ? readFileBytes(letters::fromGbk(fileName))
                                             : std::string("<none>")});
        // canBeWritten decides this independently of the report. An Inconsistent letter is
        // reported and still written, while a stopping result is reported and not written.
        if (generated.letter.canBeWritten()) {
            generated.preview = letters::writeLetter(generated.letter, fileName);
            generated.written = true;
        }
        return generated;
    }

    struct Report {
        InputCheckResult result;
        std::string fileWhileShown;
    };
    letters::LetterNames names;
    // Grows with each non-Ok generate call; tests that loop over cases clear it at the start of
    // each one.
    std::vector<Report> reports;
};

TEST_F(GenerationTest, TypeFollowsTheAnswers)
{
    EXPECT_EQ(letters::typeOf(traditional()), LetterType::Traditional);
    EXPECT_EQ(letters::typeOf(digital()), LetterType::DigitalRevolution);
    EXPECT_EQ(letters::typeOf(radioWave()), LetterType::RadioWave);
    EXPECT_EQ(letters::typeOf(invincible()), LetterType::Invincible);
}

// Every type goes through both steps with MainWindow figures. The digital letter uses a GBK file
// name, read back through fromGbk because the file system holds its UTF-8 form. Only the digital
// letter carries figures, and no case may add a report.
TEST_F(GenerationTest, EachLetterIsWrittenFramedAndReadBackSilently)
{
    struct Case {
        LetterAnswers answers;
        std::string fileName;
        std::string firstLine;
        std::string closing;
        std::size_t lineCount;
    };
    const std::vector<Case> cases = {
        {traditional(), "qtx.txt", gbk("  Dear 小芳"), gbk("  爱你的，"), 22},
        {digital(), gbk("数码.txt"), gbk("亲爱的小芳"), gbk("  爱你的，"), 16},
        {radioWave(), "dbx.txt", gbk("亲爱的小芳"), gbk("  爱你的，"), 32},
        {invincible(), "wdx.txt", gbk("亲爱的小芳"), gbk("           爱你的，"), 34},
    };
    for (const auto& c : cases) {
        const auto result = generate(c.answers, FigureMode::MainWindow, c.fileName);
        const std::string onDisk = readFileBytes(letters::fromGbk(c.fileName));
        EXPECT_EQ(result.letter.check, InputCheckResult::Ok);
        EXPECT_EQ(result.letter.bytes, onDisk);
        EXPECT_EQ(result.letter.figures.has_value(),
                  letters::typeOf(c.answers) == LetterType::DigitalRevolution);
        EXPECT_TRUE(result.written);
        EXPECT_EQ(result.preview, onDisk);
        const auto lines = linesOf(onDisk);
        // ASSERT rather than EXPECT, since the first, second-to-last and last lines are indexed
        // next.
        ASSERT_EQ(lines.size(), c.lineCount) << c.fileName;
        EXPECT_EQ(lines.front(), c.firstLine);
        EXPECT_EQ(lines[lines.size() - 2], c.closing);
        EXPECT_EQ(lines.back(), std::string(12, ' ') + gbk("阿强"));
    }
    EXPECT_TRUE(reports.empty());
    // Exactly the four letters remain, with nothing else beside them.
    EXPECT_EQ(listDirectory(scratch()),
              (std::vector<std::string>{"dbx.txt", "qtx.txt", "wdx.txt", "数码.txt"}));
}

// Each case either empties one answer or types a number that is not a whole one. A trailing blank
// or a fraction counts as NotANumber rather than being trimmed or rounded.
TEST_F(GenerationTest, StoppingResultIsReportedAndNothingIsTouched)
{
    struct Case {
        const char* label;
        LetterAnswers answers;
        InputCheckResult expected;
    };
    auto traditionalMissing = traditional();
    traditionalMissing.character.clear();
    auto digitalMissing = digital();
    digitalMissing.visitsByHer.clear();
    auto digitalTrailingBlank = digital();
    digitalTrailingBlank.longestDate = "12 ";
    auto digitalFraction = digital();
    digitalFraction.daysKnown = "1.5";
    auto radioMissing = radioWave();
    radioMissing.likeWhat.clear();
    auto invincibleMissing = invincible();
    invincibleMissing.eyes.clear();
    const std::vector<Case> cases = {
        {"traditional", traditionalMissing, InputCheckResult::Incomplete},
        {"digital, empty", digitalMissing, InputCheckResult::Incomplete},
        {"digital, trailing blank", digitalTrailingBlank, InputCheckResult::NotANumber},
        {"digital, fraction", digitalFraction, InputCheckResult::NotANumber},
        {"radio wave", radioMissing, InputCheckResult::Incomplete},
        {"invincible", invincibleMissing, InputCheckResult::Incomplete},
    };
    // The existing letter shows that a stopping result leaves a file untouched, and new.txt shows
    // that none is created.
    writeFileBytes("earlier.txt", "earlier letter\r\n");
    for (const auto& c : cases) {
        reports.clear();
        for (const std::string fileName : {"earlier.txt", "new.txt"}) {
            const auto result = generate(c.answers, FigureMode::Wizard, fileName);
            EXPECT_EQ(result.letter.check, c.expected) << c.label;
            EXPECT_FALSE(result.letter.canBeWritten()) << c.label;
            EXPECT_TRUE(result.letter.bytes.empty()) << c.label;
            EXPECT_FALSE(result.letter.figures) << c.label;
            EXPECT_FALSE(result.written) << c.label;
        }
        // Both runs must report; the first, made against the existing file, is also checked for
        // its result.
        ASSERT_EQ(reports.size(), 2u) << c.label;
        EXPECT_EQ(reports[0].result, c.expected) << c.label;
        EXPECT_EQ(readFileBytes("earlier.txt"), "earlier letter\r\n") << c.label;
        EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"earlier.txt"}) << c.label;
    }
}

// Inconsistent data is reported while the earlier letter is still on disk, and the letter is then
// written anyway. In MainWindow mode the four phone figures print as 0; in Wizard mode they are
// computed. For example, 20 calls by me and 10 by her out of 30 give 66.6666666666667 and
// 33.3333333333333, to fifteen significant digits.
TEST_F(GenerationTest, InconsistencyIsReportedBeforeWritingAndTheModeDecidesThePhoneFigures)
{
    struct Case {
        FigureMode mode;
        std::string interval, mine, herCalls, hers;
    };
    const std::vector<Case> cases = {
        {FigureMode::MainWindow, "0", "0", "0", "0"},
        {FigureMode::Wizard, "3.33333333333333", "66.6666666666667", "10", "33.3333333333333"},
    };
    for (const auto& c : cases) {
        // Rewritten for each case, since the previous case replaced it with a generated letter.
        writeFileBytes("smx.txt", "earlier letter\r\n");
        reports.clear();
        DigitalAnswers typed = digital();
        typed.longestCall = "4"; // shorter than the average call
        const auto result = generate(typed, c.mode, "smx.txt");

        EXPECT_EQ(result.letter.check, InputCheckResult::Inconsistent);
        EXPECT_TRUE(result.written);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].result, InputCheckResult::Inconsistent);
        // The report was taken before writing, so it still sees the earlier content.
        EXPECT_EQ(reports[0].fileWhileShown, "earlier letter\r\n");

        const auto lines = linesOf(readFileBytes("smx.txt"));
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[3], callsLineFor(typed, c.interval, c.mine, c.herCalls, c.hers));
        // Dates and visits are computed in both modes.
        EXPECT_NE(lines[5].find(gbk("平均每25天一次")), std::string::npos);
        EXPECT_NE(lines[7].find(gbk("次，平均2天一次；")), std::string::npos);
        EXPECT_EQ(result.preview, readFileBytes("smx.txt"));
    }
}

// A zero total resets its by-me answer to "0" in the returned answers, and the written line uses
// the reset value. The calls are reset from "00" when all else is consistent, but stay "00" when
// the dates are inconsistent. The dates are reset from "-0" even though the calls are
// inconsistent.
TEST_F(GenerationTest, ZeroTotalsResetTheByMeAnswersBeforeTheLetterIsWritten)
{
    struct Case {
        const char* label;
        DigitalAnswers typed;
        bool resetCalls, resetDates;
        std::string callsByMe, datesByMe;
    };
    auto noCalls = digital();
    noCalls.totalCalls = "0";
    noCalls.callsByMe = "00";
    auto noCallsInconsistent = noCalls;
    noCallsInconsistent.averageDate = "10"; // longer than the longest date
    auto noDatesInconsistent = digital();
    noDatesInconsistent.totalDates = "0";
    noDatesInconsistent.datesByMe = "-0";
    noDatesInconsistent.longestCall = "4";
    const std::vector<Case> cases = {
        {"no calls", noCalls, true, false, "0", "1"},
        {"no calls, inconsistent", noCallsInconsistent, false, false, "00", "1"},
        {"no dates, inconsistent", noDatesInconsistent, false, true, "20", "0"},
    };
    for (const auto& c : cases) {
        const auto result = generate(c.typed, FigureMode::MainWindow, "smx.txt");
        ASSERT_TRUE(result.letter.figures) << c.label;
        EXPECT_EQ(result.letter.figures->resetCallsByMe, c.resetCalls) << c.label;
        EXPECT_EQ(result.letter.figures->resetDatesByMe, c.resetDates) << c.label;
        // The prepared letter carries the answers as written, after any reset, not as typed.
        const auto& after = std::get<DigitalAnswers>(result.letter.answers);
        EXPECT_EQ(after.callsByMe, c.callsByMe) << c.label;
        EXPECT_EQ(after.datesByMe, c.datesByMe) << c.label;

        const auto lines = linesOf(readFileBytes("smx.txt"));
        ASSERT_EQ(lines.size(), 16u) << c.label;
        EXPECT_NE(lines[3].find(gbk("我给你打了") + c.callsByMe + gbk("次，占")), std::string::npos)
            << c.label;
        EXPECT_NE(lines[5].find(gbk("其中我主动约你") + c.datesByMe + gbk("次，占")),
                  std::string::npos)
            << c.label;
    }
}

// A directory where the letter should go makes writeLetter throw LetterFileError, which generate
// does not catch. The message is checked only for its start, through rfind at position 0. The
// check itself is Ok, so nothing is reported, and the directory stays.
TEST_F(GenerationTest, FileErrorPropagatesAndLeavesTheDirectoryInItsPlace)
{
    fs::create_directory("qtx.txt");
    try {
        generate(traditional(), FigureMode::MainWindow, "qtx.txt");
        ADD_FAILURE() << "no LetterFileError";
    } catch (const letters::LetterFileError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("File access denied: qtx.txt", 0), 0u)
            << error.what();
    }
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(fs::is_directory("qtx.txt"));
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"qtx.txt"});
}

// The first letter, lengthened by 3000 bytes of x, is longer than the second. Finding no x
// afterwards shows the second letter replaced the file whole rather than writing over its start.
TEST_F(GenerationTest, GeneratingTwiceReplacesTheFirstLetter)
{
    auto first = traditional();
    first.character = std::string(3000, 'x');
    generate(first, FigureMode::MainWindow, "qtx.txt");
    const auto result = generate(traditional(), FigureMode::MainWindow, "qtx.txt");
    EXPECT_EQ(result.preview.find('x'), std::string::npos);
    EXPECT_EQ(readFileBytes("qtx.txt"), result.preview);
    EXPECT_NE(result.preview.find(gbk("温柔")), std::string::npos);
}

} // namespace
