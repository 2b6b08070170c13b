#pragma once

#include "DigitalRevolution.h"
#include "Invincible.h"
#include "LetterType.h"
#include "RadioWave.h"
#include "Traditional.h"

#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace letters {

using LetterAnswers =
    std::variant<TraditionalAnswers, DigitalAnswers, RadioWaveAnswers, InvincibleAnswers>;

LetterType typeOf(const LetterAnswers& answers);

// Shows a check result to the user (a message box, standard error); it
// returns when the user has seen it.
using CheckReporter = std::function<void(InputCheckResult)>;

struct GenerationResult {
    InputCheckResult check = InputCheckResult::Ok;
    bool written = false;
    std::string preview; // the letter file read back, GBK
    bool resetCallsByMe = false;
    bool resetDatesByMe = false;
};

// The generation sequence from the answer check on, for names already
// checked and stored: check the answers (a stopping result is reported
// and nothing is written), report the inconsistency warning, compute the
// figures and apply their resets to `answers`, write the letter under
// `fileNameGbk` in the current directory and read it back for preview.
// File errors raise LetterFileError.
GenerationResult generateLetter(const LetterNames& names, LetterAnswers& answers, FigureMode mode,
                                std::string_view fileNameGbk, const CheckReporter& report);

} // namespace letters
