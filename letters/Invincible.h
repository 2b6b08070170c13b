#pragma once

#include "AnswerFields.h"
#include "InputCheckResult.h"
#include "LetterBuffer.h"
#include "LetterNames.h"
#include "LetterType.h"

#include <string>

namespace letters {

struct InvincibleAnswers {
    static constexpr LetterType type = LetterType::Invincible;

    std::string eyes; // followed by "的眼睛"
    std::string beautyShould;
    std::string flowerWish;
};

template <> struct AnswerFieldsOf<InvincibleAnswers> {
    using A = InvincibleAnswers;
    static constexpr AnswerField<A> fields[] = {
        {&A::eyes, "eyes", "你认为她有一双", "的眼睛"},
        {&A::beautyShould, "beauty-should", "你认为美丽的东西都是应该", ""},
        {&A::flowerWish, "flower-wish", "若她是一朵美丽的花，那么你愿她", ""},
    };
};

// Incomplete when any answer is empty.
InputCheckResult check(const InvincibleAnswers& answers);

// Writes the 34 lines of the letter, frame included.
void compose(LetterBuffer& letter, const LetterNames& names, const InvincibleAnswers& answers);

} // namespace letters
