#pragma once

#include <cstdint>
#include <map>
#include <string>

// The 'cmap' table of a font cut whose characters point at glyphs of its
// choosing, as a cut for columns points them at their vertical forms.
namespace fontcut {

// A character map of `glyphs` (character to glyph id) as one format 12
// subtable, read for Unicode and Windows Unicode alike.
std::string cmapTable(const std::map<char32_t, uint32_t>& glyphs);

} // namespace fontcut
