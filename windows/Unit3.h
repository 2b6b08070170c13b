#pragma once

#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"

#include <QDialog>

#include <memory>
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

    std::unique_ptr<Ui::Twizard> ui;
    letters::LetterNames names_;
    letters::LetterFileTable fileTable_;
    std::string previewFileName_;
};
