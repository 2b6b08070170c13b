#pragma once

#include <string_view>

namespace letters {

enum class InputCheckResult { Ok, NamesMissing, Incomplete, NotANumber, Inconsistent };

// The message shown to the user, as GBK bytes; empty for Ok.
std::string_view message(InputCheckResult result);

// Every result but Ok and Inconsistent stops the letter.
inline constexpr bool stopsGeneration(InputCheckResult result)
{
    return result != InputCheckResult::Ok && result != InputCheckResult::Inconsistent;
}

// NamesMissing when either name is empty, else Ok.
InputCheckResult checkNames(std::string_view sender, std::string_view recipient);

} // namespace letters
