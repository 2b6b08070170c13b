#include "LineFilling.h"

#include <algorithm>

namespace paper {

namespace {

// A tolerance for widths summed up in floating point.
constexpr qreal kSlack = 1e-6;

// What character `c` adds to a line's width: its gap and its advance,
// added to each other before they are added to a sum. Added to the sum one
// after the other, they make a loop that GCC 12 vectorises wrongly at -O2
// and above, counting a character twice.
qreal widthAdded(const SetCharacter& c)
{
    return c.gapBefore + c.width;
}

// The running sums of the widths, held for one character in every
// kBlock: a sum between is summed on from its block's start, in the order
// of one running sum, so that it comes out the same to the last bit, and a
// long paragraph's filling holds a fraction of a sum for each character.
class Widths {
public:
    explicit Widths(const std::vector<SetCharacter>& characters) : characters_(characters)
    {
        const std::size_t blocks = characters.size() / kBlock + 1;
        before_.reserve(blocks);
        shrinkBefore_.reserve(blocks);
        lastInk_.reserve(blocks);
        qreal before = 0;
        qreal shrink = 0;
        qint32 ink = -1;
        for (std::size_t i = 0; i <= characters.size(); ++i) {
            if (i % kBlock == 0) {
                before_.push_back(before);
                shrinkBefore_.push_back(shrink);
                lastInk_.push_back(ink);
            }
            if (i == characters.size())
                break;
            before = before + widthAdded(characters[i]);
            shrink = shrink + characters[i].shrink;
            if (!characters[i].blank)
                ink = static_cast<qint32>(i);
        }
    }

    // The line from `first` up to `end`, its hanging blanks and a closing
    // mark's trim at its end left out.
    FilledLine line(qsizetype first, qsizetype end) const
    {
        FilledLine line{first, end, first, 0, false};
        const qsizetype ink = lastInkBefore(static_cast<std::size_t>(end));
        if (ink < first)
            return line;
        line.inkEnd = ink + 1;
        const auto at = [](qsizetype index) { return static_cast<std::size_t>(index); };
        line.width = before(at(ink + 1)) - before(at(first)) - characters_[at(first)].gapBefore -
                     characters_[at(first)].startTrim - characters_[at(ink)].endTrim;
        return line;
    }

    // What `line` may give up: all but its first and last characters,
    // the last of which has its trim instead.
    qreal shrink(const FilledLine& line) const
    {
        if (line.inkEnd - line.first < 3)
            return 0;
        return shrinkBefore(static_cast<std::size_t>(line.inkEnd - 1)) -
               shrinkBefore(static_cast<std::size_t>(line.first + 1));
    }

private:
    static constexpr std::size_t kBlock = 16;

    // The width of all characters before `index`.
    qreal before(std::size_t index) const
    {
        qreal sum = before_[index / kBlock];
        for (std::size_t i = index / kBlock * kBlock; i < index; ++i)
            sum = sum + widthAdded(characters_[i]);
        return sum;
    }
    // What all characters before `index` may give up.
    qreal shrinkBefore(std::size_t index) const
    {
        qreal sum = shrinkBefore_[index / kBlock];
        for (std::size_t i = index / kBlock * kBlock; i < index; ++i)
            sum = sum + characters_[i].shrink;
        return sum;
    }
    // The last character with ink before `index`; -1 for none.
    qsizetype lastInkBefore(std::size_t index) const
    {
        for (std::size_t i = index; i > index / kBlock * kBlock; --i) {
            if (!characters_[i - 1].blank)
                return static_cast<qsizetype>(i - 1);
        }
        return lastInk_[index / kBlock];
    }

    const std::vector<SetCharacter>& characters_;
    std::vector<qreal> before_;       // at the start of each block
    std::vector<qreal> shrinkBefore_; // at the start of each block
    std::vector<qint32> lastInk_;     // before the start of each block
};

// The furthest of `ends` after `first` whose line `fits`, found by
// halving, as widths only grow along a paragraph; -1 when none does.
template <typename Fits>
qsizetype furthestWhere(const Widths& widths, const BreakIndexes& ends, qsizetype first, Fits fits)
{
    auto low = std::upper_bound(ends.begin(), ends.end(), first);
    auto high = ends.end();
    qsizetype found = -1;
    while (low < high) {
        const auto middle = low + (high - low) / 2;
        if (fits(widths.line(first, *middle))) {
            found = *middle;
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return found;
}

// The furthest of `ends` after `first` whose line fits `width`; -1 when
// none does.
qsizetype furthestFitting(const Widths& widths, const BreakIndexes& ends, qsizetype first,
                          qreal width)
{
    return furthestWhere(widths, ends, first,
                         [&](const FilledLine& line) { return line.width <= width + kSlack; });
}

// The furthest of `ends` after `first` whose line fits `width` when it is
// compressed; -1 when none does.
qsizetype furthestCompressed(const Widths& widths, const BreakIndexes& ends, qsizetype first,
                             qreal width)
{
    return furthestWhere(widths, ends, first, [&](const FilledLine& line) {
        return line.width - widths.shrink(line) <= width + kSlack;
    });
}

} // namespace

namespace {

// The gaps of the line from `first` to `inkEnd` that take a share of the
// rest of the measure.
qsizetype gapsBetween(const std::vector<SetCharacter>& characters, qsizetype first,
                      qsizetype inkEnd)
{
    qsizetype gaps = 0;
    for (qsizetype i = first + 1; i < inkEnd; ++i)
        gaps += characters[static_cast<std::size_t>(i)].joined ? 0 : 1;
    return gaps;
}

bool tooLoose(const std::vector<SetCharacter>& characters, const FilledLine& line, qreal available,
              qreal loosest)
{
    if (loosest <= 0)
        return false;
    const qsizetype gaps = gapsBetween(characters, line.first, line.inkEnd);
    return gaps == 0 || (available - line.width) / static_cast<qreal>(gaps) > loosest + kSlack;
}

// Characters of `line` that count on a paragraph's last line.
qsizetype counted(const std::vector<SetCharacter>& characters, qsizetype first, qsizetype end)
{
    qsizetype count = 0;
    for (qsizetype i = first; i < end; ++i) {
        const SetCharacter& character = characters[static_cast<std::size_t>(i)];
        count += character.blank || character.closing ? 0 : 1;
    }
    return count;
}

// Whether `line` is set within the rules on `available`: it fits, at
// worst with its marks compressed, and is not too loose.
bool setsWell(const Widths& widths, const std::vector<SetCharacter>& characters,
              const FilledLine& line, qreal available, qreal loosest)
{
    if (line.width - widths.shrink(line) > available + kSlack)
        return false;
    return line.width > available || !tooLoose(characters, line, available, loosest);
}

// The most lines before the last that pass a character on, each to the
// next, so that the last holds one more.
constexpr int kLinesPassingOn = 4;

// Brings one unit down to the last line: from the line before if it stays
// within the rules, else from the lines before it too, each giving its
// last unit to the next, so that the one before the last keeps its
// length; else takes the last line up into the one before, if it fits
// there compressed. Nothing moves where no way keeps the rules.
void bringOneDown(std::vector<FilledLine>& lines, const Widths& widths,
                  const std::vector<SetCharacter>& characters, const BreakIndexes& closer,
                  qreal firstWidth, qreal width, qreal loosest)
{
    const std::size_t last = lines.size() - 1;
    const qsizetype count = lines[last].end;
    for (std::size_t passing = 1; passing <= std::min<std::size_t>(kLinesPassingOn, last);
         ++passing) {
        std::vector<FilledLine> moved(lines.begin() + static_cast<std::ptrdiff_t>(last - passing),
                                      lines.end());
        bool well = true;
        qsizetype start = moved.front().first;
        for (std::size_t j = 0; j + 1 < moved.size() && well; ++j) {
            if (moved[j].hyphenated) {
                well = false;
                break;
            }
            const auto earlier = std::lower_bound(closer.begin(), closer.end(), moved[j].end);
            if (earlier == closer.begin() || *(earlier - 1) <= start) {
                well = false;
                break;
            }
            const std::size_t index = last - passing + j;
            const qreal available = index == 0 ? firstWidth : width;
            // A line already too loose to justify stays ragged.
            const bool ragged = tooLoose(characters, moved[j], available, loosest);
            moved[j] = widths.line(start, *(earlier - 1));
            well = setsWell(widths, characters, moved[j], available, loosest) ||
                   (ragged && moved[j].width <= available + kSlack);
            start = moved[j].end;
        }
        if (!well)
            continue;
        moved.back() = widths.line(start, count);
        moved.back().last = true;
        if (moved.back().width > width + kSlack || counted(characters, start, count) < 2)
            continue;
        std::copy(moved.begin(), moved.end(),
                  lines.begin() + static_cast<std::ptrdiff_t>(last - passing));
        return;
    }
    // Else the last line goes up into the one before, its marks compressed.
    FilledLine merged = widths.line(lines[last - 1].first, count);
    merged.last = true;
    if (merged.width - widths.shrink(merged) <= (last == 1 ? firstWidth : width) + kSlack) {
        lines.pop_back();
        lines.back() = merged;
    }
}

} // namespace

std::vector<FilledLine> fillLines(const std::vector<SetCharacter>& characters, const Breaks& breaks,
                                  qreal firstWidth, qreal width, const FillRules& rules)
{
    std::vector<FilledLine> lines;
    const Widths widths(characters);
    const qsizetype count = static_cast<qsizetype>(characters.size());
    auto next = breaks.good.begin();
    qsizetype first = 0;
    while (first < count) {
        const qreal available = lines.empty() ? firstWidth : width;
        if (widths.line(first, count).width <= available + kSlack) {
            FilledLine line = widths.line(first, count);
            line.last = true;
            lines.push_back(line);
            break;
        }
        // The furthest hyphenation point where the line, its hyphen
        // included, fits; -1 without hyphenation.
        const auto hyphenPoint = [&] {
            return rules.hyphen > 0
                       ? furthestFitting(widths, breaks.hyphens, first, available - rules.hyphen)
                       : qsizetype(-1);
        };
        const auto endHyphenated = [&](qsizetype at) {
            FilledLine line = widths.line(first, at);
            line.width += rules.hyphen;
            line.hyphenated = true;
            lines.push_back(line);
            first = at;
        };
        // The good breaks are walked once over the whole paragraph.
        while (next != breaks.good.end() && *next <= first)
            ++next;
        qsizetype end = -1;
        for (; next != breaks.good.end(); ++next) {
            if (widths.line(first, *next).width > available + kSlack)
                break;
            end = *next;
        }
        if (end >= 0) {
            // What comes after the break may be too long for any line: it
            // is then cut where this one fills.
            const qsizetype after = next != breaks.good.end() ? *next : count;
            const bool tooLong = widths.line(end, after).width > width + kSlack;
            if (tooLong) {
                if (const qsizetype hyphenated = hyphenPoint(); hyphenated > end) {
                    endHyphenated(hyphenated);
                    continue;
                }
                end = std::max(end, furthestFitting(widths, breaks.keepRules, first, available));
            } else if (tooLoose(characters, widths.line(first, end), available, rules.loosest)) {
                // A closer break, or else the furthest good one with the
                // line's marks compressed.
                const qsizetype closer = furthestFitting(widths, breaks.closer, first, available);
                if (closer > end &&
                    !tooLoose(characters, widths.line(first, closer), available, rules.loosest)) {
                    end = closer;
                } else {
                    const qsizetype compressed =
                        furthestCompressed(widths, breaks.good, first, available);
                    end = std::max({end, closer, compressed});
                }
            }
        }
        if (end < 0) {
            // Inside a word longer than a line: at a hyphenation point.
            if (const qsizetype hyphenated = hyphenPoint(); hyphenated > first) {
                endHyphenated(hyphenated);
                continue;
            }
        }
        if (end < 0)
            end = furthestFitting(widths, breaks.keepRules, first, available);
        if (end < 0)
            end = furthestFitting(widths, breaks.anywhere, first, available);
        if (end < 0) {
            const auto after =
                std::upper_bound(breaks.anywhere.begin(), breaks.anywhere.end(), first);
            end = after != breaks.anywhere.end() ? *after : count;
        }
        lines.push_back(widths.line(first, end));
        first = end;
    }
    if (lines.empty())
        lines.push_back({0, 0, 0, 0, true});
    if (rules.noLoneCharacter && lines.size() >= 2 &&
        counted(characters, lines.back().first, count) < 2)
        bringOneDown(lines, widths, characters, breaks.closer, firstWidth, width, rules.loosest);
    return lines;
}

qsizetype spreadGaps(const std::vector<SetCharacter>& characters, const FilledLine& line)
{
    return gapsBetween(characters, line.first, line.inkEnd);
}

qreal lineShrink(const std::vector<SetCharacter>& characters, const FilledLine& line)
{
    qreal shrink = 0;
    for (qsizetype i = line.first + 1; i + 1 < line.inkEnd; ++i)
        shrink += characters[static_cast<std::size_t>(i)].shrink;
    return shrink;
}

std::vector<qreal> characterPositions(const std::vector<SetCharacter>& characters,
                                      const FilledLine& line, qreal extra)
{
    std::vector<qreal> positions;
    positions.reserve(static_cast<std::size_t>(line.end - line.first));
    characterPositions(characters, line, extra, positions);
    return positions;
}

void characterPositions(const std::vector<SetCharacter>& characters, const FilledLine& line,
                        qreal extra, std::vector<qreal>& positions)
{
    const qsizetype gaps = spreadGaps(characters, line);
    const qreal share = gaps > 0 && extra > 0 ? extra / static_cast<qreal>(gaps) : 0;
    const qreal shrink = extra < 0 ? lineShrink(characters, line) : 0;
    const qreal squeezed = shrink > 0 ? std::min<qreal>(1, -extra / shrink) : 0;
    // An opening mark at the start stands with its blank half before it.
    qreal x =
        line.first < line.end ? -characters[static_cast<std::size_t>(line.first)].startTrim : 0;
    for (qsizetype i = line.first; i < line.end; ++i) {
        const SetCharacter& character = characters[static_cast<std::size_t>(i)];
        const bool inside = i > line.first && i + 1 < line.inkEnd;
        const qreal given = inside ? character.shrink * squeezed : 0;
        // An opening mark gives up the half before its ink, a gap between
        // Han and Latin part of itself: both move the character back. A
        // closing mark gives up the half after its ink.
        const bool before = character.opening || character.gapBefore > 0;
        if (i > line.first)
            x += character.gapBefore + (i < line.inkEnd && !character.joined ? share : 0);
        if (before)
            x -= given;
        positions.push_back(x);
        x += character.width - (before ? 0 : given);
    }
}

} // namespace paper
