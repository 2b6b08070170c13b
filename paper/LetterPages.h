#pragma once

#include <QString>

class QPagedPaintDevice;

// The letter on paper: one layout for printing and for PDF export, so the
// two always agree.
namespace paper {

// Lays `letter` out on A4 pages of `device` with margins of 25 mm, in the
// serif face of "新宋体" at 14 pt: its own line breaks and leading blanks
// kept, long lines wrapped, a small page number at the foot of each page
// when there is more than one. Returns the number of pages.
int paintLetterPages(QPagedPaintDevice& device, const QString& letter);

} // namespace paper
