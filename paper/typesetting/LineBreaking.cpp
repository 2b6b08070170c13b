#include "LineBreaking.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>

namespace paper {

namespace {

const QChar kEmDash(0x2014);

// Whether a line may begin at `at`: with ink that may begin a line, after
// something that is not opening punctuation (its blanks aside), and not in
// the middle of "——".
bool keepsTheRules(QStringView text, qsizetype at)
{
    if (isBlank(text[at]) || cannotStartLine(text[at]))
        return false;
    if (text[at] == kEmDash && text[at - 1] == kEmDash)
        return false;
    qsizetype last = at - 1;
    while (last > 0 && isBlank(text[last]))
        --last;
    return !isOpeningPunctuation(text[last]);
}

bool endsAName(QStringView text, qsizetype at)
{
    const QChar before = text[at - 1];
    return isBlank(before) || before == QChar(0x00b7) || before == QChar(0x30fb);
}

// Every boundary of `type` strictly inside `text`.
template <typename Keep>
std::vector<qsizetype> boundaries(QStringView text, QTextBoundaryFinder::BoundaryType type,
                                  Keep keep)
{
    std::vector<qsizetype> found;
    QTextBoundaryFinder finder(type, text.data(), text.size());
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        if (keep(at))
            found.push_back(at);
    }
    return found;
}

// The marks are looked up for every character of a letter, several times:
// in a table sorted when the program is built, not by searching a string.
template <std::size_t N>
constexpr std::array<char16_t, N - 1> sortedMarks(const char16_t (&marks)[N])
{
    std::array<char16_t, N - 1> sorted{};
    std::copy(marks, marks + N - 1, sorted.begin());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

constexpr auto kClosing = sortedMarks(u"，。、；：？！）》」』”’…‥〉】〕〗｝］．｡､,.;:?!)]}");
constexpr auto kOpening = sortedMarks(u"（《「『“‘〈【〔〖｛［([{");
constexpr auto kBelonging = sortedMarks(u"%％‰℃·・〃");

template <std::size_t N> bool isAmong(const std::array<char16_t, N>& marks, QChar character)
{
    return std::binary_search(marks.begin(), marks.end(), character.unicode());
}

} // namespace

bool isClosingPunctuation(QChar character)
{
    return isAmong(kClosing, character);
}

bool isOpeningPunctuation(QChar character)
{
    return isAmong(kOpening, character);
}

bool cannotStartLine(QChar character)
{
    return isAmong(kBelonging, character) || isClosingPunctuation(character);
}

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QChar(0x3000);
}

QStringView indentOf(QStringView line)
{
    qsizetype blanks = 0;
    while (blanks < line.size() && isBlank(line[blanks]))
        ++blanks;
    return line.first(blanks);
}

namespace {

std::vector<qsizetype> keepingTheRules(QStringView text, const std::vector<qsizetype>& positions)
{
    std::vector<qsizetype> kept;
    kept.reserve(positions.size());
    for (qsizetype at : positions) {
        if (keepsTheRules(text, at))
            kept.push_back(at);
    }
    return kept;
}

std::vector<qsizetype> goodBreaks(QStringView text, BreakStyle style,
                                  const std::vector<qsizetype>& between)
{
    if (style == BreakStyle::Name) {
        std::vector<qsizetype> found;
        for (qsizetype at : between) {
            if (endsAName(text, at) && keepsTheRules(text, at))
                found.push_back(at);
        }
        return found;
    }
    return boundaries(text, QTextBoundaryFinder::Line,
                      [&](qsizetype at) { return keepsTheRules(text, at); });
}

} // namespace

Breaks breaksBetween(QStringView text, BreakStyle style, const std::vector<qsizetype>& between)
{
    Breaks breaks;
    breaks.good = goodBreaks(text, style, between);
    // A name with nowhere to break between its words breaks as prose.
    if (style == BreakStyle::Name && breaks.good.empty())
        breaks.good = goodBreaks(text, BreakStyle::Prose, between);
    breaks.keepRules = keepingTheRules(text, between);
    breaks.anywhere = between;
    return breaks;
}

} // namespace paper
