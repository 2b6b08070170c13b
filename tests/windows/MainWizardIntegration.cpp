// The wizard inside the whole program: opened from the main window's menu,
// on its own names and its own file names.

#include "Unit3WizardDriver.h"

#include "platform/ModalWindows.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"

#include <QAction>

using namespace wizard_testing;
using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;

namespace {

void trigger(QWidget* window, const char* actionName)
{
    QAction* action = window->findChild<QAction*>(QString::fromLatin1(actionName));
    ASSERT_NE(action, nullptr) << "no menu entry " << actionName;
    action->trigger();
}

class MainWizardIntegration : public testing_support::InScratchDirectory {};

TEST_F(MainWizardIntegration, WizardWritesQtxEvenAfterTheSettingsRenamedTheMainWindowsFile)
{
    testing_support::ScriptedBoxes boxes;
    ProgramWindows program;
    program.Form1->show();
    // Names in the main window that the wizard must not take.
    testing_support::typeText(child<QLineEdit>(program.Form1.get(), "Edit1"),
                              QStringLiteral("张三"));
    testing_support::typeText(child<QLineEdit>(program.Form1.get(), "Edit2"),
                              QStringLiteral("李四"));

    // "设置...": the traditional letter of the main window becomes 情书.txt.
    boxes.answerOk(); // "传统型已经被改为情书.txt"
    bool settingsDriven = false;
    platform::driveNextModal([&](QDialog& settings) {
        child<QComboBox>(&settings, "ComboBox1")->setCurrentIndex(0);
        testing_support::typeText(child<QLineEdit>(&settings, "Edit1"), QStringLiteral("情书"));
        testing_support::click(child<QPushButton>(&settings, "Button1"));
        settingsDriven = true;
    });
    trigger(program.Form1.get(), "N7");
    ASSERT_TRUE(settingsDriven);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("传统型已经被改为情书.txt"));
    ASSERT_EQ(program.Form1->fileTable().fileName(letters::LetterType::Traditional),
              gbk("情书.txt"));

    // "向导(&W)": a traditional letter through every step, then cancel.
    int stepAfterNext = -1;
    bool closedByCancel = false;
    platform::driveNextModal([&](QDialog& shown) {
        auto* wizard = qobject_cast<Twizard*>(&shown);
        ASSERT_NE(wizard, nullptr);
        EXPECT_EQ(wizard, program.Form1->wizard());
        WizardDriver driver(*wizard);
        driver.reachAnswers(0, traditionalAnswers());
        driver.next();
        stepAfterNext = driver.step();
        driver.cancel();
        closedByCancel = !shown.isVisible();
    });
    trigger(program.Form1.get(), "W1");

    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(stepAfterNext, PreviewStep);
    EXPECT_TRUE(closedByCancel);
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"qtx.txt"});
    const std::vector<std::string> lines =
        testing_support::letterLines(readFileBytes(scratch() / "qtx.txt"));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines.front(), gbk("  Dear 小红"));
    EXPECT_EQ(lines.back(), gbk("            小明"));
    // Neither table took anything from the other.
    EXPECT_EQ(program.Form1->fileTable().fileName(letters::LetterType::Traditional),
              gbk("情书.txt"));
    EXPECT_EQ(program.Form1->wizard()->fileTable().fileName(letters::LetterType::Traditional),
              "qtx.txt");
}

} // namespace
