#include "GlyphRunText.h"

#include "paper/typesetting/SetLine.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace paper {

namespace {

// How far a glyph drawn as text may stand from its place in the run, in
// the run's units (points on a page): a tenth of a pixel in a preview at
// 150%, under half the step between the places Qt's rasteriser draws a
// glyph at there. Qt keeps advances and letter spacing in 64ths of a
// unit: with less room a justified line's spacing, rounded so, would part
// from the run within a few characters.
constexpr qreal kPlaceTolerance = 0.05;

// How much of the tolerance an item's first glyph may lead its place by.
constexpr qreal kLeadBy = 0.8;

// Qt keeps letter spacing in 64ths of a unit.
qreal asQtSpacing(qreal spacing)
{
    return std::round(spacing * 64) / 64;
}

// A picture keeps the whole font with every text item, its family twice:
// "Dedar Letter Serif" is 80 of its 120 bytes. The items name each family
// by a one-character alias instead, which Qt resolves to the family
// through its substitutions, for as long as the program runs. A circled
// number is the name of no installed family.
QString aliasOf(const QString& family)
{
    static QHash<QString, QString> aliases;
    const auto found = aliases.constFind(family);
    if (found != aliases.constEnd())
        return *found;
    QString alias;
    for (char16_t next = u'\u2460' + static_cast<char16_t>(aliases.size()); next < u'\u24ff';
         ++next) {
        alias = QString(QChar(next));
        if (!QFontDatabase::hasFamily(alias) && QFont::substitutes(alias).isEmpty())
            break;
        alias.clear();
    }
    if (alias.isEmpty())
        return family;
    QFont::insertSubstitution(alias, family);
    aliases.insert(family, alias);
    return alias;
}

// The font that draws the glyphs of `raw` as text: the same face at the
// same size, unhinted, placed by its advances alone.
QFont textFontOf(const QRawFont& raw)
{
    QFont font(aliasOf(raw.familyName()));
    // A regular face goes by its family alone, in fewer bytes.
    if (raw.styleName() != QLatin1String("Regular"))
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

// A letter or digit of a Western word: where a space goes between words
// (Qt gives a space between Han characters no word spacing).
bool isWestern(char32_t character)
{
    return character < 0x2000 && QChar::isLetterOrNumber(character);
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
        const QList<quint32> space = raw.glyphIndexesForString(QStringLiteral(" "));
        if (space.size() == 1 && space.front() != 0)
            face.space = raw.advancesForGlyphIndexes(space, QRawFont::UseDesignMetrics).front().x();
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

void GlyphRunText::add(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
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
    QList<quint32> unmapped;
    QList<QPointF> unmappedAt;
    const QTransform transform = painter.worldTransform();
    // A column's glyphs each stand on a baseline of their own. Qt lays a
    // text item out in 64ths of the picture's unit, where a baseline can
    // land a 64th off the glyph run's and round to the pixel below it: in
    // a column each item takes its baseline from its transform instead,
    // which keeps the run's place exactly.
    const bool column = std::any_of(positions.begin(), positions.end(), [&](const QPointF& at) {
        return at.y() != positions.front().y();
    });
    qreal spacing = 0;
    for (qsizetype start = 0; start < count;) {
        const auto character = map.constFind(glyphs[start]);
        if (character == map.constEnd()) {
            unmapped.append(glyphs[start]);
            unmappedAt.append(positions[start]);
            ++start;
            continue;
        }
        // Whether glyph `next` stands on the row of the item's first.
        const auto onRow = [&](qsizetype next) {
            return next < count && positions[next].y() == positions[start].y();
        };
        // The spacing of the stretch before, as long as it places the next
        // glyph, else the one between the first two glyphs; then as far as
        // each next one stands where Qt would put it.
        const auto placed = [&](qsizetype next, qreal along) -> const char32_t* {
            if (!onRow(next) || std::abs(positions[next].x() - along) > kPlaceTolerance)
                return nullptr;
            const auto found = map.constFind(glyphs[next]);
            return found == map.constEnd() ? nullptr : &*found;
        };
        const qreal after = positions[start].x() + advances[start].x();
        qsizetype end = start + 1;
        // A glyph set apart from both neighbours (a mark squeezed between
        // a Han character and a Latin word) is an item of its own, in the
        // spacing before, which it needs none of.
        bool alone = false;
        if (onRow(end) && placed(end, after + spacing) == nullptr) {
            const qreal gap = asQtSpacing(positions[end].x() - after);
            alone = onRow(end + 1) &&
                    placed(end + 1, positions[end].x() + advances[end].x() + gap) == nullptr;
            if (!alone)
                spacing = gap;
        }
        // The rounded spacing drifts from the run's by the same amount at
        // each glyph: the item starts as far the other way as it may, so
        // that it drifts across the whole tolerance before it must end.
        qreal lead = 0;
        if (!alone && onRow(end)) {
            const qreal drift = spacing - (positions[end].x() - after);
            if (std::abs(drift) > kPlaceTolerance / 64 && std::abs(drift) < kPlaceTolerance)
                lead = drift > 0 ? -kLeadBy * kPlaceTolerance : kLeadBy * kPlaceTolerance;
        }
        QString text;
        text.reserve(count - start);
        appendCharacter(text, *character);
        qreal along = after + spacing + lead;
        // A run leaves its word spaces out: one goes in as a space where
        // Qt would put the next glyph after it, with the letter spacing
        // and the item's word spacing, which the first space fixes.
        qreal wordSpacing = 0;
        bool spaced = false;
        char32_t last = *character;
        for (; end < count && !alone; ++end) {
            const char32_t* next = placed(end, along);
            if (next == nullptr && face.space > 0 && onRow(end) &&
                positions[end].x() - along >= face.space / 2 && isWestern(last) &&
                isWestern(map.value(glyphs[end]))) {
                const qreal afterSpace = along + face.space + spacing;
                const qreal word =
                    spaced ? wordSpacing : asQtSpacing(positions[end].x() - afterSpace);
                if (std::abs(word) <= face.space / 2) {
                    next = placed(end, afterSpace + word);
                    if (next != nullptr) {
                        text.append(QLatin1Char(' '));
                        along = afterSpace + word;
                        wordSpacing = word;
                        spaced = true;
                    }
                }
            }
            if (next == nullptr)
                break;
            appendCharacter(text, *next);
            last = *next;
            along += advances[end].x() + spacing;
        }
        const QPointF at = origin + positions[start] + QPointF(lead, 0);
        if (column)
            items_.push_back({QTransform::fromTranslate(0, at.y()) * transform, &face, spacing,
                              wordSpacing, QPointF(at.x(), 0) - face.lift, text});
        else
            items_.push_back({transform, &face, spacing, wordSpacing, at - face.lift, text});
        start = end;
    }
    if (!unmapped.isEmpty())
        painter.drawGlyphRun(origin, glyphRunOf(raw, unmapped, unmappedAt));
}

void GlyphRunText::drawAdded(QPainter& painter)
{
    if (items_.empty())
        return;
    // Items in the same transform and font go one after the other, as
    // text drawn in one colour looks the same in any order: each line's
    // spacing is set once, not again after every Latin word in it.
    std::vector<QTransform> transforms;
    for (Item& item : items_) {
        // Most items share the transform of the item before.
        if (transforms.empty() || transforms.back() != item.transform) {
            const auto found = std::find(transforms.begin(), transforms.end(), item.transform);
            item.group = static_cast<int>(found - transforms.begin());
            if (found == transforms.end())
                transforms.push_back(item.transform);
        } else {
            item.group = static_cast<int>(transforms.size() - 1);
        }
    }
    std::stable_sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        return std::tuple(a.group, a.face, a.spacing, a.wordSpacing) <
               std::tuple(b.group, b.face, b.spacing, b.wordSpacing);
    });
    painter.save();
    const Item* previous = nullptr;
    for (const Item& item : items_) {
        if (previous == nullptr || item.group != previous->group)
            painter.setWorldTransform(item.transform);
        if (previous == nullptr || item.face != previous->face ||
            item.spacing != previous->spacing || item.wordSpacing != previous->wordSpacing) {
            QFont font = item.face->font;
            if (item.spacing != 0)
                font.setLetterSpacing(QFont::AbsoluteSpacing, item.spacing);
            if (item.wordSpacing != 0)
                font.setWordSpacing(item.wordSpacing);
            painter.setFont(font);
        }
        painter.drawText(item.at, item.text);
        previous = &item;
    }
    painter.restore();
    items_.clear();
}

} // namespace paper
