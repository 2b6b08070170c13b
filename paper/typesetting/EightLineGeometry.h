#pragma once

#include "PageGeometry.h"

// The grid of 八行笺: an A4 sheet in portrait ruled in eight columns,
// written from top to bottom and from the right edge leftwards, its head
// (天头) deeper than its foot (地脚), as stationers print it.
namespace paper {

// Characters of 20 pt, 30 to a column; columns 19 mm apart, centred on
// the sheet; the writing area from 50 mm below the top to 28 mm above the
// foot, the measure half a cell inside it at either end.
PageGeometry eightLinePage();

// The same sheet 1080 pixels wide, for pictures of the letter.
PageGeometry eightLinePicture();

// The writing area's length along a column, from the head to the foot.
inline qreal eightLineFrame(const PageGeometry& geometry)
{
    return geometry.measureWidth() + geometry.em;
}

} // namespace paper
