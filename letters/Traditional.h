#pragma once

#include "InputCheckResult.h"
#include "LetterNames.h"
#include "LetterWriter.h"

#include <string>
#include <string_view>

namespace letters {

struct TraditionalAnswers {
    std::string hair; // followed by "的头发"
    std::string eyes; // followed by "的眼睛"
    std::string feature;
    std::string character;
};

// Incomplete when any answer is empty.
InputCheckResult check(const TraditionalAnswers& answers);

// Writes the 22 lines of the letter, frame included.
void compose(LetterSink& sink, const LetterNames& names, const TraditionalAnswers& answers);

// Writes the whole letter file.
void compose(const LetterNames& names, const TraditionalAnswers& answers,
             std::string_view fileNameGbk);

} // namespace letters
