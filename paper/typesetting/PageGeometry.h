#pragma once

#include <QPointF>
#include <QTransform>
#include <QtGlobal>

// Where the letter stands on its sheet. The page (A4, in points, 1/72
// inch) and the picture for a phone (in pixels) are set by the same rules
// on a grid of whole characters: the measure is a whole number of
// characters at the letter's size, centred on the sheet, and the lines of
// writing stand one pitch apart, each on its rule.
//
// Lines run along the inline axis and are stacked along the block axis.
// One mapping, at(), turns a place on the grid into a point of the sheet;
// the text, the rules, the ornament and the pictures' sheets are all
// placed through it, so that a sheet written in columns is another
// mapping, not another copy of the drawing.
namespace paper {

constexpr qreal kPointsPerMm = 72.0 / 25.4;

enum class WritingMode {
    // Lines from left to right, stacked from the top down.
    Horizontal,
    // Columns from top to bottom, stacked from the right edge leftwards.
    VerticalRightToLeft,
};

struct PageGeometry {
    WritingMode mode = WritingMode::Horizontal;
    qreal sheetWidth = 0;
    qreal sheetHeight = 0; // 0: a sheet as tall as its lines
    qreal em = 0;          // the letter's size
    int measure = 0;       // characters in a full line
    qreal pitch = 0;       // baseline to baseline, rule to rule
    // A line's baseline sits this far before the rule that closes its
    // pitch: far enough that no descender, Latin or Han, touches the rule.
    qreal baselineAboveRule = 0;
    // From the sheet's edge where the lines start to stack (its top, for
    // columns its right edge) to the writing area's first rule.
    qreal top = 0;
    qreal bottom = 0;    // after the last rule, on a sheet as tall as its lines
    int rowsPerPage = 0; // 0: no page breaks
    qreal pageNumberSize = 0;
    qreal pageNumberFromBottom = 0; // its baseline, from the sheet's foot
    // The picture's rules fall on whole pixels.
    bool wholePixels = false;
    // From the sheet's edge where lines start (a column's, its top) to the
    // measure's start; below 0, the measure is centred.
    qreal head = -1;

    qreal measureWidth() const { return em * measure; }

    // The point of the sheet `along` from the start of the measure and
    // `across` from the writing area's first rule, in the block direction.
    QPointF at(qreal across, qreal along) const
    {
        if (mode == WritingMode::VerticalRightToLeft)
            return {sheetWidth - top - across, inlineStart() + along};
        return {inlineStart() + along, top + across};
    }
    // A step of `along` in the inline direction, as a vector of the sheet.
    QPointF alongLine(qreal along) const { return at(0, along) - at(0, 0); }
    // How far across the grid row `row`'s baseline stands, and its rule.
    qreal baselineOf(int row) const { return (row + 1) * pitch - baselineAboveRule; }
    qreal ruleOf(int row) const { return row * pitch; }
    // Drawing stretched by `stretch` in the inline direction.
    QTransform stretchedAlong(qreal stretch) const
    {
        return mode == WritingMode::VerticalRightToLeft ? QTransform::fromScale(1, stretch)
                                                        : QTransform::fromScale(stretch, 1);
    }

    // How tall a sheet of `rows` rows is.
    qreal heightFor(int rows) const
    {
        return sheetHeight > 0 ? sheetHeight : top + rows * pitch + bottom;
    }

private:
    // The measure is centred along the inline axis.
    qreal inlineStart() const
    {
        if (head >= 0)
            return head;
        const qreal extent = mode == WritingMode::VerticalRightToLeft ? sheetHeight : sheetWidth;
        return (extent - measureWidth()) / 2;
    }
};

// The letter's size on paper.
constexpr int kLetterPoints = 14;
constexpr qreal kLinePitch = kLetterPoints * 1.9;

// The tallest a picture is, in pixels: within the 16,384 that phones and
// image libraries take, and within ImageMagick's default limit of "16KP",
// which it counts in thousands.
constexpr int kMaxPictureHeight = 16000;

// The papers a letter is printed on.
enum class PrintedPaper {
    A4,
    A5,
    B5, // ISO, 176 × 250 mm
    Letter,
};

// A printed page, its measure a whole number of characters of 14 pt and
// its margins chosen for its size:
//   A4      210 × 297 mm   32 characters, 25 mm above and below
//   A5      148 × 210 mm   22 characters, 20 mm
//   B5      176 × 250 mm   27 characters, 22 mm
//   Letter  8.5 × 11 in    32 characters, 25 mm
PageGeometry printedPage(PrintedPaper paper);

// A4, 32 characters of 14 pt to the line, the top and foot margins 25 mm.
PageGeometry a4Page();

// The picture for a phone's chat: 1080 pixels wide, characters of 48
// pixels as a phone's body text, 18 to the line, on sheets as tall as
// their lines and no taller than kMaxPictureHeight.
PageGeometry phonePicture();

} // namespace paper
