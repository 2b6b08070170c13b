#include "ColumnPlacement.h"

#include "ColumnSetting.h"
#include "LineFilling.h"
#include "SetLine.h"
#include "ShapedParagraph.h"

#include <QGlyphRun>
#include <QList>
#include <QPointF>

#include <utility>

namespace paper {

namespace {

// Consecutive glyphs of one face that stand alike, drawn as one piece.
class Pieces {
public:
    explicit Pieces(std::vector<StretchedGlyph>& into) : into_(into) {}

    // A glyph at `at` from the line's origin, upright; or, turned, `along`
    // the column from the line's origin.
    void upright(const QRawFont& font, int face, quint32 glyph, QPointF at)
    {
        start(font, face, false, 1, {});
        glyphs_.append(glyph);
        positions_.append(at);
    }
    void turned(const QRawFont& font, int face, quint32 glyph, QPointF origin, qreal along,
                qreal stretch)
    {
        // A stretched glyph is a piece of its own.
        if (stretch != 1)
            finish();
        start(font, face, true, stretch, origin + QPointF(0, along));
        glyphs_.append(glyph);
        positions_.append(QPointF(along - (origin_.y() - origin.y()), 0));
        if (stretch != 1)
            finish();
    }
    void finish()
    {
        if (glyphs_.isEmpty())
            return;
        // Handed over whole: the piece holds the only copy.
        into_.push_back(
            {.run = glyphRunOf(font_, std::exchange(glyphs_, {}), std::exchange(positions_, {})),
             .at = origin_,
             .stretch = stretch_,
             .turned = turned_});
    }

private:
    void start(const QRawFont& font, int face, bool turned, qreal stretch, QPointF origin)
    {
        if (!glyphs_.isEmpty() && (face != face_ || turned != turned_))
            finish();
        if (!glyphs_.isEmpty())
            return;
        font_ = font;
        face_ = face;
        turned_ = turned;
        stretch_ = stretch;
        origin_ = origin;
    }

    std::vector<StretchedGlyph>& into_;
    QRawFont font_;
    int face_ = -1;
    bool turned_ = false;
    qreal stretch_ = 1;
    QPointF origin_;
    QList<quint32> glyphs_;
    QList<QPointF> positions_;
};

} // namespace

void placeInColumn(SetLine& onPaper, const ShapedParagraph& shaped, const FilledLine& line,
                   const std::vector<qreal>& positions, qreal em)
{
    Pieces pieces(onPaper.stretched);
    const auto& characters = shaped.characters();
    const QPointF turnedOrigin(-kTurnedBaseline * em, 0);
    for (qsizetype i = line.first; i < line.inkEnd; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const ShapedCharacter& character = characters[index];
        if (shaped.blank(index))
            continue;
        const QRawFont& font = shaped.fonts()[character.font];
        const qreal inkOffset = shaped.inkOffset(index);
        const qreal stretch = shaped.stretch(index);
        const qreal cellTop = positions[index];
        const auto glyphAt = [&](int g) { return shaped.glyphs()[static_cast<std::size_t>(g)]; };
        const int end = character.firstGlyph + character.glyphCount;
        if (character.column == InColumn::Turned) {
            qreal along = cellTop + inkOffset;
            for (int g = character.firstGlyph; g < end; ++g) {
                pieces.turned(font, character.font, glyphAt(g), turnedOrigin, along, stretch);
                along += shaped.advanceOf(g) * stretch;
            }
            continue;
        }
        // Upright glyphs, side by side across the column when there are
        // more than one (the digits of 纵中横), centred on it.
        qreal width = 0;
        for (int g = character.firstGlyph; g < end; ++g)
            width += shaped.advanceOf(g);
        qreal across = -width / 2;
        const qreal baseline = cellTop + inkOffset + kColumnOrigin * em;
        for (int g = character.firstGlyph; g < end; ++g) {
            pieces.upright(font, character.font, glyphAt(g), QPointF(across, baseline));
            across += shaped.advanceOf(g);
        }
    }
    pieces.finish();
}

} // namespace paper
