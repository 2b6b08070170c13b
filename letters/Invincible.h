#pragma once

#include "InputCheckResult.h"
#include "LetterNames.h"
#include "LetterWriter.h"

#include <string>
#include <string_view>

namespace letters {

struct InvincibleAnswers {
    std::string eyes; // followed by "的眼睛"
    std::string beautyShould;
    std::string flowerWish;
};

// Incomplete when any answer is empty.
InputCheckResult check(const InvincibleAnswers& answers);

// Writes the 34 lines of the letter, frame included.
void compose(LetterSink& sink, const LetterNames& names, const InvincibleAnswers& answers);

void compose(const LetterNames& names, const InvincibleAnswers& answers,
             std::string_view fileNameGbk);

} // namespace letters
