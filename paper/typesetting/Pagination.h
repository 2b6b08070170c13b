#pragma once

#include "SetLine.h"

#include <vector>

// How the lines of a letter go onto its sheets: pages of paper, or the
// pictures of a long letter.
namespace paper {

// The lines one sheet holds.
struct SheetLines {
    int first = 0;
    int count = 0;
};

// The first line that goes with the closing, the signature and the date
// (the last two lines of the body), or -1 when none does.
qsizetype keptWithClosing(const std::vector<SetLine>& lines);

// `lines` on sheets of at most `rowsPerSheet` rows (0: all on one): every
// sheet full but the last, except that the closing never stands alone on
// a sheet. When the lines kept with it would start a sheet before the
// last and fit on one, they go over together to a sheet of their own.
std::vector<SheetLines> sheetsOf(const std::vector<SetLine>& lines, int rowsPerSheet);

} // namespace paper
