#include "PageGeometry.h"

#include <algorithm>
#include <cmath>

namespace paper {

PageGeometry a4Page()
{
    PageGeometry page;
    page.sheetWidth = 210 * kPointsPerMm;
    page.sheetHeight = 297 * kPointsPerMm;
    page.em = kLetterPoints;
    page.measure = 32;
    page.pitch = kLinePitch;
    page.baselineAboveRule = 0.34 * kLetterPoints;
    const qreal margin = 25 * kPointsPerMm;
    page.top = margin;
    page.rowsPerPage =
        static_cast<int>(std::floor((page.sheetHeight - 2 * margin) / page.pitch + 1e-9));
    page.pageNumberSize = 9;
    page.pageNumberFromBottom = 13 * kPointsPerMm;
    return page;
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
