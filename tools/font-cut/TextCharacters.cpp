#include "TextCharacters.h"

#include "ReplacedFile.h"

#include <hb.h>

#include <set>
#include <stdexcept>
#include <system_error>

namespace font_cut {

namespace {

const std::u32string kAlwaysThere = U"，。、；：？！…—·“”‘’（）《》【】「」～￥％＋－＝";

// Drawn with ink or as ASCII's space: not a control, format, private,
// unassigned or separator character.
bool isDrawn(char32_t character)
{
    if (character == U' ')
        return true;
    switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), character)) {
    case HB_UNICODE_GENERAL_CATEGORY_CONTROL:
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_UNASSIGNED:
    case HB_UNICODE_GENERAL_CATEGORY_PRIVATE_USE:
    case HB_UNICODE_GENERAL_CATEGORY_SURROGATE:
    case HB_UNICODE_GENERAL_CATEGORY_LINE_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_PARAGRAPH_SEPARATOR:
    case HB_UNICODE_GENERAL_CATEGORY_SPACE_SEPARATOR:
        return false;
    default:
        return true;
    }
}

} // namespace

std::u32string fromUtf8(const std::string& bytes, const std::string& what)
{
    std::u32string text;
    const auto fail = [&](size_t at) {
        throw std::runtime_error(what + " is not UTF-8 (byte " + std::to_string(at) + ")");
    };
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const int length = lead < 0x80                   ? 1
                           : lead >= 0xc2 && lead < 0xe0 ? 2
                           : lead >= 0xe0 && lead < 0xf0 ? 3
                           : lead >= 0xf0 && lead < 0xf5 ? 4
                                                         : 0;
        if (length == 0 || i + length > bytes.size())
            fail(i);
        char32_t character = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xc0) != 0x80)
                fail(i);
            character = (character << 6) | (next & 0x3f);
        }
        const char32_t shortest = length == 3 ? 0x800 : length == 4 ? 0x10000 : 0;
        if (character < shortest || character > 0x10ffff ||
            (character >= 0xd800 && character < 0xe000))
            fail(i);
        text.push_back(character);
        i += length;
    }
    return text;
}

std::string toUtf8(const std::u32string& text)
{
    std::string bytes;
    for (char32_t c : text) {
        if (c < 0x80) {
            bytes.push_back(static_cast<char>(c));
        } else if (c < 0x800) {
            bytes.push_back(static_cast<char>(0xc0 | (c >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else if (c < 0x10000) {
            bytes.push_back(static_cast<char>(0xe0 | (c >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        } else {
            bytes.push_back(static_cast<char>(0xf0 | (c >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3f)));
            bytes.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3f)));
            bytes.push_back(static_cast<char>(0x80 | (c & 0x3f)));
        }
    }
    return bytes;
}

std::u32string textCharacters(const std::vector<std::filesystem::path>& sources)
{
    std::set<char32_t> found(kAlwaysThere.begin(), kAlwaysThere.end());
    for (char32_t c = 0x20; c < 0x7f; ++c)
        found.insert(c);
    for (const std::filesystem::path& source : sources) {
        for (char32_t c : fromUtf8(readFile(source), source.string()))
            found.insert(c);
    }
    std::u32string characters;
    for (char32_t c : found) {
        if (isDrawn(c))
            characters.push_back(c);
    }
    return characters;
}

void writeCharacters(const std::filesystem::path& file, const std::u32string& characters)
{
    const std::string bytes = toUtf8(characters);
    std::error_code missing;
    if (std::filesystem::exists(file, missing) && readFile(file) == bytes)
        return;
    replaceFile(file, bytes);
}

} // namespace font_cut
