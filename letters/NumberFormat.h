#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace letters {

// The whole-number rule: optional leading blanks, an optional "+" or "-",
// one or more decimal digits and nothing after them, within 32 bits.
std::optional<std::int32_t> parseWholeNumber(std::string_view text);

// The general number format: 15 significant digits, fixed notation for 0
// and magnitudes from 0.0001 to below 1E15, otherwise d.dddE-n / d.dddEn.
std::string formatGeneral(double value);

} // namespace letters
