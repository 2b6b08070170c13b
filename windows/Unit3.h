#pragma once

#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"
#include "letters/LetterType.h"
#include "windows/widgets/AnswerEdits.h"

#include "windows/widgets/LetterGenerator.h"

#include <QDialog>

#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Ui {
class Twizard;
}

// The letter wizard: names, letter type, answers, preview and file, one
// step at a time, on its own fields, names and file table.
class Twizard : public QDialog {
    Q_OBJECT

public:
    explicit Twizard(QWidget* parent = nullptr);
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

    std::unique_ptr<Ui::Twizard> ui;
    letters::LetterFileTable fileTable_;
    std::optional<widgets::LetterGenerator> generator_;
    std::optional<letters::LetterType> chosenType_; // set when the type step is passed
};
