#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <functional>

// Where a line of the letter breaks on paper, by the rules of Chinese
// typesetting: no line begins with closing punctuation and none ends with
// opening punctuation. Where a break would do either, the line breaks one
// character earlier (never letting a mark hang into the margin).
namespace paper {

// Closing punctuation, that never begins a line: ，。、；：？！）》」』”’
// the dots of "……" and "......", and their ASCII kin.
bool isClosingPunctuation(QChar character);
// Opening punctuation, that never ends a line: （《「『“‘ and ASCII ( [ {.
bool isOpeningPunctuation(QChar character);

// The blanks a letter indents with: ASCII and ideographic spaces.
bool isBlank(QChar character);
// The leading blanks of `line`.
QStringView indentOf(QStringView line);

// How wide a piece of text is, in the unit of the widths given.
using TextWidth = std::function<qreal(QStringView text)>;

// The positions in `line` where its pieces on paper begin, the first
// always 0. The first piece is at most `width` wide; the ones after it
// start under the first character after the line's indentation, so they
// are narrower by the indentation's width. Blanks at the end of a piece
// hang and are not counted. A piece too long for any good break is cut
// where it fills the width.
QList<qsizetype> lineStarts(const QString& line, qreal width, const TextWidth& widthOf);

} // namespace paper
