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

// Sets `device` to the page of `layout`'s geometry and draws each page of
// `layout` on `paper` there, telling `progress` after each page, its glyphs
// in `form`. When it says stop, no further page is drawn, the painting is
// ended and false returned. Raises PaperError naming `deviceName` when
// drawing cannot start or finish on it.
bool paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName, const ProgressReport& progress,
                      TextForm form = TextForm::GlyphRuns);

// How many pictures `layout` (set on a picture's geometry) goes on: one
// for each of its sheets; sheets of a fixed size (八行笺) stacked one under
// the other, the first on top, as many to a picture as fit in
// kMaxPictureHeight.
int picturesOf(const LetterLayout& layout);
// The rows (or columns) on picture `index`, on all its sheets.
int rowsOnPicture(const LetterLayout& layout, int index);

// Picture `index` of `layout` set on the picture's geometry (picturesOf()),
// drawn into `picture`, a sheet of `paper` of its own: its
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
