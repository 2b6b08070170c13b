#pragma once

#include "PaperDrawing.h"

#include "paper/typesetting/PageGeometry.h"

// The grid a letter is set on, chosen by its paper: 八行笺 has a grid of
// columns of its own; every other paper the A4 page and the phone's
// picture.
namespace paper {

// For printing and the preview on `printed` paper, and for the PDF (A4).
// 八行笺 is an A4 sheet whatever the printer holds.
PageGeometry pageGeometryFor(Paper paper, PrintedPaper printed = PrintedPaper::A4);
// For the pictures, exported or copied.
PageGeometry pictureGeometryFor(Paper paper);

} // namespace paper
