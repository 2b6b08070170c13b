/*
 * Builds shell script text for command-line completion of letter options. Each help section either
 * has no letter type, in which case its options join a common list, or names a type, in which case
 * its options become one arm of a shell `case`. The common list then yields three things: the
 * option names, the options that take no value, and a `case` arm for each option whose value lists
 * its choices. Everything is joined into variable assignments and two shell functions, in the
 * order `helpSections()` and `kAllLetterTypes` give.
 */
#include "LetterCompletion.h"

#include "app/LetterOptions.h"

#include "letters/Gbk.h"
#include "letters/LetterType.h"

#include <algorithm>
#include <string_view>

namespace app {

namespace {

std::string joined(const std::vector<OptionHelp>& options)
{
    std::string names;
    for (const OptionHelp& option : options)
        names += (names.empty() ? "" : " ") + option.name;
    return names;
}

// "main|wizard": the values themselves; a placeholder such as "NAME" names
// no value.
bool listsValues(std::string_view value)
{
    // Only the presence of '|' decides; a value such as "main|wizard" lists its choices.
    return value.find('|') != std::string_view::npos;
}

} // namespace

std::string completionTable()
{
    std::string types;
    for (letters::LetterType type : letters::kAllLetterTypes)
        types += (types.empty() ? "" : " ") + std::string(typeWord(type));

    std::vector<OptionHelp> common;
    std::string answers;
    for (const HelpSection& section : helpSections()) {
        // Options from every section without a type are gathered in order, however many such
        // sections there are.
        if (!section.type) {
            common.insert(common.end(), section.options.begin(), section.options.end());
            continue;
        }
        const letters::LetterType type = *section.type;
        // The arm's pattern matches the type's word, its index or its caption, the caption
        // converted from GBK, as in `word | 2 | caption) echo "..." ;;`.
        answers += "    " + std::string(typeWord(type)) + " | " +
                   std::to_string(letters::indexOf(type)) + " | " +
                   letters::fromGbk(letters::caption(type)) + ") echo \"" +
                   joined(section.options) + "\" ;;\n";
    }

    // Flags start and end with a blank, so options `--a` and `--b` give " --a --b " and a shell
    // can look for " --a " as a whole word.
    std::string flags = " ";
    std::string values;
    for (const OptionHelp& option : common) {
        if (option.value.empty())
            flags += option.name + ' ';
        if (listsValues(option.value)) {
            // "main|wizard" becomes the arm `name) echo "main wizard" ;;`.
            std::string words(option.value);
            std::replace(words.begin(), words.end(), '|', ' ');
            values += "    " + option.name + ") echo \"" + words + "\" ;;\n";
        }
    }

    // `_dedar_letter_values` has no fallback arm, so for an option it does not list it prints
    // nothing.
    return "_dedar_letter_types=\"" + types + "\"\n" + "_dedar_letter_options=\"" + joined(common) +
           "\"\n" +
           "# Those that take no value, each between blanks.\n"
           "_dedar_letter_flags=\"" +
           flags +
           "\"\n\n"
           "# The answer options of the letter type a word names: its word, number\n"
           "# or caption. Fails for a word that names none.\n"
           "_dedar_letter_answers()\n{\n    case $1 in\n" +
           answers +
           "    *) return 1 ;;\n    esac\n}\n\n"
           "# The values an option takes, when they are few.\n"
           "_dedar_letter_values()\n{\n    case $1 in\n" +
           values + "    esac\n}\n";
}

} // namespace app
