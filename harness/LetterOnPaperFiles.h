#pragma once

#include "paper/sheets/LetterOnPaper.h"

#include <QByteArray>

#include <filesystem>

class QPrinter;

namespace paper {
class Typesetter;
}

// A letter's PDF and first picture as the export commands write them,
// read back from their files: for the tests and benchmarks that look at
// what a user would get.
namespace letter_on_paper {

// The PDF 导出为PDF writes of `letter`.
QByteArray pdfOf(paper::Typesetter& typesetter, const paper::LetterOnPaper& letter);
// That PDF, written at `path`.
void savePdf(paper::Typesetter& typesetter, const paper::LetterOnPaper& letter,
             const std::filesystem::path& path);

// The first picture 导出为图片 writes of `letter` (the whole letter when
// it fits in one), as PNG.
QByteArray pngOf(paper::Typesetter& typesetter, const paper::LetterOnPaper& letter);

// Prints `letter` on `printer` as 打印 does once the printer is chosen.
void printOn(QPrinter& printer, paper::Typesetter& typesetter, const paper::LetterOnPaper& letter);

} // namespace letter_on_paper
