#pragma once

#include <string_view>

// Control characters, U+0000 to U+001F and U+007F, never reach a letter
// file or a file name: the file stays "CR LF only", and a NUL cannot cut a
// name short on its way to the file system.
namespace letters {

constexpr bool isControlCharacter(char32_t character)
{
    return character < 0x20 || character == 0x7F;
}

// True when `text` holds a control character. The bytes of GBK and UTF-8
// below 0x80 are always ASCII, so it reads either byte by byte.
bool holdsControlCharacter(std::string_view text);

} // namespace letters
