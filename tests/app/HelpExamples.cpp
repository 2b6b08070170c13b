// The help's example answers, given to dedar-letter as the help shows
// them: each makes a letter that reads as the help says, without a word
// the template already writes doubled.
#include "app/LetterCommand.h"

#include "letters/LetterType.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Each table of examples names its letter type by dedar-letter's word for
// it; each row holds one answer, by its option, and a piece of the letter
// it makes.
struct Example {
    std::string option;
    std::string answer;
    std::string reads;
};
struct ExampleTable {
    std::string word;
    std::vector<Example> rows;
};

std::string helpFile()
{
    return testing_support::readFileBytes(DEDAR_SOURCE_DIR "/resources/help.hlp");
}

// The text of `html` after `open` and before the next `close`, searching
// from `from` and moving it past `close`; none when either is missing or
// when `open` comes only at or after `limit`.
std::optional<std::string> between(const std::string& html, std::string_view open,
                                   std::string_view close, std::size_t& from,
                                   std::size_t limit = std::string::npos)
{
    const std::size_t start = html.find(open, from);
    if (start == std::string::npos || start >= limit)
        return std::nullopt;
    const std::size_t end = html.find(close, start + open.size());
    if (end == std::string::npos)
        return std::nullopt;
    from = end + close.size();
    return html.substr(start + open.size(), end - start - open.size());
}

std::vector<ExampleTable> exampleTables(const std::string& html)
{
    std::vector<ExampleTable> tables;
    std::size_t at = 0;
    while (std::optional<std::string> word =
               between(html, "<table class=\"examples\" data-letter=\"", "\"", at)) {
        const std::size_t end = html.find("</table>", at);
        ExampleTable table{*word, {}};
        while (std::optional<std::string> option =
                   between(html, "<td class=\"answer\" data-option=\"", "\">", at, end)) {
            Example row{*option, between(html, "", "</td>", at).value_or(""),
                        between(html, "<td class=\"reads\">", "</td>", at, end).value_or("")};
            table.rows.push_back(row);
        }
        tables.push_back(table);
        at = end;
    }
    return tables;
}

// The words of the help's dedar-letter command, the program's name left
// out and its lines joined.
std::vector<std::string> commandExample(const std::string& html)
{
    std::size_t at = 0;
    const std::string command = between(html, "<pre>dedar-letter ", "</pre>", at).value_or("");
    std::vector<std::string> words;
    std::istringstream in(command);
    for (std::string word; in >> word;) {
        if (word != "\\")
            words.push_back(word);
    }
    return words;
}

// The letter dedar-letter prints for `args`, UTF-8; fails the test when it
// writes none.
std::string letterFor(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(app::runLetterCommand(args, out, err, "UTF-8"), app::kExitWritten) << err.str();
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// The words the templates write after or around an answer, found doubled
// because the answer wrote them too: "乌黑柔顺的长发" for the hair makes
// "乌黑柔顺的长发的头发".
std::vector<std::string> doubledWords(const std::string& letter)
{
    std::vector<std::string> found;
    for (const char* doubled : {"发的头发", "眼睛的眼睛", "般般", "无聊的无聊的", "《《", "》》"}) {
        if (letter.find(doubled) != std::string::npos)
            found.emplace_back(doubled);
    }
    return found;
}

using HelpExamples = testing_support::InScratchDirectory;

TEST_F(HelpExamples, EachTableAnswersEveryQuestionOfItsTypeAndReadsAsItSays)
{
    const std::vector<ExampleTable> tables = exampleTables(helpFile());
    std::vector<std::string> words;
    for (const ExampleTable& table : tables)
        words.push_back(table.word);
    EXPECT_EQ(words, (std::vector<std::string>{"traditional", "radio", "invincible"}));

    for (const ExampleTable& table : tables) {
        SCOPED_TRACE(table.word);
        std::vector<std::string> args{table.word, "--from", "小明", "--to", "小芳"};
        for (const Example& row : table.rows) {
            EXPECT_FALSE(row.answer.empty()) << row.option;
            args.insert(args.end(), {"--" + row.option, row.answer});
        }
        const std::string letter = letterFor(args);
        for (const Example& row : table.rows) {
            EXPECT_FALSE(row.reads.empty()) << row.option;
            EXPECT_NE(row.reads.find(row.answer), std::string::npos) << row.option;
            EXPECT_NE(letter.find(row.reads), std::string::npos)
                << "--" << row.option << ": \"" << row.reads << "\" is not in\n"
                << letter;
        }
        EXPECT_EQ(doubledWords(letter), std::vector<std::string>{}) << letter;
    }
}

TEST_F(HelpExamples, TheCommandLineExampleWritesALetterThatReadsWell)
{
    const std::vector<std::string> args = commandExample(helpFile());
    ASSERT_GE(args.size(), 5u);
    EXPECT_EQ(args.front(), "traditional");
    const std::string letter = letterFor(args);
    EXPECT_EQ(doubledWords(letter), std::vector<std::string>{}) << letter;
}

// The help's earlier examples, noun and all, are what the check catches.
TEST_F(HelpExamples, AnswersThatRepeatTheTemplatesNounsAreCaught)
{
    const std::string letter =
        letterFor({"traditional", "--from", "小明", "--to", "小芳", "--hair", "乌黑柔顺的长发",
                   "--eyes", "清澈明亮的眼睛", "--feature", "小巧的嘴唇", "--character", "温柔"});
    EXPECT_EQ(doubledWords(letter), (std::vector<std::string>{"发的头发", "眼睛的眼睛"}));
}

} // namespace
