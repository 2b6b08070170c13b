/*
 * Finds the answer that a check result points at, so that the window can send the user back to
 * that box. answerInQuestion visits the variant. For Incomplete and NotANumber it walks the
 * record's fields in question order through firstAnswer, using a test for that result. For
 * Inconsistent it defers to the digital record's own rules.
 */
#include "AnswerInQuestion.h"

#include "NumberFormat.h"

#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace letters {

namespace {

// Returns the member of the first field whose text fails `offends`, wrapped as the variant
// alternative for this record type.
template <typename Answers, typename Offends>
std::optional<AnswerMember> firstAnswer(const Answers& answers, Offends offends)
{
    for (const auto& field : answerFields<Answers>()) {
        if (offends(answers.*field.member))
            return AnswerMember(field.member);
    }
    return std::nullopt;
}

} // namespace

std::optional<AnswerMember> answerInQuestion(const LetterAnswers& answers, InputCheckResult result)
{
    return std::visit(
        [result](const auto& typed) -> std::optional<AnswerMember> {
            switch (result) {
            case InputCheckResult::Incomplete:
                return firstAnswer(typed, [](const std::string& text) { return text.empty(); });
            case InputCheckResult::NotANumber:
                return firstAnswer(typed, [](const std::string& text) {
                    return !parseWholeNumber(text).has_value();
                });
            case InputCheckResult::Inconsistent:
                // Only the digital record has consistency rules, so other types yield none for
                // Inconsistent; the if constexpr keeps inconsistentAnswer from being instantiated
                // with a record it does not take.
                if constexpr (std::is_same_v<std::decay_t<decltype(typed)>, DigitalAnswers>) {
                    if (const auto answer = inconsistentAnswer(typed))
                        return AnswerMember(*answer);
                }
                return std::nullopt;
            default:
                return std::nullopt;
            }
        },
        answers);
}

} // namespace letters
