#pragma once

#include "LetterPaper.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;

// The laid-out letter drawn on pages: of a printer, a PDF or the preview,
// or one under the other in a picture.
namespace paper {

class LetterLayout;

// Sets `device` to A4 with margins of 25 mm and draws each page of
// `layout` on `paper` there. Raises PaperError naming `deviceName` when
// drawing cannot start or finish on it.
void paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName);

// The pages of `layout` on `paper`, one under the other, `width` pixels
// wide, each as high as A4 is at that width.
QImage letterPicture(const LetterLayout& layout, Paper paper, int width);

} // namespace paper
