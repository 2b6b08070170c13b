#pragma once

#include <QColor>

class QWidget;

// Navy text, as the credit line and the about box's links are drawn, kept
// readable on a dark desktop: navy wherever it keeps a contrast of 4.5:1
// with the window behind it (WCAG 2's level for text), else a blue that
// does.
namespace platform {

inline constexpr double kReadableContrast = 4.5;

// WCAG 2's relative luminance of an sRGB colour: 0 black to 1 white.
double relativeLuminance(const QColor& colour);
// WCAG 2's contrast ratio of two colours, in either order: 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// Navy when it is readable on `background`; else the readable blue nearest
// to navy in lightness: a lighter one on a dark window.
QColor readableNavyOn(const QColor& background);

// Draws `widget`'s text in readableNavyOn() the window colour behind it,
// group by group, now and whenever that palette or the application's
// changes.
void keepTextReadableNavy(QWidget* widget);

} // namespace platform
