#pragma once

class QPainter;
class QPointF;
class QGlyphRun;
class QString;

// A glyph run drawn as ordinary text: text items in the run's face at the
// run's positions. Qt's print preview keeps a page as a picture, where a
// glyph run, having no characters, is kept as outlines that are filled
// again each time the page is shown; a text item is kept as its
// characters and drawn from the glyph cache.
namespace paper {

// Draws `run` at `origin` as text items for a QPicture (the preview's
// pages), placed where the picture plays them back at the run's places:
// each stretch of glyphs that the face's own advances, with one letter
// spacing, put where the run has them is one item. `characters` holds the characters the run's
// glyphs stand for (the line's text); a glyph none of them maps to is drawn as a glyph.
void drawGlyphRunAsText(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                        const QString& characters);

} // namespace paper
