#include "PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace paper {

namespace {

// A printed page of `width` × `height` mm, `measure` characters of 14 pt
// to the line, centred, with `margin` mm above the first rule and at least
// as much under the last, the page number `numberFromFoot` mm above the
// foot.
PageGeometry printedPage(qreal width, qreal height, int measure, qreal margin, qreal numberFromFoot)
{
    PageGeometry page;
    page.sheetWidth = width * kPointsPerMm;
    page.sheetHeight = height * kPointsPerMm;
    page.em = kLetterPoints;
    page.measure = measure;
    page.pitch = kLinePitch;
    page.baselineAboveRule = 0.34 * kLetterPoints;
    page.top = margin * kPointsPerMm;
    page.rowsPerPage =
        static_cast<int>(std::floor((page.sheetHeight - 2 * page.top) / page.pitch + 1e-9));
    page.pageNumberSize = 9;
    page.pageNumberFromBottom = numberFromFoot * kPointsPerMm;
    return page;
}

} // namespace

PageGeometry printedPage(PrintedPaper paper)
{
    switch (paper) {
    case PrintedPaper::A5:
        return printedPage(148, 210, 22, 20, 10);
    case PrintedPaper::B5:
        return printedPage(176, 250, 27, 22, 11);
    case PrintedPaper::Letter:
        return printedPage(215.9, 279.4, 32, 25, 13);
    case PrintedPaper::A4:
        break;
    }
    return printedPage(210, 297, 32, 25, 13);
}

PageGeometry a4Page()
{
    return printedPage(PrintedPaper::A4);
}

PageGeometry phonePicture()
{
    PageGeometry picture;
    picture.sheetWidth = 1080;
    picture.em = 48;
    picture.measure = 18;
    picture.pitch = 92; // about 1.9 em, whole pixels
    picture.baselineAboveRule = 17;
    picture.top = 120;
    picture.bottom = 200; // room for the cloud under the last rule
    picture.wholePixels = true;
    // A longer letter goes onto several pictures, each as many rows as
    // fit under the limit.
    const qreal room = kMaxPictureHeight - picture.heightFor(0);
    picture.rowsPerPage = std::max(1, static_cast<int>(std::floor(room / picture.pitch)));
    return picture;
}

} // namespace paper
