#pragma once

#include "LetterOnPaper.h"

class QPrinter;
class QWidget;

// Printing the letter, and the print preview, both laid out by the
// typesetter like the exports.
namespace paper {

class LetterLayout;
class Typesetter;

// Prints `layout` of `letter` on `printer`. Raises PaperError when the
// printer cannot start or is in an error state after printing.
void printLetter(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter);
// Lays `letter` out on A4 and prints it.
void printLetter(QPrinter& printer, Typesetter& typesetter, const LetterOnPaper& letter);

// The print command: asks for a printer (choosePrinter()) and prints the
// letter there; cancelling prints nothing.
void printLetterOnChosenPrinter(QWidget* parent, Typesetter& typesetter,
                                const LetterOnPaper& letter);

// The preview command: the letter's print preview (LetterPreviewDialog),
// shown modally (runModal()). Its print action prints as the print
// command does and closes it; closing it prints nothing.
void previewLetter(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter);

} // namespace paper
