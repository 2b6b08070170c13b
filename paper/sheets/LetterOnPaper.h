#pragma once

#include "PaperDrawing.h"

#include "paper/typesetting/LetterText.h"

#include <QDate>
#include <QString>

namespace paper {

// What goes on paper: the letter in the preview box, the name of its file,
// the paper and face chosen for the run, the date written under the
// signature (none when null) and the two names the document's metadata
// carries.
struct LetterOnPaper {
    QString text;
    QString fileName;
    Paper paper = Paper::Plain;
    LetterFace face = LetterFace::Song;
    // Braced, so that a letter given by its first fields alone leaves these
    // empty without a warning.
    QDate date{};
    QString sender{};
    QString recipient{};

    // What the typesetter sets of it.
    LetterText typeset() const { return {text, face, date}; }
};

} // namespace paper
