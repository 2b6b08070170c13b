#pragma once

#include "paper/sheets/DrawingProgress.h"
#include "paper/sheets/LetterOnPaper.h"

#include <QString>

class QPrinter;
class QWidget;

// Printing the letter, and the print preview, both laid out by the
// typesetter like the exports.
namespace paper {

class LetterLayout;
class Typesetter;

// The print command: asks for a printer (choosePrinter(), proposing the
// letter's PDF name in the current folder for printing to a file) and
// prints the letter there, set on the paper chosen in the print dialog
// (A4, A5, B5 or Letter; A4 for any other, and for 八行笺); cancelling
// prints nothing. Printing that takes longer than half a second shows a
// progress dialog. Gives the file printed to, if any.
QString printLetterOnChosenPrinter(QWidget* parent, Typesetter& typesetter,
                                   const LetterOnPaper& letter);

// The preview command: the letter's print preview (PreviewDialog), shown
// modally (runModal()), on the paper last chosen in the print dialog. Its print action prints as
// the print command does and closes it; closing it prints nothing. Drawing the pages that takes
// longer than half a second shows a progress dialog; cancelling it closes
// the preview. Gives the file its print action printed to, if any.
QString previewLetter(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter);

// What both print on the printer chosen: `layout` of `letter`, telling
// `progress` after each page. Raises PaperError when the printer cannot
// start or is in an error state after printing. A file printed to is
// written as the PDF export writes (saveLetterPdf()): an earlier file of
// that name stays as it was unless the whole letter is written, and a
// failure raises letters::LetterFileError with its reason. When
// `progress` says stop, the printer is asked to abort, no further page is
// drawn, a file printed to is left as it was, and false is returned.
bool printLetter(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter,
                 const ProgressReport& progress);

} // namespace paper
