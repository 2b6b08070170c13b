#include "CmapTable.h"

#include <vector>

namespace fontcut {

namespace {

void append16(std::string& bytes, uint16_t value)
{
    bytes.push_back(static_cast<char>(value >> 8));
    bytes.push_back(static_cast<char>(value & 0xff));
}

void append32(std::string& bytes, uint32_t value)
{
    append16(bytes, static_cast<uint16_t>(value >> 16));
    append16(bytes, static_cast<uint16_t>(value & 0xffff));
}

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
    append16(table, 0); // version
    append16(table, 2); // subtables: both records name the one subtable
    append16(table, 0); // Unicode
    append16(table, 4); // full repertoire
    append32(table, kHeader);
    append16(table, 3);  // Windows
    append16(table, 10); // Unicode full repertoire
    append32(table, kHeader);
    append16(table, 12); // format
    append16(table, 0);
    append32(table, static_cast<uint32_t>(16 + 12 * groups.size()));
    append32(table, 0); // language
    append32(table, static_cast<uint32_t>(groups.size()));
    for (const Group& group : groups) {
        append32(table, group.first);
        append32(table, group.last);
        append32(table, group.glyph);
    }
    return table;
}

} // namespace fontcut
