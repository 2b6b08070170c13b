// What users paste: every name and answer field of the main window and the
// wizard, and the settings dialog's file name, keeps to one line, and the
// letter file stays CR LF only, whatever the clipboard held.
#include "MainWindowDriver.h"
#include "Unit3WizardDriver.h"

#include "windows/Unit4.h"

#include "platform/ModalWindows.h"

#include <QComboBox>
#include <QDialog>

#include <algorithm>

namespace {

using main_window_testing::MainWindowTest;
using testing_support::child;
using testing_support::gbk;
using testing_support::paste;

// Two lines with a NUL, a bare CR and an ESC, and what a field keeps.
const QString kPasted = QStringLiteral("乌黑\n亮丽\r\x1B") + QChar(0) + QStringLiteral("!\r\n");
const QString kKept = QStringLiteral("乌黑亮丽!");

// Every control byte of `bytes` is the CR or the LF of a CR LF.
void expectCrLfOnly(const std::string& bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte >= 0x20 && byte != 0x7F)
            continue;
        const bool crlf = (byte == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ||
                          (byte == '\n' && i > 0 && bytes[i - 1] == '\r');
        EXPECT_TRUE(crlf) << "control byte " << int(byte) << " at " << i;
    }
}

using PastedText = MainWindowTest;

TEST_F(PastedText, EveryFieldOfTheMainWindowKeepsOneLine)
{
    for (int number = 1; number <= 26; ++number) {
        SCOPED_TRACE(number);
        bringIntoView(edit(number));
        paste(edit(number), kPasted);
        EXPECT_EQ(edit(number)->text(), kKept);
    }
}

TEST_F(PastedText, ThePastedLetterIsCrLfOnly)
{
    for (int number : {1, 2, 3, 4, 5, 6}) {
        bringIntoView(edit(number));
        paste(edit(number), kPasted);
    }
    showPage(main_window_testing::TraditionalPage);
    generate();
    ASSERT_TRUE(boxes.shown().isEmpty());
    const std::string bytes = letterFile("qtx.txt");
    expectCrLfOnly(bytes);
    const std::vector<std::string> lines = letterLines("qtx.txt");
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], gbk("  Dear 乌黑亮丽!"));
    EXPECT_TRUE(lines[3].starts_with(gbk("    你那乌黑亮丽!的头发,"))) << lines[3];
}

TEST_F(PastedText, TheSettingsDialogsNameKeepsOneLine)
{
    platform::driveNextModal([&](QDialog& dialog) {
        child<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(0);
        auto* name = child<QLineEdit>(&dialog, "Edit1");
        paste(name, QStringLiteral("情\n书\r\n"));
        EXPECT_EQ(name->text(), QStringLiteral("情书"));
        testing_support::click(child<QPushButton>(&dialog, "Button1"));
    });
    boxes.answerOk(); // "传统型已经被改为情书.txt"
    action("N7")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].text, QStringLiteral("传统型已经被改为情书.txt"));
    EXPECT_EQ(form()->fileTable().fileName(letters::LetterType::Traditional), gbk("情书.txt"));
}

// The wizard, step by step: the names, then each type's answers.
class WizardPastedText : public testing_support::InScratchDirectory {
protected:
    // Clicks the tab of each inner page that holds `box`.
    void bringIntoView(QWidget* box)
    {
        for (QTabWidget* tabs : driver.wizard.findChildren<QTabWidget*>()) {
            for (int i = 0; i < tabs->count(); ++i) {
                if (tabs->widget(i)->isAncestorOf(box) && tabs->currentIndex() != i) {
                    ASSERT_TRUE(ui_driving::clickTab(tabs, i)) << tabs->objectName().toStdString();
                }
            }
        }
    }

    testing_support::ScriptedBoxes boxes;
    wizard_testing::WizardDriver driver;
};

TEST_F(WizardPastedText, EveryFieldOfTheWizardKeepsOneLine)
{
    for (const char* name : {"Edit1", "Edit2"}) {
        paste(driver.edit(name), kPasted);
        EXPECT_EQ(driver.edit(name)->text(), kKept) << name;
    }
    driver.next();
    for (int type = 0; type < letters::kLetterTypeCount; ++type) {
        driver.chooseType(type);
        driver.next();
        ASSERT_EQ(driver.step(), wizard_testing::AnswersStep);
        for (const char* box : wizard_testing::kAnswerBoxes[static_cast<std::size_t>(type)]) {
            SCOPED_TRACE(box);
            bringIntoView(driver.edit(box));
            ASSERT_TRUE(driver.edit(box)->isVisible());
            paste(driver.edit(box), kPasted);
            EXPECT_EQ(driver.edit(box)->text(), kKept);
        }
        driver.back();
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(WizardPastedText, ThePastedLetterIsCrLfOnly)
{
    paste(driver.edit("Edit1"), kPasted);
    paste(driver.edit("Edit2"), kPasted);
    driver.next();
    driver.chooseType(0);
    driver.next();
    for (const char* box : wizard_testing::kAnswerBoxes[0])
        paste(driver.edit(box), kPasted);
    driver.next();
    ASSERT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(driver.step(), wizard_testing::PreviewStep);
    const std::string bytes = testing_support::readFileBytes("qtx.txt");
    expectCrLfOnly(bytes);
    EXPECT_EQ(testing_support::letterLines(bytes).at(0), gbk("  Dear 乌黑亮丽!"));
}

} // namespace
