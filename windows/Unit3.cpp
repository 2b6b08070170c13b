#include "Unit3.h"
#include "ui_Unit3.h"

#include "letters/InputCheckResult.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/ErrorHandler.h"
#include "platform/FixedWindow.h"
#include "platform/Fonts.h"
#include "platform/HelpKey.h"
#include "platform/PageControl.h"
#include "windows/widgets/GbkText.h"
#include "windows/widgets/OneLineFields.h"
#include "windows/widgets/PreviewBox.h"
#include "windows/widgets/TypeList.h"

#include <QDate>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShowEvent>

namespace {

// The steps, in the order of PageControl1's pages.
enum Step { NamesStep = 0, TypeStep = 1, AnswersStep = 2, PreviewStep = 3, FileStep = 4 };

using letters::DigitalAnswers;
using letters::InvincibleAnswers;
using letters::RadioWaveAnswers;
using letters::TraditionalAnswers;

// The box of every answer, inner page by inner page.
constexpr widgets::AnswerEdit kAnswerEdits[] = {
    {&TraditionalAnswers::hair, "Edit4"},         {&TraditionalAnswers::eyes, "Edit5"},
    {&TraditionalAnswers::feature, "Edit6"},      {&TraditionalAnswers::character, "Edit7"},
    {&DigitalAnswers::daysKnown, "Edit20"},       {&DigitalAnswers::totalCalls, "Edit8"},
    {&DigitalAnswers::callsByMe, "Edit9"},        {&DigitalAnswers::averageCall, "Edit11"},
    {&DigitalAnswers::longestCall, "Edit12"},     {&DigitalAnswers::shortestCall, "Edit13"},
    {&DigitalAnswers::totalDates, "Edit10"},      {&DigitalAnswers::datesByMe, "Edit14"},
    {&DigitalAnswers::averageDate, "Edit15"},     {&DigitalAnswers::longestDate, "Edit16"},
    {&DigitalAnswers::shortestDate, "Edit17"},    {&DigitalAnswers::visitsByMe, "Edit18"},
    {&DigitalAnswers::visitsByHer, "Edit19"},     {&RadioWaveAnswers::likeWhat, "Edit21"},
    {&RadioWaveAnswers::dullPlace, "Edit22"},     {&RadioWaveAnswers::favouritePlace, "Edit23"},
    {&RadioWaveAnswers::film, "Edit24"},          {&InvincibleAnswers::eyes, "Edit25"},
    {&InvincibleAnswers::beautyShould, "Edit26"}, {&InvincibleAnswers::flowerWish, "Edit27"},
};
static_assert(widgets::namesEveryAnswerOnce(kAnswerEdits));

// The wizard's own paper when no main window lends its choices: plain
// paper, 宋体, dated today, as the main window starts.
widgets::PaperChoices defaultPaperChoices()
{
    return {.date = QDate::currentDate()};
}

} // namespace

std::span<const widgets::AnswerEdit> Twizard::answerEditTable()
{
    return kAnswerEdits;
}

Twizard::Twizard(QWidget* parent, std::optional<widgets::LetterPaperCommands> paperCommands)
    : QDialog(parent), ui(std::make_unique<Ui::Twizard>()),
      ownTypesetter_(paperCommands ? nullptr : std::make_unique<paper::Typesetter>()),
      paperCommands_(paperCommands
                         ? std::move(*paperCommands)
                         : widgets::LetterPaperCommands(*ownTypesetter_, &defaultPaperChoices))
{
    // The dialog font before its controls exist, so none is laid out twice;
    // the steps, bold 新宋体 in the layout, take its size.
    setFont(platform::ownTextFont(QStringLiteral("MS Sans Serif"), 12));
    ui->setupUi(this);
    platform::drawAnyCharacterInFields(this);
    widgets::listLetterTypes(ui->ComboBox1);
    widgets::titleLetterPages(ui->PageControl2);
    generator_.emplace(this, answerEditTable(), letters::FigureMode::Wizard, fileTable_);
    widgets::keepOnOneLine(ui->Edit1); // the answers' boxes are kept by the generator's
    widgets::keepOnOneLine(ui->Edit2);
    platform::makeFixedSize(this, 466, 301);
    platform::layOutPagesWhenShown(this);

    widgets::showChoosePrompt(ui->ComboBox1);
    widgets::stylePreviewBox(ui->Memo1, false);
    // Enter means "next", never "back".
    ui->Button2->setDefault(true);

    platform::onEvent(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::onEvent(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::onEvent(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    // The letter in the preview as the user left it, edits and all.
    paperCommands_.attach(this, paperControls(), [this] {
        return widgets::shownLetter(ui->Memo1->toPlainText(), previewFileName_, previewNames_);
    });
    platform::onEvent(ui->Memo1, &QPlainTextEdit::textChanged, this,
                      [this] { enablePaperButtons(); });
    platform::openHelpContentsOnF1(this);

    FormCreate();
}

Twizard::~Twizard() = default;

void Twizard::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Restored from being minimised is not a new showing.
    if (!event->spontaneous())
        platform::guarded(this, [this] { FormShow(); });
}

void Twizard::FormCreate()
{
    fileTable_.resetToDefaults();
    enablePaperButtons();
}

void Twizard::FormShow()
{
    platform::showOnlyPage(ui->PageControl1, NamesStep);
    for (int page = 0; page < ui->PageControl2->count(); ++page)
        platform::setPageVisible(ui->PageControl2, page, false);
    focusFirstField();
}

void Twizard::Button1Click()
{
    const int step = ui->PageControl1->currentIndex();
    if (step <= NamesStep)
        return;
    platform::setPageVisible(ui->PageControl1, step - 1, true);
    platform::selectNextVisiblePage(ui->PageControl1, false);
    platform::setPageVisible(ui->PageControl1, step, false);
}

void Twizard::Button2Click()
{
    const int step = ui->PageControl1->currentIndex();
    switch (step) {
    case NamesStep:
        passNames();
        break;
    case TypeStep:
        passType();
        break;
    case AnswersStep:
        writeLetter();
        break;
    case PreviewStep:
        advanceFrom(PreviewStep);
        break;
    default:
        break;
    }
    if (ui->PageControl1->currentIndex() != step)
        focusFirstField();
}

QWidget* Twizard::firstFieldOf(int step) const
{
    switch (step) {
    case NamesStep:
        return ui->Edit1;
    case TypeStep:
        return ui->ComboBox1;
    case AnswersStep:
        return chosenType_ ? firstAnswerBox(*chosenType_) : nullptr;
    case PreviewStep:
        return ui->Memo1;
    case FileStep:
        return ui->Edit3;
    default:
        return nullptr;
    }
}

QWidget* Twizard::firstAnswerBox(letters::LetterType type) const
{
    std::optional<widgets::AnswerMember> first;
    letters::forEachAnswerField(type, [&](const auto& field) {
        if (!first)
            first = widgets::AnswerMember(field.member);
    });
    for (const widgets::AnswerEdit& box : kAnswerEdits) {
        if (first && box.answer == *first)
            return findChild<QLineEdit*>(QLatin1String(box.editName));
    }
    return nullptr;
}

void Twizard::focusFirstField()
{
    if (QWidget* field = firstFieldOf(ui->PageControl1->currentIndex()))
        field->setFocus(Qt::OtherFocusReason);
}

void Twizard::Button3Click()
{
    close();
}

void Twizard::advanceFrom(int step)
{
    platform::setPageVisible(ui->PageControl1, step + 1, true);
    platform::selectNextVisiblePage(ui->PageControl1, true);
    platform::setPageVisible(ui->PageControl1, step, false);
}

void Twizard::passNames()
{
    // Meant: the names step answers a missing name with the incomplete
    // message, not the main window's names message.
    if (!generator_->takeNames(ui->Edit1, ui->Edit2, letters::InputCheckResult::Incomplete))
        return;
    advanceFrom(NamesStep);
}

void Twizard::passType()
{
    // Only one of the four captions, chosen or typed exactly, names a type;
    // "请选择" and any other text keep the wizard here.
    chosenType_ = widgets::typeNamedBy(ui->ComboBox1);
    if (!chosenType_)
        return;
    advanceFrom(TypeStep);
    platform::showOnlyPage(ui->PageControl2, letters::indexOf(*chosenType_));
}

void Twizard::writeLetter()
{
    // A stopped check or a file error keeps the wizard on the answers.
    if (chosenType_ && generator_->generate(*chosenType_, ui->Memo1)) {
        previewFileName_ = fileTable_.fileName(*chosenType_);
        previewNames_ = generator_->names();
        advanceFrom(AnswersStep);
    }
}

void Twizard::enablePaperButtons()
{
    widgets::LetterPaperCommands::enable(paperControls(), !ui->Memo1->document()->isEmpty());
}

widgets::PaperControls Twizard::paperControls() const
{
    return {.print = ui->Button4,
            .preview = ui->Button5,
            .exportPdf = ui->Button6,
            .exportPicture = ui->Button7,
            .copyPicture = ui->Button8,
            .tipUnder = ui->Button8};
}
