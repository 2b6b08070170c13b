/*
 * Checks two number helpers from tables of cases: parseWholeNumber, which turns text into an
 * optional 32-bit integer, and formatGeneral, which renders a double in fixed or scientific form
 * at up to fifteen significant digits. Each failure message shows the offending input.
 */
#include "letters/NumberFormat.h"
#include "tests/support/GbkLiteral.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using letters::formatGeneral;
using letters::parseWholeNumber;

struct ParseCase {
    std::string text;
    std::optional<std::int32_t> expected;
};

// The accepted form is any number of leading spaces, at most one sign, then one or more ASCII
// digits and nothing after. Leading zeros do not count against the range, so
// "000000000002147483647" parses. Tabs, trailing blanks, separators, hex prefixes and full-width
// or written-out numerals all give nullopt.
TEST(WholeNumber, AcceptsOnlyBlanksSignAndDigitsWithin32Bits)
{
    const std::vector<ParseCase> cases = {
        {"0", 0},
        {"12", 12},
        {" 12", 12},
        {"    12", 12},
        {"+7", 7},
        {"-5", -5},
        {"  -5", -5},
        {"-0", 0},
        {"00", 0},
        {"007", 7},
        {"2147483647", 2147483647},
        {"+2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"000000000002147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"4294967296", std::nullopt},
        {"99999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {" ", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"12 ", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"1,000", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1F", std::nullopt},
        {"$1F", std::nullopt},
        {"+-1", std::nullopt},
        {"- 1", std::nullopt},
        {"\t12", std::nullopt},
        {"12\r", std::nullopt},
        {testing_support::gbk("１２"), std::nullopt},
        {testing_support::gbk("十二"), std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseWholeNumber(c.text), c.expected) << '"' << c.text << '"';
}

struct FormatCase {
    double value;
    std::string expected;
};

// Values are rounded to 15 significant digits and trailing zeros are dropped. Fixed form is used
// while the rounded value is at least 1E-4 and below 1E15; otherwise the form is mantissa, "E" and
// an exponent with no plus sign or padding. For example, 999999999999999.5 rounds to 1E15, and
// 0.1+0.2 (0.30000000000000004) prints as 0.3. Negative zero prints as "0".
TEST(GeneralFormat, FifteenDigitsFixedOrScientific)
{
    const std::vector<FormatCase> cases = {
        {0.0, "0"},
        {-0.0, "0"},
        {1, "1"},
        {-1, "-1"},
        {25, "25"},
        {100.0 / 4, "25"},
        {-3.5, "-3.5"},
        {123.456, "123.456"},
        {100.0 / 30, "3.33333333333333"},
        {20.0 / 30 * 100, "66.6666666666667"},
        {10.0 / 30 * 100, "33.3333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {0.1 + 0.2, "0.3"},
        {0.5, "0.5"},
        {-0.25, "-0.25"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {0.00009999999999999999, "0.0001"}, // rounds up into fixed notation
        {0.00009999, "9.999E-5"},
        {-0.00001, "-1E-5"},
        {1.0 / 2000000000, "5E-10"},
        {100000000000000.0, "100000000000000"},
        {12345678901234.5, "12345678901234.5"},
        {999999999999999.0, "999999999999999"},
        {999999999999999.5, "1E15"}, // rounds up out of fixed notation
        {1e15, "1E15"},
        {-1e15, "-1E15"},
        {1.5e20, "1.5E20"},
        {123456789012345678.0, "1.23456789012346E17"},
        {-2147483648.0 / 2147483647 * 100, "-100.000000046566"},
        {1e-300, "1E-300"},
        {1.7976931348623157e308, "1.79769313486232E308"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatGeneral(c.value), c.expected) << "value " << c.value;
}

} // namespace
