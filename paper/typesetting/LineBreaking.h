#pragma once

#include "LineFilling.h"

#include <QStringView>

#include <vector>

// Where a paragraph may break into lines, by Qt's line breaking with the
// rules of Chinese typesetting on top (避头尾): no line begins with closing
// punctuation or another mark that cannot start a line, none ends with
// opening punctuation, "——" is never split, nor a number from the unit or
// date character after it (年 月 日 时 分 秒 % ℃ 岁 次 天 个). Among Han, curly
// quotes break as the marks they are: “ ‘ opening, ” ’ closing.
namespace paper {

// Closing punctuation, that never begins a line: ，。、；：？！）》」』”’
// the dots of "……" and "......", and their ASCII kin.
bool isClosingPunctuation(QChar character);
// Opening punctuation, that never ends a line: （《「『“‘ and ASCII ( [ {.
bool isOpeningPunctuation(QChar character);
// What never begins a line: closing punctuation, and the marks that belong
// to what stands before them: % ‰ ℃ · 〃.
bool cannotStartLine(QChar character);

bool isHan(char32_t character);
// Han, or a full-width mark of Chinese text.
bool isChinese(QChar character);
// Letters, digits and the marks of Latin text that join them into a word
// or a number, as "3.5" or "don't".
bool holdsAWord(QChar character);

// The blanks a letter indents with: ASCII and ideographic spaces.
bool isBlank(QChar character);
// The leading blanks of `line`.
QStringView indentOf(QStringView line);

enum class BreakStyle {
    Prose, // wherever Qt's line breaking and the rules above allow
    Name,  // only after a blank or a "·", so that no name or word is split
};

// Where `text` may break: `between` holds the positions between its
// characters (grapheme clusters), in order; the breaks found are among
// them. The good ones are Qt's line breaking with the rules above on top
// (for a name, after a blank or a "·", else as prose); for a run too long
// for any good break, those between two characters that keep the rules;
// then every position between two characters.
Breaks breaksBetween(QStringView text, BreakStyle style, BreakIndexes between);

} // namespace paper
