// The wizard inside the whole program: opened from the main window's menu,
// on its own names and its own file names, putting its letter on the main
// window's paper.

#include "Unit3WizardDriver.h"

#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"
#include "platform/ModalWindows.h"
#include "tests/support/PaperRules.h"
#include "tests/support/PdfTools.h"
#include "tests/support/ScriptedFileDialogs.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"
#include "windows/widgets/GbkText.h"

#include <QAction>
#include <QDateTime>
#include <QDir>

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

// The paper and face chosen in the main window, its date and its
// typesetter put the wizard's letter on paper: 红格信笺 in 楷体, dated by
// the windows' clock, with 落款日期 on or off as the main window has it
// when the button is clicked.
TEST_F(MainWizardIntegration, TheWizardsLetterGoesOnThePaperChosenInTheMainWindow)
{
    testing_support::ScriptedBoxes boxes;
    testing_support::ScriptedSaveDialogs saveDialogs;
    ProgramWindows program([] { return QDateTime(QDate(2026, 12, 17), QTime(9, 30)); });
    program.Form1->show();
    trigger(program.Form1.get(), "N14"); // 红格信笺
    trigger(program.Form1.get(), "N20"); // 楷体
    const int cutsBefore = program.Form1->typesetter().cutsMade();

    struct Export {
        const char* pdf;
        bool dated;
    };
    for (const Export& e : {Export{"dated.pdf", true}, Export{"undated.pdf", false}}) {
        SCOPED_TRACE(e.pdf);
        QAction* date = program.Form1->findChild<QAction*>(QStringLiteral("N16"));
        ASSERT_NE(date, nullptr);
        if (date->isChecked() != e.dated)
            date->trigger();
        bool driven = false;
        platform::driveNextModal([&](QDialog& shown) {
            WizardDriver driver(*qobject_cast<Twizard*>(&shown));
            driver.reachAnswers(0, traditionalAnswers());
            driver.next();
            driver.next();
            ASSERT_EQ(driver.step(), FileStep);
            saveDialogs.answer(QDir::current().absoluteFilePath(QString::fromLatin1(e.pdf)));
            testing_support::click(child<QPushButton>(&shown, "Button6"));
            driven = true;
            driver.cancel();
        });
        trigger(program.Form1.get(), "W1");
        ASSERT_TRUE(driven);

        const std::filesystem::path pdf = scratch() / e.pdf;
        ASSERT_TRUE(std::filesystem::is_regular_file(pdf));
        QString text = widgets::fromGbk(readFileBytes(scratch() / "qtx.txt"));
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList lines = text.split(QLatin1Char('\n'));
        if (e.dated)
            lines << QStringLiteral("2026年12月17日");
        testing_support::expectLinesOnPaper(lines, testing_support::paperLines(pdf));
        EXPECT_EQ(testing_support::pdfText(pdf).contains(QStringLiteral("年")), e.dated);
        const QString fonts = testing_support::pdfFonts(pdf);
        EXPECT_TRUE(fonts.contains(QStringLiteral("DedarLetterKai"))) << fonts.toStdString();
        EXPECT_FALSE(fonts.contains(QStringLiteral("DedarLetterSerif"))) << fonts.toStdString();
        const QImage page = testing_support::pdfPageImage(pdf, 1, 100);
        EXPECT_EQ(testing_support::rulesIn(page, QColor(196, 48, 43), page.width() / 3,
                                           2 * page.width() / 3)
                      .size(),
                  paper::a4Page().rowsPerPage + 3);
    }
    // Set by the main window's typesetter: the wizard has none of its own.
    EXPECT_GT(program.Form1->typesetter().cutsMade(), cutsBefore);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
