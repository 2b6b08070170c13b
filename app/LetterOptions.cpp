/*
 * Turns dedar-letter's command line into a LetterRequest and builds the help text from the same
 * tables. parseArguments works in two passes. The first converts every argument to UTF-8 and
 * gathers one type argument plus a map from option name to value, refusing unknown or repeated
 * options. The second parses the type, then sorts each value into the names, file name, mode or
 * that type's answers, converting every value except the mode to GBK. Answer options are not
 * listed here: each is "--" plus a field's option from letters::forEachAnswerField, and
 * isKnownOption, belongsTo, answersFor and helpSections all depend on that one naming.
 */
#include "LetterOptions.h"

#include "letters/ControlCharacters.h"
#include "letters/Gbk.h"
#include "letters/LetterNames.h"

#include "ProgramVersion.h"

#include <algorithm>
#include <type_traits>

namespace app {

namespace {

using letters::LetterType;

constexpr std::string_view kFrom = "--from";
constexpr std::string_view kTo = "--to";
constexpr std::string_view kFile = "--file";
constexpr std::string_view kMode = "--mode";
constexpr std::string_view kHelp = "--help";
constexpr std::string_view kVersion = "--version";

// "--" and the core's name for the answer.
std::string optionName(std::string_view answer)
{
    return "--" + std::string(answer);
}

// Visits every answer field of the type. After the first match the `found ||` stops building
// names, but the walk still goes on to the end.
bool belongsTo(std::string_view option, LetterType type)
{
    bool found = false;
    letters::forEachAnswerField(
        type, [&](const auto& field) { found = found || optionName(field.option) == option; });
    return found;
}

// An answer of any type passes here, because the type is not known yet during the first pass. An
// answer of a different type is refused only in the second pass.
bool isKnownOption(std::string_view option)
{
    if (option == kFrom || option == kTo || option == kFile || option == kMode)
        return true;
    return std::any_of(letters::kAllLetterTypes.begin(), letters::kAllLetterTypes.end(),
                       [&](LetterType type) { return belongsTo(option, type); });
}

// The type as its word, its index or its caption.
LetterType parseType(const std::string& argument)
{
    // The argument is first tried as a caption, after conversion to GBK. Then it is compared with
    // each type's word and with its index written in decimal, so "2" matches the type whose
    // indexOf is 2.
    if (auto captioned = letters::letterTypeCaptioned(letters::toGbk(argument)))
        return *captioned;
    for (LetterType type : letters::kAllLetterTypes) {
        if (argument == typeWord(type) || argument == std::to_string(letters::indexOf(type)))
            return type;
    }
    throw UsageError("unknown letter type " + argument);
}

letters::FigureMode parseMode(const std::string& argument)
{
    if (argument == "main")
        return letters::FigureMode::MainWindow;
    if (argument == "wizard")
        return letters::FigureMode::Wizard;
    throw UsageError("--mode takes main or wizard, not " + argument);
}

// The question of an answer: the words around its field.
template <typename Field> std::string question(const Field& field)
{
    // With an empty `after` the question is just the words before the field. Otherwise the two
    // parts are joined by "…" where the answer goes.
    std::string text(field.before);
    if (!field.after.empty())
        text += "…" + std::string(field.after);
    return text;
}

std::string optionLine(const OptionHelp& option)
{
    return option.name + "  " + option.text + '\n';
}

std::string typeHeading(LetterType type)
{
    return letters::fromGbk(letters::caption(type)) + " (" + std::string(typeWord(type)) + "):\n";
}

} // namespace

std::string_view typeWord(LetterType type)
{
    return letters::entryOf(type).word;
}

LetterRequest parseArguments(const std::vector<std::string>& codesetArgs, const char* codeset)
{
    // Read as UTF-8 from here on, so that a message quoting an argument
    // is UTF-8 like every other error's.
    std::vector<std::string> args;
    // Converting once up front means every later comparison, and every quoted argument in a
    // UsageError, works on UTF-8.
    for (const std::string& argument : codesetArgs)
        args.push_back(letters::codesetToUtf8(argument, codeset));

    LetterRequest request;
    std::optional<std::string> typeArgument;
    // The std::less<> comparator lets `collect` look options up by string_view. Because the map is
    // sorted, the second pass handles options in name order, not typed order, so that order
    // decides which error is raised first.
    std::map<std::string, std::string, std::less<>> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        // Arguments are checked one by one, so an unknown option before --help still raises
        // UsageError, while anything after --help is never read.
        if (argument == kHelp || argument == "-h") {
            request.help = true;
            return request;
        }
        if (argument == kVersion) {
            request.version = true;
            return request;
        }
        // Every argument not starting with "--" counts as the type, including one like "-5". "-h"
        // was already handled above.
        if (!argument.starts_with("--")) {
            if (typeArgument)
                throw UsageError("more than one letter type: " + *typeArgument + " and " +
                                 argument);
            typeArgument = argument;
            continue;
        }
        // The name ends at the first "=": "--from=a=b" gives the value "a=b", and "--from=" gives
        // an empty value.
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (!isKnownOption(name))
            throw UsageError("unknown option " + name);
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i]; // taken as it stands, so "-5" is a value
        else
            throw UsageError(name + " needs a value");
        if (!given.emplace(name, std::move(value)).second)
            throw UsageError(name + " given twice");
    }
    if (!typeArgument)
        throw UsageError("no letter type given");
    request.type = parseType(*typeArgument);

    for (const auto& [name, value] : given) {
        // The mode is parsed as it stands: it skips the control character check and GBK
        // conversion.
        if (name == kMode) {
            request.mode = parseMode(value);
            continue;
        }
        // The file name's control characters are the file name rules' to refuse.
        if (name != kFile && letters::holdsControlCharacter(value))
            throw UsageError(name + " holds a control character");
        std::string gbk = letters::toGbk(value);
        if (name == kFrom)
            request.sender = std::move(gbk);
        else if (name == kTo)
            request.recipient = std::move(gbk);
        else if (name == kFile)
            request.typedFileName = std::move(gbk);
        else if (belongsTo(name, request.type))
            request.answers.emplace(name, std::move(gbk));
        else
            throw UsageError(name + " is no question of the " +
                             std::string(typeWord(request.type)) + " letter");
    }

    // In the order of the letter's questions, the names first.
    const auto collect = [&](std::string_view option, std::vector<std::string>& found,
                             std::size_t withinGbkBytes = std::string_view::npos) {
        // `withinGbkBytes` limits the search to the part of a name that is kept. A character past
        // kMaxNameBytes is therefore not reported. Lookups follow the order file, sender,
        // recipient, then the answer fields, not the map's order.
        if (const auto value = given.find(option); value != given.end())
            letters::collectCharactersGbkCannotHold(value->second, found, withinGbkBytes);
    };
    collect(kFile, request.fileNameCannotHold);
    collect(kFrom, request.letterCannotHold, letters::kMaxNameBytes);
    collect(kTo, request.letterCannotHold, letters::kMaxNameBytes);
    letters::forEachAnswerField(request.type, [&](const auto& field) {
        collect(optionName(field.option), request.letterCannotHold);
    });
    return request;
}

letters::LetterAnswers answersFor(const LetterRequest& request)
{
    // emptyAnswers gives the variant alternative for the type. The visit then assigns each given
    // answer through its field's member pointer, and leaves fields without one empty.
    letters::LetterAnswers answers = letters::emptyAnswers(request.type);
    std::visit(
        [&](auto& typed) {
            for (const auto& field : letters::answerFields<std::decay_t<decltype(typed)>>()) {
                if (auto given = request.answers.find(optionName(field.option));
                    given != request.answers.end())
                    typed.*field.member = given->second;
            }
        },
        answers);
    return answers;
}

std::string_view usageLine()
{
    return "usage: dedar-letter TYPE --from NAME --to NAME [answers] [--file NAME] "
           "[--mode main|wizard]";
}

std::vector<HelpSection> helpSections()
{
    // The sections come in three parts: names first, then one section per type in kAllLetterTypes
    // order, then the options shared by every letter.
    std::vector<HelpSection> sections;
    sections.push_back(
        {std::nullopt,
         {{std::string(kFrom), "NAME", "您的名字"}, {std::string(kTo), "NAME", "您女友的名字"}}});
    for (LetterType type : letters::kAllLetterTypes) {
        HelpSection& section = sections.emplace_back(HelpSection{type, {}});
        letters::forEachAnswerField(type, [&](const auto& field) {
            section.options.push_back({optionName(field.option), "ANSWER", question(field)});
        });
    }
    sections.push_back(
        {std::nullopt,
         {{std::string(kFile), "NAME", "改为：只填文件名，不用填后缀，情书存为.txt文件"},
          {std::string(kMode), "main|wizard",
           "main（主窗口，默认）或 wizard（向导）：数据不真实时，主窗口不计算电话的数字，"
           "向导全部计算"},
          {std::string(kHelp), "", "列出所有选项"},
          {std::string(kVersion), "", "显示版本号"}}});
    return sections;
}

std::string helpText()
{
    // Lists the usage line, then each type as word, index and caption, then every help section.
    // The result is UTF-8, which runLetterCommand converts to GBK before passing it to
    // gbkToCodeset.
    std::string text(usageLine());
    text += "\n\nTYPE:\n";
    for (LetterType type : letters::kAllLetterTypes) {
        text += std::string(typeWord(type)) + ", " + std::to_string(letters::indexOf(type)) + ", " +
                letters::fromGbk(letters::caption(type)) + '\n';
    }
    for (const HelpSection& section : helpSections()) {
        text += '\n';
        if (section.type)
            text += typeHeading(*section.type);
        for (const OptionHelp& option : section.options)
            text += optionLine(option);
    }
    return text;
}

std::string versionText()
{
    return "dedar-letter " + std::string(program_version::kNumber) + '\n';
}

} // namespace app
