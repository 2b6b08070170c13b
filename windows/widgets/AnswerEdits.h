#pragma once

#include "letters/Generation.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

class QLineEdit;
class QWidget;

namespace widgets {

using letters::AnswerMember;

// Which edit box of a window holds an answer, by the box's object name.
struct AnswerEdit {
    AnswerMember answer;
    const char* editName;
};

// True when `table` names every answer of every letter type exactly once,
// each in a box of its own. A window's table is checked when it compiles:
// static_assert(widgets::namesEveryAnswerOnce(table)).
constexpr bool namesEveryAnswerOnce(std::span<const AnswerEdit> table);

// A window's answer boxes, found once from its table of every answer,
// each kept to one line (keepOnOneLine()).
class AnswerEdits {
public:
    // Raises std::logic_error when the table leaves an answer out, names it
    // twice, or names a box the window does not have.
    AnswerEdits(const QWidget* window, std::span<const AnswerEdit> table);

    // The answers of `type` as typed, GBK.
    letters::LetterAnswers read(letters::LetterType type) const;

    // The boxes of the answers of `type`, in the order of its questions.
    std::vector<const QLineEdit*> editsOf(letters::LetterType type) const;

    QLineEdit* editOf(const AnswerMember& answer) const;

    // Empties the boxes of the answers of `type`.
    void clear(letters::LetterType type) const;

    // Shows in their boxes the answers the letter's figures reset.
    void showResets(const letters::PreparedLetter& letter) const;

private:
    std::vector<std::pair<AnswerMember, QLineEdit*>> edits_;
};

constexpr bool namesEveryAnswerOnce(std::span<const AnswerEdit> table)
{
    std::size_t answers = 0;
    bool once = true;
    for (letters::LetterType type : letters::kAllLetterTypes) {
        letters::forEachAnswerField(type, [&](const auto& field) {
            ++answers;
            const AnswerMember answer(field.member);
            once = once && std::count_if(table.begin(), table.end(), [&](const AnswerEdit& entry) {
                               return entry.answer == answer;
                           }) == 1;
        });
    }
    const auto sameBox = [](const char* a, const char* b) {
        return a == nullptr || b == nullptr ? a == b : std::string_view(a) == b;
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = i + 1; j < table.size(); ++j)
            once = once && !sameBox(table[i].editName, table[j].editName);
    }
    return once && table.size() == answers;
}

} // namespace widgets
