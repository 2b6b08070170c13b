#pragma once

#include "letters/LetterFileTable.h"
#include "letters/LetterNames.h"
#include "paper/sheets/LetterOnPaper.h"
#include "paper/typesetting/Typesetter.h"
#include "windows/widgets/AnswerEdits.h"
#include "windows/widgets/LetterPaperCommands.h"

#include "LocalClock.h"
#include "Unit2.h"
#include "windows/widgets/LetterGenerator.h"

#include <QMainWindow>

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace Ui {
class TForm1;
}

class QLineEdit;

class TForm4;
class Twizard;

// The main window: the two names, one page of answers per letter type,
// the preview box, the buttons and the menu.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `clock` dates the letters put on paper and seeds the about box's
    // nickname draw; the system's when left empty.
    explicit TForm1(QWidget* parent = nullptr, LocalClock clock = {});
    ~TForm1() override;

    // The dialogs the menu opens, each made the first time it is opened
    // and kept for the run; null until then.
    TAboutBox* aboutBox() const { return aboutBox_; }
    TForm4* settings() const { return settings_; }
    Twizard* wizard() const { return wizard_; }

    letters::LetterFileTable& fileTable() { return fileTable_; }

    // Which box holds each answer of each letter type.
    static std::span<const widgets::AnswerEdit> answerEditTable();
    const letters::LetterNames& names() const { return generator_->names(); }

    // What sets the letter on paper for printing, the preview, the
    // exports and the copied picture, the wizard's letter too; tests name
    // a face that is not installed through it.
    paper::Typesetter& typesetter() { return typesetter_; }

signals:
    // The window has closed, by the exit command or its close box.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void BitBtn1Click(); // generate
    void BitBtn2Click(); // clear current page
    void BitBtn5Click(); // clear all pages
    void BitBtn4Click(); // help
    void BitBtn3Click(); // exit
    void N4Click();      // new letter
    void N5Click();      // exit
    void N6Click();      // help contents
    void N7Click();      // settings
    void W1Click();      // wizard
    void A1Click();      // about

    void connectEvents();
    void setUpLooks();
    // Edit1 to Edit26 by their number.
    QLineEdit* edit(int number) const { return edits_[static_cast<std::size_t>(number)]; }
    void clearEdits(int first, int last);
    // Printing and export act on the preview, so only while it shows a letter.
    void enableLetterCommands();
    // 打印, 打印预览, 导出为PDF, 导出为图片 and 复制为图片 of the 文件 menu,
    // for the letter in the preview.
    widgets::PaperControls paperControls() const;
    // The paper chosen under 信纸(&L) and the face under 字体(&T), dated
    // today unless 落款日期(&D) is off: for the main window's letter and
    // the wizard's alike.
    widgets::PaperChoices paperChoices() const;
    // 楷体 only when its face is installed.
    void offerInstalledFaces();

    std::unique_ptr<Ui::TForm1> ui;
    letters::LetterFileTable fileTable_;
    LocalClock clock_;
    TAboutBox* aboutBox_ = nullptr;
    TForm4* settings_ = nullptr;
    Twizard* wizard_ = nullptr;
    std::array<QLineEdit*, 27> edits_{}; // [0] unused
    std::optional<widgets::LetterGenerator> generator_;
    std::string previewFileName_;       // GBK, the letter file the preview shows
    letters::LetterNames previewNames_; // the names it was generated with
    paper::Typesetter typesetter_;
    widgets::LetterPaperCommands paperCommands_{typesetter_, [this] { return paperChoices(); }};
};
