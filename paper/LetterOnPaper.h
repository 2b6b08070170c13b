#pragma once

#include "LetterPaper.h"

#include <QString>

namespace paper {

// What goes on paper: the letter in the preview box, the name of its file
// (the document's title) and the paper chosen for the run.
struct LetterOnPaper {
    QString text;
    QString fileName;
    Paper paper = Paper::Plain;
};

// Who made the document, in what is printed and exported.
inline QString documentCreator()
{
    return QStringLiteral("云笺dedar");
}

} // namespace paper
