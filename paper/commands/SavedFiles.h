#pragma once

#include "paper/sheets/DrawingProgress.h"
#include "paper/sheets/LetterOnPaper.h"

#include <QString>

// The letter's PDF and pictures written to their files, as the export
// commands write them once the name is chosen.
namespace paper {

class LetterLayout;

// The PDF of `layout` (set on a4Page()), or its pictures (set on
// phonePicture()), saved at `path` as a letter file is replaced; a set of
// pictures is replaced together or not at all, and once it is, no numbered
// picture of an earlier letter is left beside it (leftoverPicturesOf()). `progress` is told of
// each page or band; when it says stop, nothing is written and false
// returned.
bool saveLetterPdf(const LetterLayout& layout, const LetterOnPaper& letter, const QString& path,
                   const ProgressReport& progress);
bool saveLetterPictures(const LetterLayout& layout, const LetterOnPaper& letter,
                        const QString& path, const ProgressReport& progress);

// "qtx.txt" → "qtx.pdf" for the extension "pdf"; a name without ".txt"
// gets the extension added.
QString exportFileName(const QString& letterFileName, const QString& extension);

// Where picture `index` (from 0) of `count` goes when "qtx.png" was
// chosen: "qtx-1.png", "qtx-2.png"…, or the name chosen when there is one.
QString numberedPictureName(const QString& chosen, int index, int count);

} // namespace paper
