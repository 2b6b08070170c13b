#pragma once

#include <string>
#include <string_view>

// The one place that converts between UTF-8 and GBK (code page 936).
// Everything else in the letter core works on GBK bytes.
namespace letters {

// UTF-8 to GBK. A character GBK cannot hold, and any byte that is not
// valid UTF-8, becomes "?"; the rest of the text is always kept.
std::string toGbk(std::string_view utf8);

// GBK to UTF-8. Bytes that do not decode become U+FFFD.
std::string fromGbk(std::string_view gbk);

// GBK to and from another character set named as iconv names it (the
// terminal's, say). Characters the target cannot hold become "?".
std::string gbkToCodeset(std::string_view gbk, const char* codeset);
std::string codesetToGbk(std::string_view text, const char* codeset);

// The system's description of an error number, as strerror gives it in
// the locale's character set (Chinese on a Chinese desktop), in GBK.
std::string systemErrorGbk(int errorNumber);

// The longest prefix of `gbk` of at most `maxBytes` bytes that does not
// end in the middle of a double-byte character.
std::string_view cutGbk(std::string_view gbk, std::size_t maxBytes);

// True when the byte starts a double-byte character.
bool isGbkLeadByte(unsigned char byte);

} // namespace letters
