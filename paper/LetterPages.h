#pragma once

#include "LetterPaper.h"
#include "PaperProgress.h"

#include <QImage>
#include <QString>

#include <vector>

class QPagedPaintDevice;

// The laid-out letter drawn on pages: of a printer, a PDF or the preview,
// or on the pictures of the one tall sheet set for a phone.
namespace paper {

class LetterLayout;

// Sets `device` to A4 and draws each page of `layout` on `paper` there.
// Raises PaperError naming `deviceName` when drawing cannot start or
// finish on it.
void paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName);
// The same, telling `progress` after each page. When it says stop, no
// further page is drawn, the painting is ended and false returned.
bool paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName, const ProgressReport& progress);

// The tallest a picture is, in pixels: within the 16,384 that phones and
// image libraries take, and within ImageMagick's default limit of "16KP",
// which it counts in thousands.
constexpr int kMaxPictureHeight = 16000;

// The rows of the tall sheet that one picture holds.
struct PictureRows {
    int first = 0;
    int count = 0;
};

// How the rows of `layout`, set on the picture's geometry, go onto
// pictures no taller than kMaxPictureHeight: one for a letter that fits,
// else as many rows to each as it holds, breaking between lines, the
// closing, the signature and the date kept with the last two lines of the
// body as on paper.
std::vector<PictureRows> letterPictureRows(const LetterLayout& layout);

// Picture `index` of them, a sheet of `paper` of its own: its rows on their
// rules between the double rules at its top and foot, the cloud on the
// last picture only. `progress` is told after each band of rows drawn
// (`done` and `total` counting rows); when it says stop, a null image.
QImage letterPicture(const LetterLayout& layout, Paper paper, int index,
                     const ProgressReport& progress = {});
// The first picture: the whole letter when it fits in one.
QImage letterPicture(const LetterLayout& layout, Paper paper);
// Draws picture `index` as letterPicture() does, into `picture`, whose
// pixels are used again when it has the picture's size (and given up
// first when it has not, so that only one picture's pixels are held);
// false when `progress` said stop.
bool drawLetterPicture(QImage& picture, const LetterLayout& layout, Paper paper, int index,
                       const ProgressReport& progress = {});

} // namespace paper
