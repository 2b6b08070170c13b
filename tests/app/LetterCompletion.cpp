// dedar-letter's bash completion as bash runs it: the built completion file
// is sourced, the function it registered with `complete` is found through
// `complete -p` and called with the words of a partial command line, as
// readline does on a Tab.
#include "app/LetterOptions.h"

#include "harness/ProcessRunner.h"
#include "tests/support/InScratchDirectory.h"

#include "letters/LetterType.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Words = std::set<std::string>;

// Splits the line into words as readline does (a blank ends a word, "=" is
// a word of its own, a line ending in a blank starts an empty word), runs
// the registered function on them and prints what it offers, one a line.
constexpr const char* kDriver = R"bash(
source "$1" || exit 10
registration=$(complete -p dedar-letter) || exit 11
[[ $registration == *" -F "* ]] || exit 12
function=${registration#* -F }
function=${function%% *}
line=$2
read -ra COMP_WORDS <<<"${line//=/ = }"
[[ $line == *" " ]] && COMP_WORDS+=("")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_LINE=$line
COMP_POINT=${#line}
COMPREPLY=()
"$function" dedar-letter "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)bash";

Words complete(const std::string& line)
{
    const testing_support::ProcessOutcome outcome = testing_support::runProcess(
        {.program = DEDAR_BASH,
         .arguments = {"--norc", "--noprofile", "-c", kDriver, "completion-test",
                       DEDAR_LETTER_COMPLETION, line},
         .environment = {"PATH=/usr/bin:/bin", "LC_ALL=C.UTF-8"}});
    EXPECT_TRUE(outcome.exitedWith(0)) << line << ": status " << outcome.status << "\n"
                                       << outcome.err;
    EXPECT_EQ(outcome.err, "") << line;
    Words offered;
    std::istringstream lines(outcome.out);
    for (std::string word; std::getline(lines, word);) {
        if (!word.empty())
            offered.insert(word);
    }
    return offered;
}

Words commonOptions()
{
    return {"--from", "--to", "--file", "--mode", "--help", "--version"};
}

Words with(Words words, const Words& more)
{
    words.insert(more.begin(), more.end());
    return words;
}

Words wordsWithout(Words words, const Words& less)
{
    for (const std::string& word : less)
        words.erase(word);
    return words;
}

using LetterCompletion = testing_support::InScratchDirectory;

TEST_F(LetterCompletion, TypeFirstThenItsOptions)
{
    const Words traditional = {"--hair", "--eyes", "--feature", "--character"};
    struct Case {
        std::string line;
        Words offered;
    };
    const std::vector<Case> cases = {
        {"dedar-letter ", {"traditional", "digital", "radio", "invincible"}},
        {"dedar-letter ra", {"radio"}},
        {"dedar-letter d", {"digital"}},
        // Before the type only what every letter takes.
        {"dedar-letter --", commonOptions()},
        {"dedar-letter traditional ", with(commonOptions(), traditional)},
        {"dedar-letter traditional --", with(commonOptions(), traditional)},
        // The type by its number or caption, wherever it stands.
        {"dedar-letter --from 张伟 --to 李晓燕 3 --e", {"--eyes"}},
        {"dedar-letter --from 张伟 传统型 --f", {"--feature", "--file"}},
        {"dedar-letter radio --l", {"--like-what"}},
        // An option already given is not offered again.
        {"dedar-letter traditional --hair 乌黑 --from 张伟 --",
         wordsWithout(with(commonOptions(), traditional), {"--hair", "--from"})},
        {"dedar-letter invincible --beauty-should=永恒的 --",
         wordsWithout(with(commonOptions(), {"--eyes", "--beauty-should", "--flower-wish"}),
                      {"--beauty-should"})},
        // The two modes, after a blank or an equals sign.
        {"dedar-letter digital --mode ", {"main", "wizard"}},
        {"dedar-letter digital --mode w", {"wizard"}},
        {"dedar-letter digital --mode=", {"main", "wizard"}},
        {"dedar-letter digital --mode=m", {"main"}},
        // A name, a file name or an answer is the user's own.
        {"dedar-letter --from ", {}},
        {"dedar-letter traditional --hair ", {}},
        {"dedar-letter traditional --file q", {}},
        // After the type and a value, no second type.
        {"dedar-letter traditional --hair 乌黑 t", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(complete(c.line), c.offered) << '"' << c.line << '"';
}

// Every type, by each of its names, offers exactly its own answers.
TEST_F(LetterCompletion, EveryTypeOffersItsAnswers)
{
    for (const app::HelpSection& section : app::helpSections()) {
        if (!section.type)
            continue;
        Words answers;
        for (const app::OptionHelp& option : section.options)
            answers.insert(option.name);
        ASSERT_FALSE(answers.empty());
        const std::string word(app::typeWord(*section.type));
        for (const std::string& name : {word, std::to_string(letters::indexOf(*section.type))})
            EXPECT_EQ(complete("dedar-letter " + name + " --"), with(commonOptions(), answers))
                << name;
    }
}

} // namespace
