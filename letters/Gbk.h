#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The one place that converts between UTF-8 and GBK (code page 936).
// Everything else in the letter core works on GBK bytes.
namespace letters {

// UTF-8 to GBK. A character GBK cannot hold, and any byte that is not
// valid UTF-8, becomes "?"; the rest of the text is always kept.
std::string toGbk(std::string_view utf8);

// GBK to UTF-8. Bytes that do not decode become U+FFFD.
std::string fromGbk(std::string_view gbk);

// Adds to `found` each character of `utf8` that GBK cannot hold, the
// ones toGbk() turns into "?", in the order they come and each once.
// Only those whose "?" lands within the first `withinGbkBytes` bytes of
// the GBK text count, for a text that is cut there.
void collectCharactersGbkCannotHold(std::string_view utf8, std::vector<std::string>& found,
                                    std::size_t withinGbkBytes = std::string_view::npos);

// GBK and UTF-8 to and from another character set named as iconv names it
// (the terminal's, say). Characters the target cannot hold become "?", and
// so do bytes that are not of the character set read.
std::string gbkToCodeset(std::string_view gbk, const char* codeset);
std::string codesetToGbk(std::string_view text, const char* codeset);
std::string utf8ToCodeset(std::string_view utf8, const char* codeset);
std::string codesetToUtf8(std::string_view text, const char* codeset);

// The system's description of an error number, as strerror gives it in
// the locale's character set (Chinese on a Chinese desktop), in UTF-8.
std::string systemError(int errorNumber);

// The longest prefix of `gbk` of at most `maxBytes` bytes that does not
// end in the middle of a double-byte character.
std::string_view cutGbk(std::string_view gbk, std::size_t maxBytes);

// True when the byte starts a double-byte character.
bool isGbkLeadByte(unsigned char byte);

} // namespace letters
