#pragma once

#include <QStringView>

#include <vector>

// Where a paragraph may break into lines, by Qt's line breaking with the
// rules of Chinese typesetting on top (避头尾): no line begins with closing
// punctuation or another mark that cannot start a line, none ends with
// opening punctuation, and "——" is never split.
namespace paper {

// Closing punctuation, that never begins a line: ，。、；：？！）》」』”’
// the dots of "……" and "......", and their ASCII kin.
bool isClosingPunctuation(QChar character);
// Opening punctuation, that never ends a line: （《「『“‘ and ASCII ( [ {.
bool isOpeningPunctuation(QChar character);
// What never begins a line: closing punctuation, and the marks that belong
// to what stands before them: % ‰ ℃ · 〃.
bool cannotStartLine(QChar character);

// The blanks a letter indents with: ASCII and ideographic spaces.
bool isBlank(QChar character);
// The leading blanks of `line`.
QStringView indentOf(QStringView line);

enum class BreakStyle {
    Prose, // wherever Qt's line breaking and the rules above allow
    Name,  // only after a blank or a "·", so that no name or word is split
};

// The positions in `text` (from 1 to its size - 1) before which a line may
// begin, in order.
std::vector<qsizetype> breakOpportunities(QStringView text, BreakStyle style);
// The same, given the positions between its characters (characterBreaks()
// without the rules), found once.
std::vector<qsizetype> breakOpportunities(QStringView text, BreakStyle style,
                                          const std::vector<qsizetype>& characterStarts);
// Those of `positions` before which a line may begin under the rules.
std::vector<qsizetype> keepingTheRules(QStringView text, const std::vector<qsizetype>& positions);

// The positions between two characters (grapheme clusters) before which a
// line may begin under the rules above, for a run too long for any good
// break; then every position between two characters, when even those fail.
std::vector<qsizetype> characterBreaks(QStringView text, bool keepingTheRules);

} // namespace paper
