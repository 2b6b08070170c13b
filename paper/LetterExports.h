#pragma once

#include "LetterOnPaper.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The letter saved as a PDF and as a picture, both laid out by
// LetterLayout like printing.
namespace paper {

class Typesetter;

// The letter as a PDF document titled "致" and the recipient's name, its
// author the sender, created by "云笺dedar", in Chinese (LetterDocument.h).
QByteArray letterPdf(Typesetter& typesetter, const LetterOnPaper& letter);

// The letter as a PNG picture for a phone (phonePicture()): 1080 pixels
// wide, one tall sheet.
QByteArray letterPng(Typesetter& typesetter, const LetterOnPaper& letter);

// The export commands: propose the letter file's name with ".pdf" or
// ".png" for ".txt" in the current folder (askSaveFileName(), which adds
// the extension to a name typed without one) and replace the file chosen
// as a letter file is replaced: a failure raises letters::LetterFileError
// and leaves an earlier file as it was.
void exportLetterPdfToChosenFile(QWidget* parent, Typesetter& typesetter,
                                 const LetterOnPaper& letter);
void exportLetterPictureToChosenFile(QWidget* parent, Typesetter& typesetter,
                                     const LetterOnPaper& letter);

// "qtx.txt" → "qtx.pdf" for the extension "pdf"; a name without ".txt"
// gets the extension added.
QString exportFileName(const QString& letterFileName, const QString& extension);

} // namespace paper
