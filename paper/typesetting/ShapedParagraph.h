#pragma once

#include "ColumnSetting.h"
#include "LineBreaking.h"
#include "LineFilling.h"
#include "PageGeometry.h"

#include <QList>
#include <QRawFont>
#include <QString>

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

struct ShapedCharacter {
    qsizetype start = 0; // in the paragraph's text
    qsizetype length = 0;
    int firstGlyph = 0;
    int glyphCount = 0;
    int font = 0;                        // 0 the cut, others the faces it falls back on
    InColumn column = InColumn::Upright; // how it stands in a column
    qreal inkOffset = 0;                 // where its glyphs start in the width it is set at
    qreal stretch = 1;                   // across: a dash drawn to fill its cell
};

class ShapedParagraph {
public:
    // `solid` leaves out the gaps between Han and Latin.
    ShapedParagraph(const QString& text, const SizedFace& face, BreakStyle style,
                    bool solid = false);

    const QString& text() const { return text_; }
    const std::vector<ShapedCharacter>& characters() const { return characters_; }
    // How each character is set: its width on the grid, its gap, its trim.
    const std::vector<SetCharacter>& setting() const { return set_; }
    const Breaks& breaks() const { return breaks_; }
    const std::vector<quint32>& glyphs() const { return glyphs_; }
    const std::vector<qreal>& advances() const { return advances_; }
    // The cut first, then the faces it fell back on.
    const std::vector<QRawFont>& fonts() const { return fonts_; }

private:
    void shape(const SizedFace& face);
    bool fromMoreCuts(ShapedCharacter& character, const SizedFace& face);
    void fallBack(ShapedCharacter& character, const SizedFace& face);
    void drawWith(ShapedCharacter& character, const QRawFont& font, const QList<quint32>& glyphs);
    void setPunctuation(const SizedFace& face, bool solid);
    void findBreaks(BreakStyle style);

    const QString text_; // shared with the paragraph's, never detached from it
    std::vector<ShapedCharacter> characters_;
    std::vector<SetCharacter> set_;
    Breaks breaks_;
    std::vector<quint32> glyphs_;
    std::vector<qreal> advances_;
    std::vector<QRawFont> fonts_;
};

} // namespace paper
