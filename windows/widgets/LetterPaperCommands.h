#pragma once

#include "paper/LetterOnPaper.h"

#include <QDate>

#include <functional>

class QWidget;

namespace paper {
class Typesetter;
}

// The paper commands, written once for the main window and the wizard:
// printing, the print preview, the PDF and picture exports and the
// picture on the clipboard. Each window brings its own letter; the paper,
// face and date are the ones chosen in the main window's 选项 menu, and
// one typesetter, the main window's, sets them all.
namespace widgets {

// What the main window's 选项 menu chose for every letter put on paper.
struct PaperChoices {
    paper::Paper paper = paper::Paper::Plain;
    paper::LetterFace face = paper::LetterFace::Song;
    QDate date; // null: undated
};

class LetterPaperCommands {
public:
    // Read at each command, so a choice changed meanwhile holds.
    using Choices = std::function<PaperChoices()>;

    LetterPaperCommands(paper::Typesetter& typesetter, Choices choices);

    // Each takes `letter`'s text, file name and names, and puts it on
    // paper as chosen; `parent` owns the dialogs they open.
    void print(QWidget* parent, const paper::LetterOnPaper& letter) const;
    void preview(QWidget* parent, const paper::LetterOnPaper& letter) const;
    void exportPdf(QWidget* parent, const paper::LetterOnPaper& letter) const;
    void exportPicture(QWidget* parent, const paper::LetterOnPaper& letter) const;
    // Puts the picture the picture export saves on the clipboard and says
    // so for a moment in a tip under `tipUnder`: no box to click away.
    void copyPicture(QWidget* tipUnder, const paper::LetterOnPaper& letter) const;

    // `letter` on the paper, in the face and with the date chosen now.
    paper::LetterOnPaper onChosenPaper(paper::LetterOnPaper letter) const;

    paper::Typesetter& typesetter() const { return *typesetter_; }

private:
    paper::Typesetter* typesetter_;
    Choices choices_;
};

// What the copy's tip says.
QString pictureCopiedText();

} // namespace widgets
