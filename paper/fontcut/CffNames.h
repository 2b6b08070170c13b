#pragma once

#include <string>
#include <string_view>

// The names inside a cut's CFF outlines, which OpenType asks to match the
// name table's.
namespace fontcut {

struct CffNames {
    std::string fontName; // the PostScript name
    std::string fullName;
    std::string familyName;
};

// `cff` with its font name, full name and family name replaced, everything
// after them moved along; or nothing when the table is not laid out as
// HarfBuzz's subsetter writes it (one font, its offsets at full width).
std::string renamedCff(std::string_view cff, const CffNames& names);

} // namespace fontcut
