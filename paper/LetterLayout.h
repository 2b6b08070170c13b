#pragma once

#include <QFont>
#include <QString>

#include <memory>
#include <vector>

class QPainter;
class QTextLayout;

// The letter set on its pages: one layout for printing, the preview and
// both exports, so that they always agree.
namespace paper {

// One line on paper: the letter's own line, or a piece of one that is
// too long for the page.
struct PaperLine {
    QString text;
    qreal indent = 0; // from the writing area's left edge, in points
    int page = 0;
    int row = 0; // from the top of its page
};

class LetterLayout {
public:
    // Sets `letter` in the letter's face at 14 pt, its line breaks and
    // leading blanks kept, long lines wrapped under their indentation,
    // linesPerPage() rows to a page; the closing ("爱你的，" and the name)
    // never stands alone on a page. Raises PaperError when the face is not
    // installed.
    explicit LetterLayout(const QString& letter);
    ~LetterLayout();
    LetterLayout(const LetterLayout&) = delete;
    LetterLayout& operator=(const LetterLayout&) = delete;

    int pages() const { return pages_; }
    const std::vector<PaperLine>& lines() const { return lines_; }

    // Draws the text of `page` with the writing area's top left corner at
    // the painter's origin, in points: its lines and, when there is more
    // than one page, its number in the bottom margin.
    void drawText(QPainter& painter, int page) const;

private:
    // Adds the pieces of one of the letter's lines.
    void wrap(const QString& line);
    // The first line of the body that goes with the closing: the last two
    // lines with ink before it.
    qsizetype keptWithClosing(qsizetype firstOfClosing) const;
    // Puts linesPerPage() lines on each page, and `newPageAt` (when not -1)
    // at the top of one.
    void paginate(qsizetype newPageAt);

    QFont font_;
    QFont numberFont_;
    std::vector<PaperLine> lines_;
    std::vector<std::unique_ptr<QTextLayout>> shaped_; // one per line
    int pages_ = 1;
};

} // namespace paper
