/*
 * Ties each answer of each letter type to its edit box in a window. The boxes are looked up once
 * by object name from a table and kept as answer/box pairs. Every other method reaches the boxes
 * through editOf(): read() fills a fresh answers value of the type, editsOf() and clear() walk the
 * same answer fields, and showResets() writes reset digital answers back.
 */
#include "AnswerEdits.h"

#include "windows/widgets/GbkText.h"
#include "windows/widgets/OneLineFields.h"

#include <QLineEdit>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <type_traits>

namespace widgets {

using letters::LetterType;

AnswerEdits::AnswerEdits(const QWidget* window, std::span<const AnswerEdit> table)
{
    // The table is checked before any box is looked up, so a bad table fails before a single box
    // has been changed.
    if (!namesEveryAnswerOnce(table))
        throw std::logic_error(
            "an answer box table must name every answer once, each in its own box");
    for (const AnswerEdit& entry : table) {
        // findChild searches the window's children recursively, by the box's object name decoded
        // as Latin-1.
        auto* edit = window->findChild<QLineEdit*>(QString::fromLatin1(entry.editName));
        if (edit == nullptr)
            throw std::logic_error(std::string("no answer box named ") + entry.editName);
        keepOnOneLine(edit);
        edits_.emplace_back(entry.answer, edit);
    }
}

QLineEdit* AnswerEdits::editOf(const AnswerMember& answer) const
{
    // A linear search that returns nullptr for an answer the table lacks. The constructor's check
    // is what lets clear() dereference the result unchecked.
    const auto found = std::find_if(edits_.begin(), edits_.end(),
                                    [&](const auto& entry) { return entry.first == answer; });
    return found == edits_.end() ? nullptr : found->second;
}

letters::LetterAnswers AnswerEdits::read(LetterType type) const
{
    letters::LetterAnswers answers = letters::emptyAnswers(type);
    // emptyAnswers() gives the variant holding the type's answer struct. Each field's member
    // pointer is then assigned the GBK text of its box.
    std::visit(
        [this](auto& typed) {
            for (const auto& field : letters::answerFields<std::decay_t<decltype(typed)>>())
                typed.*field.member = widgets::gbkText(editOf(field.member));
        },
        answers);
    return answers;
}

std::vector<const QLineEdit*> AnswerEdits::editsOf(LetterType type) const
{
    std::vector<const QLineEdit*> edits;
    letters::forEachAnswerField(type,
                                [&](const auto& field) { edits.push_back(editOf(field.member)); });
    return edits;
}

void AnswerEdits::clear(LetterType type) const
{
    letters::forEachAnswerField(type, [this](const auto& field) { editOf(field.member)->clear(); });
}

void AnswerEdits::showResets(const letters::PreparedLetter& letter) const
{
    if (!letter.figures)
        return;
    // A letter with figures is taken to hold DigitalAnswers; std::get throws
    // std::bad_variant_access otherwise.
    const auto& answers = std::get<letters::DigitalAnswers>(letter.answers);
    // Only the answers that were reset are written back, so the other boxes keep what the user
    // typed.
    if (letter.figures->resetCallsByMe)
        widgets::setGbkText(editOf(&letters::DigitalAnswers::callsByMe), answers.callsByMe);
    if (letter.figures->resetDatesByMe)
        widgets::setGbkText(editOf(&letters::DigitalAnswers::datesByMe), answers.datesByMe);
}

} // namespace widgets
