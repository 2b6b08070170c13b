/*
 * Declares the radio-wave letter's answers, the table describing each answer field, and the
 * letter's check and compose functions.
 */
#pragma once

#include "AnswerFields.h"
#include "InputCheckResult.h"
#include "LetterBuffer.h"
#include "LetterNames.h"
#include "LetterType.h"

#include <string>

namespace letters {

struct RadioWaveAnswers {
    // Ties these answers to their letter type.
    static constexpr LetterType type = LetterType::RadioWave;

    std::string likeWhat;
    std::string dullPlace;
    std::string favouritePlace;
    std::string film;
};

template <> struct AnswerFieldsOf<RadioWaveAnswers> {
    using A = RadioWaveAnswers;
    // One entry per member: its pointer, an ASCII key, the Chinese question and an empty last
    // string.
    static constexpr AnswerField<A> fields[] = {
        {&A::likeWhat, "like-what", "你只要一想到她，你就像", ""},
        {&A::dullPlace, "dull-place", "你两人认为最无聊的地方是", ""},
        {&A::favouritePlace, "favourite-place", "你两人最喜欢的地方是", ""},
        {&A::film, "film", "若现在要你和她去看电影，会看", ""},
    };
};

// Incomplete when any answer is empty.
InputCheckResult check(const RadioWaveAnswers& answers);

// Writes the 32 lines of the letter, frame included.
void compose(LetterBuffer& letter, const LetterNames& names, const RadioWaveAnswers& answers);

} // namespace letters
