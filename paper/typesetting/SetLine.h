#pragma once

#include "letters/LetterFrame.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <vector>

// One line of the letter as it is set: what it says, what it is in the
// letter, where it stands on the grid, and its glyphs placed along it.
namespace paper {

// `glyphs` of `font` at `positions`, as one run.
inline QGlyphRun glyphRunOf(const QRawFont& font, const QList<quint32>& glyphs,
                            const QList<QPointF>& positions)
{
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    return run;
}

// How a line fills the measure.
enum class LineKind {
    Justified, // spread to the full measure
    Natural,   // as wide as its characters: a paragraph's last line, or one set flush
    // Inside a justified paragraph, as wide as its characters: no break
    // keeps it within the looseness allowed (a line before a long number).
    Ragged,
};

// A glyph drawn stretched along the line, as a dash across its cell; in a
// column, a piece of the column drawn in its turn, which may be turned.
struct StretchedGlyph {
    QGlyphRun run; // the one glyph, at the run's origin
    QPointF at;    // from the line's origin
    qreal stretch = 1;
    bool turned = false; // a quarter clockwise, its baseline along the column
    int beforeRun = 0;   // drawn before this of the line's runs, in reading order
};

struct SetLine {
    QString text; // its characters, hanging blanks left out
    letters::LineRole role = letters::LineRole::Body;
    LineKind kind = LineKind::Natural;
    qreal indent = 0; // where its first character starts, from the measure's start
    qreal width = 0;  // from its first character to the end of its last, as set
    qreal spread = 0; // what justification adds at each of its gaps
    // Ends inside a word with a hyphen, drawn at the end of its width and
    // not in its text, so that copying gives back the word whole.
    bool hyphenated = false;
    int page = 0;
    int row = 0; // from the first row of its page
    // Its glyphs, positioned from the line's origin on its baseline along
    // the sheet's inline axis, one run for each face and stretch between. A
    // column's glyphs are all pieces in `stretched`, in reading order.
    std::vector<QGlyphRun> runs{};
    std::vector<StretchedGlyph> stretched{};

    bool justified() const { return kind == LineKind::Justified; }
};

} // namespace paper
