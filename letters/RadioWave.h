#pragma once

#include "InputCheckResult.h"
#include "LetterNames.h"
#include "LetterWriter.h"

#include <string>
#include <string_view>

namespace letters {

struct RadioWaveAnswers {
    std::string likeWhat;
    std::string dullPlace;
    std::string favouritePlace;
    std::string film;
};

// Incomplete when any answer is empty.
InputCheckResult check(const RadioWaveAnswers& answers);

// Writes the 32 lines of the letter, frame included.
void compose(LetterSink& sink, const LetterNames& names, const RadioWaveAnswers& answers);

void compose(const LetterNames& names, const RadioWaveAnswers& answers,
             std::string_view fileNameGbk);

} // namespace letters
