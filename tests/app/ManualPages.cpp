// The built manual pages as man shows them: groff has nothing to warn
// about in any of them, whatis finds each one's name, and dedar-letter's
// pages list every type and every option its --help prints.
#include "harness/ProcessRunner.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

using testing_support::ProcessOutcome;

struct Page {
    std::string path; // under the build's man folder
    std::string program;
};

const std::vector<Page> kPages = {
    {"man1/dedar.1.gz", "dedar"},
    {"man1/dedar-letter.1.gz", "dedar-letter"},
    {"zh_CN/man1/dedar.1.gz", "dedar"},
    {"zh_CN/man1/dedar-letter.1.gz", "dedar-letter"},
};

std::string pagePath(const Page& page)
{
    return std::string(DEDAR_BINARY_DIR) + "/man/" + page.path;
}

// Runs a program of man's with pages `width` columns wide.
ProcessOutcome runTool(const char* program, std::vector<std::string> arguments, int width = 80)
{
    ProcessOutcome outcome =
        testing_support::runProcess({.program = program,
                                     .arguments = std::move(arguments),
                                     .environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8",
                                                     "MANWIDTH=" + std::to_string(width)}});
    EXPECT_TRUE(outcome.started) << outcome.startError;
    return outcome;
}

// The page as man renders it for a terminal `width` columns wide,
// formatting stripped; by default wide enough that no option's text is
// wrapped.
std::string rendered(const Page& page, int width = 250)
{
    const ProcessOutcome outcome = runTool(DEDAR_MAN, {"-E", "UTF-8", "-l", pagePath(page)}, width);
    EXPECT_TRUE(outcome.exitedWith(0)) << page.path << '\n' << outcome.err;
    return outcome.out;
}

using ManualPages = testing_support::InScratchDirectory;

// groff's every warning, as Debian's package checker asks man for them.
TEST_F(ManualPages, RenderWithoutWarnings)
{
    for (const Page& page : kPages) {
        const ProcessOutcome outcome = runTool(
            DEDAR_MAN, {"--warnings=w", "-E", "UTF-8", "-l", "-Tutf8", "-Z", pagePath(page)});
        EXPECT_TRUE(outcome.exitedWith(0)) << page.path;
        EXPECT_EQ(outcome.err, "") << page.path;
        EXPECT_FALSE(outcome.out.empty()) << page.path;
    }
}

// The NAME section in the form whatis and apropos read.
TEST_F(ManualPages, NameTheirProgram)
{
    for (const Page& page : kPages) {
        const ProcessOutcome outcome = runTool(DEDAR_LEXGROG, {pagePath(page)});
        EXPECT_TRUE(outcome.exitedWith(0)) << page.path << '\n' << outcome.err;
        EXPECT_NE(outcome.out.find(": \"" + page.program + " - "), std::string::npos)
            << page.path << ": " << outcome.out;
    }
}

// Wrapped as a narrow and a usual terminal wraps them, no line starts
// with a closing mark nor ends with an opening one, as in Chinese print.
TEST_F(ManualPages, WrapAsChineseIsSet)
{
    const std::vector<std::string> closing = {"，", "。", "、", "；", "：", "？", "！", "）", "》",
                                              "〉", "」", "』", "】", "〕", "”",  "’",  "…"};
    const std::vector<std::string> opening = {"（", "《", "〈", "「", "『", "【", "〔", "“", "‘"};
    for (const Page& page : kPages) {
        for (int width : {40, 80}) {
            std::istringstream lines(rendered(page, width));
            int textLines = 0;
            for (std::string line; std::getline(lines, line);) {
                const std::string text =
                    line.substr(std::min(line.find_first_not_of(' '), line.size()));
                for (const std::string& mark : closing)
                    EXPECT_FALSE(text.starts_with(mark))
                        << page.path << " at " << width << ": " << line;
                for (const std::string& mark : opening)
                    EXPECT_FALSE(text.ends_with(mark))
                        << page.path << " at " << width << ": " << line;
                textLines += text.empty() ? 0 : 1;
            }
            // The pages hold real text at that width, not an error.
            EXPECT_GT(textLines, 20) << page.path << " at " << width;
        }
    }
}

// Each line of the help that names an option ("--hair  请形容一下她的头发")
// as its two halves.
std::vector<std::pair<std::string, std::string>> helpOptions()
{
    // The locale, and what a sanitizer build needs.
    std::vector<std::string> environment =
        testing_support::passedOn({"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"});
    environment.push_back("LC_ALL=C.UTF-8");
    const ProcessOutcome outcome = testing_support::runProcess(
        {.program = DEDAR_LETTER_PATH, .arguments = {"--help"}, .environment = environment});
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.err;
    std::vector<std::pair<std::string, std::string>> options;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t gap = line.find("  ");
        if (line.starts_with("--") && gap != std::string::npos)
            options.emplace_back(line.substr(0, gap), line.substr(gap + 2));
    }
    return options;
}

TEST_F(ManualPages, LetterPagesListEveryTypeAndOption)
{
    const auto options = helpOptions();
    ASSERT_GE(options.size(), 30u);
    for (const Page& page : {kPages[1], kPages[3]}) {
        const std::string text = rendered(page);
        for (const char* type : {"traditional, 0, 传统型", "digital, 1, 数码革命型",
                                 "radio, 2, 电波篇", "invincible, 3, 无敌型"})
            EXPECT_NE(text.find(type), std::string::npos) << page.path << ": " << type;
        for (const char* file : {"qtx.txt", "smx.txt", "dbx.txt", "wdx.txt"})
            EXPECT_NE(text.find(file), std::string::npos) << page.path << ": " << file;
        // Each option, and its question after it.
        for (const auto& [option, question] : options) {
            const std::size_t at = text.find(option);
            ASSERT_NE(at, std::string::npos) << page.path << ": " << option;
            EXPECT_NE(text.find(question, at), std::string::npos)
                << page.path << ": " << option << " " << question;
        }
    }
}

} // namespace
