#pragma once

#include "LetterOnPaper.h"

class QPrinter;
class QWidget;

// Printing the letter, and the print preview, both laid out by
// LetterLayout like the exports.
namespace paper {

class LetterLayout;

// Prints `layout` of `letter` on `printer`. Raises PaperError when the
// printer cannot start or is in an error state after printing.
void printLetter(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter);
// Lays `letter` out and prints it.
void printLetter(QPrinter& printer, const LetterOnPaper& letter);

// The print command: asks for a printer (choosePrinter()) and prints the
// letter there; cancelling prints nothing.
void printLetterOnChosenPrinter(QWidget* parent, const LetterOnPaper& letter);

// The preview command: the letter's print preview (LetterPreviewDialog),
// shown modally (runModal()). Its print action prints as the print
// command does and closes it; closing it prints nothing.
void previewLetter(QWidget* parent, const LetterOnPaper& letter);

} // namespace paper
