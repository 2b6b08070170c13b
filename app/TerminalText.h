#pragma once

#include <string>
#include <string_view>

// What dedar-letter quotes back to the terminal: an argument never steers it.
namespace app {

// UTF-8 `text` with each control character, C0 (U+0000 to U+001F), DEL
// (U+007F) and C1 (U+0080 to U+009F, where U+009B is a one-character
// ESC [), shown as "?", as ls shows one in a file name.
std::string withControlsAsQuestionMarks(std::string_view text);

} // namespace app
