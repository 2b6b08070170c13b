// The command's logic called in-process: character sets, the help text and
// what bad usage says.
#include "app/LetterCommand.h"

#include "harness/SampleLetters.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"

#include "letters/Gbk.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;

// What one in-process call leaves behind: the returned status and everything written to each
// stream, kept as whole strings so the tests can compare them exactly.
struct InProcessOutcome {
    int status = -1;
    std::string out;
    std::string err;
};

// Calls the command's function directly, with string streams in place of standard output and
// error, so no child process or real terminal is involved; `codeset` plays the terminal's
// character set, which decides how both messages and the letter are encoded.
InProcessOutcome runInProcess(const std::vector<std::string>& args, const char* codeset)
{
    std::ostringstream out;
    std::ostringstream err;
    InProcessOutcome outcome;
    outcome.status = app::runLetterCommand(args, out, err, codeset);
    outcome.out = out.str();
    outcome.err = err.str();
    return outcome;
}

// terminalCodeset maps the locale's codeset name to the one output is encoded in: no name, an
// empty name, plain ASCII under either spelling, and UTF-8 itself all come out as UTF-8, while
// GB18030 and GBK pass through unchanged.
TEST(TerminalCodeset, PlainAsciiAndNoneMeanUtf8)
{
    struct Case {
        const char* named;
        std::string expected;
    };
    // The failure message prints "(none)" for the null case because streaming a null char pointer
    // into an ostream is undefined behaviour.
    for (const Case& c : std::vector<Case>{{nullptr, "UTF-8"},
                                           {"", "UTF-8"},
                                           {"ANSI_X3.4-1968", "UTF-8"},
                                           {"C", "UTF-8"},
                                           {"UTF-8", "UTF-8"},
                                           {"GB18030", "GB18030"},
                                           {"GBK", "GBK"}})
        EXPECT_EQ(app::terminalCodeset(c.named), c.expected) << (c.named ? c.named : "(none)");
}

using LetterArguments = testing_support::InScratchDirectory;

// On a GBK terminal the arguments arrive as GBK and the letter goes out
// unchanged, byte for byte as in the file.
TEST_F(LetterArguments, GbkTerminalGetsTheFileBytes)
{
    // The invincible sample's answers under its Chinese caption, plus a chosen file name, all
    // still in UTF-8 at this point.
    std::vector<std::string> args =
        sample_letters::letterArguments("无敌型", sample_letters::invincible());
    args.insert(args.end(), {"--file", "情书"});
    // Every argument is converted to GBK, so the command sees what a GBK terminal would hand it,
    // file name included.
    for (std::string& arg : args)
        arg = gbk(arg);
    const InProcessOutcome outcome = runInProcess(args, "GBK");
    ASSERT_EQ(outcome.status, app::kExitWritten) << outcome.err;
    EXPECT_EQ(outcome.err, "");
    const std::string bytes = readFileBytes(scratch() / "情书.txt");
    EXPECT_EQ(outcome.out, bytes);
    // rfind starting at position 0 can only match at 0, so comparing its result with 0 is a prefix
    // test: the file must begin with the greeting and its CR LF.
    EXPECT_EQ(bytes.rfind(gbk("亲爱的小红\r\n"), 0), 0u);
    EXPECT_NE(bytes.find(gbk("\r\n区被你那一双温柔的眼睛压了回去,\r\n")), std::string::npos);
}

TEST_F(LetterArguments, MessagesFollowTheTerminal)
{
    struct Case {
        const char* codeset;
        std::string expected;
    };
    // radio with only the two names leaves every question unanswered, so the run fails the
    // completeness check rather than the usage check.
    const std::vector<std::string> args = {"radio", "--from", "a", "--to", "b"};
    // The same message goes out as UTF-8 on both UTF-8 and plain ASCII terminals, and as GBK bytes
    // on a GB18030 one.
    for (const Case& c : std::vector<Case>{{"UTF-8", "还没有填完！不要那么粗心哟！\n"},
                                           {"ANSI_X3.4-1968", "还没有填完！不要那么粗心哟！\n"},
                                           {"GB18030", gbk("还没有填完！不要那么粗心哟！\n")}}) {
        const InProcessOutcome outcome = runInProcess(args, c.codeset);
        EXPECT_EQ(outcome.status, app::kExitCheckFailed) << c.codeset;
        EXPECT_EQ(outcome.err, c.expected) << c.codeset;
        EXPECT_EQ(outcome.out, "") << c.codeset;
    }
    // Failing the check must leave the scratch directory empty: no letter file is created before
    // the answers pass.
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// Every answer option beside its question, worded as the main window
// words it; the digital ones read as the sentence around their field.
TEST_F(LetterArguments, HelpNamesEveryQuestion)
{
    // Each expected help line is the option, two blanks and its question, where "…" marks where a
    // digital field sits in its sentence; --eyes appears twice because the traditional and
    // invincible letters word that question differently.
    const std::vector<std::string> lines = {
        "--from  您的名字",
        "--to  您女友的名字",
        "--hair  请形容一下她的头发",
        "--eyes  请描述她的眼睛",
        "--feature  请写下她最性感的部位",
        "--character  请描述她的性格",
        "--days-known  你和她相识了…天。",
        "--total-calls  一共打了…次电话。",
        "--calls-by-me  其中你给她打了…次。",
        "--average-call  平均通话…分钟，最长",
        "--longest-call  分钟，最长…分钟，最短",
        "--shortest-call  分钟，最短…分钟",
        "--total-dates  到现在为止共约会…次，其中你主动约她",
        "--dates-by-me  次，其中你主动约她…次。",
        "--average-date  每次约会平均花…小时，最长",
        "--longest-date  小时，最长…小时，最短",
        "--shortest-date  小时，最短…小时",
        "--visits-by-me  你到她家看望你父母…次；她到你家看望你父母",
        "--visits-by-her  次；她到你家看望你父母…次。",
        "--like-what  你只要一想到她，你就像",
        "--dull-place  你两人认为最无聊的地方是",
        "--favourite-place  你两人最喜欢的地方是",
        "--film  若现在要你和她去看电影，会看",
        "--eyes  你认为她有一双…的眼睛",
        "--beauty-should  你认为美丽的东西都是应该",
        "--flower-wish  若她是一朵美丽的花，那么你愿她",
    };
    // The gbk flag says whether the expected lines must be converted to GBK before they are
    // searched for.
    struct Terminal {
        const char* codeset;
        bool gbk;
    };
    for (const Terminal& terminal :
         std::vector<Terminal>{{"UTF-8", false}, {"ANSI_X3.4-1968", false}, {"GB18030", true}}) {
        const InProcessOutcome outcome = runInProcess({"traditional", "--help"}, terminal.codeset);
        EXPECT_EQ(outcome.status, app::kExitWritten);
        EXPECT_EQ(outcome.err, "");
        // A newline is put in front so that the very first output line can also be matched as "\n"
        // + line + "\n".
        const std::string help = "\n" + outcome.out;
        std::size_t after = 0;
        for (const std::string& line : lines) {
            const std::string wanted = "\n" + (terminal.gbk ? gbk(line) : line) + "\n";
            // Searching from just past the previous match requires the lines in this list's order,
            // so the second --eyes line must come after --film.
            const std::size_t at = help.find(wanted, after);
            EXPECT_NE(at, std::string::npos) << terminal.codeset << ": " << line;
            if (at != std::string::npos)
                after = at + 1; // in the order of the fields
        }
        // The options that ask no question are only checked to start a line followed by two
        // blanks, not for their wording.
        for (const char* option : {"--file", "--mode", "--help", "--version"})
            EXPECT_NE(help.find(std::string("\n") + option + "  "), std::string::npos) << option;
    }
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// Like --help, --version answers whatever else the line holds, and
// writes nothing.
TEST_F(LetterArguments, VersionEndsTheReading)
{
    // The second case puts --version after a type and before a --from with no value, which alone
    // would be bad usage; the version still answers and the status is the written one.
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"--version"}, {"radio", "--version", "--from"}}) {
        const InProcessOutcome outcome = runInProcess(args, "UTF-8");
        EXPECT_EQ(outcome.status, app::kExitWritten);
        EXPECT_EQ(outcome.out, "dedar-letter " DEDAR_PROJECT_VERSION "\n");
        EXPECT_EQ(outcome.err, "");
    }
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// Bad usage names what was wrong, then shows the synopsis.
TEST_F(LetterArguments, BadUsageSaysWhy)
{
    struct Case {
        std::vector<std::string> args;
        std::string named;
    };
    // Each case pairs arguments with a word the first error line must contain: no arguments at
    // all, an unknown type, a negative index, a second type, an unknown option, an option of
    // another type, a bad --mode value, an option given twice (the second time joined with '='),
    // and an option missing its value.
    const std::vector<Case> cases = {
        {{}, "no letter type"},
        {{"romantic"}, "romantic"},
        {{"-1", "--from", "a"}, "-1"},
        {{"traditional", "radio"}, "radio"},
        {{"traditional", "--colour=red"}, "--colour"},
        {{"digital", "--eyes", "x"}, "--eyes"},
        {{"invincible", "--hair", "x"}, "--hair"},
        {{"radio", "--mode", "fast"}, "fast"},
        {{"radio", "--from", "a", "--from=b"}, "--from"},
        {{"radio", "--film"}, "--film"},
    };
    for (const Case& c : cases) {
        const InProcessOutcome outcome = runInProcess(c.args, "UTF-8");
        EXPECT_EQ(outcome.status, app::kExitBadUsage) << c.named;
        EXPECT_EQ(outcome.out, "") << c.named;
        // The error is split at its first newline: the first line must begin with the program's
        // name and name the culprit, and the rest must begin with the synopsis.
        const std::size_t newline = outcome.err.find('\n');
        ASSERT_NE(newline, std::string::npos) << c.named;
        EXPECT_EQ(outcome.err.rfind("dedar-letter: ", 0), 0u) << outcome.err;
        EXPECT_NE(outcome.err.substr(0, newline).find(c.named), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.err.substr(newline + 1).rfind("usage: dedar-letter TYPE --from NAME", 0),
                  0u)
            << outcome.err;
    }
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// A file name under the settings dialog's rules: ".txt" is added, and a
// name that could leave the current directory, or hide the letter, is
// refused.
TEST_F(LetterArguments, FileNameRules)
{
    struct Case {
        std::string typed;
        int status;
        std::string onDisk; // empty when nothing is written
    };
    // Blank-only names and names with dots inside are accepted and get ".txt" appended; path
    // separators, a colon, wildcard characters, a leading dot and control characters, DEL
    // included, are refused.
    const std::vector<Case> cases = {
        {"love", app::kExitWritten, "love.txt"},
        {"  ", app::kExitWritten, "  .txt"},
        {"a.b", app::kExitWritten, "a.b.txt"},
        {"", app::kExitBadUsage, ""},
        {"a/b", app::kExitBadUsage, ""},
        {"c:x", app::kExitBadUsage, ""},
        {"what?", app::kExitBadUsage, ""},
        // A hidden file, or a name a control character would garble.
        {".秘密", app::kExitBadUsage, ""},
        {"..", app::kExitBadUsage, ""},
        {"a\nb", app::kExitBadUsage, ""},
        {"a\x01", app::kExitBadUsage, ""},
        {"\x7F", app::kExitBadUsage, ""},
        {"a..b", app::kExitWritten, "a..b.txt"},
    };
    for (const Case& c : cases) {
        // A new scratch directory for each case; the listings below expect the letter inside it,
        // so no case sees another case's file.
        testing_support::ScratchDirectory folder;
        const InProcessOutcome outcome =
            runInProcess({"traditional", "--from", "a", "--to", "b", "--hair", "x", "--eyes", "x",
                          "--feature", "x", "--character", "x", "--file=" + c.typed},
                         "UTF-8");
        EXPECT_EQ(outcome.status, c.status) << c.typed;
        // An empty onDisk marks a refused name: the same message for every refused name, and
        // nothing on disk.
        if (c.onDisk.empty()) {
            EXPECT_EQ(outcome.err, "文件名不能空格,\\,/,*,?,<,>,:,\",|\n") << c.typed;
            EXPECT_TRUE(listDirectory(folder.path()).empty()) << c.typed;
        } else {
            EXPECT_EQ(listDirectory(folder.path()), std::vector<std::string>{c.onDisk});
            // The output is UTF-8 because the codeset passed is UTF-8, so converting it to GBK
            // must give the file's bytes.
            EXPECT_EQ(gbk(outcome.out), readFileBytes(folder.path() / c.onDisk));
        }
    }
}

} // namespace
