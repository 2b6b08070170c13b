#pragma once

#include "LetterOnPaper.h"
#include "PaperProgress.h"

#include <QByteArray>
#include <QString>

class QWidget;

// The letter saved as a PDF and as pictures, both laid out by LetterLayout
// like printing.
namespace paper {

class LetterLayout;
class Typesetter;

// The letter as a PDF document titled "致" and the recipient's name, its
// author the sender, created by "云笺dedar", in Chinese (LetterDocument.h).
QByteArray letterPdf(Typesetter& typesetter, const LetterOnPaper& letter);

// The letter's first picture for a phone (phonePicture()) as a PNG: 1080
// pixels wide, the whole letter when it fits in one (letterPictureRows()).
QByteArray letterPng(Typesetter& typesetter, const LetterOnPaper& letter);

// The export commands: propose the letter file's name with ".pdf" or
// ".png" for ".txt" in the current folder (askSaveFileName(), which adds
// the extension to a name typed without one) and replace the file chosen
// as a letter file is replaced: a failure raises letters::LetterFileError
// and leaves an earlier file as it was. Work that takes longer than half
// a second shows a progress dialog; cancelling it writes nothing.
void exportLetterPdfToChosenFile(QWidget* parent, Typesetter& typesetter,
                                 const LetterOnPaper& letter);
// A letter longer than one picture holds is saved as numbered pictures
// (numberedPictureName()), all of them replaced together or none.
void exportLetterPictureToChosenFile(QWidget* parent, Typesetter& typesetter,
                                     const LetterOnPaper& letter);

// What the export commands do once the name is chosen: the PDF, or the
// pictures of `layout` (set on phonePicture()), saved at `path`.
// `progress` is told of each page or band; when it says stop, nothing is
// written and false returned.
bool saveLetterPdf(const LetterLayout& layout, const LetterOnPaper& letter, const QString& path,
                   const ProgressReport& progress = {});
bool saveLetterPictures(const LetterLayout& layout, const LetterOnPaper& letter,
                        const QString& path, const ProgressReport& progress = {});

// "qtx.txt" → "qtx.pdf" for the extension "pdf"; a name without ".txt"
// gets the extension added.
QString exportFileName(const QString& letterFileName, const QString& extension);

// Where picture `index` (from 0) of `count` goes when "qtx.png" was
// chosen: "qtx-1.png", "qtx-2.png"…, or the name chosen when there is one.
QString numberedPictureName(const QString& chosen, int index, int count);

} // namespace paper
