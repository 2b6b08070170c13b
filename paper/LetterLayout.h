#pragma once

#include "PageGeometry.h"
#include "ShapedParagraph.h"

#include <QGlyphRun>
#include <QRawFont>
#include <QString>

#include <vector>

class QPainter;

// The letter set on its pages: one layout for printing, the preview and
// both exports, so that they always agree. Each paragraph is shaped once,
// its breaks found once, and its lines filled from the shaped widths.
namespace paper {

struct FilledLine;
struct FormParagraph;

// One line on paper.
struct PaperLine {
    QString text;     // its characters, hanging blanks left out
    qreal indent = 0; // where its first character starts, from the measure's left edge
    qreal width = 0;  // from its first character to the end of its last, as set
    bool justified = false;
    int page = 0;
    int row = 0; // from the top of its page
};

class LetterLayout {
public:
    // Sets `letter` in `face` on `geometry`'s grid in the letter's form,
    // with `date` under the signature unless it is empty. The closing,
    // the signature and the date never stand alone on a page: the last
    // two lines of the body go with them.
    LetterLayout(const QString& letter, const QString& date, const SizedFace& face,
                 const PageGeometry& geometry);
    ~LetterLayout();
    LetterLayout(const LetterLayout&) = delete;
    LetterLayout& operator=(const LetterLayout&) = delete;

    const PageGeometry& geometry() const { return geometry_; }
    int pages() const { return pages_; }
    // The rows ruled on `page`: a whole page's, or on one sheet as tall as
    // the letter, its lines'.
    int rowsOn(int page) const;
    const std::vector<PaperLine>& lines() const { return lines_; }

    // Draws the text of `page`, the painter's origin at its sheet's top
    // left corner: its lines and, when there is more than one page, its
    // number centred in the foot margin.
    void drawText(QPainter& painter, int page) const;
    // Draws the text of `rows` rows of `page` from `firstRow` on, moved up
    // so that `firstRow` stands where the page's first row does: a part of
    // a tall sheet set as a sheet of its own. No page number.
    void drawRows(QPainter& painter, int page, int firstRow, int rows) const;

    // The first line that goes with the closing, the signature and the
    // date (the last two lines of the body), or -1 when none does.
    qsizetype keptWithClosing() const;

private:
    // A line's glyphs, positioned from the start of its baseline.
    struct SetLine {
        std::vector<QGlyphRun> runs;
        struct Stretched {
            QGlyphRun run; // one glyph at 0
            QPointF at;
            qreal stretch;
        };
        std::vector<Stretched> stretched;
    };

    void setParagraph(const FormParagraph& paragraph, const SizedFace& face);
    SetLine glyphsOf(const ShapedParagraph& shaped, const FilledLine& line,
                     const std::vector<qreal>& positions) const;
    void paginate(qsizetype newPageAt);

    PageGeometry geometry_;
    std::vector<PaperLine> lines_;
    std::vector<SetLine> set_; // one per line
    std::vector<int> roles_;   // each line's paragraph role
    QRawFont numberFont_;
    int pages_ = 1;
};

} // namespace paper
