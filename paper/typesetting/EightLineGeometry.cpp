/*
 * Builds the geometry of the eight-column sheet in points, then scales it to a picture 1080 pixels
 * wide.
 */
#include "EightLineGeometry.h"

namespace paper {

namespace {

constexpr qreal kEightLinePoints = 20;
constexpr int kColumns = 8;
constexpr int kCellsPerColumn = 30;
constexpr qreal kColumnPitchMm = 19;
constexpr qreal kHeadMm = 50;

} // namespace

PageGeometry eightLinePage()
{
    PageGeometry page;
    page.mode = WritingMode::VerticalRightToLeft;
    page.sheetWidth = 210 * kPointsPerMm;
    page.sheetHeight = 297 * kPointsPerMm;
    page.em = kEightLinePoints;
    page.measure = kCellsPerColumn;
    // In this vertical mode the page's pitch is the distance between columns, not between lines.
    page.pitch = kColumnPitchMm * kPointsPerMm;
    // A column's "baseline" is its middle, where its characters are centred.
    page.baselineAboveRule = page.pitch / 2;
    // The side margin left after centring the columns: (210 − 8 × 19) / 2 = 29 mm on each side.
    page.top = (page.sheetWidth - kColumns * page.pitch) / 2;
    // Half an em below the 50 mm head, so the first cell's middle sits half a cell inside the
    // writing area.
    page.head = kHeadMm * kPointsPerMm + page.em / 2;
    page.rowsPerPage = kColumns;
    return page;
}

PageGeometry eightLinePicture()
{
    const PageGeometry page = eightLinePage();
    // Every length in points is multiplied by the same factor, so the height becomes 1080 × 297 /
    // 210 ≈ 1527 pixels. The count of cells and of columns is copied unchanged.
    const qreal scale = 1080 / page.sheetWidth;
    PageGeometry picture = page;
    picture.sheetWidth = 1080;
    picture.sheetHeight = page.sheetHeight * scale;
    picture.em = page.em * scale;
    picture.pitch = page.pitch * scale;
    picture.baselineAboveRule = page.baselineAboveRule * scale;
    picture.top = page.top * scale;
    picture.head = page.head * scale;
    return picture;
}

} // namespace paper
