#include "TopToBottom.h"

#include <hb.h>

namespace fontcut {

uint32_t topToBottomGlyph(hb_font_t* font, char32_t character)
{
    hb_buffer_t* buffer = hb_buffer_create();
    const uint32_t text[] = {static_cast<uint32_t>(character)};
    hb_buffer_add_utf32(buffer, text, 1, 0, 1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_TTB);
    hb_buffer_set_script(buffer, HB_SCRIPT_HAN);
    hb_buffer_set_language(buffer, hb_language_from_string("zh-Hans", -1));
    hb_feature_t noLocl;
    hb_feature_from_string("-locl", -1, &noLocl);
    hb_shape(font, buffer, &noLocl, 1);
    unsigned int count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer, &count);
    const uint32_t glyph = count == 1 ? glyphs[0].codepoint : 0;
    hb_buffer_destroy(buffer);
    return glyph;
}

} // namespace fontcut
