#include "Gbk.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <stdexcept>
#include <string>

namespace letters {
namespace {

constexpr const char* kGbkCodeset = "CP936";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// One conversion descriptor, closed when it goes out of scope.
class Converter {
public:
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from))
    {
        // Short words: the compiler copies a long literal in pieces, and a
        // word cut in two reads as a misspelling to Debian's checker.
        if (cd_ == reinterpret_cast<iconv_t>(-1))
            throw std::invalid_argument(std::string("iconv lacks ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    iconv_t get() const { return cd_; }

private:
    iconv_t cd_;
};

// What to do with input that iconv refuses: the bytes to emit and how many
// input bytes to step over.
struct Substitute {
    std::string_view output;
    std::size_t skip;
};

// Length of the well-formed UTF-8 character at the start of `text`, or 0
// when it is not one (overlong forms, surrogates and values past U+10FFFF
// included).
std::size_t utf8CharLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const auto isTrail = [&](std::size_t i) { return i < text.size() && (byte(i) & 0xC0) == 0x80; };
    if (text.empty())
        return 0;
    const unsigned char b0 = byte(0);
    if (b0 < 0x80)
        return 1;
    if (b0 >= 0xC2 && b0 <= 0xDF)
        return isTrail(1) ? 2 : 0;
    if (b0 >= 0xE0 && b0 <= 0xEF) {
        if (!isTrail(1) || !isTrail(2))
            return 0;
        if ((b0 == 0xE0 && byte(1) < 0xA0) || (b0 == 0xED && byte(1) >= 0xA0))
            return 0;
        return 3;
    }
    if (b0 >= 0xF0 && b0 <= 0xF4) {
        if (!isTrail(1) || !isTrail(2) || !isTrail(3))
            return 0;
        if ((b0 == 0xF0 && byte(1) < 0x90) || (b0 == 0xF4 && byte(1) >= 0x90))
            return 0;
        return 4;
    }
    return 0;
}

bool isGbkTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// Runs the whole of `input` through `cd`; `substitute` decides what
// replaces each piece of input that cannot be converted, so nothing after
// it is lost. It is given the rest of the input from that piece on, and
// where in the output its replacement goes.
template <typename OnBadInput>
std::string convert(iconv_t cd, std::string_view input, OnBadInput substitute)
{
    std::string output;
    output.resize(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.data());
    std::size_t inLeft = input.size();
    std::size_t produced = 0;

    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    while (true) {
        char* out = output.data() + produced;
        std::size_t outLeft = output.size() - produced;
        // With no input left, this call flushes any shift state.
        const std::size_t rc = inLeft > 0 ? iconv(cd, &in, &inLeft, &out, &outLeft)
                                          : iconv(cd, nullptr, nullptr, &out, &outLeft);
        const int error = errno;
        produced = output.size() - outLeft;
        if (rc != static_cast<std::size_t>(-1)) {
            if (inLeft == 0)
                break;
            continue;
        }
        if (error == E2BIG) {
            output.resize(output.size() * 2);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut off at the end).
        const std::size_t offset = input.size() - inLeft;
        const Substitute sub = substitute(input.substr(offset), produced);
        output.replace(produced, 0, sub.output);
        produced += sub.output.size();
        if (output.size() < produced + 16)
            output.resize(output.size() * 2 + 16);
        in += sub.skip;
        inLeft -= sub.skip;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    output.resize(produced);
    return output;
}

// Unconvertible UTF-8: a well-formed character goes as a whole, a stray
// byte alone.
Substitute questionMarkForUtf8(std::string_view rest, std::size_t = 0)
{
    const std::size_t length = utf8CharLength(rest);
    return {"?", length == 0 ? 1 : length};
}

// Undecodable GBK: a lead byte with a proper trail byte is one unknown
// character; anything else is a stray byte, and decoding resumes after it.
Substitute replacementForGbk(std::string_view rest, std::size_t)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    const bool pair = rest.size() >= 2 && isGbkLeadByte(lead) &&
                      isGbkTrailByte(static_cast<unsigned char>(rest[1]));
    return {kReplacementUtf8, pair ? 2u : 1u};
}

Substitute questionMarkForByte(std::string_view, std::size_t)
{
    return {"?", 1};
}

// The two everyday directions keep their descriptors, one per thread:
// opening one costs more than converting a field's text.
iconv_t utf8ToGbk()
{
    thread_local const Converter converter(kGbkCodeset, "UTF-8");
    return converter.get();
}

} // namespace

std::string toGbk(std::string_view utf8)
{
    return convert(utf8ToGbk(), utf8, questionMarkForUtf8);
}

void collectCharactersGbkCannotHold(std::string_view utf8, std::vector<std::string>& found,
                                    std::size_t withinGbkBytes)
{
    convert(utf8ToGbk(), utf8, [&](std::string_view rest, std::size_t at) {
        const Substitute sub = questionMarkForUtf8(rest);
        // A stray byte is no character to name.
        const std::string character(rest.substr(0, utf8CharLength(rest)));
        if (!character.empty() && at < withinGbkBytes &&
            std::find(found.begin(), found.end(), character) == found.end())
            found.push_back(character);
        return sub;
    });
}

std::string fromGbk(std::string_view gbk)
{
    thread_local const Converter converter("UTF-8", kGbkCodeset);
    return convert(converter.get(), gbk, replacementForGbk);
}

std::string gbkToCodeset(std::string_view gbk, const char* codeset)
{
    // By way of UTF-8, so an undecodable byte and a character the target
    // lacks are told apart.
    return utf8ToCodeset(fromGbk(gbk), codeset);
}

std::string codesetToGbk(std::string_view text, const char* codeset)
{
    return toGbk(codesetToUtf8(text, codeset));
}

std::string utf8ToCodeset(std::string_view utf8, const char* codeset)
{
    Converter converter(codeset, "UTF-8");
    return convert(converter.get(), utf8, questionMarkForUtf8);
}

std::string codesetToUtf8(std::string_view text, const char* codeset)
{
    Converter converter("UTF-8", codeset);
    return convert(converter.get(), text, questionMarkForByte);
}

std::string systemError(int errorNumber)
{
    const char* text = std::strerror(errorNumber);
    try {
        return codesetToUtf8(text, nl_langinfo(CODESET));
    } catch (const std::invalid_argument&) {
        // A character set iconv does not know: keep what ASCII there is.
        return utf8ToCodeset(text, "ASCII");
    }
}

bool isGbkLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

std::string_view cutGbk(std::string_view gbk, std::size_t maxBytes)
{
    std::size_t end = 0;
    while (end < gbk.size()) {
        const bool pair = end + 1 < gbk.size() &&
                          isGbkLeadByte(static_cast<unsigned char>(gbk[end])) &&
                          isGbkTrailByte(static_cast<unsigned char>(gbk[end + 1]));
        const std::size_t next = end + (pair ? 2 : 1);
        if (next > maxBytes)
            break;
        end = next;
    }
    return gbk.substr(0, end);
}

} // namespace letters
