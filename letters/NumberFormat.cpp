/*
 * Parses whole numbers and prints doubles in the general number format. Parsing walks the text
 * once and checks the 32-bit range at the end. Printing lets std::to_chars round to 15 significant
 * digits, then rebuilds the digits and exponent in fixed or E notation.
 */
#include "NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace letters {

namespace {

constexpr int kSignificantDigits = 15;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<std::int32_t> parseWholeNumber(std::string_view text)
{
    std::size_t pos = 0;
    // Only spaces are skipped here; a leading tab reaches the digit loop and is rejected there.
    while (pos < text.size() && text[pos] == ' ')
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    // Empty text, blanks alone or a lone sign end here, since no digit follows.
    if (pos == text.size())
        return std::nullopt;

    // Magnitude of the most negative value; anything past it is out of range
    // however many digits follow, so stop counting there to stay in 64 bits.
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        if (!isDigit(text[pos]))
            return std::nullopt;
        // Counting stops one digit past the limit, at most 21474836489, so twenty nines are
        // rejected without overflowing.
        if (magnitude <= limit)
            magnitude = magnitude * 10 + (text[pos] - '0');
    }

    // "-2147483648" is accepted as INT32_MIN, while "2147483648" with no sign is one past the
    // maximum and rejected.
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

std::string formatGeneral(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0"; // negative zero too

    // Scientific notation with 14 decimals rounds to 15 significant digits
    // and gives the exponent after rounding (9.99...95 becomes 1.0e+01).
    char sci[40];
    const auto printed = std::to_chars(sci, sci + sizeof sci, std::fabs(value),
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const char* e = std::find(sci, printed.ptr, 'e');
    int exponent = 0;
    // from_chars rejects a leading '+', so it is skipped. For example, 1234.5 prints as
    // "1.23450000000000e+03", which gives exponent 3.
    std::from_chars(e[1] == '+' ? e + 2 : e + 1, printed.ptr, exponent);

    char digits[kSignificantDigits];
    std::size_t count = 0;
    for (const char* p = sci; p != e; ++p) {
        if (isDigit(*p))
            digits[count++] = *p;
    }
    // Trailing zeros are dropped, but one digit is always kept; 1234.5 leaves "12345".
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char out[40];
    char* o = out;
    if (value < 0)
        *o++ = '-';
    // Exponents -4 to 14 print in fixed notation: 1234.5 as "1234.5", 0.00012 as "0.", three
    // zeros, then "12", and 1200 as "12" padded to "1200".
    if (exponent >= -4 && exponent < kSignificantDigits) {
        if (exponent < 0) {
            *o++ = '0';
            *o++ = '.';
            o = std::fill_n(o, -exponent - 1, '0');
            o = std::copy_n(digits, count, o);
        } else {
            const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
            if (count <= integerDigits) {
                o = std::copy_n(digits, count, o);
                o = std::fill_n(o, integerDigits - count, '0');
            } else {
                o = std::copy_n(digits, integerDigits, o);
                *o++ = '.';
                o = std::copy(digits + integerDigits, digits + count, o);
            }
        }
        return std::string(out, o);
    }

    *o++ = digits[0];
    // Other exponents keep one integer digit: 1.5e-5 gives "1.5E-5" and 1e15 gives "1E15", with no
    // plus sign or padding.
    if (count > 1) {
        *o++ = '.';
        o = std::copy(digits + 1, digits + count, o);
    }
    *o++ = 'E';
    o = std::to_chars(o, out + sizeof out, exponent).ptr;
    return std::string(out, o);
}

} // namespace letters
