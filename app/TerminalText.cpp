/*
 * Replaces control characters in UTF-8 text with "?". A single byte that
 * letters::isControlCharacter matches becomes "?", and so does a two-byte C1 sequence (0xC2 then
 * 0x80 to 0x9F), so one "?" stands for one character.
 */
#include "TerminalText.h"

#include "letters/ControlCharacters.h"

#include <cstddef>

namespace app {

namespace {

// In UTF-8, C1 is the two bytes 0xC2 0x80 to 0xC2 0x9F.
constexpr unsigned char kC1Lead = 0xC2;
constexpr unsigned char kC1First = 0x80;
constexpr unsigned char kC1Last = 0x9F;

} // namespace

std::string withControlsAsQuestionMarks(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (letters::isControlCharacter(byte)) {
            shown += '?';
            continue;
        }
        // A trailing 0xC2, or one followed by any other byte such as 0xC2 0xA9, is copied
        // unchanged.
        if (byte == kC1Lead && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[i + 1]);
            if (next >= kC1First && next <= kC1Last) {
                shown += '?';
                ++i;
                continue;
            }
        }
        shown += text[i];
    }
    return shown;
}

} // namespace app
