#pragma once

#include "AnswerFields.h"
#include "InputCheckResult.h"
#include "LetterBuffer.h"
#include "LetterNames.h"
#include "LetterType.h"

#include <string>

namespace letters {

struct TraditionalAnswers {
    static constexpr LetterType type = LetterType::Traditional;

    std::string hair; // followed by "的头发"
    std::string eyes; // followed by "的眼睛"
    std::string feature;
    std::string character;
};

template <> struct AnswerFieldsOf<TraditionalAnswers> {
    using A = TraditionalAnswers;
    static constexpr AnswerField<A> fields[] = {
        {&A::hair, "hair", "请形容一下她的头发", ""},
        {&A::eyes, "eyes", "请描述她的眼睛", ""},
        {&A::feature, "feature", "请写下她最性感的部位", ""},
        {&A::character, "character", "请描述她的性格", ""},
    };
};

// Incomplete when any answer is empty.
InputCheckResult check(const TraditionalAnswers& answers);

// Writes the 22 lines of the letter, frame included.
void compose(LetterBuffer& letter, const LetterNames& names, const TraditionalAnswers& answers);

} // namespace letters
