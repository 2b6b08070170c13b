#pragma once

#include "letters/Generation.h"
#include "letters/InputCheckResult.h"
#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"
#include "letters/LetterType.h"

#include <QDialog>

#include <memory>
#include <optional>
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
    const letters::LetterNames& names() const { return names_; }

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
    void warn(letters::InputCheckResult result);
    void passNames();
    void passType();
    void writeLetter();
    // The answers of `type` as typed into the wizard's own fields, GBK.
    letters::LetterAnswers answers(letters::LetterType type) const;

    std::unique_ptr<Ui::Twizard> ui;
    letters::LetterNames names_;
    letters::LetterFileTable fileTable_;
    std::string previewFileName_;
    std::optional<letters::LetterType> chosenType_; // set when the type step is passed
};
