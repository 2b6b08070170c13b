#include "LineFilling.h"

#include <algorithm>

namespace paper {

namespace {

// A tolerance for widths summed up in floating point.
constexpr qreal kSlack = 1e-6;

class Widths {
public:
    explicit Widths(const std::vector<SetCharacter>& characters)
        : characters_(characters), before_(characters.size() + 1, 0),
          lastInk_(characters.size() + 1, -1)
    {
        for (std::size_t i = 0; i < characters.size(); ++i) {
            before_[i + 1] = before_[i] + characters[i].gapBefore + characters[i].width;
            lastInk_[i + 1] = characters[i].blank ? lastInk_[i] : static_cast<qsizetype>(i);
        }
    }

    // The line from `first` up to `end`, its hanging blanks and a closing
    // mark's trim at its end left out.
    FilledLine line(qsizetype first, qsizetype end) const
    {
        FilledLine line{first, end, first, 0, false};
        const qsizetype ink = lastInk_[static_cast<std::size_t>(end)];
        if (ink < first)
            return line;
        line.inkEnd = ink + 1;
        const auto at = [](qsizetype index) { return static_cast<std::size_t>(index); };
        line.width = before_[at(ink + 1)] - before_[at(first)] - characters_[at(first)].gapBefore -
                     characters_[at(ink)].endTrim;
        return line;
    }

private:
    const std::vector<SetCharacter>& characters_;
    std::vector<qreal> before_;      // the width of all characters before each
    std::vector<qsizetype> lastInk_; // the last character with ink before each
};

// The furthest of `ends` after `first` whose line fits `width`, found by
// halving, as widths only grow along a paragraph; -1 when none fits.
qsizetype furthestFitting(const Widths& widths, const std::vector<qsizetype>& ends, qsizetype first,
                          qreal width)
{
    auto low = std::upper_bound(ends.begin(), ends.end(), first);
    auto high = ends.end();
    qsizetype found = -1;
    while (low < high) {
        const auto middle = low + (high - low) / 2;
        if (widths.line(first, *middle).width <= width + kSlack) {
            found = *middle;
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return found;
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
            if (tooLong ||
                tooLoose(characters, widths.line(first, end), available, rules.loosest)) {
                const qsizetype closer = furthestFitting(
                    widths, tooLong ? breaks.keepRules : breaks.closer, first, available);
                end = std::max(end, closer);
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
        counted(characters, lines.back().first, count) < 2) {
        // The line before gives its last word to the last line, if it stays
        // within the looseness allowed.
        FilledLine& before = lines[lines.size() - 2];
        const qreal available = lines.size() == 2 ? firstWidth : width;
        const auto earlier =
            std::lower_bound(breaks.closer.begin(), breaks.closer.end(), before.end);
        if (earlier != breaks.closer.begin() && *(earlier - 1) > before.first) {
            const qsizetype at = *(earlier - 1);
            const FilledLine shorter = widths.line(before.first, at);
            FilledLine last = widths.line(at, count);
            last.last = true;
            if (last.width <= width + kSlack &&
                !tooLoose(characters, shorter, available, rules.loosest)) {
                before = shorter;
                lines.back() = last;
            }
        }
    }
    return lines;
}

qsizetype spreadGaps(const std::vector<SetCharacter>& characters, const FilledLine& line)
{
    return gapsBetween(characters, line.first, line.inkEnd);
}

std::vector<qreal> characterPositions(const std::vector<SetCharacter>& characters,
                                      const FilledLine& line, qreal extra)
{
    std::vector<qreal> positions;
    const qsizetype gaps = spreadGaps(characters, line);
    const qreal share = gaps > 0 ? extra / static_cast<qreal>(gaps) : 0;
    qreal x = 0;
    for (qsizetype i = line.first; i < line.end; ++i) {
        const SetCharacter& character = characters[static_cast<std::size_t>(i)];
        if (i > line.first)
            x += character.gapBefore + (i < line.inkEnd && !character.joined ? share : 0);
        positions.push_back(x);
        x += character.width;
    }
    return positions;
}

} // namespace paper
