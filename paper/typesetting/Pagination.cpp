/*
 * Puts a letter's set lines onto sheets of a fixed number of rows. keptWithClosing finds the
 * closing line, or failing that the first signature, and steps back from it over at most two
 * non-blank lines. It stops early at the salutation. sheetsOf fills sheets in order, then moves
 * those kept lines onto the last sheet when they would otherwise be split across the last two.
 */
#include "Pagination.h"

#include <algorithm>

namespace paper {

using letters::LineRole;

qsizetype keptWithClosing(const std::vector<SetLine>& lines)
{
    qsizetype closing = -1;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines.size()); ++i) {
        const LineRole role = lines[static_cast<std::size_t>(i)].role;
        if (role == LineRole::Closing || (closing < 0 && role == LineRole::Signature)) {
            closing = i;
            if (role == LineRole::Closing)
                break;
        }
    }
    if (closing <= 0)
        return -1;
    qsizetype kept = closing;
    // Blank lines are passed over uncounted. For example, body, body, blank, Closing at 3 gives
    // kept = 1.
    for (qsizetype i = closing - 1, body = 0; i >= 0 && body < 2; --i) {
        const SetLine& line = lines[static_cast<std::size_t>(i)];
        if (line.role == LineRole::Salutation)
            break;
        if (!line.text.trimmed().isEmpty()) {
            kept = i;
            ++body;
        }
    }
    return kept;
}

std::vector<SheetLines> sheetsOf(const std::vector<SetLine>& lines, int rowsPerSheet)
{
    const int count = static_cast<int>(lines.size());
    const int perSheet = rowsPerSheet > 0 ? rowsPerSheet : std::max(count, 1);
    std::vector<SheetLines> sheets;
    // The `sheets.empty()` test yields one empty sheet {0, 0} when there are no lines.
    for (int first = 0; first < count || sheets.empty(); first += perSheet)
        sheets.push_back({first, std::min(perSheet, count - first)});
    const qsizetype kept = keptWithClosing(lines);
    // With perSheet 10, count 12 and kept 9, the sheets {0,10},{10,2} become {0,9},{9,3}.
    if (sheets.size() > 1 && kept > 0 && kept < sheets.back().first && count - kept <= perSheet) {
        SheetLines& before = sheets[sheets.size() - 2];
        before.count = static_cast<int>(kept) - before.first;
        sheets.back() = {static_cast<int>(kept), count - static_cast<int>(kept)};
    }
    return sheets;
}

} // namespace paper
