#include "LetterLayout.h"

#include "ColumnPlacement.h"
#include "LetterForm.h"
#include "LineFilling.h"
#include "Pagination.h"

#include <algorithm>
#include <utility>

namespace paper {

namespace {

// Glyphs of one face in a row, drawn as one run.
class RunBuilder {
public:
    // For about `glyphs` glyphs in all.
    explicit RunBuilder(qsizetype glyphs) : left_(glyphs) {}

    // `face` tells the faces apart: the cut, or one it falls back on.
    void add(const QRawFont& font, int face, quint32 glyph, QPointF at)
    {
        if (!glyphs_.isEmpty() && face != face_)
            finish();
        if (glyphs_.isEmpty()) {
            font_ = font;
            glyphs_.reserve(std::max<qsizetype>(left_, 1));
            positions_.reserve(std::max<qsizetype>(left_, 1));
        }
        face_ = face;
        glyphs_.append(glyph);
        positions_.append(at);
        --left_;
    }
    void finish()
    {
        if (glyphs_.isEmpty())
            return;
        // Handed over whole: the run holds the only copy.
        runs_.push_back(
            glyphRunOf(font_, std::exchange(glyphs_, {}), std::exchange(positions_, {})));
    }
    // How many runs are finished, after finishing the one begun.
    int finished()
    {
        finish();
        return static_cast<int>(runs_.size());
    }
    std::vector<QGlyphRun> take()
    {
        finish();
        return std::move(runs_);
    }

private:
    qsizetype left_;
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
    const std::vector<SheetLines> sheets = sheetsOf(lines_, geometry_.rowsPerPage);
    pages_ = static_cast<int>(sheets.size());
    for (int page = 0; page < pages_; ++page) {
        const SheetLines& sheet = sheets[static_cast<std::size_t>(page)];
        for (int row = 0; row < sheet.count; ++row) {
            SetLine& line = lines_[static_cast<std::size_t>(sheet.first + row)];
            line.page = page;
            line.row = row;
        }
        rowsOn_.push_back(geometry_.sheetHeight > 0 ? geometry_.rowsPerPage : sheet.count);
    }
    numberFont_.setPixelSize(geometry_.pageNumberSize > 0 ? geometry_.pageNumberSize : face.em);
}

LetterLayout::~LetterLayout() = default;

int LetterLayout::rowsOn(int page) const
{
    return page >= 0 && page < pages_ ? rowsOn_[static_cast<std::size_t>(page)] : 0;
}

void LetterLayout::setParagraph(const FormParagraph& paragraph, const SizedFace& face)
{
    const qreal em = face.em;
    const qreal measure = geometry_.measureWidth();
    ShapedParagraph shaped(paragraph.text, face, paragraph.breaks, paragraph.solid);
    const qreal indent = paragraph.indent * em;
    const qreal rightInset = paragraph.rightInset * em;
    const qreal first = measure - indent - rightInset;
    FillRules rules;
    if (paragraph.alignment == Alignment::Justified) {
        rules.loosest = kLoosestSpread * em;
        rules.noLoneCharacter = true;
        rules.hyphen = kHyphenWidth * em;
    }
    // The breaks go once the lines are filled, and the characters' widths
    // once the lines are measured, before the lines take memory of their
    // own: placing the glyphs needs neither.
    const std::vector<FilledLine> filled =
        fillLines(shaped.setting(), shaped.takeBreaks(), first, measure - rightInset, rules);
    const std::size_t firstLine = lines_.size();
    // Of each character from its line's start; the lines follow each other.
    std::vector<qreal> positions;
    positions.reserve(shaped.characters().size());
    for (std::size_t i = 0; i < filled.size(); ++i) {
        const FilledLine& line = filled[i];
        const qreal available = i == 0 ? first : measure - rightInset;
        const qsizetype gaps = spreadGaps(shaped.setting(), line);
        // A line that no break keeps within the looseness allowed, as one
        // before a long number, is set at its natural width rather than
        // spread further.
        const bool inside = paragraph.alignment == Alignment::Justified && !line.last;
        const bool justified =
            inside && available - line.width <= rules.loosest * static_cast<qreal>(gaps) + 1e-6;
        // A line compressed to fit, justified or the paragraph's last,
        // gives up no more than its marks can.
        const qreal extra =
            justified || line.width > available
                ? std::max(available - line.width, -lineShrink(shaped.setting(), line))
                : 0;
        SetLine& onPaper = lines_.emplace_back();
        onPaper.role = paragraph.role;
        onPaper.hyphenated = line.hyphenated;
        onPaper.kind = justified ? LineKind::Justified
                       : inside  ? LineKind::Ragged
                                 : LineKind::Natural;
        onPaper.width = line.width + extra;
        onPaper.spread = gaps > 0 ? extra / static_cast<qreal>(gaps) : 0;
        onPaper.indent = i == 0 ? indent : 0;
        if (paragraph.alignment == Alignment::Right)
            onPaper.indent = measure - rightInset - onPaper.width;
        characterPositions(shaped.setting(), line, extra, positions);
    }
    shaped.releaseSetting();
    for (std::size_t i = 0; i < filled.size(); ++i) {
        const FilledLine& line = filled[i];
        SetLine& onPaper = lines_[firstLine + i];
        if (line.inkEnd > line.first) {
            const auto& characters = shaped.characters();
            const ShapedCharacter& from = characters[static_cast<std::size_t>(line.first)];
            const qsizetype to = shaped.endOf(static_cast<std::size_t>(line.inkEnd - 1));
            onPaper.text = shaped.text().mid(from.start, to - from.start);
        }
        placeGlyphs(onPaper, shaped, line, positions);
    }
}

void LetterLayout::placeGlyphs(SetLine& onPaper, const ShapedParagraph& shaped,
                               const FilledLine& line, const std::vector<qreal>& positions) const
{
    if (geometry_.mode == WritingMode::VerticalRightToLeft) {
        placeInColumn(onPaper, shaped, line, positions, geometry_.em);
        return;
    }
    RunBuilder runs(line.inkEnd - line.first);
    const auto& characters = shaped.characters();
    for (qsizetype i = line.first; i < line.inkEnd; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const ShapedCharacter& character = characters[index];
        if (shaped.blank(index))
            continue;
        const QRawFont& font = shaped.fonts()[character.font];
        const qreal stretch = shaped.stretch(index);
        qreal along = positions[index] + shaped.inkOffset(index);
        for (int g = character.firstGlyph; g < character.firstGlyph + character.glyphCount; ++g) {
            const quint32 glyph = shaped.glyphs()[static_cast<std::size_t>(g)];
            const QPointF at = geometry_.alongLine(along);
            if (stretch != 1) {
                onPaper.stretched.push_back({.run = glyphRunOf(font, {glyph}, {QPointF(0, 0)}),
                                             .at = at,
                                             .stretch = stretch,
                                             .beforeRun = runs.finished()});
            } else {
                runs.add(font, character.font, glyph, at);
            }
            along += shaped.advanceOf(g) * stretch;
        }
    }
    onPaper.runs = runs.take();
}

} // namespace paper
