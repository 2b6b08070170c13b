#pragma once

#include <QtGlobal>

#include <cmath>

// The letter's page, in points (1/72 inch): A4 with margins of 25 mm, the
// writing area inside them ruled at the letter's line pitch.
namespace paper {

constexpr qreal kPointsPerMm = 72.0 / 25.4;

constexpr qreal kPageWidth = 210 * kPointsPerMm;
constexpr qreal kPageHeight = 297 * kPointsPerMm;
constexpr qreal kMarginMm = 25;
constexpr qreal kMargin = kMarginMm * kPointsPerMm;
constexpr qreal kAreaWidth = kPageWidth - 2 * kMargin;
constexpr qreal kAreaHeight = kPageHeight - 2 * kMargin;

constexpr int kLetterPoints = 14;
constexpr qreal kLinePitch = kLetterPoints * 1.9; // baseline to baseline
// A line's baseline sits this far above the rule that closes its pitch,
// so that the ideographs stand on the rule as on ruled paper.
constexpr qreal kBaselineAboveRule = kLetterPoints * 0.25;

constexpr int kPageNumberPoints = 9;
constexpr qreal kPageNumberFromBottom = 13 * kPointsPerMm; // its baseline

// Lines of writing on one page.
inline int linesPerPage()
{
    return static_cast<int>(std::floor(kAreaHeight / kLinePitch + 1e-9));
}

} // namespace paper
