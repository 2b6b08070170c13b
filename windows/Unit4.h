#pragma once

#include <QDialog>

#include <memory>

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

    std::unique_ptr<Ui::TForm4> ui;
    letters::LetterFileTable& mainTable_;
};
