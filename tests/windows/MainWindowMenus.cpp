// The menu entries and the help button: the dialogs they open and the
// help they show.
#include "MainWindowDriver.h"

#include "platform/Help.h"
#include "platform/ModalWindows.h"
#include "platform/Shell.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>

#include <functional>

namespace main_window_testing {
namespace {

class MainWindowMenus : public MainWindowTest {
protected:
    // Triggers the menu entry and returns the dialog shown modally by it.
    QDialog* dialogOpenedBy(const char* actionName)
    {
        QDialog* opened = nullptr;
        bool wasVisible = false;
        // The callback runs while the dialog is shown modally. It records the dialog and whether
        // it was visible and modal at that moment, then rejects it so that trigger() returns
        // instead of blocking. If nothing opens, opened stays null and wasVisible stays false.
        platform::driveNextModal([&](QDialog& dialog) {
            opened = &dialog;
            wasVisible = dialog.isVisible() && dialog.isModal();
            dialog.reject();
        });
        action(actionName)->trigger();
        // A driver still pending after the trigger means no modal dialog consumed it.
        EXPECT_FALSE(platform::modalDriverPending()) << actionName << " showed no dialog";
        EXPECT_TRUE(wasVisible) << actionName;
        return opened;
    }
};

TEST_F(MainWindowMenus, EachDialogEntryOpensItsOwnDialogModally)
{
    struct Entry {
        const char* action;
        std::function<QDialog*()> made;
    };
    // Each entry pairs a menu action with the form's accessor for its dialog. The accessor runs
    // only after the showing, so it is compared with the dialog actually shown.
    const std::vector<Entry> cases = {
        {"W1", [this] { return form()->wizard(); }},
        {"N7", [this] { return form()->settings(); }},
        {"A1", [this] { return form()->aboutBox(); }},
    };
    for (const Entry& entry : cases) {
        QDialog* first = dialogOpenedBy(entry.action);
        ASSERT_NE(first, nullptr) << entry.action;
        EXPECT_EQ(first, entry.made()) << entry.action;
        EXPECT_EQ(first->parent(), form()) << entry.action;
        EXPECT_FALSE(first->isVisible()) << entry.action;
        // Opened again, it is the same dialog, not a second one.
        EXPECT_EQ(dialogOpenedBy(entry.action), first) << entry.action;
    }
    // Each entry has been opened twice, yet there are only three dialogs, one of each type, so
    // every showing reused the same object.
    EXPECT_EQ(form()->findChildren<QDialog*>().size(), 3);
    EXPECT_EQ(form()->findChildren<TAboutBox*>().size(), 1);
    EXPECT_EQ(form()->findChildren<TForm4*>().size(), 1);
    EXPECT_EQ(form()->findChildren<Twizard*>().size(), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(form()->isVisible());
}

TEST_F(MainWindowMenus, TheWizardKeepsItsNamesBetweenShowings)
{
    // The first showing types both names and then rejects. The second showing only reads the
    // fields, so finding the names there shows that a rejected wizard keeps its text.
    platform::driveNextModal([](QDialog& wizard) {
        testing_support::typeText(child<QLineEdit>(&wizard, "Edit1"), QStringLiteral("小明"));
        testing_support::typeText(child<QLineEdit>(&wizard, "Edit2"), QStringLiteral("小红"));
        wizard.reject();
    });
    action("W1")->trigger();
    QString sender, recipient;
    platform::driveNextModal([&](QDialog& wizard) {
        sender = child<QLineEdit>(&wizard, "Edit1")->text();
        recipient = child<QLineEdit>(&wizard, "Edit2")->text();
        wizard.reject();
    });
    action("W1")->trigger();
    EXPECT_EQ(sender, QStringLiteral("小明"));
    EXPECT_EQ(recipient, QStringLiteral("小红"));
}

TEST_F(MainWindowMenus, TheSettingsDialogStartsAfreshOnEveryShowing)
{
    // The first showing changes the combo box, the edit and the label. The second expects all of
    // them back at their start: index -1 with the placeholder text, and both texts empty.
    platform::driveNextModal([](QDialog& settings) {
        child<QComboBox>(&settings, "ComboBox1")->setCurrentIndex(1);
        testing_support::typeText(child<QLineEdit>(&settings, "Edit1"), QStringLiteral("情书"));
        EXPECT_FALSE(child<QLabel>(&settings, "Label3")->text().isEmpty());
        settings.reject();
    });
    action("N7")->trigger();
    bool checked = false;
    platform::driveNextModal([&](QDialog& settings) {
        EXPECT_EQ(child<QComboBox>(&settings, "ComboBox1")->currentIndex(), -1);
        EXPECT_EQ(child<QComboBox>(&settings, "ComboBox1")->currentText(),
                  QStringLiteral("请选择"));
        EXPECT_TRUE(child<QLineEdit>(&settings, "Edit1")->text().isEmpty());
        EXPECT_TRUE(child<QLabel>(&settings, "Label3")->text().isEmpty());
        checked = true;
        settings.reject();
    });
    action("N7")->trigger();
    // This flag proves the second callback ran. Without it, a showing that never happened would
    // pass the expectations inside it without checking anything.
    EXPECT_TRUE(checked);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The nickname is drawn when the about box is first opened, once, and the
// same one is revealed on every showing.
TEST(MainWindowAboutBox, DrawsTheNicknameOnceWhenFirstOpened)
{
    testing_support::ScratchDirectory scratch;
    testing_support::ScriptedBoxes boxes;
    // This is noon as milliseconds since midnight, 12 × 3600 × 1000 = 43,200,000.
    constexpr int kNoon = 12 * 3600 * 1000;
    int clockReadings = 0;
    // The clock returns noon plus 7919 ms times the number of readings. The first reading is
    // therefore 12:00:07.919, and each later reading gives a different time.
    ProgramWindows program([&] {
        ++clockReadings;
        // A different time on every reading: a second draw would show.
        return QDateTime(QDate(2026, 12, 17),
                         QTime::fromMSecsSinceStartOfDay(kNoon + clockReadings * 7919));
    });
    program.Form1->show();
    // Showing the form alone reads no clock; the draw waits for the about box.
    EXPECT_EQ(clockReadings, 0);
    // The expected nickname is computed from the first reading's milliseconds since midnight,
    // kNoon + 7919.
    const QString expected =
        QString::fromUtf8(TAboutBox::nickname(TAboutBox::drawNicknameIndex(kNoon + 7919)));
    QStringList revealed;
    for (int showing = 0; showing < 3; ++showing) {
        platform::driveNextModal([&](QDialog& about) {
            auto* name = child<QLabel>(&about, "Label3");
            // A hidden name is revealed by double-clicking Image1. If it still stays hidden, an
            // empty string is recorded, and the comparison below fails.
            if (!name->isVisible())
                QTest::mouseDClick(child<QLabel>(&about, "Image1"), Qt::LeftButton);
            revealed.append(name->isVisible() ? name->text() : QString());
            about.reject();
        });
        program.Form1->findChild<QAction*>(QStringLiteral("A1"))->trigger();
    }
    // Three showings and exactly one clock reading mean the nickname was drawn once.
    EXPECT_EQ(clockReadings, 1);
    EXPECT_EQ(revealed, QStringList({expected, expected, expected}));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowMenus, HelpButtonOpensTheHelpWindow)
{
    // This writes a small HTML page as help.hlp for the help window to show.
    testing_support::writeFileBytes("help.hlp", "<html><body><h1>dedar</h1></body></html>");
    ASSERT_EQ(visibleWindowsTitled(helpTitle()), 0);
    clickButton("BitBtn4");
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 1);
    // A second click raises the same window rather than opening another.
    clickButton("BitBtn4");
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    // The help window is closed so it does not outlive the test.
    platform::closeTopLevelWindowsTitled(helpTitle());
}

TEST_F(MainWindowMenus, HelpContentsAsksTheShellToOpenHelpHlp)
{
    QStringList opened;
    // The recorder captures the local list by reference. It is cleared right after the trigger so
    // that no later shell call writes into a list that has gone out of scope.
    platform::setShellRecorder([&](const QString& target) { opened.append(target); });
    action("N6")->trigger();
    platform::setShellRecorder({});
    EXPECT_EQ(opened, QStringList{QStringLiteral("HELP.hlp")});
    // This entry only hands the file to the shell; it opens no help window of its own.
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
} // namespace main_window_testing
