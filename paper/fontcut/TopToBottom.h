#pragma once

#include <cstdint>

struct hb_font_t;

// The glyph a face gives a character set in a column, from top to bottom:
// its vertical form where the face has one ('vert', 'vrt2').
namespace fontcut {

// The glyph top-to-bottom shaping gives `character` in `font`, shaped as
// Han in simplified Chinese with 'locl' left out (shaped as Japanese, a
// face turns marks that Chinese sets upright); 0 when it gives none or
// more than one.
uint32_t topToBottomGlyph(hb_font_t* font, char32_t character);

} // namespace fontcut
