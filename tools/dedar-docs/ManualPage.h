#pragma once

#include <string>
#include <string_view>

// The parts of the manual pages that come from dedar-letter's own option
// table, as roff, so that the pages list exactly what the program takes.
namespace app::manual {

// The letter types, each beside the file its letter is written to.
std::string typeEntries();

// The options every letter takes.
std::string commonOptionEntries();

// Each type's answer options under a subheading of its own.
std::string answerOptionEntries();

// `page` with a break point between the Chinese characters of its text, as
// groff breaks lines only at spaces and there are none between them; no
// line starts with closing punctuation nor ends with an opening one, and
// lines are set flush left.
std::string withChineseLineBreaks(std::string_view page);

} // namespace app::manual
