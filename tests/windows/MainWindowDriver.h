#pragma once

// Drives the main window as a user does: typing into its fields, clicking
// its tabs and buttons, choosing menu entries, answering its boxes.

#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"

#include "MainWindowAnswers.h"

#include "harness/UiDriving.h"
#include "platform/Help.h"
#include "platform/MessageBoxes.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/StopTest.h"
#include "tests/support/Typing.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace main_window_testing {

using testing_support::child;
using testing_support::gbk;

enum Page { TraditionalPage = 0, DigitalPage = 1, RadioPage = 2, InvinciblePage = 3, NaPage = 4 };
enum InnerPage { PhonePage = 0, DatesPage = 1, FamilyPage = 2 };

inline const char* const kFiles[] = {"qtx.txt", "smx.txt", "dbx.txt", "wdx.txt"};

inline QString helpTitle()
{
    return QStringLiteral("dedar帮助");
}

// The visible top-level windows titled `title`.
inline int visibleWindowsTitled(const QString& title)
{
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == title)
            ++count;
    }
    return count;
}

inline void expectBox(const platform::BoxRequest& box, platform::BoxIcon icon,
                      const QString& caption, const QString& text,
                      const QList<platform::BoxButton>& buttons, platform::BoxButton defaultButton)
{
    testing_support::expectBox(box, icon, caption, text, buttons);
    EXPECT_EQ(box.defaultButton, defaultButton) << text.toStdString();
}

// A warning about the user's input: "出错啦！", exclamation icon, OK.
inline void expectWarning(const platform::BoxRequest& box, const QString& text)
{
    expectBox(box, platform::BoxIcon::Warning, QStringLiteral("出错啦！"), text,
              {platform::BoxButton::Ok}, platform::BoxButton::Ok);
}

// The plain message: the program's title, no icon, OK.
inline void expectPlainMessage(const platform::BoxRequest& box, const QString& text)
{
    expectBox(box, platform::BoxIcon::None, QStringLiteral("dedar"), text,
              {platform::BoxButton::Ok}, platform::BoxButton::Ok);
}

// The general error handler's box: critical icon, the program's title, and
// a text that starts with the classic wording.
inline void expectErrorBox(const platform::BoxRequest& box, const QString& textStart)
{
    EXPECT_EQ(box.icon, platform::BoxIcon::Critical);
    EXPECT_EQ(box.caption, QStringLiteral("dedar"));
    EXPECT_TRUE(box.text.startsWith(textStart)) << box.text.toStdString();
}

inline void expectConfirmation(const platform::BoxRequest& box, const QString& text,
                               platform::BoxButton defaultButton)
{
    expectBox(box, platform::BoxIcon::Information, QStringLiteral("确认你的操作"), text,
              {platform::BoxButton::Ok, platform::BoxButton::Cancel}, defaultButton);
}

class MainWindowTest : public testing_support::InScratchDirectory {
protected:
    // `clock` is the windows' (the system's when empty).
    explicit MainWindowTest(LocalClock clock = {}) : windows(std::move(clock)) { form()->show(); }

    TForm1* form() { return windows.Form1.get(); }
    QLineEdit* edit(int number)
    {
        const QByteArray name = "Edit" + QByteArray::number(number);
        return child<QLineEdit>(form(), name.constData());
    }
    QPushButton* button(const char* name) { return child<QPushButton>(form(), name); }
    QAction* action(const char* name) { return form()->findChild<QAction*>(name); }
    QTabWidget* pages() { return child<QTabWidget>(form(), "PageControl1"); }
    QTabWidget* innerPages() { return child<QTabWidget>(form(), "PageControl2"); }
    QPlainTextEdit* preview() { return child<QPlainTextEdit>(form(), "Memo1"); }

    // Brings a page into view by clicking its tab; when it does not come,
    // the test ends here (stopTest), since every step after would be taken
    // on the wrong page.
    static void clickTab(QTabWidget* tabs, int index)
    {
        testing_support::require(ui_driving::clickTab(tabs, index),
                                 "the click on tab " + std::to_string(index) + " of " +
                                     tabs->objectName().toStdString() + " did not select its page");
    }
    void showPage(int page) { clickTab(pages(), page); }
    void showInnerPage(int page) { clickTab(innerPages(), page); }

    // Clicks the tabs that bring `widget` into view, outer page first.
    void bringIntoView(QWidget* widget)
    {
        for (QTabWidget* tabs : {pages(), innerPages()}) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(widget) && tabs->currentIndex() != i)
                    clickTab(tabs, i);
            }
        }
    }

    void type(int number, const QString& text)
    {
        bringIntoView(edit(number));
        testing_support::typeText(edit(number), text);
    }
    // Selects the field's whole text and deletes it, then types `text`.
    void retype(int number, const QString& text)
    {
        bringIntoView(edit(number));
        edit(number)->setFocus();
        QTest::keyClick(edit(number), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit(number), Qt::Key_Delete);
        if (!text.isEmpty())
            testing_support::typeText(edit(number), text);
    }
    void retypeAll(const Entries& entries)
    {
        for (const auto& [number, text] : entries)
            retype(number, text);
    }
    void typeAll(const Entries& entries)
    {
        for (const auto& [number, text] : entries)
            type(number, text);
    }
    void typeNames(const QString& sender, const QString& recipient)
    {
        type(1, sender);
        type(2, recipient);
    }

    void clickButton(const char* name) { testing_support::click(button(name)); }
    void generate() { clickButton("BitBtn1"); }

    // Every field's text, Edit1 to Edit26.
    std::vector<QString> allFields()
    {
        std::vector<QString> texts;
        for (int number = 1; number <= 26; ++number)
            texts.push_back(edit(number)->text());
        return texts;
    }

    // Puts text in all 26 fields, a different text in each.
    void fillEveryField()
    {
        for (int number = 1; number <= 26; ++number)
            type(number, QStringLiteral("答%1").arg(number));
    }

    // Names and every page's answers typed, and the invincible letter
    // generated, so the preview has something to keep or lose.
    void fillInAndGenerate()
    {
        typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
        typeAll(kAllAnswers);
        showPage(InvinciblePage);
        generate();
        testing_support::require(boxes.shown().isEmpty(), "generating showed a box");
        testing_support::require(!preview()->toPlainText().isEmpty(), "no letter in the preview");
    }

    std::string letterFile(const char* name) { return testing_support::readFileBytes(name); }
    std::vector<std::string> letterLines(const char* name)
    {
        return testing_support::letterLines(letterFile(name));
    }
    std::vector<std::string> scratchFiles() { return testing_support::listDirectory(scratch()); }

    testing_support::ScriptedBoxes boxes;
    ProgramWindows windows;
};

} // namespace main_window_testing
