#pragma once

#include "letters/Generation.h"

#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

class QLineEdit;
class QWidget;

namespace platform {

// One answer of any letter type, by its place in the type's answers record.
using AnswerMember =
    std::variant<std::string letters::TraditionalAnswers::*, std::string letters::DigitalAnswers::*,
                 std::string letters::RadioWaveAnswers::*,
                 std::string letters::InvincibleAnswers::*>;

// Which edit box of a window holds an answer, by the box's object name.
struct AnswerEdit {
    AnswerMember answer;
    const char* editName;
};

// A window's answer boxes, found once from its table of every answer.
class AnswerEdits {
public:
    // Raises std::logic_error when the table leaves an answer out, names it
    // twice, or names a box the window does not have.
    AnswerEdits(const QWidget* window, std::span<const AnswerEdit> table);

    // The answers of `type` as typed, GBK.
    letters::LetterAnswers read(letters::LetterType type) const;

    QLineEdit* editOf(const AnswerMember& answer) const;

    // Shows in their boxes the answers the letter's figures reset.
    void showResets(const letters::PreparedLetter& letter) const;

private:
    std::vector<std::pair<AnswerMember, QLineEdit*>> edits_;
};

} // namespace platform
