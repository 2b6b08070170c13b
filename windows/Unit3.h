#pragma once

#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"
#include "letters/LetterType.h"
#include "paper/sheets/LetterOnPaper.h"
#include "windows/widgets/AnswerEdits.h"

#include "windows/widgets/LetterGenerator.h"
#include "windows/widgets/LetterPaperCommands.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Ui {
class Twizard;
}

namespace paper {
class Typesetter;
}

// The letter wizard: names, letter type, answers, preview and file, one
// step at a time, on its own fields, names and file table. Its last step
// puts the letter of its preview on paper.
class Twizard : public QDialog {
    Q_OBJECT

public:
    // `paperCommands` are the main window's, on its typesetter and its
    // paper, face and date; without them the wizard has a typesetter of
    // its own and puts letters on plain paper in 宋体, dated today.
    explicit Twizard(QWidget* parent = nullptr,
                     std::optional<widgets::LetterPaperCommands> paperCommands = std::nullopt);
    ~Twizard() override;

    const letters::LetterFileTable& fileTable() const { return fileTable_; }
    const letters::LetterNames& names() const { return generator_->names(); }

    // Which box holds each answer of each letter type.
    static std::span<const widgets::AnswerEdit> answerEditTable();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormCreate();
    void FormShow();
    void Button1Click(); // back
    void Button2Click(); // next
    void Button3Click(); // cancel

    // Makes the next step's tab the only one visible and selects it.
    void advanceFrom(int step);
    void passNames();
    void passType();
    void writeLetter();
    // The step's first field takes the keyboard when the step is shown, so
    // that typing goes straight into it.
    void focusFirstField();
    QWidget* firstFieldOf(int step) const;
    // The box of the first question of `type`.
    QWidget* firstAnswerBox(letters::LetterType type) const;
    // The paper buttons act on the preview, so only while it shows a
    // letter.
    void enablePaperButtons();
    // 打印..., 打印预览..., 导出为PDF..., 导出为图片... and 复制为图片 under
    // the letter file's name.
    widgets::PaperControls paperControls() const;

    std::unique_ptr<Ui::Twizard> ui;
    letters::LetterFileTable fileTable_;
    std::optional<widgets::LetterGenerator> generator_;
    std::optional<letters::LetterType> chosenType_;    // set when the type step is passed
    std::string previewFileName_;                      // GBK, the letter file the preview shows
    letters::LetterNames previewNames_;                // the names it was written with
    std::unique_ptr<paper::Typesetter> ownTypesetter_; // when no main window lends its own
    widgets::LetterPaperCommands paperCommands_;
};
