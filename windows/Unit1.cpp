#include "Unit1.h"

#include "ui_Unit1.h"

#include "Unit2.h"
#include "Unit3.h"
#include "Unit4.h"

#include "letters/InputCheckResult.h"
#include "letters/LetterType.h"
#include "platform/ErrorHandler.h"
#include "platform/FixedWindow.h"
#include "platform/Fonts.h"
#include "platform/Help.h"
#include "platform/HelpKey.h"
#include "platform/MessageBoxes.h"
#include "platform/ModalWindows.h"
#include "platform/NavyText.h"
#include "platform/PageControl.h"
#include "platform/ProgramPicture.h"
#include "platform/Shell.h"
#include "windows/widgets/GbkText.h"
#include "windows/widgets/OneLineFields.h"
#include "windows/widgets/PreviewBox.h"
#include "windows/widgets/RememberedChoices.h"
#include "windows/widgets/TypeList.h"

#include <QCloseEvent>
#include <QDir>
#include <QIcon>
#include <QKeySequence>
#include <QMenu>

#include <array>
#include <vector>

namespace {

constexpr int kClientWidth = 554;
constexpr int kClientHeight = 417;
// The page after the letters' own, which is no letter type.
constexpr int kNotApplicablePage = letters::kLetterTypeCount;

using letters::DigitalAnswers;
using letters::InvincibleAnswers;
using letters::RadioWaveAnswers;
using letters::TraditionalAnswers;

// The box of every answer, page by page.
constexpr widgets::AnswerEdit kAnswerEdits[] = {
    {&TraditionalAnswers::hair, "Edit3"},         {&TraditionalAnswers::eyes, "Edit4"},
    {&TraditionalAnswers::feature, "Edit5"},      {&TraditionalAnswers::character, "Edit6"},
    {&DigitalAnswers::daysKnown, "Edit7"},        {&DigitalAnswers::totalCalls, "Edit8"},
    {&DigitalAnswers::callsByMe, "Edit9"},        {&DigitalAnswers::averageCall, "Edit11"},
    {&DigitalAnswers::longestCall, "Edit12"},     {&DigitalAnswers::shortestCall, "Edit13"},
    {&DigitalAnswers::totalDates, "Edit10"},      {&DigitalAnswers::datesByMe, "Edit14"},
    {&DigitalAnswers::averageDate, "Edit15"},     {&DigitalAnswers::longestDate, "Edit16"},
    {&DigitalAnswers::shortestDate, "Edit17"},    {&DigitalAnswers::visitsByMe, "Edit18"},
    {&DigitalAnswers::visitsByHer, "Edit19"},     {&RadioWaveAnswers::likeWhat, "Edit20"},
    {&RadioWaveAnswers::dullPlace, "Edit21"},     {&RadioWaveAnswers::favouritePlace, "Edit22"},
    {&RadioWaveAnswers::film, "Edit23"},          {&InvincibleAnswers::eyes, "Edit24"},
    {&InvincibleAnswers::beautyShould, "Edit25"}, {&InvincibleAnswers::flowerWish, "Edit26"},
};
static_assert(widgets::namesEveryAnswerOnce(kAnswerEdits));

QString confirmCaption()
{
    return QStringLiteral("确认你的操作");
}

// An entry of 信纸(&L): the paper it chooses, and the word it is kept under
// from run to run.
struct PaperEntry {
    widgets::KeptEntry kept;
    paper::Paper paper;
};

std::array<PaperEntry, 4> paperEntries(const Ui::TForm1& ui)
{
    return {{{{ui.N13, "plain"}, paper::Paper::Plain},
             {{ui.N14, "red-ruled"}, paper::Paper::RedRuled},
             {{ui.N15, "cloud"}, paper::Paper::Cloud},
             {{ui.N21, "eight-line"}, paper::Paper::EightLine}}};
}

} // namespace

std::span<const widgets::AnswerEdit> TForm1::answerEditTable()
{
    return kAnswerEdits;
}

TForm1::TForm1(QWidget* parent, LocalClock clock)
    : QMainWindow(parent), ui(std::make_unique<Ui::TForm1>()),
      clock_(clock ? std::move(clock) : LocalClock(&QDateTime::currentDateTime))
{
    // The window font before the controls exist, so they are built in it
    // rather than each laid out again when it changes; the fixed size set
    // later counts the menu bar's height in it.
    setFont(platform::ownTextFont(QStringLiteral("MS Sans Serif"), 11));
    ui->setupUi(this);
    widgets::titleLetterPages(ui->PageControl1);
    edits_ = {nullptr,    ui->Edit1,  ui->Edit2,  ui->Edit3,  ui->Edit4,  ui->Edit5,  ui->Edit6,
              ui->Edit7,  ui->Edit8,  ui->Edit9,  ui->Edit10, ui->Edit11, ui->Edit12, ui->Edit13,
              ui->Edit14, ui->Edit15, ui->Edit16, ui->Edit17, ui->Edit18, ui->Edit19, ui->Edit20,
              ui->Edit21, ui->Edit22, ui->Edit23, ui->Edit24, ui->Edit25, ui->Edit26};
    generator_.emplace(this, answerEditTable(), letters::FigureMode::MainWindow, fileTable_);
    widgets::keepOnOneLine(ui->Edit1); // the answers' boxes are kept by the generator's
    widgets::keepOnOneLine(ui->Edit2);
    setUpLooks();
    connectEvents();
    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        emit closed();
}

void TForm1::setUpLooks()
{
    const QFont namePrompt = platform::ownTextFont(QStringLiteral("新宋体"), 12, true);
    ui->NameLabel1->setFont(namePrompt);
    ui->NameLabel2->setFont(namePrompt);
    const QFont pageNote = platform::ownTextFont(QStringLiteral("新宋体"), 13, true);
    for (QLabel* note : {ui->Note1, ui->Note2, ui->Note3})
        note->setFont(pageNote);
    ui->Note6->setFont(platform::ownTextFont(QStringLiteral("MS Sans Serif"), 11, true));
    platform::keepTextReadableNavy(ui->Note6);
    platform::drawAnyCharacterInFields(this);
    // The note says the letters go where the program was started; its
    // tooltip says where that is.
    ui->Note4->setToolTip(QDir::toNativeSeparators(QDir::currentPath()));

    widgets::stylePreviewBox(ui->Memo1, true);

    setWindowIcon(platform::programIcon());
    ui->BitBtn1->setIcon(QIcon(QStringLiteral(":/button-all.png")));
    ui->BitBtn2->setIcon(QIcon(QStringLiteral(":/button-retry.png")));
    ui->BitBtn5->setIcon(QIcon(QStringLiteral(":/button-no.png")));
    ui->BitBtn4->setIcon(QIcon(QStringLiteral(":/button-help.png")));
    ui->BitBtn3->setIcon(QIcon(QStringLiteral(":/button-exit.png")));

    platform::makeFixedSize(this, kClientWidth, kClientHeight);
    platform::layOutPagesWhenShown(this);
}

void TForm1::connectEvents()
{
    platform::onEvent(ui->N2, &QMenu::aboutToShow, this, [this] { offerInstalledFaces(); });
    ui->N18->setToolTipsVisible(true);
    platform::onEvent(ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    platform::onEvent(ui->BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    platform::onEvent(ui->BitBtn5, &QPushButton::clicked, this, [this] { BitBtn5Click(); });
    platform::onEvent(ui->BitBtn4, &QPushButton::clicked, this, [this] { BitBtn4Click(); });
    platform::onEvent(ui->BitBtn3, &QPushButton::clicked, this, [this] { BitBtn3Click(); });
    platform::onEvent(ui->N4, &QAction::triggered, this, [this] { N4Click(); });
    platform::onEvent(ui->W1, &QAction::triggered, this, [this] { W1Click(); });
    // The copy's tip stands under the letter copied.
    paperCommands_.attach(this, paperControls(), [this] {
        return widgets::shownLetter(ui->Memo1->toPlainText(), previewFileName_, previewNames_);
    });
    platform::onEvent(ui->Memo1, &QPlainTextEdit::textChanged, this,
                      [this] { enableLetterCommands(); });
    platform::onEvent(ui->N5, &QAction::triggered, this, [this] { N5Click(); });
    platform::onEvent(ui->N7, &QAction::triggered, this, [this] { N7Click(); });
    platform::onEvent(ui->N6, &QAction::triggered, this, [this] { N6Click(); });
    // The desktop's key for help opens it as the help menu does.
    ui->N6->setShortcut(QKeySequence(Qt::Key_F1));
    platform::onEvent(ui->A1, &QAction::triggered, this, [this] { A1Click(); });
}

void TForm1::FormCreate()
{
    ui->Memo1->clear();
    enableLetterCommands();
    fileTable_.resetToDefaults();
    // The paper, the face and the date hold from run to run; the renames
    // of 设置... do not.
    std::vector<widgets::KeptEntry> papers;
    for (const PaperEntry& entry : paperEntries(*ui))
        papers.push_back(entry.kept);
    widgets::rememberChoice(QStringLiteral("paper/paper"), papers);
    const widgets::KeptEntry faces[] = {{ui->N19, "song"}, {ui->N20, "kai"}};
    if (widgets::rememberChoice(QStringLiteral("paper/face"), faces) == ui->N20)
        offerInstalledFaces(); // a 楷体 no longer installed falls back to 宋体
    widgets::rememberCheck(QStringLiteral("paper/dated"), ui->N16);
}

void TForm1::clearEdits(int first, int last)
{
    for (int number = first; number <= last; ++number)
        edit(number)->clear();
}

void TForm1::BitBtn1Click()
{
    if (!generator_->takeNames(ui->Edit1, ui->Edit2, letters::InputCheckResult::NamesMissing))
        return;
    const std::optional<letters::LetterType> type =
        letters::letterTypeAt(ui->PageControl1->currentIndex());
    if (!type) {
        // Meant: the "N/A" page, at index 4, answers with the plain "Five".
        platform::showPlainMessage(this, QStringLiteral("Five"));
        return;
    }
    if (generator_->generate(*type, ui->Memo1)) {
        previewFileName_ = fileTable_.fileName(*type);
        previewNames_ = generator_->names();
    }
}

void TForm1::enableLetterCommands()
{
    widgets::LetterPaperCommands::enable(paperControls(), !ui->Memo1->document()->isEmpty());
}

void TForm1::BitBtn2Click()
{
    const int page = ui->PageControl1->currentIndex();
    if (const std::optional<letters::LetterType> type = letters::letterTypeAt(page))
        generator_->clearAnswers(*type);
    else if (page == kNotApplicablePage)
        // Meant: the English words of the plain message are the program's own.
        platform::showPlainMessage(this, QStringLiteral("Nothing to Clear"));
}

void TForm1::BitBtn5Click()
{
    if (!platform::confirm(this, QStringLiteral("真的要清空所有的填空内容吗？"), confirmCaption(),
                           platform::BoxButton::Cancel))
        return;
    clearEdits(1, 26);
}

void TForm1::N4Click()
{
    if (!platform::confirm(this, QStringLiteral("真的要建立新的情书吗？"), confirmCaption(),
                           platform::BoxButton::Cancel))
        return;
    // The radio-wave and invincible answers (Edit20 to Edit26) stay.
    clearEdits(1, 19);
    ui->Memo1->clear();
}

void TForm1::BitBtn3Click()
{
    if (!platform::confirm(this, QStringLiteral("真的要退出dedar吗？"), confirmCaption(),
                           platform::BoxButton::Ok))
        return;
    platform::closeTopLevelWindowsTitled(platform::helpWindowTitle());
    close();
}

void TForm1::N5Click()
{
    BitBtn3Click();
}

void TForm1::BitBtn4Click()
{
    platform::showHelpContents(QStringLiteral("help.hlp"));
}

void TForm1::N6Click()
{
    platform::shellOpen(platform::helpContentsFile());
}

// Each dialog is made when first opened, not at start-up, and parented to
// the main window so that it lives as long as it does.

void TForm1::N7Click()
{
    if (settings_ == nullptr)
        settings_ = new TForm4(fileTable_, this);
    platform::runModal(*settings_);
}

void TForm1::W1Click()
{
    if (wizard_ == nullptr)
        wizard_ = new Twizard(this, paperCommands_);
    platform::runModal(*wizard_);
}

void TForm1::offerInstalledFaces()
{
    // Asked each time 选项 opens, the only way to the entry, rather than at
    // start-up: a face installed while the program runs is offered, and
    // starting asks fontconfig nothing.
    const bool kai = typesetter_.isInstalled(paper::LetterFace::Kai);
    ui->N20->setEnabled(kai);
    ui->N20->setToolTip(kai ? QString() : QStringLiteral("楷体需要安装 fonts-lxgw-wenkai 软件包"));
    if (!kai && ui->N20->isChecked())
        ui->N19->setChecked(true);
}

widgets::PaperControls TForm1::paperControls() const
{
    return {.print = ui->N8,
            .preview = ui->N10,
            .exportPdf = ui->N9,
            .exportPicture = ui->N11,
            .copyPicture = ui->N17,
            .tipUnder = ui->Memo1};
}

widgets::PaperChoices TForm1::paperChoices() const
{
    widgets::PaperChoices chosen;
    for (const PaperEntry& entry : paperEntries(*ui)) {
        if (entry.kept.first->isChecked())
            chosen.paper = entry.paper;
    }
    if (ui->N20->isChecked())
        chosen.face = paper::LetterFace::Kai;
    if (ui->N16->isChecked())
        chosen.date = clock_().date();
    return chosen;
}

void TForm1::A1Click()
{
    // The nickname is drawn here, once per run.
    if (aboutBox_ == nullptr) {
        aboutBox_ =
            new TAboutBox(this, [clock = clock_] { return clock().time().msecsSinceStartOfDay(); });
    }
    platform::runModal(*aboutBox_);
}
