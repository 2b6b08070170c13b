/*
 * Finds where a paragraph may break: QTextBoundaryFinder yields Line or Grapheme boundaries
 * strictly inside the text, and a filter keeps only those the punctuation rules allow.
 * breakOpportunities() uses line boundaries for prose, and grapheme boundaries after a blank or
 * middle dot for names. characterBreaks() uses grapheme boundaries, with the rules or without
 * them. The character-class predicates below serve all three filters.
 */
#include "LineBreaking.h"

#include <QString>
#include <QTextBoundaryFinder>

namespace paper {

namespace {

const QChar kEmDash(0x2014);

// Whether a line may begin at `at`: with ink that may begin a line, after
// something that is not opening punctuation (its blanks aside), and not in
// the middle of "——".
bool keepsTheRules(QStringView text, qsizetype at)
{
    // A blank at `at` is refused, so a break falls before the ink that follows a run of blanks,
    // never inside the run.
    if (isBlank(text[at]) || cannotStartLine(text[at]))
        return false;
    // `at` is at least 1 here, since boundaries() passes only positions strictly inside the text,
    // so text[at - 1] exists.
    if (text[at] == kEmDash && text[at - 1] == kEmDash)
        return false;
    qsizetype last = at - 1;
    // Walks back over blanks to the last ink before the break. In "（ 你", a break before 你 at 2
    // moves last from 1 to 0 and finds the bracket, so it is refused. The walk stops at 0 without
    // testing it, so a text that starts with blanks has its first character tested.
    while (last > 0 && isBlank(text[last]))
        --last;
    return !isOpeningPunctuation(text[last]);
}

bool endsAName(QStringView text, qsizetype at)
{
    const QChar before = text[at - 1];
    // True after a blank or either of the two middle dots, which are the separators the Name style
    // breaks after.
    return isBlank(before) || before == QChar(0x00b7) || before == QChar(0x30fb);
}

// Every boundary of `type` strictly inside `text`.
template <typename Keep>
std::vector<qsizetype> boundaries(QStringView text, QTextBoundaryFinder::BoundaryType type,
                                  Keep keep)
{
    std::vector<qsizetype> found;
    QTextBoundaryFinder finder(type, text.data(), text.size());
    // The loop ends on -1 once no boundary is left, and it leaves out the text's end itself.
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size();
         at = finder.toNextBoundary()) {
        if (keep(at))
            found.push_back(at);
    }
    return found;
}

} // namespace

bool isClosingPunctuation(QChar character)
{
    static const QString closing =
        QStringLiteral("，。、；：？！）》」』”’…‥〉】〕〗｝］．｡､,.;:?!)]}");
    return closing.contains(character);
}

bool isOpeningPunctuation(QChar character)
{
    static const QString opening = QStringLiteral("（《「『“‘〈【〔〖｛［([{");
    return opening.contains(character);
}

bool cannotStartLine(QChar character)
{
    static const QString belonging = QStringLiteral("%％‰℃·・〃");
    return isClosingPunctuation(character) || belonging.contains(character);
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

std::vector<qsizetype> breakOpportunities(QStringView text, BreakStyle style)
{
    if (style == BreakStyle::Name) {
        // Every grapheme boundary is a candidate, so a break after a dot is found whether or not
        // Qt's line breaking puts one there.
        return boundaries(text, QTextBoundaryFinder::Grapheme, [&](qsizetype at) {
            return endsAName(text, at) && keepsTheRules(text, at);
        });
    }
    return boundaries(text, QTextBoundaryFinder::Line,
                      [&](qsizetype at) { return keepsTheRules(text, at); });
}

std::vector<qsizetype> characterBreaks(QStringView text, bool keepingTheRules)
{
    // With keepingTheRules false every grapheme boundary is kept.
    return boundaries(text, QTextBoundaryFinder::Grapheme,
                      [&](qsizetype at) { return !keepingTheRules || keepsTheRules(text, at); });
}

} // namespace paper
