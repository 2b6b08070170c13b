#pragma once

#include "DrawingProgress.h"
#include "PaperDrawing.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;

// The laid-out letter drawn on its sheets: the pages of a printer, a PDF
// or the preview, or the pictures set for a phone.
namespace paper {

class LetterLayout;

// How the glyphs go on the sheets: as glyph runs, which a PDF's text layer
// and a printer need, or as text items in the same face at the same places,
// which the print preview keeps as characters and shows again cheaply.
enum class TextForm { GlyphRuns, TextItems };

// Sets `device` to A4 and draws each page of `layout` on `paper` there,
// telling `progress` after each page, its glyphs in `form`. When it says
// stop, no further page is drawn, the painting is ended and false returned.
// Raises PaperError naming `deviceName` when drawing cannot start or finish
// on it.
bool paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName, const ProgressReport& progress,
                      TextForm form = TextForm::GlyphRuns);

// Picture `index` of `layout` set on the picture's geometry (one for each
// of its pages), drawn into `picture`, a sheet of `paper` of its own: its
// rows on their rules between the double rules at its top and foot, the
// cloud on the last picture only. `picture`'s pixels are used again when
// it has the picture's size (and given up first when it has not, so that
// only one picture's pixels are held). `progress` is told after each band
// of rows drawn (`done` and `total` counting rows); false when it said
// stop.
bool drawLetterPicture(QImage& picture, const LetterLayout& layout, Paper paper, int index,
                       const ProgressReport& progress);

// Picture `index`, drawn to its end.
QImage letterPicture(const LetterLayout& layout, Paper paper, int index);

} // namespace paper
