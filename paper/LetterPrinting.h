#pragma once

#include <QByteArray>
#include <QString>

class QPrinter;
class QWidget;

// Printing the letter and saving it as a PDF, both laid out by
// paintLetterPages().
namespace paper {

// The letter as a PDF document titled `title`, created by "云笺dedar".
QByteArray letterPdf(const QString& letter, const QString& title);

// Prints the letter on `printer` as the document `title`.
void printLetter(QPrinter& printer, const QString& letter, const QString& title);

// The print command: asks for a printer (choosePrinter()) and prints the
// letter there; cancelling prints nothing.
void printLetterOnChosenPrinter(QWidget* parent, const QString& letter,
                                const QString& letterFileName);

// The export command: proposes the letter file's name with ".pdf" for
// ".txt" in the current folder (askSaveFileName()) and replaces the file
// chosen with the PDF as a letter file is replaced: a failure raises
// letters::LetterFileError and leaves an earlier file as it was.
void exportLetterPdfToChosenFile(QWidget* parent, const QString& letter,
                                 const QString& letterFileName);

// "qtx.txt" → "qtx.pdf"; a name without ".txt" gets ".pdf" added.
QString pdfFileName(const QString& letterFileName);

} // namespace paper
