#include "LineBreaking.h"

#include "Hyphenation.h"

#include <QString>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <utility>

namespace paper {

namespace {

const QChar kEmDash(0x2014);

// What counts or dates with the number before it: "2 月", "17 次".
bool isUnitOfANumber(QChar character)
{
    static constexpr char16_t kUnits[] = u"年月日时分秒%％℃岁次天个";
    return std::find(std::begin(kUnits), std::end(kUnits) - 1, character.unicode()) !=
           std::end(kUnits) - 1;
}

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
    if (isUnitOfANumber(text[at]) && text[last].isDigit())
        return false;
    return !isOpeningPunctuation(text[last]);
}

bool endsAName(QStringView text, qsizetype at)
{
    const QChar before = text[at - 1];
    return isBlank(before) || before == QChar(0x00b7) || before == QChar(0x30fb);
}

// The boundaries of `type` strictly inside `text` that `keep` keeps, one
// at a time, so that a long letter's are not gathered before they are used.
template <typename Keep> class Boundaries {
public:
    Boundaries(QStringView text, QTextBoundaryFinder::BoundaryType type, Keep keep)
        : size_(text.size()), finder_(type, text.data(), text.size()), keep_(keep)
    {
        advance();
    }
    // The current one; -1 once there are no more.
    qsizetype current() const { return current_; }
    void advance()
    {
        if (done_)
            return;
        for (qsizetype at = finder_.toNextBoundary(); at > 0 && at < size_;
             at = finder_.toNextBoundary()) {
            if (keep_(at)) {
                current_ = at;
                return;
            }
        }
        current_ = -1;
        done_ = true;
    }

private:
    qsizetype size_;
    QTextBoundaryFinder finder_;
    Keep keep_;
    qsizetype current_ = -1;
    bool done_ = false;
};

// The marks are looked up for every character of a letter, several times:
// in a table of every UTF-16 unit, filled when the program is built, not
// by searching a string.
enum MarkFlag : std::uint8_t {
    kClosingMark = 1,
    kOpeningMark = 2,
    kBelongingMark = 4, // belongs to what stands before it
};

using MarkTable = std::array<std::uint8_t, 0x10000>;

template <std::size_t N>
constexpr void markAll(MarkTable& table, const char16_t (&marks)[N], std::uint8_t flag)
{
    for (std::size_t i = 0; i + 1 < N; ++i)
        table[marks[i]] |= flag;
}

constexpr MarkTable markTable()
{
    MarkTable table{};
    markAll(table, u"，。、；：？！）》」』”’…‥〉】〕〗｝］．｡､,.;:?!)]}", kClosingMark);
    markAll(table, u"（《「『“‘〈【〔〖｛［([{", kOpeningMark);
    markAll(table, u"%％‰℃·・〃", kBelongingMark);
    return table;
}

constexpr MarkTable kMarks = markTable();

bool isMarked(QChar character, int flags)
{
    return (kMarks[character.unicode()] & flags) != 0;
}

} // namespace

bool isClosingPunctuation(QChar character)
{
    return isMarked(character, kClosingMark);
}

bool isOpeningPunctuation(QChar character)
{
    return isMarked(character, kOpeningMark);
}

bool cannotStartLine(QChar character)
{
    return isMarked(character, kClosingMark | kBelongingMark);
}

bool isHan(char32_t character)
{
    return QChar::script(character) == QChar::Script_Han;
}

bool isChinese(QChar character)
{
    const char16_t code = character.unicode();
    return isHan(character.unicode()) || (code >= 0x3000 && code < 0x3040) ||
           (code >= 0xff00 && code < 0xff60) || code == 0x2014 || code == 0x2026;
}

// A line is not broken between two of these unless nothing else fits.
bool holdsAWord(QChar character)
{
    return character.unicode() < 0x2000 && !isBlank(character) &&
           !isOpeningPunctuation(character) && !isChinese(character);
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

BreakIndexes keepingTheRules(QStringView text, const BreakIndexes& positions)
{
    BreakIndexes kept;
    kept.reserve(positions.size());
    for (qsizetype at : positions) {
        if (keepsTheRules(text, at))
            kept.push_back(at);
    }
    return kept;
}

bool isCurlyOpening(QChar character)
{
    return character == QChar(0x201c) || character == QChar(0x2018);
}

bool isCurlyClosing(QChar character)
{
    return character == QChar(0x201d) || character == QChar(0x2019);
}

// Qt's line breaking holds curly quotes to both neighbours, as they are
// ambiguous in Latin text; among Han they open and close as （ and ）.
bool breaksAtAQuote(QStringView text, qsizetype at)
{
    if (isCurlyOpening(text[at]))
        return isChinese(text[at - 1]) || isCurlyClosing(text[at - 1]);
    if (isCurlyClosing(text[at - 1]))
        return isChinese(text[at]) ||
               (isCurlyOpening(text[at]) && at + 1 < text.size() && isChinese(text[at + 1]));
    return false;
}

BreakIndexes goodBreaks(QStringView text, BreakStyle style, const BreakIndexes& between)
{
    BreakIndexes found;
    if (style == BreakStyle::Name) {
        for (qsizetype at : between) {
            if (endsAName(text, at) && keepsTheRules(text, at))
                found.push_back(at);
        }
        return found;
    }
    found.reserve(between.size());
    Boundaries qt(text, QTextBoundaryFinder::Line,
                  [&](qsizetype at) { return keepsTheRules(text, at); });
    for (qsizetype at : between) {
        while (qt.current() >= 0 && qt.current() < at) {
            found.push_back(qt.current());
            qt.advance();
        }
        if (qt.current() == at) {
            found.push_back(at);
            qt.advance();
        } else if (breaksAtAQuote(text, at) && keepsTheRules(text, at)) {
            found.push_back(at);
        }
    }
    for (; qt.current() >= 0; qt.advance())
        found.push_back(qt.current());
    return found;
}

bool isAsciiLetter(QChar character)
{
    const char16_t code = character.unicode();
    return (code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z');
}

// A shorter word fits any measure (18 characters at the least), as no
// letter is wider than an em: it is never hyphenated.
constexpr qsizetype kShortestHyphenated = 16;

// The hyphenation points of every Latin word of `text` that may be longer
// than a line.
BreakIndexes hyphenationBreaks(QStringView text)
{
    BreakIndexes found;
    qsizetype start = 0;
    while (start < text.size()) {
        if (!isAsciiLetter(text[start])) {
            ++start;
            continue;
        }
        qsizetype end = start;
        while (end < text.size() && isAsciiLetter(text[end]))
            ++end;
        if (end - start >= kShortestHyphenated) {
            for (qsizetype point : hyphenationPoints(text.sliced(start, end - start)))
                found.push_back(static_cast<qint32>(start + point));
        }
        start = end;
    }
    return found;
}

BreakIndexes closerBreaks(QStringView text, const BreakIndexes& keepRules)
{
    BreakIndexes found;
    found.reserve(keepRules.size());
    for (qsizetype at : keepRules) {
        if (!(holdsAWord(text[at - 1]) && holdsAWord(text[at])))
            found.push_back(at);
    }
    return found;
}

} // namespace

Breaks breaksBetween(QStringView text, BreakStyle style, BreakIndexes between)
{
    Breaks breaks;
    breaks.good = goodBreaks(text, style, between);
    // A name with nowhere to break between its words breaks as prose.
    if (style == BreakStyle::Name && breaks.good.empty())
        breaks.good = goodBreaks(text, BreakStyle::Prose, between);
    breaks.keepRules = keepingTheRules(text, between);
    breaks.closer = closerBreaks(text, breaks.keepRules);
    breaks.hyphens = hyphenationBreaks(text);
    breaks.anywhere = std::move(between);
    return breaks;
}

} // namespace paper
