#include "ManualPage.h"

#include "app/LetterOptions.h"

#include "letters/Gbk.h"
#include "letters/LetterFileTable.h"
#include "letters/LetterType.h"

#include <QList>
#include <QString>

#include <algorithm>

namespace app::manual {

namespace {

// Text as roff prints it: backslashes and minus signs escaped, and a line
// that would start with a control character made plain.
std::string roff(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\')
            escaped += "\\e";
        else if (c == '-')
            escaped += "\\-";
        else
            escaped += c;
    }
    if (!escaped.empty() && (escaped.front() == '.' || escaped.front() == '\''))
        escaped.insert(0, "\\&");
    return escaped;
}

std::string entry(const OptionHelp& option)
{
    std::string text = ".TP\n";
    if (option.value.empty())
        text += ".B " + roff(option.name) + '\n';
    else
        text += ".BI " + roff(option.name) + " \" " + roff(option.value) + "\"\n";
    return text + roff(option.text) + '\n';
}

bool isChinese(char32_t point)
{
    // Ideographs, CJK punctuation and full-width forms, and the ellipsis.
    return (point >= 0x2E80 && point <= 0x9FFF) || (point >= 0xF900 && point <= 0xFAFF) ||
           (point >= 0xFE30 && point <= 0xFE4F) || (point >= 0xFF00 && point <= 0xFFEF) ||
           point == 0x2026;
}

// No line starts with closing punctuation nor ends with an opening one.
bool mayBreakBetween(char32_t before, char32_t after)
{
    constexpr std::u32string_view kOpening = U"（《〈「『【〔“‘";
    constexpr std::u32string_view kClosing = U"，。、；：？！）》〉」』】〕”’…";
    return isChinese(before) && isChinese(after) &&
           kOpening.find(before) == std::u32string_view::npos &&
           kClosing.find(after) == std::u32string_view::npos;
}

// A text line with a break point (\:) between its Chinese characters.
std::string withBreakPoints(std::string_view line)
{
    std::string result;
    char32_t previous = 0;
    for (const char32_t point :
         QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())).toUcs4()) {
        if (mayBreakBetween(previous, point))
            result += "\\:";
        result += QString::fromUcs4(&point, 1).toStdString();
        previous = point;
    }
    return result;
}

} // namespace

std::string typeEntries()
{
    const letters::LetterFileTable defaults;
    std::string text;
    for (letters::LetterType type : letters::kAllLetterTypes) {
        text += ".TP\n";
        text += ".BR " + roff(typeWord(type)) + " \", \" " +
                std::to_string(letters::indexOf(type)) + " \", \" " +
                roff(letters::fromGbk(letters::caption(type))) + '\n';
        text += roff(letters::fromGbk(defaults.fileName(type))) + '\n';
    }
    return text;
}

std::string commonOptionEntries()
{
    std::string text;
    for (const HelpSection& section : helpSections()) {
        if (section.type)
            continue;
        for (const OptionHelp& option : section.options)
            text += entry(option);
    }
    return text;
}

std::string answerOptionEntries()
{
    std::string text;
    for (const HelpSection& section : helpSections()) {
        if (!section.type)
            continue;
        text += ".SS \"" + roff(letters::fromGbk(letters::caption(*section.type))) + " (" +
                roff(typeWord(*section.type)) + ")\"\n";
        for (const OptionHelp& option : section.options)
            text += entry(option);
    }
    return text;
}

std::string withChineseLineBreaks(std::string_view page)
{
    std::string result;
    // The NAME section stays as it is: whatis reads it as plain text.
    int section = 0;
    while (!page.empty()) {
        const std::size_t end = std::min(page.find('\n'), page.size());
        const std::string_view line = page.substr(0, end);
        const bool control = line.starts_with('.') || line.starts_with('\'');
        if (line.starts_with(".SH"))
            ++section;
        result += control || section <= 1 ? std::string(line) : withBreakPoints(line);
        result += '\n';
        // Flush left: a line of Chinese has no spaces to stretch.
        if (line.starts_with(".TH "))
            result += ".ad l\n";
        page.remove_prefix(std::min(end + 1, page.size()));
    }
    return result;
}

} // namespace app::manual
