// Runs the real dedar-letter program in a scratch folder and checks what
// it prints, what it writes and how it exits.
#include "harness/ProcessRunner.h"
#include "harness/SampleLetters.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"
#include "tests/support/RemovedDirectoryText.h"

#include "letters/Gbk.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::endsWith;
using testing_support::gbk;
using testing_support::letterLines;
using testing_support::listDirectory;
using testing_support::readFileBytes;
using testing_support::startsWith;

// Runs the program with `args` under the locale `locale`, with both output
// streams collected until it ends.
using Outcome = testing_support::ProcessOutcome;

// Starts the built program as a child whose environment holds only LC_ALL and whichever sanitizer
// settings passedOn returns from the test's own environment.
Outcome runProgram(const std::vector<std::string>& args, const std::string& locale = "C.UTF-8")
{
    // Only the locale, plus what a sanitizer build needs to run.
    std::vector<std::string> environment{"LC_ALL=" + locale};
    for (std::string& entry :
         testing_support::passedOn({"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}))
        environment.push_back(std::move(entry));
    Outcome outcome = testing_support::runProcess(
        {.program = DEDAR_LETTER_PATH, .arguments = args, .environment = environment});
    // EXPECT rather than ASSERT because gtest's fatal assertions only compile in functions
    // returning void; a failed start or a timeout is recorded, and the outcome is still returned
    // to the caller's own checks.
    EXPECT_TRUE(outcome.started) << outcome.startError;
    EXPECT_FALSE(outcome.timedOut) << DEDAR_LETTER_PATH << " did not end";
    return outcome;
}

// The traditional sample's answers under whatever type word, index or caption is given; the
// answers fit only the traditional template, so only names that mean traditional write a letter
// with them.
std::vector<std::string> traditionalArgs(const std::string& type)
{
    return sample_letters::letterArguments(type, sample_letters::traditional());
}

// `args`, a type and two names, followed by the options of `answers`.
std::vector<std::string> withAnswers(std::vector<std::string> args,
                                     const letters::LetterAnswers& answers)
{
    // answerArguments yields option and value pairs, appended after the type and the two names
    // already in args.
    for (std::string& arg : sample_letters::answerArguments(answers))
        args.push_back(std::move(arg));
    return args;
}

// The sample's counts, each one different from the others so that a
// swapped answer shows, with the longest call as given.
letters::DigitalAnswers digitalAnswers(const std::string& longestCall)
{
    letters::DigitalAnswers answers = sample_letters::digital();
    // Only the longest call changes: 4 minutes makes the counts inconsistent against the 5-minute
    // average, and "12 " with its trailing blank is not a number.
    answers.longestCall = longestCall;
    return answers;
}

// Where `option` stands in `args`, followed by its value.
std::vector<std::string>::iterator optionIn(std::vector<std::string>& args,
                                            const std::string& option)
{
    // Only the first occurrence is found, and it must have at least one argument after it, because
    // callers dereference found + 1; otherwise a logic_error ends the test.
    const auto found = std::find(args.begin(), args.end(), option);
    if (found == args.end() || found + 1 == args.end())
        throw std::logic_error("no value of " + option + " among the arguments");
    return found;
}

// `args` with `option` and its value given as one argument, "--option=value".
std::vector<std::string> joined(std::vector<std::string> args, const std::string& option)
{
    // The value is appended to the option's own element before the value's element is erased;
    // erasing first would invalidate found.
    const auto found = optionIn(args, option);
    *found += "=" + *(found + 1);
    args.erase(found + 1);
    return args;
}

// `args` without `option` and its value.
std::vector<std::string> without(std::vector<std::string> args, const std::string& option)
{
    const auto found = optionIn(args, option);
    // The option and the value after it are erased as one range.
    args.erase(found, found + 2);
    return args;
}

const std::string kDigitalLine6 =
    "二、我们约会共4次，平均每25天一次。其中我主动约你1次，占25% ；你约我3次，"
    "占75% ；每次约会平均花7小时，最长的达9小时，最短的也有6小时...... ";

// Every template checked here puts twelve blanks before the sender's name on the signature line.
const std::string kTwelveBlanks(12, ' ');

// fileOnDisk is the single name expected in the directory listing; lines pairs 1-based line
// numbers with UTF-8 text that is converted to GBK before comparing; locale defaults to C.UTF-8.
struct LetterCase {
    std::string title;
    std::vector<std::string> args;
    std::string fileOnDisk; // UTF-8, as the file system shows it
    std::size_t lineCount;
    std::vector<std::pair<std::size_t, std::string>> lines; // 1-based, UTF-8
    std::string locale = "C.UTF-8";
};

std::vector<LetterCase> letterCases()
{
    const std::vector<std::pair<std::size_t, std::string>> traditionalLines = {
        {1, "  Dear 小红"},
        {5, "    更不用说你那对水汪汪的眼睛， "},
        {8, "    但最令我疯狂的，还是你那嘴唇，"},
        {12, " "},
        {14, "    你是如此的温柔体贴，"},
        {20, " "},
        {21, "  爱你的，"},
        {22, kTwelveBlanks + "小明"}};
    // A type may be given as its word, its index (0 traditional, 2 radio, 1 digital in the
    // NotANumber case) or its Chinese caption. Digital figures print with 15 significant digits:
    // 30 calls over the sample's 100 days known give one every 3.33333333333333 days, and 20 of 30
    // is 66.6666666666667%. A 90-character sender appears cut to 80 on the signature line, and a
    // single blank counts as an answer.
    return {
        {"TraditionalByWord", traditionalArgs("traditional"), "qtx.txt", 22, traditionalLines},
        {"TraditionalByIndex", traditionalArgs("0"), "qtx.txt", 22, traditionalLines},
        {"TraditionalByCaption", traditionalArgs("传统型"), "qtx.txt", 22, traditionalLines},
        // The C locale names plain ASCII; arguments are still read as UTF-8.
        {"TraditionalUnderCLocale", traditionalArgs("traditional"), "qtx.txt", 22, traditionalLines,
         "C"},
        {"TraditionalToChosenFile",
         [] {
             // With --file the chosen name plus ".txt" replaces the template's default file name.
             auto args = traditionalArgs("traditional");
             args.insert(args.end(), {"--file", "情书"});
             return args;
         }(),
         "情书.txt", 22, traditionalLines},
        {"DigitalByCaption",
         sample_letters::letterArguments("数码革命型", sample_letters::digital()),
         "smx.txt",
         16,
         {{1, "亲爱的小红"},
          {3, ""},
          {4, "一、我们共通话30次。平均每3.33333333333333天一次。其中，我给你打了20次，占"
              "66.6666666666667% ；你给我打了10次，占33.3333333333333%；每次通话平均5分钟，"
              "最长的达10分钟，最短的也有2分钟...... "},
          {6, kDigitalLine6},
          {8, "三、我到你家看望你父母50次，平均2天一次；你到我家看望我父母0次，平均0天一次......"},
          {15, "  爱你的，"},
          {16, kTwelveBlanks + "小明"}}},
        {"DigitalNegativeCountIsAValue",
         [] {
             // A calls-by-me of -5 out of 30 leaves 35 for her, shown as -16.6666666666667% and
             // 116.666666666667%: a negative count is taken as a number, not refused.
             auto answers = sample_letters::digital();
             answers.callsByMe = "-5";
             return withAnswers({"digital", "--from", "a", "--to", "b"}, answers);
         }(),
         "smx.txt",
         16,
         {{4, "一、我们共通话30次。平均每3.33333333333333天一次。其中，我给你打了-5次，占"
              "-16.6666666666667% ；你给我打了35次，占116.666666666667%；每次通话平均5分钟，"
              "最长的达10分钟，最短的也有2分钟...... "}}},
        {"RadioWaveByIndex",
         joined(sample_letters::letterArguments("2", sample_letters::radioWave()),
                "--favourite-place"),
         "dbx.txt",
         32,
         {{1, "亲爱的小红"}, {31, "  爱你的，"}, {32, kTwelveBlanks + "小明"}}},
        {"InvincibleEyesAreItsOwn",
         joined(sample_letters::letterArguments("无敌型", sample_letters::invincible()), "--eyes"),
         "wdx.txt",
         34,
         {{1, "亲爱的小红"},
          {8, "区被你那一双温柔的眼睛压了回去,"},
          {26, "美丽的东西都是应该被珍惜的,对吗?"},
          {30, "让你这朵美丽的花朵永远盛开,"},
          {33, "           爱你的，"},
          {34, kTwelveBlanks + "小明"}}},
        {"LongSenderIsCut",
         {"invincible", "--from", std::string(90, 'x'), "--to", "b", "--eyes", " ",
          "--beauty-should", " ", "--flower-wish", " "},
         "wdx.txt",
         34,
         {{8, "区被你那一双 的眼睛压了回去,"}, {34, kTwelveBlanks + std::string(80, 'x')}}},
    };
}

// gtest finds this overload by argument-dependent lookup and uses it to name a parameter in
// failure messages instead of dumping its bytes.
void PrintTo(const LetterCase& letter, std::ostream* os)
{
    *os << letter.title;
}

class WritesLetter : public testing_support::InScratchDirectory,
                     public ::testing::WithParamInterface<LetterCase> {};

TEST_P(WritesLetter, PrintsExactlyWhatItWrote)
{
    const LetterCase& letter = GetParam();
    const Outcome outcome = runProgram(letter.args, letter.locale);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    // Exactly one file must exist afterwards, under the expected name.
    ASSERT_EQ(listDirectory(scratch()), std::vector<std::string>{letter.fileOnDisk});

    const std::string bytes = readFileBytes(scratch() / letter.fileOnDisk);
    // Standard output is UTF-8 under both locales used here; the conversion is checked in both
    // directions, so a lossy conversion on one side cannot hide a difference.
    EXPECT_EQ(letters::toGbk(outcome.out), bytes) << "the terminal gets the file's text";
    EXPECT_EQ(outcome.out, letters::fromGbk(bytes));

    const auto lines = letterLines(bytes);
    // The line count is asserted first so that the at() lookups below stay in range.
    ASSERT_EQ(lines.size(), letter.lineCount);
    for (const auto& [number, utf8] : letter.lines)
        EXPECT_EQ(lines.at(number - 1), gbk(utf8)) << "line " << number;
}

// Each instance is named by its title, which must be unique and made of letters, digits and
// underscores for gtest to accept it.
INSTANTIATE_TEST_SUITE_P(Letters, WritesLetter, ::testing::ValuesIn(letterCases()),
                         [](const auto& info) { return info.param.title; });

using LetterCommand = testing_support::InScratchDirectory;

// The parts of lines 4 and 26 after the answers are the template's own.
TEST_F(LetterCommand, AnswersLandInTheirPlaces)
{
    ASSERT_EQ(runProgram(traditionalArgs("traditional")).status, 0);
    const auto traditional = letterLines(readFileBytes("qtx.txt"));
    ASSERT_EQ(traditional.size(), 22u);
    EXPECT_TRUE(startsWith(traditional[3], gbk("    你那乌黑亮丽的头发,"))) << traditional[3];

    const Outcome outcome =
        runProgram({"radio", "--from", "a", "--to", "b", "--like-what", "风", "--dull-place",
                    "教室", "--favourite-place", "海边", "--film", "《英雄》"});
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const auto radio = letterLines(readFileBytes("dbx.txt"));
    ASSERT_EQ(radio.size(), 32u);
    // The film answer brings its own title marks and the template adds another pair around it, so
    // the doubled marks are the expected output.
    EXPECT_TRUE(endsWith(radio[25], gbk("《《英雄》》!"))) << radio[25];
    EXPECT_NE(radio[25].find(gbk("教室 ")), std::string::npos) << "dull place, then a blank";
    EXPECT_TRUE(endsWith(radio[19], gbk("海边"))) << radio[19];
    EXPECT_NE(radio[3].find(gbk("风")), std::string::npos);
}

// Line 4 after the inconsistency warning: the main window leaves the phone
// figures at 0, the wizard computes them.
struct ModeCase {
    std::vector<std::string> modeArgs;
    std::string line4;
};

// An empty modeArgs prints as just the label, which marks the run without --mode.
void PrintTo(const ModeCase& mode, std::ostream* os)
{
    *os << "mode arguments:";
    for (const auto& arg : mode.modeArgs)
        *os << ' ' << arg;
}

class InconsistentCounts : public testing_support::InScratchDirectory,
                           public ::testing::WithParamInterface<ModeCase> {};

TEST_P(InconsistentCounts, WarnAndStillWrite)
{
    auto args = withAnswers({"digital", "--from", "a", "--to", "b"}, digitalAnswers("4"));
    args.insert(args.end(), GetParam().modeArgs.begin(), GetParam().modeArgs.end());
    const Outcome outcome = runProgram(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "要求填真实的数据！要对她诚实！\n");
    const std::string bytes = readFileBytes("smx.txt");
    EXPECT_EQ(letters::toGbk(outcome.out), bytes);
    const auto lines = letterLines(bytes);
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], gbk(GetParam().line4));
    EXPECT_EQ(lines[5], gbk(kDigitalLine6));
}

INSTANTIATE_TEST_SUITE_P(
    Modes, InconsistentCounts,
    ::testing::Values(
        ModeCase{{},
                 "一、我们共通话30次。平均每0天一次。其中，我给你打了20次，占0% ；你给我打了0次，"
                 "占0%；每次通话平均5分钟，最长的达4分钟，最短的也有2分钟...... "},
        ModeCase{{"--mode", "main"},
                 "一、我们共通话30次。平均每0天一次。其中，我给你打了20次，占0% ；你给我打了0次，"
                 "占0%；每次通话平均5分钟，最长的达4分钟，最短的也有2分钟...... "},
        ModeCase{{"--mode=wizard"},
                 "一、我们共通话30次。平均每3.33333333333333天一次。其中，我给你打了20次，占"
                 "66.6666666666667% ；你给我打了10次，占33.3333333333333%；每次通话平均5分钟，"
                 "最长的达4分钟，最短的也有2分钟...... "}));

// Runs that stop before anything is written.
struct StopCase {
    // An empty errPrefix means err must match standard error exactly; otherwise only the prefix is
    // checked, along with the synopsis.
    std::string title;
    std::vector<std::string> args;
    int status;
    std::string err;       // the whole of standard error, when exact
    std::string errPrefix; // otherwise how it starts
};

// Status 1 is for answers that fail the letter's own checks (missing, empty, no name, not a
// number); status 2 is for bad usage and refused file names.
std::vector<StopCase> stopCases()
{
    // Every bad-usage message begins with the program's name and a colon.
    const std::string usage = "dedar-letter: ";
    return {
        {"AnswerMissing", without(traditionalArgs("traditional"), "--feature"), 1,
         "还没有填完！不要那么粗心哟！\n", ""},
        {"AnswerEmpty",
         {"radio", "--from", "a", "--to", "b", "--like-what", "x", "--dull-place", "x",
          "--favourite-place", "x", "--film="},
         1,
         "还没有填完！不要那么粗心哟！\n",
         ""},
        {"NameEmpty",
         {"traditional", "--from", "", "--to", "b", "--hair", "x", "--eyes", "x", "--feature", "x",
          "--character", "x"},
         1,
         "还没有写名字嘛！不要那么粗心哟！\n",
         ""},
        {"NameNotGiven",
         {"invincible", "--to", "b", "--eyes", "x", "--beauty-should", "x", "--flower-wish", "x"},
         1,
         "还没有写名字嘛！不要那么粗心哟！\n",
         ""},
        {"NotANumber", withAnswers({"1", "--from", "a", "--to", "b"}, digitalAnswers("12 ")), 1,
         "要求填数字！不要那么粗心哟！\n", ""},
        {"RefusedFileName",
         [] {
             // "../情书" names a file outside the current directory, so it is refused with the
             // file-name message rather than the usage one.
             auto args = traditionalArgs("traditional");
             args.insert(args.end(), {"--file", "../情书"});
             return args;
         }(),
         2, "文件名不能空格,\\,/,*,?,<,>,:,\",|\n", ""},
        {"UnknownOption",
         {"traditional", "--from", "a", "--to", "b", "--colour", "red"},
         2,
         "",
         usage + "unknown option --colour"},
        {"OptionOfAnotherType",
         {"digital", "--from", "a", "--to", "b", "--hair", "x"},
         2,
         "",
         usage},
        {"UnknownType", {"romantic", "--from", "a", "--to", "b"}, 2, "", usage},
        {"IndexOutOfRange", {"4", "--from", "a", "--to", "b"}, 2, "", usage},
        {"NoType", {"--from", "a", "--to", "b"}, 2, "", usage},
        {"UnknownMode",
         withAnswers({"digital", "--from", "a", "--to", "b", "--mode", "fast"},
                     sample_letters::digital()),
         2, "", usage},
        {"ValueMissing", {"traditional", "--from", "a", "--to"}, 2, "", usage},
        // A control character is refused, never echoed.
        {"LineBreakInAnAnswer",
         [] {
             // The line break sits inside an answer; the message names only the option, so the
             // break itself never reaches the terminal.
             auto args = traditionalArgs("traditional");
             *(optionIn(args, "--hair") + 1) = "乌黑\n亮丽";
             return args;
         }(),
         2, "", usage + "--hair holds a control character\n"},
        {"EscapeInAName",
         {"traditional", "--from", "a\x1B[2J", "--to", "b", "--hair", "x", "--eyes", "x",
          "--feature", "x", "--character", "x"},
         2,
         "",
         usage + "--from holds a control character\n"},
        {"CarriageReturnInAJoinedAnswer",
         joined(
             [] {
                 // The carriage return is put in before joining, so the control-character check is
                 // covered for the --eyes=value form too.
                 auto args = traditionalArgs("traditional");
                 *(optionIn(args, "--eyes") + 1) = "水汪汪\r";
                 return args;
             }(),
             "--eyes"),
         2, "", usage + "--eyes holds a control character\n"},
        {"DeleteInTheRecipient",
         {"radio", "--from", "a", "--to", "b\x7F", "--like-what", "x", "--dull-place", "x",
          "--favourite-place", "x", "--film", "x"},
         2,
         "",
         usage + "--to holds a control character\n"},
        {"EscapeInTheTypeShownAsAQuestionMark",
         {"tra\x1B"
          "ditional",
          "--from", "a", "--to", "b"},
         2,
         "",
         usage + "unknown letter type tra?ditional\n"},
        {"LineBreakInTheFileName",
         [] {
             // A control character in a file name gets the file-name message, not the
             // control-character one.
             auto args = traditionalArgs("traditional");
             args.insert(args.end(), {"--file", "情\n书"});
             return args;
         }(),
         2, "文件名不能空格,\\,/,*,?,<,>,:,\",|\n", ""},
        {"HiddenFileName",
         [] {
             auto args = traditionalArgs("traditional");
             args.insert(args.end(), {"--file", ".秘密"});
             return args;
         }(),
         2, "文件名不能空格,\\,/,*,?,<,>,:,\",|\n", ""},
        {"FileNameGbkCannotHold",
         [] {
             // A file name GBK cannot hold is refused and the character is named; in an answer the
             // same character would only be replaced by "?".
             auto args = traditionalArgs("traditional");
             args.insert(args.end(), {"--file", "情书😀"});
             return args;
         }(),
         2, "文件名不能用本程序存不下的字：😀\n", ""},
    };
}

void PrintTo(const StopCase& stop, std::ostream* os)
{
    *os << stop.title;
}

class StopsEarly : public testing_support::InScratchDirectory,
                   public ::testing::WithParamInterface<StopCase> {};

TEST_P(StopsEarly, WritesNothing)
{
    // Every stop leaves standard output and the directory empty.
    const StopCase& stop = GetParam();
    const Outcome outcome = runProgram(stop.args);
    EXPECT_EQ(outcome.status, stop.status) << outcome.err;
    EXPECT_EQ(outcome.out, "");
    if (stop.errPrefix.empty()) {
        EXPECT_EQ(outcome.err, stop.err);
    } else {
        EXPECT_TRUE(startsWith(outcome.err, stop.errPrefix)) << outcome.err;
        EXPECT_NE(outcome.err.find("\nusage: dedar-letter TYPE"), std::string::npos)
            << "bad usage shows the synopsis";
    }
    EXPECT_TRUE(listDirectory(scratch()).empty());
    // Counts C0 controls other than newline, and DEL; where char is signed, c >= 0 keeps the high
    // bytes of multibyte characters from being counted.
    EXPECT_EQ(std::count_if(outcome.err.begin(), outcome.err.end(),
                            [](char c) { return (c >= 0 && c < 0x20 && c != '\n') || c == 0x7F; }),
              0)
        << "a control character reached the terminal";
}

INSTANTIATE_TEST_SUITE_P(Failures, StopsEarly, ::testing::ValuesIn(stopCases()),
                         [](const auto& info) { return info.param.title; });

TEST_F(LetterCommand, FileInTheWayIsAFileError)
{
    // A directory named like the letter file blocks the write: status 3, nothing printed, and the
    // directory left in place.
    std::filesystem::create_directory("qtx.txt");
    const Outcome outcome = runProgram(traditionalArgs("traditional"));
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.out, "");
    EXPECT_TRUE(startsWith(outcome.err, "File access denied")) << outcome.err;
    EXPECT_NE(outcome.err.find("qtx.txt"), std::string::npos) << outcome.err;
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"qtx.txt"});
    EXPECT_TRUE(std::filesystem::is_directory("qtx.txt"));
}

// The error names the file as the terminal shows it, in its own characters.
TEST_F(LetterCommand, AChineseFileInTheWayIsNamedExactly)
{
    // u8path reads the name as UTF-8, the form the program's file name takes here; the expected
    // error quotes it in UTF-8 followed by the system's reason in parentheses.
    std::filesystem::create_directory(std::filesystem::u8path("情书.txt"));
    auto args = traditionalArgs("traditional");
    args.insert(args.end(), {"--file", "情书"});
    const Outcome outcome = runProgram(args);
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.err, "File access denied: 情书.txt (Is a directory)\n");
}

// Started in a directory that was removed meanwhile: nothing is written
// anywhere, and the error says why.
TEST_F(LetterCommand, ARemovedDirectoryIsAFileError)
{
    std::filesystem::create_directory("gone");
    // The test's own working directory is moved into a directory that is then removed, so the
    // child inherits a deleted current directory.
    std::filesystem::current_path("gone");
    std::filesystem::remove(scratch() / "gone");
    const Outcome outcome = runProgram(traditionalArgs("traditional"));
    // The working directory is restored right after the run, so the checks and later tests work in
    // the scratch folder again.
    std::filesystem::current_path(scratch());
    EXPECT_EQ(outcome.status, 3);
    EXPECT_EQ(outcome.out, "");
    // The expected wording comes from removedDirectoryText for that path.
    EXPECT_EQ(outcome.err, testing_support::removedDirectoryText(scratch() / "gone") + "\n");
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// Characters the letter file cannot hold still become "?", but the
// warning names them first; the letter is written all the same.
TEST_F(LetterCommand, CharactersGbkCannotHoldAreNamedThenWrittenAsQuestionMarks)
{
    // An ideograph outside GBK goes into the recipient and an emoji into both sender and eyes; the
    // warning names each character once, though the emoji occurs twice.
    auto args = traditionalArgs("traditional");
    *(optionIn(args, "--to") + 1) = "刘䶮";
    *(optionIn(args, "--from") + 1) = "小明😀";
    *(optionIn(args, "--eyes") + 1) = "水汪汪😀";
    const Outcome outcome = runProgram(args);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    EXPECT_EQ(outcome.err, "有些字写不进情书文件，会变成“?”：😀、䶮\n");
    const std::string bytes = readFileBytes("qtx.txt");
    EXPECT_EQ(letters::toGbk(outcome.out), bytes);
    const auto lines = letterLines(bytes);
    ASSERT_EQ(lines.size(), 22u);
    // Each character GBK cannot hold becomes a single "?", the four-byte emoji included.
    EXPECT_EQ(lines[0], gbk("  Dear 刘?"));
    EXPECT_EQ(lines[4], gbk("    更不用说你那对水汪汪?的眼睛， "));
    EXPECT_EQ(lines[21], kTwelveBlanks + gbk("小明?"));
}

// A control character quoted back to the terminal shows as "?": C1 too,
// whose U+009B steers a terminal as ESC [ does, in UTF-8 as the two bytes
// 0xC2 0x9B and in ISO-8859-1 as the byte 0x9B itself.
struct QuotedControlCase {
    // The placeholder lets one case list serve both terminals, each substituting its own bytes for
    // U+009B.
    const char* title;
    std::vector<std::string> args; // "{C1}" stands for U+009B
    int status;
    std::string err; // in UTF-8, what the terminal gets
};

std::vector<QuotedControlCase> quotedControlCases()
{
    const std::vector<std::string> answers{"--hair",    "x", "--eyes",      "x",
                                           "--feature", "x", "--character", "x"};
    // Builds a traditional run with every question answered, so the only error is the one the
    // extra arguments cause.
    const auto traditional = [&](std::vector<std::string> more) {
        std::vector<std::string> args{"traditional", "--from", "a", "--to", "b"};
        args.insert(args.end(), answers.begin(), answers.end());
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // Each message quotes the user's text with the C1 character shown as "?"; the GbkWarning case
    // still writes the letter, status 0, and names the character as "?" too.
    return {
        {"UnknownType",
         {"tra{C1}ditional", "--from", "a"},
         2,
         "dedar-letter: unknown letter type tra?ditional\n"},
        {"UnknownOption", traditional({"--col{C1}our", "red"}), 2,
         "dedar-letter: unknown option --col?our\n"},
        {"RefusedMode",
         {"digital", "--mode", "fast{C1}"},
         2,
         "dedar-letter: --mode takes main or wizard, not fast?\n"},
        {"RefusedFileName", traditional({"--file", "a{C1}b"}), 2,
         "文件名不能用本程序存不下的字：?\n"},
        {"GbkWarning",
         {"traditional", "--from", "a", "--to", "b{C1}", "--hair", "x", "--eyes", "x", "--feature",
          "x", "--character", "x"},
         0,
         "有些字写不进情书文件，会变成“?”：?\n"},
    };
}

// Searches from the start after each replacement, which ends only because neither replacement used
// here contains the placeholder.
std::string withC1(std::string text, const std::string& c1)
{
    for (std::size_t at; (at = text.find("{C1}")) != std::string::npos;)
        text.replace(at, 4, c1);
    return text;
}

// The bytes of `text` that steer a terminal speaking UTF-8, or ISO-8859-1
// (where each byte 0x80 to 0x9F is a C1 character), line ends aside: LF,
// and the letter's own CR LF.
int terminalControls(const std::string& text, bool latin1)
{
    int found = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // In UTF-8 a C1 control is C2 followed by 80 to 9F, counted once at its lead byte; in
        // ISO-8859-1 any byte from 80 to 9F counts. For "a\xC2\x9Bb" both modes count 1: UTF-8 at
        // 0xC2, ISO-8859-1 at 0x9B.
        const bool c1 = latin1 ? byte >= 0x80 && byte <= 0x9F
                               : byte == 0xC2 && i + 1 < text.size() &&
                                     static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                                     static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        // A CR counts unless an LF follows it, so the letter's CR LF line ends pass.
        const bool lineEnd =
            byte == '\n' || (byte == '\r' && i + 1 < text.size() && text[i + 1] == '\n');
        if ((byte < 0x20 && !lineEnd) || byte == 0x7F || c1)
            ++found;
    }
    return found;
}

TEST_F(LetterCommand, NoControlCharacterReachesAUtf8Terminal)
{
    for (const QuotedControlCase& c : quotedControlCases()) {
        SCOPED_TRACE(c.title);
        std::vector<std::string> args;
        for (const std::string& arg : c.args)
            args.push_back(withC1(arg, "\xC2\x9B"));
        const Outcome outcome = runProgram(args);
        EXPECT_EQ(outcome.status, c.status);
        // Only the start of standard error is compared, so the synopsis after a usage message does
        // not have to be listed.
        EXPECT_TRUE(startsWith(outcome.err, c.err)) << outcome.err;
        EXPECT_EQ(terminalControls(outcome.err, false), 0) << outcome.err;
        EXPECT_EQ(terminalControls(outcome.out, false), 0);
    }
}

// In ISO-8859-1 the byte 0x9B typed is U+009B. The locale is made here,
// under the scratch folder (glibc finds it through LOCPATH), as Debian
// installs no ISO-8859-1 locale by default and making one needs no root.
TEST_F(LetterCommand, NoControlCharacterReachesALatin1Terminal)
{
    const std::filesystem::path locales = scratch() / "locales";
    std::filesystem::create_directory(locales);
    // localedef compiles the locale into the scratch folder; -c asks it to write output despite
    // warnings, so success is judged by the directory existing, with its error output shown when
    // it does not.
    const Outcome made =
        testing_support::runProcess({.program = "/usr/bin/localedef",
                                     .arguments = {"-c", "-i", "en_US", "-f", "ISO-8859-1",
                                                   (locales / "en_US.ISO-8859-1").string()}});
    ASSERT_TRUE(std::filesystem::is_directory(locales / "en_US.ISO-8859-1")) << made.err;
    // LOCPATH points the child at the locale just made, while LC_ALL selects it.
    std::vector<std::string> environment{"LC_ALL=en_US.ISO-8859-1", "LOCPATH=" + locales.string()};
    for (std::string& entry :
         testing_support::passedOn({"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}))
        environment.push_back(std::move(entry));

    for (const QuotedControlCase& c : quotedControlCases()) {
        SCOPED_TRACE(c.title);
        // The byte 0x9B is no UTF-8, which is what a child's arguments are
        // given in here: the shell makes it.
        std::string script = "c=$(printf '\\233'); exec \"$0\"";
        // $0 is the program path given after the script, and exec makes the program's status the
        // shell's; double quotes let ${c} expand inside each argument while keeping it one
        // argument.
        for (const std::string& arg : c.args)
            script += " \"" + withC1(arg, "${c}") + "\"";
        const Outcome outcome =
            testing_support::runProcess({.program = "/bin/sh",
                                         .arguments = {"-c", script, DEDAR_LETTER_PATH},
                                         .environment = environment});
        EXPECT_EQ(outcome.status, c.status) << outcome.err;
        // The expected message is converted to ISO-8859-1, the encoding this terminal receives.
        EXPECT_TRUE(startsWith(outcome.err, letters::utf8ToCodeset(c.err, "ISO-8859-1")))
            << outcome.err;
        EXPECT_EQ(terminalControls(outcome.err, true), 0) << outcome.err;
        EXPECT_EQ(terminalControls(outcome.out, true), 0);
    }
}

TEST_F(LetterCommand, SecondLetterReplacesTheFirst)
{
    ASSERT_EQ(runProgram(traditionalArgs("traditional")).status, 0);
    auto second = traditionalArgs("traditional");
    // Index 4 is the recipient's value, after the type, --from, the sender and --to.
    second[4] = "阿";
    const Outcome outcome = runProgram(second);
    ASSERT_EQ(outcome.status, 0) << outcome.err;
    const std::string bytes = readFileBytes("qtx.txt");
    EXPECT_EQ(letters::toGbk(outcome.out), bytes);
    // The old recipient's name is gone from the whole file, so the second letter replaced the
    // first instead of being appended.
    EXPECT_EQ(bytes.find(gbk("小红")), std::string::npos);
    EXPECT_EQ(letterLines(bytes).at(0), gbk("  Dear 阿"));
}

TEST_F(LetterCommand, HelpListsEveryQuestion)
{
    // --help alone, with no letter type, is still answered with status 0.
    const Outcome outcome = runProgram({"--help"});
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.err, "");
    // A sample from each kind of question, spanning the letter types; the full ordered list is
    // checked in-process.
    for (const char* line :
         {"--from  您的名字\n", "--to  您女友的名字\n", "--hair  请形容一下她的头发\n",
          "--days-known  你和她相识了…天。\n", "--visits-by-her  次；她到你家看望你父母…次。\n",
          "--film  若现在要你和她去看电影，会看\n", "--eyes  你认为她有一双…的眼睛\n"})
        EXPECT_NE(outcome.out.find(line), std::string::npos) << line;
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

} // namespace
