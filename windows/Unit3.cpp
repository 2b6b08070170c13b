#include "Unit3.h"
#include "ui_Unit3.h"

#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "letters/InputCheckResult.h"
#include "platform/ErrorHandler.h"
#include "platform/FixedWindow.h"
#include "platform/Fonts.h"
#include "platform/GbkText.h"
#include "platform/MessageBoxes.h"
#include "platform/PageControl.h"
#include "platform/Preview.h"

#include <QPushButton>
#include <QShowEvent>

namespace {

// The steps, in the order of PageControl1's pages.
enum Step { NamesStep = 0, TypeStep = 1, AnswersStep = 2, PreviewStep = 3, FileStep = 4 };

const QString kChooseText = QStringLiteral("请选择");

} // namespace

Twizard::Twizard(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::Twizard>())
{
    // The dialog font before its controls exist, so none is laid out twice;
    // the steps, bold 新宋体 in the layout, take its size.
    setFont(platform::pixelFont(QStringLiteral("MS Sans Serif"), 12));
    ui->setupUi(this);
    platform::makeFixedSize(this, 466, 301);

    ui->ComboBox1->setCurrentIndex(-1);
    ui->ComboBox1->setEditText(kChooseText);
    platform::stylePreviewBox(ui->Memo1, false);
    // Enter means "next", never "back".
    ui->Button2->setDefault(true);

    platform::onEvent(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::onEvent(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::onEvent(ui->Button3, &QPushButton::clicked, this, [this] { Button3Click(); });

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
}

void Twizard::FormShow()
{
    platform::showOnlyPage(ui->PageControl1, NamesStep);
    for (int page = 0; page < ui->PageControl2->count(); ++page)
        platform::setPageVisible(ui->PageControl2, page, false);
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
    switch (ui->PageControl1->currentIndex()) {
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

void Twizard::warn(letters::InputCheckResult result)
{
    platform::showWarning(this, platform::fromGbk(letters::message(result)));
}

void Twizard::passNames()
{
    if (ui->Edit1->text().isEmpty() || ui->Edit2->text().isEmpty()) {
        warn(letters::InputCheckResult::Incomplete);
        return;
    }
    names_.store(platform::gbkText(ui->Edit1), platform::gbkText(ui->Edit2));
    advanceFrom(NamesStep);
}

void Twizard::passType()
{
    // Only one of the four captions, chosen or typed exactly, names a type;
    // "请选择" and any other text keep the wizard here.
    const std::string text = platform::toGbk(ui->ComboBox1->currentText());
    chosenType_.reset();
    for (letters::LetterType type : letters::kAllLetterTypes) {
        if (text == letters::caption(type))
            chosenType_ = type;
    }
    if (!chosenType_)
        return;
    advanceFrom(TypeStep);
    platform::showOnlyPage(ui->PageControl2, letters::indexOf(*chosenType_));
    previewFileName_ = fileTable_.fileName(*chosenType_);
}

letters::LetterAnswers Twizard::answers(letters::LetterType type) const
{
    using platform::gbkText;
    switch (type) {
    case letters::LetterType::Traditional:
        return letters::TraditionalAnswers{gbkText(ui->Edit4), gbkText(ui->Edit5),
                                           gbkText(ui->Edit6), gbkText(ui->Edit7)};
    case letters::LetterType::DigitalRevolution:
        return letters::DigitalAnswers{
            gbkText(ui->Edit20), gbkText(ui->Edit8),  gbkText(ui->Edit9),  gbkText(ui->Edit11),
            gbkText(ui->Edit12), gbkText(ui->Edit13), gbkText(ui->Edit10), gbkText(ui->Edit14),
            gbkText(ui->Edit15), gbkText(ui->Edit16), gbkText(ui->Edit17), gbkText(ui->Edit18),
            gbkText(ui->Edit19)};
    case letters::LetterType::RadioWave:
        return letters::RadioWaveAnswers{gbkText(ui->Edit21), gbkText(ui->Edit22),
                                         gbkText(ui->Edit23), gbkText(ui->Edit24)};
    case letters::LetterType::Invincible:
        return letters::InvincibleAnswers{gbkText(ui->Edit25), gbkText(ui->Edit26),
                                          gbkText(ui->Edit27)};
    }
    return {};
}

void Twizard::writeLetter()
{
    if (!chosenType_)
        return;
    letters::LetterAnswers letterAnswers = answers(*chosenType_);
    const letters::GenerationResult result = letters::generateLetter(
        names_, letterAnswers, letters::FigureMode::Wizard, previewFileName_,
        [this](letters::InputCheckResult check) { warn(check); });
    if (result.resetCallsByMe)
        ui->Edit9->setText(QStringLiteral("0"));
    if (result.resetDatesByMe)
        ui->Edit14->setText(QStringLiteral("0"));
    if (!result.written)
        return;
    advanceFrom(AnswersStep);
    ui->Memo1->clear();
    platform::showPreviewText(ui->Memo1, result.preview);
}
