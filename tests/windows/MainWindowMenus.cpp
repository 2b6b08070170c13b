// The menu entries and the help button: the dialogs they open and the
// help they show.
#include "MainWindowDriver.h"

#include "platform/Help.h"
#include "platform/ModalWindows.h"
#include "platform/Shell.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QDialog>

namespace main_window_testing {
namespace {

class MainWindowMenus : public MainWindowTest {
protected:
    // Triggers the menu entry and returns the dialog shown modally by it.
    QDialog* dialogOpenedBy(const char* actionName)
    {
        QDialog* opened = nullptr;
        bool wasVisible = false;
        platform::driveNextModal([&](QDialog& dialog) {
            opened = &dialog;
            wasVisible = dialog.isVisible() && dialog.isModal();
            dialog.reject();
        });
        action(actionName)->trigger();
        EXPECT_FALSE(platform::modalDriverPending()) << actionName << " showed no dialog";
        EXPECT_TRUE(wasVisible) << actionName;
        return opened;
    }
};

TEST_F(MainWindowMenus, EachDialogEntryOpensItsOwnDialogModally)
{
    const std::vector<std::pair<const char*, QDialog*>> cases = {
        {"W1", windows.wizard}, {"N7", windows.Form4}, {"A1", windows.AboutBox}};
    for (const auto& [name, dialog] : cases) {
        EXPECT_EQ(dialogOpenedBy(name), dialog) << name;
        EXPECT_FALSE(dialog->isVisible()) << name;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_TRUE(form()->isVisible());
}

TEST_F(MainWindowMenus, HelpButtonOpensTheHelpWindow)
{
    testing_support::writeFileBytes("help.hlp", "<html><body><h1>dedar</h1></body></html>");
    ASSERT_EQ(visibleWindowsTitled(helpTitle()), 0);
    clickButton("BitBtn4");
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 1);
    // A second click raises the same window rather than opening another.
    clickButton("BitBtn4");
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
    platform::closeTopLevelWindowsTitled(helpTitle());
}

TEST_F(MainWindowMenus, HelpContentsAsksTheShellToOpenHelpHlp)
{
    QStringList opened;
    platform::setShellRecorder([&](const QString& target) { opened.append(target); });
    action("N6")->trigger();
    platform::setShellRecorder({});
    EXPECT_EQ(opened, QStringList{QStringLiteral("HELP.hlp")});
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 0);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
} // namespace main_window_testing
