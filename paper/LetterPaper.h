#pragma once

class QPainter;

// The paper a letter is written on, drawn under its text.
namespace paper {

enum class Paper {
    Plain,    // 素笺: the blank page
    RedRuled, // 红格信笺: thin red rules at the line pitch, double ones at top and foot
    Cloud,    // 云纹信笺: the rules in blue-grey, a cloud in the lower corner
};

// Draws one page of `paper` with the writing area's top left corner at the
// painter's origin, in points. The drawing is vector paths only: it stays
// sharp at any size and never enters the text of a PDF.
void drawPaper(QPainter& painter, Paper paper);

} // namespace paper
