#pragma once

#include "paper/sheets/LetterOnPaper.h"
#include "paper/typesetting/LetterText.h"

#include "letters/LetterNames.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QAbstractButton;
class QAction;
class QObject;
class QWidget;

namespace paper {
class Typesetter;
}

// The paper commands, written once for the main window and the wizard:
// printing, the print preview, the PDF and picture exports and the
// picture on the clipboard. Each window names its own controls for them
// and brings its own letter; the paper, face and date are the ones chosen
// in the main window's 选项 menu, and one typesetter, the main window's,
// sets them all.
namespace widgets {

// What the main window's 选项 menu chose for every letter put on paper.
struct PaperChoices {
    paper::Paper paper = paper::Paper::Plain;
    paper::LetterFace face = paper::LetterFace::Song;
    QDate date; // null: undated
};

// A window's controls for the five commands: menu entries or buttons.
struct PaperControls {
    QObject* print = nullptr;
    QObject* preview = nullptr;
    QObject* exportPdf = nullptr;
    QObject* exportPicture = nullptr;
    QObject* copyPicture = nullptr;
    // Where the tips of the copy and of the files saved stand, under the
    // letter or the button.
    QWidget* tipUnder = nullptr;
};

// The letter a window shows, as it goes on paper: the text of its preview,
// the name of the file it was written to and the names it was written
// with (GBK, as the letter core holds them).
paper::LetterOnPaper shownLetter(const QString& text, const std::string& fileName,
                                 const letters::LetterNames& names);

class LetterPaperCommands {
public:
    // Read at each command, so a choice changed meanwhile holds.
    using Choices = std::function<PaperChoices()>;
    // The letter the window shows when a command is given.
    using ShownLetter = std::function<paper::LetterOnPaper()>;

    LetterPaperCommands(paper::Typesetter& typesetter, Choices choices);

    // Gives `window`'s `controls` the commands, each putting the letter
    // `shown` gives at the time on paper as chosen; `window` owns the
    // dialogs they open, and its error box shows what fails.
    void attach(QWidget* window, const PaperControls& controls, ShownLetter shown) const;
    // The controls enabled while a letter is shown, greyed out otherwise.
    static void enable(const PaperControls& controls, bool letterShown);

    // `letter` on the paper, in the face and with the date chosen now.
    paper::LetterOnPaper onChosenPaper(paper::LetterOnPaper letter) const;

    paper::Typesetter& typesetter() const { return *typesetter_; }

private:
    paper::Typesetter* typesetter_;
    Choices choices_;
};

// What the copy's tip says.
QString pictureCopiedText();

// The tip after printing to a file or exporting, naming the file written,
// or the first and last of a set: "已保存：qtx.pdf", "已保存：qtx-1.png …
// qtx-17.png"; empty when nothing was written.
QString savedFilesText(const QStringList& files);

} // namespace widgets
