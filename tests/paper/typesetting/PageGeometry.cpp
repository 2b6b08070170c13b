// The one mapping from the grid to the sheet: where a line's start and
// its rules stand, in lines across the page or in columns down it.
#include "paper/typesetting/PageGeometry.h"

#include <gtest/gtest.h>

namespace {

using paper::PageGeometry;
using paper::WritingMode;

PageGeometry sheet(WritingMode mode)
{
    PageGeometry geometry;
    geometry.mode = mode;
    geometry.sheetWidth = 600;
    geometry.sheetHeight = 800;
    geometry.em = 20;
    geometry.measure = 25; // 500 along a line
    geometry.pitch = 40;
    geometry.baselineAboveRule = 10;
    geometry.top = 60;
    return geometry;
}

TEST(PageGeometry, LinesRunAcrossAndStackDownACentredMeasure)
{
    const PageGeometry page = sheet(WritingMode::Horizontal);
    EXPECT_EQ(page.at(0, 0), QPointF(50, 60)) << "the measure centred on the width";
    EXPECT_EQ(page.at(page.baselineOf(2), 100), QPointF(150, 60 + 110));
    EXPECT_EQ(page.at(page.ruleOf(3), page.measureWidth()), QPointF(550, 180));
    EXPECT_EQ(page.alongLine(7), QPointF(7, 0));
    EXPECT_EQ(page.stretchedAlong(2).map(QPointF(1, 1)), QPointF(2, 1));
    EXPECT_EQ(page.heightFor(3), 800) << "a page has its own height";
}

TEST(PageGeometry, ColumnsRunDownAndStackFromTheRightEdge)
{
    const PageGeometry page = sheet(WritingMode::VerticalRightToLeft);
    EXPECT_EQ(page.at(0, 0), QPointF(540, 150)) << "the measure centred on the height";
    // Each column one pitch left of the one before, characters downwards.
    EXPECT_EQ(page.at(page.ruleOf(1), 0), QPointF(500, 150));
    EXPECT_EQ(page.at(page.baselineOf(0), 20), QPointF(510, 170));
    EXPECT_EQ(page.alongLine(7), QPointF(0, 7));
    EXPECT_EQ(page.stretchedAlong(2).map(QPointF(1, 1)), QPointF(1, 2));
}

TEST(PageGeometry, ASheetAsTallAsItsLinesAndThePhonesPictures)
{
    PageGeometry tall = sheet(WritingMode::Horizontal);
    tall.sheetHeight = 0;
    tall.bottom = 30;
    EXPECT_EQ(tall.heightFor(4), 60 + 4 * 40 + 30);
    const PageGeometry picture = paper::phonePicture();
    EXPECT_LE(picture.heightFor(picture.rowsPerPage), paper::kMaxPictureHeight);
    EXPECT_GT(picture.heightFor(picture.rowsPerPage + 1), paper::kMaxPictureHeight);
}

} // namespace
