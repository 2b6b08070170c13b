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
#include <variant>

namespace letters {

using LetterAnswers =
    std::variant<TraditionalAnswers, DigitalAnswers, RadioWaveAnswers, InvincibleAnswers>;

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
