/*
 * Wires five paper controls to the letter shown. Each control may be a menu entry or a button. The
 * commands are printing, print preview, PDF and picture export, and copying as a picture, all on
 * one typesetter. At each trigger the shown letter is taken fresh and stamped with the paper, face
 * and date chosen at that moment. The command then runs while Qt's painting helpers exist, and the
 * files saved are reported in a passing tip. enable() switches all five on or off together. The
 * typesetter is held by pointer, so it must outlive the controls wired to it.
 */
#include "LetterPaperCommands.h"

#include "GbkText.h"

#include "paper/commands/ClipboardCommand.h"
#include "paper/commands/ExportCommands.h"
#include "paper/commands/PrintCommands.h"
#include "platform/ErrorHandler.h"
#include "platform/PaintingHelpers.h"
#include "platform/PassingTip.h"

#include <QAbstractButton>
#include <QAction>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

#include <utility>

namespace widgets {

namespace {

// Runs `command` when `control`, a menu entry or a button, is triggered,
// with all of Qt's painting helpers for the letter's large pages.
template <typename Command> void onTrigger(QObject* control, QWidget* window, Command command)
{
    // The helpers are built just before the command and destroyed when it returns, so they last
    // for exactly one command.
    auto onPaper = [command = std::move(command)] {
        const platform::AllPaintingHelpers helpers;
        command();
    };
    // A control that is neither an action nor a button gets no connection.
    if (auto* action = qobject_cast<QAction*>(control))
        platform::onEvent(action, &QAction::triggered, window, std::move(onPaper));
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        platform::onEvent(button, &QAbstractButton::clicked, window, std::move(onPaper));
}

void setEnabled(QObject* control, bool enabled)
{
    if (auto* action = qobject_cast<QAction*>(control))
        action->setEnabled(enabled);
    else if (auto* widget = qobject_cast<QWidget*>(control))
        widget->setEnabled(enabled);
}

// Says where a command's files went, with a tip that goes by itself.
void tellSaved(QWidget* tip, const QStringList& files)
{
    // When no file was saved the text is empty and no tip appears.
    const QString text = savedFilesText(files);
    if (!text.isEmpty())
        platform::showPassingTip(tip, text);
}

} // namespace

paper::LetterOnPaper shownLetter(const QString& text, const std::string& fileName,
                                 const letters::LetterNames& names)
{
    // Paper, face and date are left at their defaults here; onChosenPaper() fills them in.
    return {.text = text,
            .fileName = fromGbk(fileName),
            .sender = fromGbk(names.sender()),
            .recipient = fromGbk(names.recipient())};
}

LetterPaperCommands::LetterPaperCommands(paper::Typesetter& typesetter, Choices choices)
    : typesetter_(&typesetter), choices_(std::move(choices))
{
}

paper::LetterOnPaper LetterPaperCommands::onChosenPaper(paper::LetterOnPaper letter) const
{
    // Without a choices function, a default PaperChoices is used.
    const PaperChoices chosen = choices_ ? choices_() : PaperChoices{};
    letter.paper = chosen.paper;
    letter.face = chosen.face;
    letter.date = chosen.date;
    return letter;
}

void LetterPaperCommands::attach(QWidget* window, const PaperControls& controls,
                                 ShownLetter shown) const
{
    // The commands hold their own copy, whatever becomes of this one.
    const auto letter = [commands = *this, shown = std::move(shown)] {
        return commands.onChosenPaper(shown());
    };
    paper::Typesetter& typesetter = *typesetter_;
    QWidget* const tip = controls.tipUnder;
    // letter() is called inside each trigger, not at attach time, so each command acts on the
    // preview as it stands when clicked.
    onTrigger(controls.print, window, [=, &typesetter] {
        // Printing and previewing give one path, which is wrapped in a list; the exports give a
        // list of their own.
        tellSaved(tip, {paper::printLetterOnChosenPrinter(window, typesetter, letter())});
    });
    onTrigger(controls.preview, window, [=, &typesetter] {
        tellSaved(tip, {paper::previewLetter(window, typesetter, letter())});
    });
    onTrigger(controls.exportPdf, window, [=, &typesetter] {
        tellSaved(tip, paper::exportLetterPdfToChosenFile(window, typesetter, letter()));
    });
    onTrigger(controls.exportPicture, window, [=, &typesetter] {
        tellSaved(tip, paper::exportLetterPictureToChosenFile(window, typesetter, letter()));
    });
    onTrigger(controls.copyPicture, window, [=, &typesetter] {
        // Copying saves no file, so a fixed tip is shown instead of file names.
        paper::copyLetterPicture(typesetter, letter());
        platform::showPassingTip(tip, pictureCopiedText());
    });
}

void LetterPaperCommands::enable(const PaperControls& controls, bool letterShown)
{
    for (QObject* control : {controls.print, controls.preview, controls.exportPdf,
                             controls.exportPicture, controls.copyPicture})
        setEnabled(control, letterShown);
}

QString pictureCopiedText()
{
    return QStringLiteral("已复制，可粘贴到聊天窗口");
}

QString savedFilesText(const QStringList& files)
{
    QStringList names;
    // Empty paths are skipped. For example, {"", "C:/a/x.png", "C:/a/y.png", "C:/a/z.png"} gives
    // names x.png, y.png, z.png and then "已保存：x.png … z.png". A single file gives "已保存：x.png", and
    // all empty gives an empty text.
    for (const QString& file : files) {
        if (!file.isEmpty())
            names.append(QFileInfo(file).fileName());
    }
    if (names.isEmpty())
        return {};
    const QString saved =
        names.size() == 1 ? names.first() : names.first() + QStringLiteral(" … ") + names.last();
    return QStringLiteral("已保存：") + saved;
}

} // namespace widgets
