#pragma once

#include "ColumnSetting.h"
#include "LineBreaking.h"
#include "LineFilling.h"
#include "PageGeometry.h"

#include <QList>
#include <QRawFont>
#include <QString>

#include <utility>
#include <vector>

// A paragraph shaped once in the letter's face: each character's glyphs
// and the width it is set at on the grid, with the punctuation adjusted as
// Chinese is typeset, and its break opportunities. Lines are filled from
// these widths, never by shaping again.
namespace paper {

// The letter's face at the letter's size.
struct SizedFace {
    QRawFont font;  // the cut, holding the letter's characters
    QString family; // its family, which falls back for a character the cut lacks
    qreal em = 0;
    // In columns the cut is the face's cut for columns, its characters at
    // their vertical forms.
    WritingMode mode = WritingMode::Horizontal;
    // Cuts looked in for a character the first lacks, before falling back.
    std::vector<QRawFont> moreCuts = {};
};

// A character as shaped: where it is in the text and which glyphs draw
// it. One is held for every character of a paragraph while its lines are
// set, so it is kept small: a paragraph holds fewer than 2^31 code units,
// and what few characters have (an ink offset, a stretch) is held apart.
struct ShapedCharacter {
    qint32 start = 0; // in the paragraph's text; it ends where the next starts
    qint32 firstGlyph = 0;
    qint32 glyphCount = 0;
    quint16 font = 0;                    // 0 the cut, others the faces it falls back on
    InColumn column = InColumn::Upright; // how it stands in a column
};

class ShapedParagraph {
public:
    // `solid` leaves out the gaps between Han and Latin.
    ShapedParagraph(const QString& text, const SizedFace& face, BreakStyle style,
                    bool solid = false);

    const QString& text() const { return text_; }
    const std::vector<ShapedCharacter>& characters() const { return characters_; }
    // Where character `i` ends in the text.
    qsizetype endOf(std::size_t i) const
    {
        return i + 1 < characters_.size() ? characters_[i + 1].start : text_.size();
    }
    // Where its glyphs start in the width it is set at.
    qreal inkOffset(std::size_t i) const { return inkOffsets_.empty() ? 0 : inkOffsets_[i]; }
    // Across: a dash drawn to fill its cell.
    qreal stretch(std::size_t i) const { return stretches_.empty() ? 1 : stretches_[i]; }
    // How each character is set: its width on the grid, its gap, its trim.
    const std::vector<SetCharacter>& setting() const { return set_; }
    // Given up once the lines are measured: placing the glyphs does not
    // need it.
    void releaseSetting() { std::vector<SetCharacter>().swap(set_); }
    // Whether character `i` is a blank, which is never drawn.
    bool blank(std::size_t i) const { return isBlank(text_[characters_[i].start]); }
    const Breaks& breaks() const { return breaks_; }
    // The breaks, given up once the lines are filled: they are not needed
    // to place the glyphs.
    Breaks takeBreaks() { return std::move(breaks_); }
    const std::vector<quint32>& glyphs() const { return glyphs_; }
    // The advance of glyphs()[g].
    qreal advanceOf(int g) const
    {
        const auto at = static_cast<std::size_t>(g);
        return g < cutGlyphs_ ? cutAdvances_[glyphs_[at]]
                              : advances_[at - static_cast<std::size_t>(cutGlyphs_)];
    }
    // The cut first, then the faces it fell back on.
    const std::vector<QRawFont>& fonts() const { return fonts_; }

private:
    void shape(const SizedFace& face);
    bool fromMoreCuts(std::size_t character, const QString& text, const SizedFace& face);
    void fallBack(std::size_t character, const QString& text, const SizedFace& face);
    void drawWith(std::size_t character, const QRawFont& font, const QList<quint32>& glyphs);
    void setPunctuation(const SizedFace& face, bool solid);
    void findBreaks(BreakStyle style);
    // Held for every character once any has one other than the default.
    void setInkOffset(std::size_t i, qreal offset);
    void setStretch(std::size_t i, qreal stretch);

    const QString text_; // shared with the paragraph's, never detached from it
    std::vector<ShapedCharacter> characters_;
    std::vector<SetCharacter> set_;
    std::vector<qreal> inkOffsets_; // none while every character's is 0
    std::vector<qreal> stretches_;  // none while every character's is 1
    Breaks breaks_;
    std::vector<quint32> glyphs_;
    int cutGlyphs_ = 0;              // the first glyphs, one a code point, from the cut
    std::vector<qreal> cutAdvances_; // of each of the cut's glyphs, by its index
    std::vector<qreal> advances_;    // of the glyphs after those, from other faces
    std::vector<QRawFont> fonts_;
};

} // namespace paper
