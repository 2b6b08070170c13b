#include "LetterPaperCommands.h"

#include "paper/LetterClipboard.h"
#include "paper/LetterExports.h"
#include "paper/LetterPrinting.h"
#include "platform/PassingTip.h"

#include <utility>

namespace widgets {

LetterPaperCommands::LetterPaperCommands(paper::Typesetter& typesetter, Choices choices)
    : typesetter_(&typesetter), choices_(std::move(choices))
{
}

paper::LetterOnPaper LetterPaperCommands::onChosenPaper(paper::LetterOnPaper letter) const
{
    const PaperChoices chosen = choices_ ? choices_() : PaperChoices{};
    letter.paper = chosen.paper;
    letter.face = chosen.face;
    letter.date = chosen.date;
    return letter;
}

void LetterPaperCommands::print(QWidget* parent, const paper::LetterOnPaper& letter) const
{
    paper::printLetterOnChosenPrinter(parent, *typesetter_, onChosenPaper(letter));
}

void LetterPaperCommands::preview(QWidget* parent, const paper::LetterOnPaper& letter) const
{
    paper::previewLetter(parent, *typesetter_, onChosenPaper(letter));
}

void LetterPaperCommands::exportPdf(QWidget* parent, const paper::LetterOnPaper& letter) const
{
    paper::exportLetterPdfToChosenFile(parent, *typesetter_, onChosenPaper(letter));
}

void LetterPaperCommands::exportPicture(QWidget* parent, const paper::LetterOnPaper& letter) const
{
    paper::exportLetterPictureToChosenFile(parent, *typesetter_, onChosenPaper(letter));
}

void LetterPaperCommands::copyPicture(QWidget* tipUnder, const paper::LetterOnPaper& letter) const
{
    paper::copyLetterPicture(*typesetter_, onChosenPaper(letter));
    platform::showPassingTip(tipUnder, pictureCopiedText());
}

QString pictureCopiedText()
{
    return QStringLiteral("已复制，可粘贴到聊天窗口");
}

} // namespace widgets
