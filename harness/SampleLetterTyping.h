#pragma once

// Types a sample letter's answers into a window's real boxes, as a user
// does; for the tools, which take the window's own table of boxes.

#include "letters/Generation.h"
#include "windows/widgets/AnswerEdits.h"

#include <span>

class QWidget;

namespace sample_letters {

// Replaces the text of each box that `boxes` names for an answer of
// `answers` with that answer: deleted, then typed. Raises
// std::runtime_error when `window` lacks a box.
void typeAnswers(QWidget* window, std::span<const widgets::AnswerEdit> boxes,
                 const letters::LetterAnswers& answers);

} // namespace sample_letters
