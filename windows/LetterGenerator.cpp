/*
 * Turns typed input into a letter file and its preview. takeNames checks the two names as GBK text
 * and keeps them only when they pass. generate reads the answer boxes for a letter type, prepares
 * the letter with the kept names, reports any check result, then writes the letter to that type's
 * file and shows the result in the preview. generate uses whatever names the last successful
 * takeNames stored.
 */
#include "LetterGenerator.h"

#include "platform/CheckMessage.h"
#include "platform/GbkText.h"
#include "platform/PreviewBox.h"

#include <string>

LetterGenerator::LetterGenerator(QWidget* window, std::span<const platform::AnswerEdit> boxes,
                                 letters::FigureMode mode, const letters::LetterFileTable& files)
    : window_(window), boxes_(window, boxes), mode_(mode), files_(files)
{
}

bool LetterGenerator::takeNames(const QLineEdit* sender, const QLineEdit* recipient,
                                letters::InputCheckResult whenMissing)
{
    const std::string senderGbk = platform::gbkText(sender);
    const std::string recipientGbk = platform::gbkText(recipient);
    // On a failed check the caller's whenMissing message is shown instead of the check's own
    // result, and the names kept earlier stay unchanged.
    if (letters::checkNames(senderGbk, recipientGbk) != letters::InputCheckResult::Ok) {
        platform::showCheckMessage(window_, whenMissing);
        return false;
    }
    names_.store(senderGbk, recipientGbk);
    return true;
}

bool LetterGenerator::generate(letters::LetterType type, QPlainTextEdit* preview)
{
    const letters::PreparedLetter letter = letters::prepareLetter(names_, boxes_.read(type), mode_);
    // A result other than Ok is reported but does not stop the letter by itself; canBeWritten
    // alone decides whether to go on.
    if (letter.check != letters::InputCheckResult::Ok)
        platform::showCheckMessage(window_, letter.check);
    if (!letter.canBeWritten())
        return false;
    // The boxes show the reset answers even when the file cannot be written.
    boxes_.showResets(letter);
    platform::showPreviewText(preview, letters::writeLetter(letter, files_.fileName(type)));
    return true;
}
