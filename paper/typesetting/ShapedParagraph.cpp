#include "ShapedParagraph.h"

#include <QGlyphRun>
#include <QHash>
#include <QTextLayout>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace paper {

namespace {

// Which side of its cell a full-width mark's blank half is on, when it
// can give it up where marks meet.
enum class MarkKind : std::uint8_t {
    None,
    Opening, // blank before its ink
    Closing, // blank after its ink
    Centred, // in a column, ink in the middle of its cell (：！？ as faces set them)
};

bool isDash(char32_t character)
{
    return character == 0x2014 || character == 0x2015;
}

// The full-width marks of Chinese text: each is set in a cell of one em,
// its ink on the side of the cell that faces the text it belongs to.
bool isChineseMark(char32_t character)
{
    return character >= 0x2000 && (isClosingPunctuation(QChar(character)) ||
                                   isOpeningPunctuation(QChar(character)) || isDash(character));
}

// Latin letters, digits and the marks that go with them (%, &, ...),
// which stand a quarter em from Han.
bool isLatinOrDigit(char32_t character)
{
    if (character < 0x80)
        return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
               (character >= 'A' && character <= 'Z') ||
               std::u32string_view(U"%&#@$+=*~").find(character) != std::u32string_view::npos;
    if (character == U'‰')
        return true;
    return QChar::script(character) == QChar::Script_Latin && QChar::isLetter(character);
}

char32_t firstCodePoint(QStringView text)
{
    if (text.size() > 1 && text[0].isHighSurrogate() && text[1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text.isEmpty() ? 0 : text[0].unicode();
}

char32_t lastCodePoint(QStringView text)
{
    const qsizetype n = text.size();
    if (n > 1 && text[n - 1].isLowSurrogate() && text[n - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[n - 2], text[n - 1]);
    return n == 0 ? 0 : text[n - 1].unicode();
}

// `value` for the `i`th of `count` characters in `values`, which holds
// nothing while every one is `usual`.
void holdFor(std::vector<qreal>& values, std::size_t count, std::size_t i, qreal value, qreal usual)
{
    if (values.empty()) {
        if (value == usual)
            return;
        values.resize(count, usual);
    }
    values[i] = value;
}

} // namespace

ShapedParagraph::ShapedParagraph(const QString& text, const SizedFace& face, BreakStyle style,
                                 bool solid)
    : text_(text)
{
    fonts_.push_back(face.font);
    shape(face);
    setPunctuation(face, solid);
    findBreaks(style);
}

void ShapedParagraph::shape(const SizedFace& face)
{
    // One glyph for each code point, straight from the face's character
    // map: every glyph drawn then maps back to the character it stands for
    // in a PDF's text layer (a ligature such as that of "——" would not).
    glyphs_.resize(static_cast<std::size_t>(text_.size()));
    int count = static_cast<int>(text_.size());
    if (!face.font.glyphIndexesForChars(text_.constData(), static_cast<int>(text_.size()),
                                        glyphs_.data(), &count))
        count = 0;
    glyphs_.resize(static_cast<std::size_t>(count));
    cutGlyphs_ = count;
    // Each glyph's advance is read once and kept by glyph, not by
    // character: the cut holds few glyphs, however long the letter.
    quint32 highest = 0;
    for (const quint32 id : glyphs_)
        highest = std::max(highest, id);
    std::vector<quint32> distinct;
    {
        std::vector<bool> seen(count > 0 ? highest + 1 : 0, false);
        for (const quint32 id : glyphs_) {
            if (!seen[id]) {
                seen[id] = true;
                distinct.push_back(id);
            }
        }
    }
    // The face's metrics come rounded to 1/64 of a pixel, so a full-width
    // glyph may be a hair short of its cell: the grid is whole ems.
    cutAdvances_.assign(count > 0 ? highest + 1 : 0, 0);
    constexpr int kBlock = 256;
    std::array<QPointF, kBlock> advances;
    const int distinctCount = static_cast<int>(distinct.size());
    for (int from = 0; from < distinctCount; from += kBlock) {
        const int block = std::min(kBlock, distinctCount - from);
        face.font.advancesForGlyphIndexes(distinct.data() + from, advances.data(), block,
                                          QRawFont::UseDesignMetrics);
        for (int g = 0; g < block; ++g) {
            const qreal advance = advances[static_cast<std::size_t>(g)].x();
            cutAdvances_[distinct[static_cast<std::size_t>(from + g)]] =
                std::abs(advance - face.em) <= face.em / 256 ? face.em : advance;
        }
    }

    // A character is a code point with the marks that combine with it; a
    // letter holds no clusters more complex than that.
    characters_.reserve(static_cast<std::size_t>(text_.size()));
    set_.reserve(static_cast<std::size_t>(text_.size()));
    const auto codePointEnd = [&](qsizetype at) {
        return at + (text_[at].isHighSurrogate() && at + 1 < text_.size() &&
                             text_[at + 1].isLowSurrogate()
                         ? 2
                         : 1);
    };
    const auto combines = [&](qsizetype at) {
        const char32_t point = firstCodePoint(QStringView(text_).sliced(at));
        const QChar::Category category = QChar::category(point);
        return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
               category == QChar::Mark_Enclosing || point == 0x200d ||
               (point >= 0xfe00 && point <= 0xfe0f);
    };
    const bool inColumns = face.mode == WritingMode::VerticalRightToLeft;
    qsizetype start = 0;
    int glyph = 0;
    while (start < text_.size()) {
        qsizetype end = codePointEnd(start);
        while (end < text_.size() && combines(end))
            end = codePointEnd(end);
        // In a column, one or two digits share a cell.
        const qsizetype across = inColumns ? acrossEnd(text_, start) : start;
        end = std::max(end, across);
        ShapedCharacter character{static_cast<qint32>(start), glyph, 0};
        if (inColumns) {
            character.column =
                across > start ? InColumn::Across
                : uprightInColumn(firstCodePoint(QStringView(text_).sliced(start))) ||
                        uprightMarkAt(text_, start)
                    ? InColumn::Upright
                    : InColumn::Turned;
        }
        for (qsizetype at = start; at < end; ++at) {
            if (!text_[at].isLowSurrogate())
                ++character.glyphCount;
        }
        glyph += character.glyphCount;
        SetCharacter set;
        for (int g = character.firstGlyph; g < glyph; ++g)
            set.width += advanceOf(g);
        set.blank = isBlank(text_[start]);
        const bool missing =
            !set.blank && std::any_of(glyphs_.begin() + character.firstGlyph,
                                      glyphs_.begin() + glyph, [](quint32 id) { return id == 0; });
        characters_.push_back(character);
        set_.push_back(set);
        if (missing) {
            const QString text = text_.mid(start, end - start);
            if (!fromMoreCuts(characters_.size() - 1, text, face))
                fallBack(characters_.size() - 1, text, face);
        }
        start = end;
    }
}

// A character the cut leaves out for another cut of the face to hold is
// taken from there.
bool ShapedParagraph::fromMoreCuts(std::size_t character, const QString& text,
                                   const SizedFace& face)
{
    for (const QRawFont& cut : face.moreCuts) {
        const QList<quint32> glyphs = cut.glyphIndexesForString(text);
        if (glyphs.isEmpty() || glyphs.contains(0))
            continue;
        drawWith(character, cut, glyphs);
        return true;
    }
    return false;
}

// Character `index` drawn with `glyphs` of `font`, not the cut's own: its glyphs
// go at the end, where no other character's are.
void ShapedParagraph::drawWith(std::size_t index, const QRawFont& font,
                               const QList<quint32>& glyphs)
{
    ShapedCharacter& character = characters_[index];
    const auto found = std::find(fonts_.begin(), fonts_.end(), font);
    character.font = static_cast<quint16>(found - fonts_.begin());
    if (found == fonts_.end())
        fonts_.push_back(font);
    character.firstGlyph = static_cast<int>(glyphs_.size());
    character.glyphCount = static_cast<int>(glyphs.size());
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    qreal width = 0;
    for (int g = 0; g < character.glyphCount; ++g) {
        glyphs_.push_back(glyphs[g]);
        advances_.push_back(advances[g].x());
        width += advances[g].x();
    }
    set_[index].width = width;
}

// A character the cut lacks, a box in the cut, is shaped in whatever face
// Qt falls back on for it.
void ShapedParagraph::fallBack(std::size_t character, const QString& text, const SizedFace& face)
{
    QFont font(face.family);
    font.setPixelSize(static_cast<int>(face.em));
    font.setHintingPreference(QFont::PreferNoHinting);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty() || runs[0].glyphIndexes().isEmpty())
        return;
    drawWith(character, runs[0].rawFont(), runs[0].glyphIndexes());
}

void ShapedParagraph::setPunctuation(const SizedFace& face, bool solid)
{
    const qreal em = face.em;
    const qreal half = em / 2;
    // Where two marks meet, the first gives up all but a hair of its blank
    // half: a PDF reader takes two characters that overlap by half their
    // width for one line broken in two.
    const qreal squeeze = em * 0.49;
    // Where a mark's ink lies in its cell, from its outline, read once for
    // each glyph of the cut.
    QHash<quint32, QRectF> outlines;
    const bool inColumns = face.mode == WritingMode::VerticalRightToLeft;
    const auto ink = [&](std::size_t i) {
        const ShapedCharacter& character = characters_[i];
        const QRawFont& font = fonts_[static_cast<std::size_t>(character.font)];
        const quint32 glyph = glyphs_[static_cast<std::size_t>(character.firstGlyph)];
        QRectF outline;
        if (character.font != 0) {
            outline = font.boundingRect(glyph);
        } else {
            auto known = outlines.constFind(glyph);
            if (known == outlines.constEnd())
                known = outlines.insert(glyph, font.boundingRect(glyph));
            outline = *known;
        }
        // Along the column, an upright mark's ink is its height.
        if (inColumns && character.column == InColumn::Upright)
            outline = inkAlongColumn(outline, em);
        return outline.translated(inkOffset(i), 0);
    };
    std::vector<MarkKind> kinds(characters_.size(), MarkKind::None);
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        const ShapedCharacter& character = characters_[i];
        SetCharacter& set = set_[i];
        const QStringView text =
            QStringView(text_).sliced(character.start, endOf(i) - character.start);
        const char32_t first = firstCodePoint(text);
        if (text.size() == 1 && isChineseMark(first) && character.glyphCount == 1) {
            // A dash is drawn with its ink across the whole cell and a
            // little over, so that "——" is one unbroken line. A mark narrower
            // than its cell, as the quotes of some Kai faces are, takes the
            // whole cell.
            if (isDash(first)) {
                const QRectF drawn = ink(i);
                // Over by at least half its thickness, for a face whose
                // dash has round ends.
                const qreal over = drawn.height() / 2 + em * 0.01;
                const qreal stretch = drawn.width() > 0 ? (em + 2 * over) / drawn.width() : 1;
                setStretch(i, stretch);
                setInkOffset(i, -over - drawn.left() * stretch);
                set.width = em;
            } else if (set.width < em * 0.98) {
                if (isOpeningPunctuation(text[0]))
                    setInkOffset(i, em - set.width);
                else if (!isClosingPunctuation(text[0]))
                    setInkOffset(i, (em - set.width) / 2);
                set.width = em;
            }
            if (isOpeningPunctuation(text[0]) && ink(i).left() >= half - em * 0.02)
                kinds[i] = MarkKind::Opening;
            else if (isClosingPunctuation(text[0]) && ink(i).right() <= half + em * 0.02)
                kinds[i] = MarkKind::Closing;
            else if (inColumns && character.column == InColumn::Upright)
                kinds[i] = MarkKind::Centred;
        }
        // A Western mark upright among Chinese takes a cell of its own, its
        // ink in the middle of it.
        if (inColumns && character.column == InColumn::Upright && first < 0x80) {
            setInkOffset(i, em / 2 - ink(i).center().x());
            set.width = em;
            kinds[i] = MarkKind::Centred;
        }
        // Digits across a cell take it whole, set solid like Han.
        if (character.column == InColumn::Across)
            set.width = em;
        set.closing = isClosingPunctuation(text[0]);
        if (i > 0) {
            // The last unit of the character before.
            const QChar end = text_[character.start - 1];
            set.joined = (holdsAWord(end) && holdsAWord(text[0])) ||
                         (isDash(end.unicode()) && isDash(first));
        }
        if (i > 0 && !solid && character.column != InColumn::Across &&
            characters_[i - 1].column != InColumn::Across) {
            const ShapedCharacter& before = characters_[i - 1];
            const char32_t last = lastCodePoint(
                QStringView(text_).sliced(before.start, character.start - before.start));
            if ((isHan(last) && isLatinOrDigit(first)) || (isLatinOrDigit(last) && isHan(first)))
                set.gapBefore = em / 4;
        }
    }
    // Where two marks meet, the blank halves between them go: a closing
    // mark before another mark gives up its right half, an opening mark
    // after another opening mark (in a column, or a centred one) its left
    // half.
    const auto exclaims = [&](std::size_t i) {
        const QChar mark = text_[characters_[i].start];
        return mark == QChar(0xff01) || mark == QChar(0xff1f);
    };
    for (std::size_t i = 0; i + 1 < characters_.size(); ++i) {
        // "！！！" keeps its cells, or it reads as "!!!".
        if (exclaims(i) && exclaims(i + 1))
            continue;
        if (kinds[i] == MarkKind::Closing && kinds[i + 1] != MarkKind::None) {
            set_[i].width -= squeeze;
        } else if ((kinds[i] == MarkKind::Opening || kinds[i] == MarkKind::Centred) &&
                   kinds[i + 1] == MarkKind::Opening) {
            set_[i + 1].width -= squeeze;
            setInkOffset(i + 1, inkOffset(i + 1) - squeeze);
        }
    }
    // A closing mark that ends a line may stand at half width there (its
    // ink keeps inside the measure, where the line ends), and a hair less. Inside a line
    // that would be too loose, a mark in a full cell may give up its blank
    // half, and a gap between Han and Latin half of itself.
    for (std::size_t i = 0; i < characters_.size(); ++i) {
        SetCharacter& set = set_[i];
        const bool full = set.width > em - 1e-9;
        if (kinds[i] == MarkKind::Closing && full) {
            // All of its blank but a hair, where nothing follows it.
            set.endTrim = std::min(em * 0.51, em - ink(i).right());
            set.shrink = squeeze;
        } else if (kinds[i] == MarkKind::Opening && full) {
            // Flush at a line's start, as its blank half would look like
            // an indent.
            set.startTrim = squeeze;
            if (i == 0 || kinds[i - 1] == MarkKind::None) {
                set.shrink = squeeze;
                set.opening = true;
            }
        } else if (set.gapBefore > 0) {
            set.shrink = set.gapBefore / 2;
        }
    }
}

void ShapedParagraph::findBreaks(BreakStyle style)
{
    // The characters' own starts are the positions between them.
    BreakIndexes between;
    between.reserve(characters_.size());
    for (std::size_t i = 1; i < characters_.size(); ++i)
        between.push_back(characters_[i].start);
    Breaks found = breaksBetween(text_, style, std::move(between));
    // Where each character is one code unit, as in most letters, a
    // position in the text is already the character it stands before.
    if (characters_.size() == static_cast<std::size_t>(text_.size())) {
        breaks_ = std::move(found);
        return;
    }
    // Positions in the text become the characters they stand before: both
    // run in order, so each list is walked once beside the characters.
    const auto toCharacters = [&](BreakIndexes& positions) {
        std::size_t character = 0;
        std::size_t kept = 0;
        for (const qsizetype position : positions) {
            while (character < characters_.size() && characters_[character].start < position)
                ++character;
            if (character > 0 && character < characters_.size() &&
                characters_[character].start == position)
                positions[kept++] = static_cast<qint32>(character);
        }
        positions.resize(kept);
    };
    for (BreakIndexes* positions :
         {&found.good, &found.keepRules, &found.anywhere, &found.closer, &found.hyphens})
        toCharacters(*positions);
    breaks_ = std::move(found);
}

void ShapedParagraph::setInkOffset(std::size_t i, qreal offset)
{
    holdFor(inkOffsets_, characters_.size(), i, offset, 0);
}

void ShapedParagraph::setStretch(std::size_t i, qreal stretch)
{
    holdFor(stretches_, characters_.size(), i, stretch, 1);
}

} // namespace paper
