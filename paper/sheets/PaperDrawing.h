#pragma once

class QPainter;

// The paper a letter is written on, drawn under its text.
namespace paper {

struct PageGeometry;

enum class Paper {
    Plain,    // 素笺: the blank page
    RedRuled, // 红格信笺: thin red rules at the line pitch, double ones at top and foot
    Cloud,    // 云纹信笺: the rules in blue-grey, a cloud in the lower corner
    EightLine, // 八行笺（竖排）: eight vermilion columns, written from top to bottom, right to left
};

// Whether a sheet carries its paper's ornament (the cloud): a letter saved
// as several pictures carries it on the last one only.
enum class Ornament {
    Drawn,
    Omitted,
};

// Draws one sheet of `paper` with `rows` rows of writing on `geometry`,
// the painter's origin at the sheet's top left corner. The drawing is
// vector paths only: it stays sharp at any size and never enters the text
// of a PDF. On a picture every rule falls on whole pixels.
void drawPaper(QPainter& painter, Paper paper, const PageGeometry& geometry, int rows,
               Ornament ornament = Ornament::Drawn);

} // namespace paper
