#pragma once

#include <string>
#include <string_view>

namespace letters {

// A name the user typed for a letter file is refused when it is empty or
// holds any of \ / * ? < > : " | . The test runs byte by byte on the GBK
// text, so a double-byte character whose second byte is "\" or "|" is
// refused too: letters always land in the current directory. A name is
// refused as well when it holds a control character (a NUL would cut it
// short on disk) or begins with "." (the letter would be a hidden file,
// "..txt", ".秘密.txt"). Blanks and dots inside a name pass.
bool isAcceptableFileName(std::string_view typedGbk);

// The warning for a refused name, GBK: "文件名不能空格" and the nine
// characters, each after an ASCII comma.
std::string_view refusedFileNameMessage();

// The stored name: the typed text followed by ".txt", the typed part cut
// at a whole character so that the whole fits in 80 bytes.
std::string letterFileName(std::string_view typedGbk);

} // namespace letters
