/*
 * Types one letter's answers into the window's boxes. The answer variant picks its type's field
 * table, each field is matched to a box through the span's member, and the box, found by object
 * name, is cleared and then filled as a user would. Fields are typed in the table's order.
 */
#include "SampleLetterTyping.h"

#include "UiDriving.h"

#include "letters/AnswerFields.h"
#include "letters/Gbk.h"

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace sample_letters {

void typeAnswers(QWidget* window, std::span<const widgets::AnswerEdit> boxes,
                 const letters::LetterAnswers& answers)
{
    std::visit(
        [&](const auto& typed) {
            for (const auto& field : letters::answerFields<std::decay_t<decltype(typed)>>()) {
                const widgets::AnswerMember member = field.member;
                // Matches by member pointer, so a table lacking the field and a box name the
                // window lacks end in the same error.
                const auto entry = std::find_if(boxes.begin(), boxes.end(),
                                                [&](const auto& e) { return e.answer == member; });
                QLineEdit* box =
                    entry == boxes.end()
                        ? nullptr
                        : window->findChild<QLineEdit*>(QString::fromLatin1(entry->editName));
                if (box == nullptr)
                    throw std::runtime_error("no box for the answer --" +
                                             std::string(field.option));
                // Whatever the box held goes first, as a user deletes it.
                box->setFocus();
                // Ctrl+A then Delete selects and removes the old text, leaving the box empty
                // before typing.
                QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClick(box, Qt::Key_Delete);
                // Answers are held as GBK; fromGbk gives UTF-8 for QString::fromStdString, which
                // reads UTF-8.
                ui_driving::typeText(box,
                                     QString::fromStdString(letters::fromGbk(typed.*field.member)));
            }
        },
        answers);
}

} // namespace sample_letters
