#pragma once

#include <vector>

#include <QtGlobal>

// The glyphs of a line placed down its column.
namespace paper {

struct FilledLine;
class ShapedParagraph;
struct SetLine;

// Places the glyphs of `line` (its characters at `positions` along the
// column, by their indexes in the paragraph) in `onPaper` from the line's
// origin, the column's middle at the top of its first cell: upright ones
// centred on the column, turned ones along it, digits across their cell.
// They go in as pieces in reading order, each a run of one face drawn as a
// whole, since a PDF reader reads a column in the order it is drawn.
void placeInColumn(SetLine& onPaper, const ShapedParagraph& shaped, const FilledLine& line,
                   const std::vector<qreal>& positions, qreal em);

} // namespace paper
