#pragma once

#include "InputCheckResult.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace letters {

// One answer of a letter type: where the answers record keeps it, the name
// of its command-line option, and its question as the windows word it
// (UTF-8): the text before the field and, for a field inside a sentence,
// the text after it.
template <typename Answers> struct AnswerField {
    std::string Answers::*member;
    std::string_view option; // "hair": dedar-letter's "--hair"
    std::string_view before;
    std::string_view after;
};

// Each answers record declares its fields once, in the order of its
// questions: `AnswerFieldsOf<Answers>::fields`.
template <typename Answers> struct AnswerFieldsOf;

template <typename Answers> constexpr const auto& answerFields()
{
    return AnswerFieldsOf<Answers>::fields;
}

// Incomplete when any answer is empty, else Ok.
template <typename Answers> InputCheckResult checkComplete(const Answers& answers)
{
    const auto& fields = answerFields<Answers>();
    const bool missing = std::any_of(std::begin(fields), std::end(fields), [&](const auto& field) {
        return (answers.*field.member).empty();
    });
    return missing ? InputCheckResult::Incomplete : InputCheckResult::Ok;
}

} // namespace letters
