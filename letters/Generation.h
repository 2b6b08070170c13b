#pragma once

#include "DigitalRevolution.h"
#include "InputCheckResult.h"
#include "Invincible.h"
#include "LetterNames.h"
#include "LetterType.h"
#include "RadioWave.h"
#include "Traditional.h"

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace letters {

// One answers record of any type, alternative by alternative in the order
// of LetterType's values.
using LetterAnswers =
    std::variant<TraditionalAnswers, DigitalAnswers, RadioWaveAnswers, InvincibleAnswers>;

namespace detail {
template <std::size_t... Index> constexpr bool inTypeOrder(std::index_sequence<Index...>)
{
    return ((indexOf(std::variant_alternative_t<Index, LetterAnswers>::type) == int(Index)) && ...);
}

template <typename Variant> struct MemberOfAny;
template <typename... Answers> struct MemberOfAny<std::variant<Answers...>> {
    using type = std::variant<std::string Answers::*...>;
};
} // namespace detail

static_assert(std::variant_size_v<LetterAnswers> == kLetterTypeCount &&
                  detail::inTypeOrder(std::make_index_sequence<kLetterTypeCount>{}),
              "LetterAnswers holds one record per letter type, in the order of LetterType");

// One answer of any letter type, by its place in the type's answers record.
using AnswerMember = detail::MemberOfAny<LetterAnswers>::type;

namespace detail {
template <typename Use, std::size_t... Index>
constexpr void forFieldsOf(int typeIndex, Use& use, std::index_sequence<Index...>)
{
    const auto ofRecord = [&](const auto& fields) {
        for (const auto& field : fields)
            use(field);
    };
    ((typeIndex == int(Index)
          ? ofRecord(answerFields<std::variant_alternative_t<Index, LetterAnswers>>())
          : void()),
     ...);
}
} // namespace detail

// Calls `use(field)` with each AnswerField of the answers record of `type`,
// in the order of its questions.
template <typename Use> constexpr void forEachAnswerField(LetterType type, Use&& use)
{
    detail::forFieldsOf(indexOf(type), use, std::make_index_sequence<kLetterTypeCount>{});
}

LetterType typeOf(const LetterAnswers& answers);

// The answers record of `type`, every answer empty.
LetterAnswers emptyAnswers(LetterType type);

// A letter checked and composed, not yet written.
struct PreparedLetter {
    // Ok or Inconsistent when the letter can be written; any other result
    // stops it, and nothing else below is set.
    InputCheckResult check = InputCheckResult::Ok;
    // The answers as the letter uses them, with the figures' resets applied.
    LetterAnswers answers;
    // The digital letter's figures, which also say which answers were reset.
    std::optional<RelationshipFigures> figures;
    // The whole letter, GBK with CR LF line ends.
    std::string bytes;

    bool canBeWritten() const { return !stopsGeneration(check); }
};

// The first step of generating, for names already checked and stored:
// checks the answers, computes the figures and applies their resets, and
// composes the letter. It touches no file; the caller shows the check's
// message, and the resets, before it writes.
PreparedLetter prepareLetter(const LetterNames& names, const LetterAnswers& answers,
                             FigureMode mode);

// The second step: writes a letter that can be written under
// `fileNameGbk` in the current directory and reads it back for preview
// (GBK). File errors raise LetterFileError.
std::string writeLetter(const PreparedLetter& letter, std::string_view fileNameGbk);

} // namespace letters
