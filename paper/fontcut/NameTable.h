#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The 'name' table of a font cut.
namespace fontcut {

struct NameRecord {
    uint16_t id; // what the text names: family, style, copyright...
    std::u16string text;
};

// A name table holding `records` as Windows Unicode English records, the
// form every system reads.
std::string nameTable(std::vector<NameRecord> records);

} // namespace fontcut
