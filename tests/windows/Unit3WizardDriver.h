#pragma once

// Drives the letter wizard as a user does: typing into its fields,
// choosing a type in the list and clicking its buttons.

#include "windows/Unit3.h"

#include "letters/Gbk.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/LetterLines.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/Typing.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace wizard_testing {

using testing_support::child;

// A field of the wizard and what the user types into it.
struct Entry {
    const char* field;
    QString text;
};
using Entries = std::vector<Entry>;

enum Step { NamesStep = 0, TypeStep = 1, AnswersStep = 2, PreviewStep = 3, FileStep = 4 };

inline std::vector<int> visibleTabs(QTabWidget* pages)
{
    std::vector<int> visible;
    for (int i = 0; i < pages->count(); ++i) {
        if (pages->isTabVisible(i))
            visible.push_back(i);
    }
    return visible;
}

class WizardDriver {
    std::unique_ptr<Twizard> owned_;

public:
    // A wizard of its own, shown.
    WizardDriver() : owned_(std::make_unique<Twizard>()), wizard(*owned_) { wizard.show(); }
    // A wizard the program made and shows.
    explicit WizardDriver(Twizard& shown) : wizard(shown) {}

    QTabWidget* steps() { return child<QTabWidget>(&wizard, "PageControl1"); }
    QTabWidget* answerPages() { return child<QTabWidget>(&wizard, "PageControl2"); }
    QComboBox* typeList() { return child<QComboBox>(&wizard, "ComboBox1"); }
    QPlainTextEdit* preview() { return child<QPlainTextEdit>(&wizard, "Memo1"); }
    QLineEdit* edit(const char* name) { return child<QLineEdit>(&wizard, name); }

    int step() { return steps()->currentIndex(); }

    void back() { testing_support::click(child<QPushButton>(&wizard, "Button1")); }
    void next() { testing_support::click(child<QPushButton>(&wizard, "Button2")); }
    void cancel() { testing_support::click(child<QPushButton>(&wizard, "Button3")); }

    // Replaces the text of a field as a user would: select all, type.
    void type(QLineEdit* field, const QString& text)
    {
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        if (text.isEmpty())
            QTest::keyClick(field, Qt::Key_Delete);
        else
            testing_support::typeText(field, text);
    }
    void type(const char* field, const QString& text) { type(edit(field), text); }
    void fill(const Entries& entries)
    {
        for (const Entry& entry : entries)
            type(entry.field, entry.text);
    }

    // Picks entry `index` from the drop-down list.
    void chooseType(int index) { typeList()->setCurrentIndex(index); }
    // Types a text of his own into the drop-down's edit box.
    void typeType(const QString& text) { type(typeList()->lineEdit(), text); }

    // Names, then the type entry, then the answers: stands on step 2.
    void reachAnswers(int typeIndex, const Entries& answers)
    {
        fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
        next();
        chooseType(typeIndex);
        next();
        fill(answers);
    }

    Twizard& wizard;
};

// Answers that pass every check of each type.
inline Entries traditionalAnswers()
{
    return {{"Edit4", QStringLiteral("乌黑亮丽")},
            {"Edit5", QStringLiteral("水汪汪")},
            {"Edit6", QStringLiteral("嘴唇")},
            {"Edit7", QStringLiteral("温柔")}};
}

// Days 100; calls 30 (20 by me, 5/10/1 minutes); dates 4 (3 by me, 2/3/1
// hours); visits 5 by me, 0 by her.
inline Entries digitalAnswers()
{
    return {{"Edit20", "100"}, {"Edit8", "30"}, {"Edit9", "20"}, {"Edit11", "5"}, {"Edit12", "10"},
            {"Edit13", "1"},   {"Edit10", "4"}, {"Edit14", "3"}, {"Edit15", "2"}, {"Edit16", "3"},
            {"Edit17", "1"},   {"Edit18", "5"}, {"Edit19", "0"}};
}

inline Entries radioWaveAnswers()
{
    return {{"Edit21", QStringLiteral("风筝")},
            {"Edit22", QStringLiteral("图书馆")},
            {"Edit23", QStringLiteral("海边")},
            {"Edit24", QStringLiteral("泰坦尼克号")}};
}

inline Entries invincibleAnswers()
{
    return {{"Edit25", QStringLiteral("温柔")},
            {"Edit26", QStringLiteral("被珍惜的")},
            {"Edit27", QStringLiteral("永远盛开")}};
}

// `entries` with the text of `field` replaced.
inline Entries with(Entries entries, const char* field, const QString& text)
{
    for (Entry& entry : entries) {
        if (std::string(entry.field) == field)
            entry.text = text;
    }
    return entries;
}

} // namespace wizard_testing
