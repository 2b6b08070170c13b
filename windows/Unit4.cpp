/*
 * A dialog that gives one letter type a new output file name. The user picks the type in an
 * editable list and types the name. The type's current file name shows below the list whenever the
 * choice changes. On OK the typed name goes through three checks in turn: characters GBK cannot
 * hold, then the file-name rules, then whether a type is chosen. Only after all three pass is the
 * name stored, in the table the dialog holds by reference, so the main window's own table changes
 * at once. Each show that the program makes empties the fields again.
 */
#include "Unit4.h"

#include "ui_Unit4.h"

#include "letters/FileNameRules.h"
#include "letters/LetterFileTable.h"
#include "letters/UnholdableCharacters.h"
#include "platform/ErrorHandler.h"
#include "platform/FixedWindow.h"
#include "platform/Fonts.h"
#include "platform/HelpKey.h"
#include "platform/MessageBoxes.h"
#include "windows/widgets/GbkText.h"
#include "windows/widgets/OneLineFields.h"
#include "windows/widgets/TypeList.h"

#include <QCompleter>
#include <QShowEvent>

#include <string>
#include <vector>

using letters::LetterType;

// The table is held by reference, not copied, so it must outlive the dialog, and every rename made
// here lands directly in it.
TForm4::TForm4(letters::LetterFileTable& mainTable, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TForm4>()), mainTable_(mainTable)
{
    // The dialog font before its controls exist, so none is laid out twice.
    setFont(platform::ownTextFont(QStringLiteral("MS Sans Serif"), 11));
    ui->setupUi(this);
    widgets::listLetterTypes(ui->ComboBox1);
    ui->Label5->setFont(platform::ownTextFont(QStringLiteral("MS Sans Serif"), 16, true));
    ui->Label6->setFont(platform::ownTextFont(QStringLiteral("新宋体"), 12, true));
    platform::drawAnyCharacterInFields(this);
    platform::drawAnyCharacter(ui->Label3); // the file name, perhaps renamed by the user
    // The list's text is taken exactly as typed: no completion may turn a
    // text of the user's own into one of the captions behind his back.
    ui->ComboBox1->setCompleter(nullptr);
    widgets::keepOnOneLine(ui->Edit1);
    platform::makeFixedSize(this, 362, 211);

    // The list is editable, so two signals can change the choice. Picking an entry fires
    // currentIndexChanged and typing fires editTextChanged. Both lead to the same update, so the
    // label follows either way.
    platform::onEvent(ui->ComboBox1, &QComboBox::currentIndexChanged, this,
                      [this] { ComboBox1Change(); });
    platform::onEvent(ui->ComboBox1, &QComboBox::editTextChanged, this,
                      [this] { ComboBox1Change(); });
    platform::onEvent(ui->Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    platform::onEvent(ui->Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    platform::openHelpContentsOnF1(this);
}

TForm4::~TForm4() = default;

void TForm4::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example when the dialog is restored from
    // a minimized state. Skipping them keeps a half-typed name from being wiped.
    if (!event->spontaneous())
        platform::guarded(this, [this] { FormShow(); });
}

void TForm4::FormShow()
{
    widgets::showChoosePrompt(ui->ComboBox1);
    // The prompt names no type yet, so no file name is shown.
    ui->Label3->clear();
    ui->Edit1->clear();
    ui->ComboBox1->setFocus();
}

void TForm4::ComboBox1Change()
{
    // Empty both for the prompt and for any text of the user's own that names no type. Either way
    // the label is cleared rather than left showing a stale name.
    const std::optional<LetterType> type = widgets::typeNamedBy(ui->ComboBox1);
    if (type)
        ui->Label3->setText(widgets::fromGbk(mainTable_.fileName(*type)));
    else
        ui->Label3->clear();
}

void TForm4::Button1Click()
{
    // Before the GBK rules, which would take its "?" for the question mark
    // they refuse.
    std::vector<std::string> cannotHold;
    widgets::collectCharactersGbkCannotHold(ui->Edit1->text(), cannotHold);
    if (!cannotHold.empty()) {
        platform::showWarning(
            this, QString::fromStdString(letters::unholdableFileNameMessage(cannotHold)));
        return;
    }
    // The name as GBK bytes. The check above has already ensured that no "?" was produced by the
    // conversion.
    const std::string typed = widgets::gbkText(ui->Edit1);
    if (!letters::isAcceptableFileName(typed)) {
        platform::showWarning(this, widgets::fromGbk(letters::refusedFileNameMessage()));
        return;
    }
    const std::optional<LetterType> type = widgets::typeNamedBy(ui->ComboBox1);
    // With no type chosen the dialog warns and then closes without renaming anything.
    if (!type) {
        platform::showWarning(this, QStringLiteral("选择错误"));
        reject();
        return;
    }
    // letterFileName() may turn the typed text into a different stored name. The message therefore
    // reads the name back from the table, so the user sees what was actually stored.
    mainTable_.set(*type, letters::letterFileName(typed));
    platform::showInformation(this, widgets::fromGbk(letters::caption(*type)) +
                                        QStringLiteral("已经被改为") +
                                        widgets::fromGbk(mainTable_.fileName(*type)));
    accept();
}

void TForm4::Button2Click()
{
    reject();
}
