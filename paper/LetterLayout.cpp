/*
 * Sets a letter into lines on paper and draws them, one page or one band of rows at a time. The
 * constructor shapes and fills each paragraph of the letter's form, and pagination runs only after
 * every line exists. Three vectors run in parallel, one entry per line: lines_ (text and place),
 * set_ (glyph runs) and roles_ (paragraph role). Pagination gives each line its page and row, and
 * keptWithClosing() can move the lines before the closing to a fresh page. Drawing looks lines up
 * by page and row and draws their runs at each row's baseline.
 */
#include "LetterLayout.h"

#include "LetterForm.h"
#include "LineFilling.h"

#include <QPainter>

#include <algorithm>
#include <limits>

namespace paper {

namespace {

using Role = FormParagraph::Role;

// Glyphs of one face in a row, drawn as one run.
class RunBuilder {
public:
    // The reservation is the line's inked character count; blanks are skipped later, so it can be
    // more than the glyphs added.
    explicit RunBuilder(qsizetype glyphs)
    {
        glyphs_.reserve(glyphs);
        positions_.reserve(glyphs);
    }

    // `face` tells the faces apart: the cut, or one it falls back on.
    void add(const QRawFont& font, int face, quint32 glyph, QPointF at)
    {
        // A QGlyphRun holds one raw font, so a change of face closes the open run; faces 0,0,1,0
        // give three runs.
        if (!glyphs_.isEmpty() && face != face_)
            finish();
        // The font is taken only when a run starts; later glyphs of the same face share it.
        if (glyphs_.isEmpty())
            font_ = font;
        face_ = face;
        glyphs_.append(glyph);
        positions_.append(at);
    }
    void finish()
    {
        if (glyphs_.isEmpty())
            return;
        QGlyphRun run;
        run.setRawFont(font_);
        run.setGlyphIndexes(glyphs_);
        run.setPositions(positions_);
        runs_.push_back(run);
        glyphs_.clear();
        positions_.clear();
    }
    std::vector<QGlyphRun> take()
    {
        // The open run is closed first so that the last glyphs are not lost; runs_ is left
        // moved-from.
        finish();
        return std::move(runs_);
    }

private:
    QRawFont font_;
    int face_ = -1;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
    std::vector<QGlyphRun> runs_;
};

} // namespace

LetterLayout::LetterLayout(const QString& letter, const QString& date, const SizedFace& face,
                           const PageGeometry& geometry)
    : geometry_(geometry), numberFont_(face.font)
{
    for (const FormParagraph& paragraph : letterForm(letter, date))
        setParagraph(paragraph, face);
    // A first pass with no forced break, since -1 matches no line.
    paginate(-1);
    if (geometry_.rowsPerPage > 0) {
        const qsizetype kept = keptWithClosing();
        if (kept > 0 && lines_[static_cast<std::size_t>(kept)].page != lines_.back().page &&
            static_cast<qsizetype>(lines_.size()) - kept <= geometry_.rowsPerPage)
            paginate(kept);
    }
    // Without a set page number size, the numbers take the letter's em.
    numberFont_.setPixelSize(geometry_.pageNumberSize > 0 ? geometry_.pageNumberSize : face.em);
}

LetterLayout::~LetterLayout() = default;

void LetterLayout::setParagraph(const FormParagraph& paragraph, const SizedFace& face)
{
    const qreal em = face.em;
    const qreal measure = geometry_.measureWidth();
    const ShapedParagraph shaped(paragraph.text, face, paragraph.breaks, paragraph.solid);
    const qreal indent = paragraph.indent * em;
    const qreal rightInset = paragraph.rightInset * em;
    // Only the first line is narrowed by the paragraph's indent; later lines span the measure less
    // the right inset.
    const qreal first = measure - indent - rightInset;
    const std::vector<FilledLine> filled =
        fillLines(shaped.set(), shaped.breaks(), first, measure - rightInset);
    for (std::size_t i = 0; i < filled.size(); ++i) {
        const FilledLine& line = filled[i];
        const qreal available = i == 0 ? first : measure - rightInset;
        const bool justified = paragraph.alignment == Alignment::Justified && !line.last;
        // A paragraph's last line is never spread, and an overfull line gets no negative extra.
        const qreal extra = justified ? std::max<qreal>(0, available - line.width) : 0;
        PaperLine onPaper;
        onPaper.justified = justified;
        onPaper.width = line.width + extra;
        onPaper.indent = i == 0 ? indent : 0;
        // Right alignment ends the line at the right inset and overrides the first line's indent.
        if (paragraph.alignment == Alignment::Right)
            onPaper.indent = measure - rightInset - line.width;
        // A line with no ink keeps an empty text; the span stops at the end of its last inked
        // character.
        if (line.inkEnd > line.first) {
            const auto& characters = shaped.characters();
            const ShapedCharacter& from = characters[static_cast<std::size_t>(line.first)];
            const ShapedCharacter& to = characters[static_cast<std::size_t>(line.inkEnd - 1)];
            onPaper.text = shaped.text().mid(from.start, to.start + to.length - from.start);
        }
        lines_.push_back(onPaper);
        // Appended together so that set_ and roles_ stay indexed like lines_.
        set_.push_back(glyphsOf(shaped, line, characterPositions(shaped.set(), line, extra)));
        roles_.push_back(static_cast<int>(paragraph.role));
    }
}

LetterLayout::SetLine LetterLayout::glyphsOf(const ShapedParagraph& shaped, const FilledLine& line,
                                             const std::vector<qreal>& positions) const
{
    SetLine set;
    RunBuilder runs(line.inkEnd - line.first);
    const auto& characters = shaped.characters();
    for (qsizetype i = line.first; i < line.inkEnd; ++i) {
        const ShapedCharacter& character = characters[static_cast<std::size_t>(i)];
        // Blanks draw nothing, but positions stays indexed by i - line.first.
        if (shaped.set()[static_cast<std::size_t>(i)].blank)
            continue;
        const QRawFont& font = shaped.fonts()[static_cast<std::size_t>(character.font)];
        qreal x = positions[static_cast<std::size_t>(i - line.first)] + character.inkOffset;
        for (int g = character.firstGlyph; g < character.firstGlyph + character.glyphCount; ++g) {
            const quint32 glyph = shaped.glyphs()[static_cast<std::size_t>(g)];
            // A stretched glyph gets a run of its own at 0, so drawRows() can scale it
            // horizontally about its own origin.
            if (character.stretch != 1) {
                QGlyphRun one;
                one.setRawFont(font);
                one.setGlyphIndexes({glyph});
                one.setPositions({QPointF(0, 0)});
                set.stretched.push_back({one, QPointF(x, 0), character.stretch});
            } else {
                runs.add(font, character.font, glyph, QPointF(x, 0));
            }
            // The pen moves by the scaled advance: an advance of 7 with stretch 2 moves it 14.
            x += shaped.advances()[static_cast<std::size_t>(g)] * character.stretch;
        }
    }
    set.runs = runs.take();
    return set;
}

qsizetype LetterLayout::keptWithClosing() const
{
    qsizetype closing = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(roles_.size()); ++i) {
        const auto role = static_cast<Role>(roles_[static_cast<std::size_t>(i)]);
        // The first Closing line wins; until one is met, the first Signature line stands in for
        // it.
        if (role == Role::Closing || (closing < 0 && role == Role::Signature)) {
            closing = i;
            if (role == Role::Closing)
                break;
        }
    }
    if (closing <= 0)
        return -1;
    qsizetype kept = closing;
    // Walks back to at most two non-blank lines, stopping at the salutation; blank lines are
    // passed over without counting, and kept only ever lands on a non-blank line.
    for (qsizetype i = closing - 1, body = 0; i >= 0 && body < 2; --i) {
        if (static_cast<Role>(roles_[static_cast<std::size_t>(i)]) == Role::Salutation)
            break;
        if (!lines_[static_cast<std::size_t>(i)].text.trimmed().isEmpty()) {
            kept = i;
            ++body;
        }
    }
    return kept;
}

void LetterLayout::paginate(qsizetype newPageAt)
{
    int page = 0;
    int row = 0;
    const int rows = geometry_.rowsPerPage;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines_.size()); ++i) {
        // A forced break at newPageAt is skipped when that line already starts a page; with no
        // rows per page, every line goes on page 0.
        if ((rows > 0 && row == rows) || (i == newPageAt && row > 0)) {
            ++page;
            row = 0;
        }
        lines_[static_cast<std::size_t>(i)].page = page;
        lines_[static_cast<std::size_t>(i)].row = row++;
    }
    pages_ = page + 1;
}

int LetterLayout::rowsOn(int page) const
{
    if (geometry_.rowsPerPage > 0)
        return geometry_.rowsPerPage;
    // Without rows per page, the whole letter is one tall sheet: page 0 has every line, others
    // none.
    return page == 0 ? static_cast<int>(lines_.size()) : 0;
}

void LetterLayout::drawText(QPainter& painter, int page) const
{
    drawRows(painter, page, 0, std::numeric_limits<int>::max());
    // A single page, or a sheet of no set height, has no number.
    if (pages_ > 1 && geometry_.sheetHeight > 0) {
        const QString number = QString::number(page + 1);
        const QList<quint32> glyphs = numberFont_.glyphIndexesForString(number);
        const QList<QPointF> advances =
            numberFont_.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
        qreal width = 0;
        QList<QPointF> positions;
        // Glyphs are laid side by side by design advances: "12" with advances 7 and 7 gets
        // positions 0 and 7 and a width of 14, centred at (sheetWidth - 14) / 2.
        for (const QPointF& advance : advances) {
            positions.append(QPointF(width, 0));
            width += advance.x();
        }
        QGlyphRun run;
        run.setRawFont(numberFont_);
        run.setGlyphIndexes(glyphs);
        run.setPositions(positions);
        painter.drawGlyphRun(QPointF((geometry_.sheetWidth - width) / 2,
                                     geometry_.sheetHeight - geometry_.pageNumberFromBottom),
                             run);
    }
}

void LetterLayout::drawRows(QPainter& painter, int page, int firstRow, int rows) const
{
    // The lines stand in the order of their pages and rows.
    const auto first = std::lower_bound(
        lines_.begin(), lines_.end(), std::pair(page, firstRow),
        [](const PaperLine& line, auto at) { return std::pair(line.page, line.row) < at; });
    const qreal left = geometry_.left();
    for (auto line = first; line != lines_.end() && line->page == page; ++line) {
        // Rows are counted from firstRow, so the band is drawn as if it started at the page's top.
        const int row = line->row - firstRow;
        if (row >= rows)
            break;
        // Each row's rule lies at top + (row + 1) × pitch; its baseline stands baselineAboveRule
        // above it.
        const QPointF origin(left + line->indent, geometry_.top + (row + 1) * geometry_.pitch -
                                                      geometry_.baselineAboveRule);
        const SetLine& set = set_[static_cast<std::size_t>(line - lines_.begin())];
        for (const QGlyphRun& run : set.runs)
            painter.drawGlyphRun(origin, run);
        for (const SetLine::Stretched& dash : set.stretched) {
            // Saving around each glyph keeps one glyph's scale from reaching the next.
            painter.save();
            painter.translate(origin + dash.at);
            painter.scale(dash.stretch, 1);
            painter.drawGlyphRun(QPointF(0, 0), dash.run);
            painter.restore();
        }
    }
}

} // namespace paper
