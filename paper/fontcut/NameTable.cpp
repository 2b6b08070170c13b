#include "NameTable.h"

#include "paper/fontcut/BigEndian.h"

#include <algorithm>

namespace fontcut {

std::string nameTable(std::vector<NameRecord> records)
{
    // Readers look records up by binary search: they go in the order of
    // their ids.
    std::stable_sort(records.begin(), records.end(),
                     [](const NameRecord& a, const NameRecord& b) { return a.id < b.id; });
    std::string header;
    std::string strings;
    appendBigEndian(header, 0); // format
    appendBigEndian(header, static_cast<uint16_t>(records.size()));
    appendBigEndian(header, static_cast<uint16_t>(6 + 12 * records.size()));
    for (const auto& [id, text] : records) {
        appendBigEndian(header, 3);      // Windows
        appendBigEndian(header, 1);      // Unicode BMP
        appendBigEndian(header, 0x0409); // English
        appendBigEndian(header, id);
        appendBigEndian(header, static_cast<uint16_t>(text.size() * 2));
        appendBigEndian(header, static_cast<uint16_t>(strings.size()));
        for (char16_t unit : text)
            appendBigEndian(strings, static_cast<uint16_t>(unit));
    }
    return header + strings;
}

} // namespace fontcut
