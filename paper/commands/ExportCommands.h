#pragma once

#include "paper/sheets/LetterOnPaper.h"

#include <QStringList>

class QWidget;

// The export commands: the letter saved as a PDF or as pictures, laid out
// by the typesetter like printing.
namespace paper {

class Typesetter;

// Each proposes the letter file's name with ".pdf" or ".png" for ".txt"
// in the current folder (askSaveFileName(), which adds the extension to a
// name typed without one) and replaces the file chosen as a letter file
// is replaced: a failure raises letters::LetterFileError and leaves an
// earlier file as it was. Work that takes longer than half a second shows
// a progress dialog; cancelling it writes nothing. Each gives the files
// it wrote, in their order; none when it was cancelled.
QStringList exportLetterPdfToChosenFile(QWidget* parent, Typesetter& typesetter,
                                        const LetterOnPaper& letter);
// A letter longer than one picture holds is saved as numbered pictures
// (numberedPictureName()), all of them replaced together or none; when
// numbered pictures of that name are there already, the user is asked
// once before they are replaced or removed (confirmReplacingPictures()).
QStringList exportLetterPictureToChosenFile(QWidget* parent, Typesetter& typesetter,
                                            const LetterOnPaper& letter);

} // namespace paper
