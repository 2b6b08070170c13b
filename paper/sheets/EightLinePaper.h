#pragma once

class QColor;
class QPainter;

// The rules of 八行笺: its columns between thin vertical rules, a double
// rule, bold outside, closing the writing area at the right and the left,
// and a bold rule at its head and foot joining them.
namespace paper {

struct PageGeometry;

// Draws them in `ink` on a sheet of `columns` columns set on `geometry`
// (a geometry of columns), the painter's origin at the sheet's corner.
void drawEightLinePaper(QPainter& painter, const QColor& ink, const PageGeometry& geometry,
                        int columns);

} // namespace paper
