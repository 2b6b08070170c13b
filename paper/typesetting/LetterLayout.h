#pragma once

#include "PageGeometry.h"
#include "SetLine.h"
#include "ShapedParagraph.h"

#include <QRawFont>
#include <QString>

#include <vector>

// The letter set on its sheets: one layout for printing, the preview and
// both exports, so that they always agree. Each paragraph is shaped once,
// its breaks found once, and its lines filled from the shaped widths.
namespace paper {

struct FilledLine;

// The most a justified line is spread at each gap, in ems, unless no
// other break keeps the rules.
constexpr qreal kLoosestSpread = 0.1;
// A hyphen at the end of a line that breaks a long Latin word, in ems.
constexpr qreal kHyphenWidth = 0.33;
struct FormParagraph;

class LetterLayout {
public:
    // Sets `letter` in `face` on `geometry`'s grid in the letter's form,
    // with `date` under the signature unless it is empty, and puts its
    // lines on sheets (sheetsOf()).
    LetterLayout(const QString& letter, const QString& date, const SizedFace& face,
                 const PageGeometry& geometry);
    ~LetterLayout();
    LetterLayout(const LetterLayout&) = delete;
    LetterLayout& operator=(const LetterLayout&) = delete;

    const PageGeometry& geometry() const { return geometry_; }
    int pages() const { return pages_; }
    // The rows ruled on `page`: a whole page's, or on a sheet as tall as
    // its lines, its lines'.
    int rowsOn(int page) const;
    // Every line, in the order of their pages and rows.
    const std::vector<SetLine>& lines() const { return lines_; }
    // The face page numbers are set in, at their size.
    const QRawFont& numberFont() const { return numberFont_; }

private:
    void setParagraph(const FormParagraph& paragraph, const SizedFace& face);
    // `positions` of the paragraph's characters, each from its line's start.
    void placeGlyphs(SetLine& onPaper, const ShapedParagraph& shaped, const FilledLine& line,
                     const std::vector<qreal>& positions) const;

    PageGeometry geometry_;
    std::vector<SetLine> lines_;
    std::vector<int> rowsOn_; // of each page
    QRawFont numberFont_;
    int pages_ = 1;
};

} // namespace paper
