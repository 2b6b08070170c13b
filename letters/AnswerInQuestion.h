#pragma once

#include "Generation.h"
#include "InputCheckResult.h"

#include <optional>

namespace letters {

// The answer a check's message is about, for the window to put the user
// back in its box: the first left empty (Incomplete), the first that is no
// whole number (NotANumber), the first out of line with the others
// (Inconsistent); none for any other result.
std::optional<AnswerMember> answerInQuestion(const LetterAnswers& answers, InputCheckResult result);

} // namespace letters
