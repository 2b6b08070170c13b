#pragma once

#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <filesystem>

// The PDF tools of poppler-utils, run on a PDF the program wrote.
namespace testing_support {

// `pdftotext -layout` of the whole document, or of one page (from 1).
QString pdfText(const std::filesystem::path& pdf, int page = 0);
// `pdftotext -raw`: the text in the order it is drawn, the one reading
// that follows columns set from top to bottom.
QString pdfRawText(const std::filesystem::path& pdf);
// The output of `pdfinfo` and of `pdffonts`.
QString pdfInfo(const std::filesystem::path& pdf);
QString pdfFonts(const std::filesystem::path& pdf);
// The value of one `pdfinfo` field ("Pages", "Title", "Page size").
QString pdfInfoField(const std::filesystem::path& pdf, const QString& field);
int pdfPages(const std::filesystem::path& pdf);
// The document's XMP metadata (`pdfinfo -meta`), and what poppler
// complains of while reading the document (`pdfinfo`'s errors): nothing
// for a well-formed one.
QString pdfMetadata(const std::filesystem::path& pdf);
QString pdfComplaints(const std::filesystem::path& pdf);

// The lines of `text` with every blank (spaces, ideographic spaces,
// form feeds) removed, and the lines left empty dropped.
QStringList inkLines(const QString& text);

// The ink lines of every page in order. When there is more than one
// page, each page's last line must be its number, which is left out.
QStringList paperLines(const std::filesystem::path& pdf);

// The letter's own lines, in order, each found as one or more whole lines
// of the page text (a long line wraps); empty lines aside. Fails the test
// at the first line that does not match.
void expectLinesOnPaper(const QStringList& letterLines, const QStringList& paperLines);

// A word or a line of the text layer and its box, in points from the top
// left corner of its page (from 1).
struct TextBox {
    int page = 0;
    QRectF box;
    QString text;
};
// Every word (`pdftotext -bbox`) or every line (`pdftotext -bbox-layout`).
QList<TextBox> pdfWords(const std::filesystem::path& pdf);
QList<TextBox> pdfLines(const std::filesystem::path& pdf);

// A page (from 1) rendered by `pdftoppm` at `dpi` without smoothing, so
// that thin rules keep their own colour.
QImage pdfPageImage(const std::filesystem::path& pdf, int page, int dpi);
// Only `area` (in points from the page's top left corner) of it, for a
// resolution at which the whole page would be too large.
QImage pdfPageArea(const std::filesystem::path& pdf, int page, int dpi, const QRectF& area);

// Kangxi radicals and radical supplements (U+2E80 to U+2FDF) in `text`.
QString radicalsIn(const QString& text);

} // namespace testing_support
