/*
 * Turns answers of any letter type into a finished letter and writes it. prepareLetter dispatches
 * on the variant to the type's check and compose, and the digital type takes the extra
 * figures-and-resets step in between. writeLetter replaces the file and reads it back.
 * emptyAnswers hands out copies from a table that is built once.
 */
#include "Generation.h"

#include "LetterFile.h"

#include <array>
#include <type_traits>
#include <utility>

namespace letters {

LetterType typeOf(const LetterAnswers& answers)
{
    return std::visit([](const auto& typed) { return typed.type; }, answers);
}

namespace {

template <std::size_t... Index>
std::array<LetterAnswers, kLetterTypeCount> emptyRecords(std::index_sequence<Index...>)
{
    // Each index constructs its alternative in place with no answers, so slot i holds the empty
    // record of the type whose indexOf is i.
    return {LetterAnswers(std::in_place_index<Index>)...};
}

} // namespace

LetterAnswers emptyAnswers(LetterType type)
{
    static const auto empty = emptyRecords(std::make_index_sequence<kLetterTypeCount>{});
    return empty[static_cast<std::size_t>(indexOf(type))];
}

PreparedLetter prepareLetter(const LetterNames& names, const LetterAnswers& answers,
                             FigureMode mode)
{
    PreparedLetter letter;
    letter.check = std::visit([](const auto& typed) { return check(typed); }, answers);
    if (!letter.canBeWritten())
        return letter;
    // Resets are applied to this copy, and the visit below runs on letter.answers, so the caller's
    // answers stay untouched.
    letter.answers = answers;
    LetterBuffer buffer;
    std::visit(
        [&](auto& typed) {
            using Answers = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Answers, DigitalAnswers>) {
                // Only Ok counts as consistent, so an Inconsistent letter that can still be
                // written gets figures computed by the rules for `mode`.
                const RelationshipFigures& figs = letter.figures.emplace(
                    figures(typed, letter.check == InputCheckResult::Ok, mode));
                applyResets(typed, figs);
                compose(buffer, names, typed, figs);
            } else {
                compose(buffer, names, typed);
            }
        },
        letter.answers);
    letter.bytes = buffer.bytes();
    return letter;
}

std::string writeLetter(const PreparedLetter& letter, std::string_view fileNameGbk)
{
    replaceFile(fileNameGbk, letter.bytes);
    return readPreview(fileNameGbk);
}

} // namespace letters
