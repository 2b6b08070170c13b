#pragma once

class QPainter;

// The laid-out lines drawn on a sheet: of a printer, a PDF, the preview or
// a picture, the painter's origin at the sheet's top left corner. Every
// line is placed through the geometry's one mapping from the grid to the
// sheet.
namespace paper {

class LetterLayout;

class GlyphRunText;

// Draws the text of `page`: its lines and, when there is more than one
// page of fixed size, its number centred in the foot margin. Its glyphs go
// on as glyph runs, which a PDF's text layer and a printer need, or, given
// `asText`, as text items in the same face at the same places, which the
// print preview keeps as characters and shows again cheaply.
void drawPageText(QPainter& painter, const LetterLayout& layout, int page,
                  GlyphRunText* asText = nullptr);

// Draws the lines of `page` on its rows `firstRow` to `firstRow + rows - 1`,
// each where it stands on the sheet, as glyph runs: a band of a picture
// drawn at a time.
void drawRows(QPainter& painter, const LetterLayout& layout, int page, int firstRow, int rows);

} // namespace paper
