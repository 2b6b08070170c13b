#pragma once

// Drives the letter wizard as a user does: typing into its fields,
// choosing a type in the list and clicking its buttons.

#include "windows/Unit3.h"

#include "harness/SampleLetters.h"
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

#include <array>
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
        fill({{"Edit1", QString::fromUtf8(sample_letters::kSender)},
              {"Edit2", QString::fromUtf8(sample_letters::kRecipient)}});
        next();
        chooseType(typeIndex);
        next();
        fill(answers);
    }

    Twizard& wizard;
};

// The wizard's answer boxes, inner page by inner page, in the order of each
// letter type's questions: the digital page asks for the days first, then
// the calls, dates and visits.
inline const std::array<std::vector<const char*>, letters::kLetterTypeCount> kAnswerBoxes = {{
    {"Edit4", "Edit5", "Edit6", "Edit7"},
    {"Edit20", "Edit8", "Edit9", "Edit11", "Edit12", "Edit13", "Edit10", "Edit14", "Edit15",
     "Edit16", "Edit17", "Edit18", "Edit19"},
    {"Edit21", "Edit22", "Edit23", "Edit24"},
    {"Edit25", "Edit26", "Edit27"},
}};

// `answers` typed into their boxes.
inline Entries entriesOf(const letters::LetterAnswers& answers)
{
    const std::vector<const char*>& boxes = kAnswerBoxes[answers.index()];
    const std::vector<std::string> texts = sample_letters::answerTexts(answers);
    Entries entries;
    for (std::size_t i = 0; i < texts.size(); ++i)
        entries.push_back({boxes.at(i), QString::fromStdString(texts[i])});
    return entries;
}

// The sample answers of each type, which pass every check.
inline Entries traditionalAnswers()
{
    return entriesOf(sample_letters::traditional());
}

inline Entries digitalAnswers()
{
    return entriesOf(sample_letters::digital());
}

inline Entries radioWaveAnswers()
{
    return entriesOf(sample_letters::radioWave());
}

inline Entries invincibleAnswers()
{
    return entriesOf(sample_letters::invincible());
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
