#pragma once

#include "LetterPaper.h"

#include <QImage>
#include <QString>

class QPagedPaintDevice;

// The laid-out letter drawn on pages: of a printer, a PDF or the preview,
// or on the one tall sheet of a picture.
namespace paper {

class LetterLayout;

// Sets `device` to A4 and draws each page of `layout` on `paper` there.
// Raises PaperError naming `deviceName` when drawing cannot start or
// finish on it.
void paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName);

// `layout`, set on the picture's geometry, on `paper` as one sheet.
QImage letterPicture(const LetterLayout& layout, Paper paper);

} // namespace paper
