/*
 * Reports whether any byte of the text is a control character, reading each byte as unsigned.
 */
#include "ControlCharacters.h"

#include <algorithm>

namespace letters {

bool holdsControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char byte) {
        return isControlCharacter(static_cast<unsigned char>(byte));
    });
}

} // namespace letters
