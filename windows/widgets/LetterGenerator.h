#pragma once

#include "letters/Generation.h"
#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"
#include "windows/widgets/AnswerEdits.h"

#include <span>
#include <string>
#include <vector>

class QLineEdit;
class QPlainTextEdit;
class QWidget;

// How a window generates a letter from what is typed in it, written once
// for the main window and the wizard: each brings its own names, answer
// boxes, figure mode and file table.
namespace widgets {

class LetterGenerator {
public:
    // `boxes` is the window's table of which box holds each answer;
    // `files` is the window's file table, read at each letter.
    LetterGenerator(QWidget* window, std::span<const AnswerEdit> boxes, letters::FigureMode mode,
                    const letters::LetterFileTable& files);

    // Stores both names typed, cut to 80 bytes each. When either is empty,
    // shows the message of `whenMissing` instead, puts the keyboard in the
    // first empty one and returns false.
    bool takeNames(QLineEdit* sender, QLineEdit* recipient, letters::InputCheckResult whenMissing);

    // The letter of `type` from the answers in the boxes, for the names
    // taken: checks them and shows the check's message (putting the
    // keyboard in the box it is about), shows the resets
    // in their boxes, warns of the characters that will be "?" in it,
    // writes the file the table names and shows it in `preview`. False
    // when a check stopped it; a file error raises
    // letters::LetterFileError after the resets are shown.
    bool generate(letters::LetterType type, QPlainTextEdit* preview);

    // Empties the boxes of `type`'s answers.
    void clearAnswers(letters::LetterType type) { boxes_.clear(type); }

    const letters::LetterNames& names() const { return names_; }

private:
    // The warning, like the inconsistency warning, naming the characters
    // of the names and of the answers of `type` that will be "?".
    void warnOfQuestionMarks(letters::LetterType type) const;

    QWidget* window_;
    AnswerEdits boxes_;
    letters::FigureMode mode_;
    const letters::LetterFileTable& files_;
    letters::LetterNames names_;
    // The characters of the names taken that GBK cannot hold (UTF-8).
    std::vector<std::string> namesCannotHold_;
};

} // namespace widgets
