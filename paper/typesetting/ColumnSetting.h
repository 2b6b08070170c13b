#pragma once

#include <QRectF>
#include <QStringView>
#include <QtGlobal>

#include <cstdint>

// How characters stand in a column, set from top to bottom: Han and the
// full-width marks upright in their vertical forms, Latin words and long
// numbers turned a quarter clockwise to run along the column, and a number
// of one or two digits upright across one cell (纵中横).
namespace paper {

enum class InColumn : std::uint8_t {
    Upright, // its own cell, centred on the column, in its vertical form
    Turned,  // turned 90° clockwise, its baseline along the column
    Across,  // digits side by side, upright, in one cell
};

// Whether `character` stands upright in a column: Han and kana, the
// ideographic and full-width marks, the quotes and the ellipsis that the
// faces give vertical forms, and the middle dot.
bool uprightInColumn(char32_t character);

// Whether the Western mark at `at` (, ! ? ; :) stands upright in a cell of
// its own, centred, as the Chinese mark it stands for would: typed right
// after a character that stands upright, or after such a mark ("头发,像",
// "吗?", "》!!"). Turned, it would lie on its side with no word to run along;
// in "Hello, world" or "3,000" it runs along with its word.
bool uprightMarkAt(QStringView text, qsizetype at);

// Where the digits starting at `at` end when they are one or two digits
// set across one cell: neither a letter, a digit nor an ASCII mark stands
// beside them ("20次", not "3.14" or "20%"). `at` itself when they are not.
qsizetype acrossEnd(QStringView text, qsizetype at);

// From the top of an upright glyph's cell to its baseline, in ems: the top
// of the ideographic em box, the vertical origin both faces give their
// glyphs.
constexpr qreal kColumnOrigin = 0.88;
// From a column's middle to the baseline of a turned glyph, leftwards, in
// ems: the em box's middle above the baseline, so that a turned word is
// centred on the column.
constexpr qreal kTurnedBaseline = kColumnOrigin - 0.5;

// The ink `glyphInk` of an upright glyph (around its baseline) as it lies
// along its column: x from the top of its cell, y across.
inline QRectF inkAlongColumn(const QRectF& glyphInk, qreal em)
{
    return {glyphInk.top() + kColumnOrigin * em, glyphInk.left(), glyphInk.height(),
            glyphInk.width()};
}

} // namespace paper
