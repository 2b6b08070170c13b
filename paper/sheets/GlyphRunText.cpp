#include "GlyphRunText.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>

#include <cmath>

namespace paper {

namespace {

// How far a glyph drawn as text may stand from its place in the run, in
// the run's units (points on a page, pixels on a picture): a fiftieth of a
// pixel on a picture, far below what antialiasing shows.
constexpr qreal kPlaceTolerance = 0.02;

// Qt keeps letter spacing in 64ths of a unit.
qreal asQtSpacing(qreal spacing)
{
    return std::round(spacing * 64) / 64;
}

// The font that draws the glyphs of `raw` as text: the same face at the
// same size, unhinted, placed by its advances alone.
QFont textFontOf(const QRawFont& raw)
{
    QFont font(raw.familyName());
    font.setStyleName(raw.styleName());
    font.setPixelSize(static_cast<int>(raw.pixelSize()));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    return font;
}

// The character each glyph of `raw` that `characters` uses stands for.
QHash<quint32, char32_t> charactersOf(const QRawFont& raw, const QString& characters)
{
    const QList<uint> points = characters.toUcs4();
    QList<quint32> glyphs(points.size());
    int count = static_cast<int>(glyphs.size());
    QHash<quint32, char32_t> map;
    if (!raw.glyphIndexesForChars(characters.constData(), static_cast<int>(characters.size()),
                                  glyphs.data(), &count) ||
        count != points.size())
        return map;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (glyphs[i] != 0)
            map.insert(glyphs[i], points[i]);
    }
    return map;
}

} // namespace

void drawGlyphRunAsText(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
                        const QString& characters)
{
    const QRawFont raw = run.rawFont();
    const QList<quint32> glyphs = run.glyphIndexes();
    const QList<QPointF> positions = run.positions();
    // A size QFont cannot take, in whole pixels, stays a glyph run.
    if (raw.pixelSize() != std::floor(raw.pixelSize()) || positions.size() != glyphs.size()) {
        painter.drawGlyphRun(origin, run);
        return;
    }
    const QHash<quint32, char32_t> map = charactersOf(raw, characters);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const QFont base = textFontOf(raw);
    // A picture plays a text item back with its top at the baseline less
    // the font's ascent in whole units, and its baseline below that at the
    // exact ascent: it comes back lower by the difference.
    const QPointF lift(0, QFontMetricsF(base).ascent() - QFontMetrics(base).ascent());
    const qsizetype count = glyphs.size();
    for (qsizetype start = 0; start < count;) {
        const auto character = map.constFind(glyphs[start]);
        if (character == map.constEnd()) {
            QGlyphRun one;
            one.setRawFont(raw);
            one.setGlyphIndexes({glyphs[start]});
            one.setPositions({positions[start]});
            painter.drawGlyphRun(origin, one);
            ++start;
            continue;
        }
        // The spacing between the first two glyphs, if the second one can
        // follow; then as far as each next one stands where Qt would put it.
        qreal spacing = 0;
        if (start + 1 < count && positions[start + 1].y() == positions[start].y())
            spacing =
                asQtSpacing(positions[start + 1].x() - positions[start].x() - advances[start].x());
        QString text;
        text.append(QString::fromUcs4(&*character, 1));
        qreal along = positions[start].x() + advances[start].x() + spacing;
        qsizetype end = start + 1;
        for (; end < count; ++end) {
            const auto next = map.constFind(glyphs[end]);
            if (next == map.constEnd() || positions[end].y() != positions[start].y() ||
                std::abs(positions[end].x() - along) > kPlaceTolerance)
                break;
            text.append(QString::fromUcs4(&*next, 1));
            along += advances[end].x() + spacing;
        }
        QFont font = base;
        if (end > start + 1 && spacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        painter.setFont(font);
        painter.drawText(origin + positions[start] - lift, text);
        start = end;
    }
}

} // namespace paper
