/*
 * Turns what is typed in a window into a letter. takeNames() must succeed first: it stores the
 * names and keeps the names' unholdable characters for later. generate() reads the type's boxes,
 * prepares and checks the letter, and shows any check message. When the letter can be written, it
 * shows the resets, warns of every "?" from the names and answers together, writes the file and
 * fills the preview. The file name is read from the table at each call.
 */
#include "LetterGenerator.h"

#include "letters/AnswerInQuestion.h"
#include "letters/UnholdableCharacters.h"
#include "platform/MessageBoxes.h"
#include "platform/PageControl.h"
#include "windows/widgets/CheckMessage.h"
#include "windows/widgets/GbkText.h"
#include "windows/widgets/PreviewBox.h"

#include <QLineEdit>

#include <string>

namespace widgets {

LetterGenerator::LetterGenerator(QWidget* window, std::span<const AnswerEdit> boxes,
                                 letters::FigureMode mode, const letters::LetterFileTable& files)
    : window_(window), boxes_(window, boxes), mode_(mode), files_(files)
{
}

bool LetterGenerator::takeNames(QLineEdit* sender, QLineEdit* recipient,
                                letters::InputCheckResult whenMissing)
{
    const std::string senderGbk = widgets::gbkText(sender);
    const std::string recipientGbk = widgets::gbkText(recipient);
    // Whatever checkNames() reports, the message shown is the caller's `whenMissing`.
    if (letters::checkNames(senderGbk, recipientGbk) != letters::InputCheckResult::Ok) {
        showCheckMessage(window_, whenMissing);
        // Back to the name the message is about.
        platform::focusOnItsPage(senderGbk.empty() ? sender : recipient);
        return false;
    }
    names_.store(senderGbk, recipientGbk);
    // Emptied first so that characters from names taken earlier do not carry into this letter's
    // warning.
    namesCannotHold_.clear();
    for (const QLineEdit* name : {sender, recipient})
        collectCharactersGbkCannotHold(name->text(), namesCannotHold_, letters::kMaxNameBytes);
    return true;
}

bool LetterGenerator::generate(letters::LetterType type, QPlainTextEdit* preview)
{
    const letters::PreparedLetter letter = letters::prepareLetter(names_, boxes_.read(type), mode_);
    // A check that is not Ok does not by itself stop the letter: canBeWritten() decides. A message
    // can be shown and the letter still be written.
    if (letter.check != letters::InputCheckResult::Ok) {
        showCheckMessage(window_, letter.check);
        // Back to the answer the message is about.
        if (const auto answer = letters::answerInQuestion(boxes_.read(type), letter.check))
            platform::focusOnItsPage(boxes_.editOf(*answer));
    }
    if (!letter.canBeWritten())
        return false;
    // The boxes show the reset answers even when the file cannot be written.
    boxes_.showResets(letter);
    warnOfQuestionMarks(type);
    showPreviewText(preview, letters::writeLetter(letter, files_.fileName(type)));
    return true;
}

void LetterGenerator::warnOfQuestionMarks(letters::LetterType type) const
{
    // In the boxes after the resets, as the letter has its answers.
    std::vector<std::string> cannotHold = namesCannotHold_;
    for (const QLineEdit* box : boxes_.editsOf(type))
        collectCharactersGbkCannotHold(box->text(), cannotHold);
    if (!cannotHold.empty())
        platform::showWarning(window_,
                              QString::fromStdString(letters::questionMarkWarning(cannotHold)));
}

} // namespace widgets
