#pragma once

#include <QStringView>

#include <vector>

// Where a Latin word may be hyphenated when it is longer than a whole
// line: by Debian's patterns for American English (hyphen-en-us), read
// through libhyphen once for the run of the program.
namespace paper {

// The positions inside `word` (ASCII letters) after which a hyphen may go,
// two letters from its start and three from its end at least; none when
// the patterns are not installed.
std::vector<qsizetype> hyphenationPoints(QStringView word);

} // namespace paper
