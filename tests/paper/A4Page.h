#pragma once

// The page a letter is printed on, as the letter asks for it: A4 with
// margins of 25 mm, in points.
namespace a4_page {

constexpr double kPointsPerMm = 72 / 25.4;
constexpr double kPageWidth = 210 * kPointsPerMm;
constexpr double kPageHeight = 297 * kPointsPerMm;
constexpr double kMargin = 25 * kPointsPerMm;

} // namespace a4_page
