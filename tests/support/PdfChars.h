#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <filesystem>

// Each character of a PDF's text layer with its own box, read with
// poppler's library: where pdftotext gives words and lines, the
// typesetting tests need every character's place.
namespace testing_support {

// One character of the text layer (one code point, so a character beyond
// the BMP is two UTF-16 units) and its box, in points from the top left
// corner of its page (from 1). Blanks are not characters of the layer:
// poppler turns them into the gaps between words.
struct PdfChar {
    int page = 0;
    QRectF box;
    QString text;
};

// Every character of `pdf`, page by page, in poppler's reading order.
// Fails the test when the file cannot be read.
QList<PdfChar> pdfChars(const std::filesystem::path& pdf);

// The characters of one line of a page, left to right.
struct PdfCharLine {
    int page = 0;
    QList<PdfChar> chars;

    QString text() const;
    QRectF box() const; // the union of its characters' boxes
};

// `chars` gathered into lines: the characters of a page whose boxes share
// most of their height stand on one line, whatever their face or size.
// Lines come page by page, top to bottom, each left to right.
QList<PdfCharLine> pdfCharLines(const QList<PdfChar>& chars);
QList<PdfCharLine> pdfCharLines(const std::filesystem::path& pdf);

} // namespace testing_support
