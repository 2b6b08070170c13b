#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>

// Reading the letter paper back from a picture of a page: its rules and
// its ornament, found by their colour.
namespace testing_support {

// Whether `pixel` is `ink` on white: the ink alone, or blended with white
// as smoothing draws the edge of a thin line (never black text).
bool isInkOnWhite(QRgb pixel, const QColor& ink);

// The rules drawn across `columns` in `ink`: the middle of each, in pixels
// from the top, top to bottom.
QList<qreal> rulesIn(const QImage& picture, const QColor& ink, int left, int right);

// How many pixels within `area` are `ink`.
int inkPixels(const QImage& picture, const QColor& ink, const QRect& area);

} // namespace testing_support
