#include "GlyphRunText.h"

#include "paper/typesetting/SetLine.h"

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

// Adds the character each glyph of `raw` that `characters` uses stands for.
void mapCharacters(const QRawFont& raw, const QString& characters, QHash<quint32, char32_t>& map)
{
    const QList<uint> points = characters.toUcs4();
    QList<quint32> glyphs(points.size());
    int count = static_cast<int>(glyphs.size());
    if (!raw.glyphIndexesForChars(characters.constData(), static_cast<int>(characters.size()),
                                  glyphs.data(), &count) ||
        count != points.size())
        return;
    for (qsizetype i = 0; i < points.size(); ++i) {
        if (glyphs[i] != 0)
            map.insert(glyphs[i], points[i]);
    }
}

void appendCharacter(QString& text, char32_t character)
{
    if (QChar::requiresSurrogates(character)) {
        text.append(QChar(QChar::highSurrogate(character)));
        text.append(QChar(QChar::lowSurrogate(character)));
    } else {
        text.append(QChar(static_cast<char16_t>(character)));
    }
}

} // namespace

GlyphRunText::Face& GlyphRunText::faceOf(const QRawFont& raw)
{
    // Most runs are in the face of the run before.
    if (last_ != nullptr && raw == lastRaw_)
        return *last_;
    const QString key = raw.familyName() + QLatin1Char('\n') + raw.styleName() + QLatin1Char('\n') +
                        QString::number(raw.pixelSize());
    auto found = faces_.find(key);
    if (found == faces_.end()) {
        Face face;
        face.font = textFontOf(raw);
        // A picture plays a text item back with its top at the baseline
        // less the font's ascent in whole units, and its baseline below
        // that at the exact ascent: it comes back lower by the difference.
        face.lift =
            QPointF(0, QFontMetricsF(face.font).ascent() - QFontMetrics(face.font).ascent());
        found = faces_.emplace(key, face).first;
    }
    lastRaw_ = raw;
    last_ = &found->second;
    return found->second;
}

void GlyphRunText::draw(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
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
    Face& face = faceOf(raw);
    QHash<quint32, char32_t>& map = face.characters;
    // The characters of a line are mapped when one of its glyphs is new.
    for (quint32 glyph : glyphs) {
        if (!map.contains(glyph) && face.mapped != characters) {
            mapCharacters(raw, characters, map);
            face.mapped = characters;
            break;
        }
    }
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const qsizetype count = glyphs.size();
    qreal spacing = 0;
    for (qsizetype start = 0; start < count;) {
        const auto character = map.constFind(glyphs[start]);
        if (character == map.constEnd()) {
            painter.drawGlyphRun(origin, glyphRunOf(raw, {glyphs[start]}, {positions[start]}));
            ++start;
            continue;
        }
        // The spacing of the stretch before, as long as it places the next
        // glyph, else the one between the first two glyphs; then as far as
        // each next one stands where Qt would put it.
        const auto placed = [&](qsizetype at, qreal along) -> const char32_t* {
            if (at >= count || positions[at].y() != positions[start].y() ||
                std::abs(positions[at].x() - along) > kPlaceTolerance)
                return nullptr;
            const auto next = map.constFind(glyphs[at]);
            return next == map.constEnd() ? nullptr : &*next;
        };
        const qreal after = positions[start].x() + advances[start].x();
        qsizetype end = start + 1;
        if (end < count && positions[end].y() == positions[start].y() &&
            placed(end, after + spacing) == nullptr)
            spacing = asQtSpacing(positions[end].x() - after);
        QString text;
        text.reserve(count - start);
        appendCharacter(text, *character);
        qreal along = after + spacing;
        for (; end < count; ++end) {
            const char32_t* next = placed(end, along);
            if (next == nullptr)
                break;
            appendCharacter(text, *next);
            along += advances[end].x() + spacing;
        }
        // A font set again is kept in the picture again.
        QFont font = face.font;
        if (spacing != 0)
            font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
        if (painter.font() != font)
            painter.setFont(font);
        painter.drawText(origin + positions[start] - face.lift, text);
        start = end;
    }
}

} // namespace paper
