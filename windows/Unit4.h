#pragma once

#include "letters/LetterType.h"

#include <QDialog>

#include <memory>
#include <optional>

namespace Ui {
class TForm4;
}

namespace letters {
class LetterFileTable;
}

// The file-name settings dialog: renames the main window's output file of
// one letter type, for this run.
class TForm4 : public QDialog {
    Q_OBJECT

public:
    explicit TForm4(letters::LetterFileTable& mainTable, QWidget* parent = nullptr);
    ~TForm4() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    void ComboBox1Change();
    void Button1Click();
    void Button2Click();

    // The type whose caption the list's text is exactly; none for
    // "请选择" or a text the user typed himself.
    std::optional<letters::LetterType> selectedType() const;

    std::unique_ptr<Ui::TForm4> ui;
    letters::LetterFileTable& mainTable_;
};
