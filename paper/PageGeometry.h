#pragma once

#include <QtGlobal>

// Where the letter stands on its sheet. The page (A4, in points, 1/72
// inch) and the picture for a phone (in pixels) are set by the same rules
// on a grid of whole characters: the measure is a whole number of
// characters at the letter's size, centred on the sheet, and every line of
// writing stands on a rule one pitch below the one before.
namespace paper {

constexpr qreal kPointsPerMm = 72.0 / 25.4;

struct PageGeometry {
    qreal sheetWidth = 0;
    qreal sheetHeight = 0; // 0: one sheet as tall as the letter
    qreal em = 0;          // the letter's size
    int measure = 0;       // characters in a full line
    qreal pitch = 0;       // baseline to baseline, rule to rule
    // A line's baseline sits this far above the rule that closes its
    // pitch: far enough that no descender, Latin or Han, touches the rule.
    qreal baselineAboveRule = 0;
    qreal top = 0;       // from the sheet's top to the writing area's first rule
    qreal bottom = 0;    // below the last rule, on a sheet as tall as the letter
    int rowsPerPage = 0; // 0: no page breaks
    qreal pageNumberSize = 0;
    qreal pageNumberFromBottom = 0; // its baseline, from the sheet's foot
    // The picture's rules fall on whole pixels.
    bool wholePixels = false;

    qreal measureWidth() const { return em * measure; }
    qreal left() const { return (sheetWidth - measureWidth()) / 2; }
    // How tall a sheet of `rows` rows is.
    qreal heightFor(int rows) const
    {
        return sheetHeight > 0 ? sheetHeight : top + rows * pitch + bottom;
    }
};

// The letter's size on paper.
constexpr int kLetterPoints = 14;
constexpr qreal kLinePitch = kLetterPoints * 1.9;

// A4, 32 characters of 14 pt to the line, the top and foot margins 25 mm.
PageGeometry a4Page();

// The picture for a phone's chat: 1080 pixels wide, characters of 48
// pixels as a phone's body text, 18 to the line, one tall sheet.
PageGeometry phonePicture();

// Lines of writing on one A4 page.
int linesPerPage();

} // namespace paper
