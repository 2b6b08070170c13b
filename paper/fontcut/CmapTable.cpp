#include "CmapTable.h"

#include "paper/fontcut/BigEndian.h"

#include <vector>

namespace fontcut {

namespace {

struct Group {
    char32_t first;
    char32_t last;
    uint32_t glyph; // of `first`
};

} // namespace

std::string cmapTable(const std::map<char32_t, uint32_t>& glyphs)
{
    // Runs of characters whose glyphs follow one another share a group.
    std::vector<Group> groups;
    for (const auto& [character, glyph] : glyphs) {
        if (!groups.empty() && groups.back().last + 1 == character &&
            groups.back().glyph + (character - groups.back().first) == glyph) {
            groups.back().last = character;
            continue;
        }
        groups.push_back({character, character, glyph});
    }
    constexpr uint32_t kHeader = 4 + 2 * 8;
    std::string table;
    appendBigEndian(table, 0); // version
    appendBigEndian(table, 2); // subtables: both records name the one subtable
    appendBigEndian(table, 0); // Unicode
    appendBigEndian(table, 4); // full repertoire
    appendBigEndian32(table, kHeader);
    appendBigEndian(table, 3);  // Windows
    appendBigEndian(table, 10); // Unicode full repertoire
    appendBigEndian32(table, kHeader);
    appendBigEndian(table, 12); // format
    appendBigEndian(table, 0);
    appendBigEndian32(table, static_cast<uint32_t>(16 + 12 * groups.size()));
    appendBigEndian32(table, 0); // language
    appendBigEndian32(table, static_cast<uint32_t>(groups.size()));
    for (const Group& group : groups) {
        appendBigEndian32(table, group.first);
        appendBigEndian32(table, group.last);
        appendBigEndian32(table, group.glyph);
    }
    return table;
}

} // namespace fontcut
