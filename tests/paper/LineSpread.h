#pragma once

// How loose the justified lines of a laid-out letter are, and how its
// paragraphs end: read from the lines the layout sets, for the tests of
// the line breaker and for the figures of its looseness.
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/SetLine.h"

#include <QString>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace line_spread {

// The share of justified lines spread more than 0.03, 0.06 and 0.1 em at
// each gap, and the loosest.
struct Spread {
    int lines = 0;
    int ragged = 0; // set at their natural width, as no break kept them within 0.1 em
    std::array<int, 3> above{};
    qreal loosest = 0;
    QString loosestLine;
};

inline constexpr std::array<qreal, 3> kThresholds{0.03, 0.06, 0.1};

inline Spread spreadOf(const paper::LetterLayout& layout)
{
    Spread spread;
    const qreal em = layout.geometry().em;
    for (const paper::SetLine& line : layout.lines()) {
        spread.ragged += line.kind == paper::LineKind::Ragged ? 1 : 0;
        if (!line.justified())
            continue;
        ++spread.lines;
        const qreal ems = line.spread / em;
        for (std::size_t i = 0; i < kThresholds.size(); ++i)
            spread.above[i] += ems > kThresholds[i] + 1e-9 ? 1 : 0;
        if (ems > spread.loosest) {
            spread.loosest = ems;
            spread.loosestLine = line.text;
        }
    }
    return spread;
}

inline std::string describe(const Spread& spread)
{
    char text[160];
    const auto share = [&](int count) {
        return spread.lines > 0 ? 100.0 * count / spread.lines : 0.0;
    };
    std::snprintf(text, sizeof text,
                  "%d justified lines: %.1f%% > 0.03 em, %.1f%% > 0.06 em, %.1f%% > 0.1 em; "
                  "loosest %.3f em; %d ragged",
                  spread.lines, share(spread.above[0]), share(spread.above[1]),
                  share(spread.above[2]), spread.loosest, spread.ragged);
    return text;
}

// The last line of each paragraph that runs over more than one line, and
// how many of its characters are not closing marks.
struct ParagraphEnd {
    QString text;
    int counted = 0;
    QString before; // the line before it
};

inline std::vector<ParagraphEnd> paragraphEnds(const paper::LetterLayout& layout)
{
    std::vector<ParagraphEnd> ends;
    const std::vector<paper::SetLine>& lines = layout.lines();
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].kind != paper::LineKind::Natural ||
            lines[i - 1].kind == paper::LineKind::Natural)
            continue;
        ParagraphEnd end{lines[i].text, 0, lines[i - 1].text};
        for (QChar character : lines[i].text) {
            if (!paper::isClosingPunctuation(character) && !paper::isBlank(character) &&
                !character.isLowSurrogate())
                ++end.counted;
        }
        ends.push_back(end);
    }
    return ends;
}

} // namespace line_spread
