#pragma once

#include <string>

// The part of dedar-letter's bash completion that comes from its option
// table: the type words, each type's answer options, the options every
// letter takes and the values of those that take only a few.
namespace app {

std::string completionTable();

} // namespace app
