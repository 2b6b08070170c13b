// The wizard's steps and answer pages move only through its own buttons:
// none of Qt's keys or the wheel reaches a hidden step or answer page.

#include "Unit3WizardDriver.h"

#include "harness/UiDriving.h"

#include <QApplication>
#include <QTabBar>

#include <filesystem>
#include <map>

using namespace wizard_testing;
using testing_support::listDirectory;
using testing_support::readFileBytes;

namespace {

// Where the wizard stands when the user tries to move: a step and, on the
// answers step, the type whose page shows.
struct Place {
    const char* name;
    int step;
    int typeIndex;     // the answer page in view on the answers step, else -1
    const char* field; // the field the user is in
};

const Place kPlaces[] = {
    {"Names", NamesStep, -1, "Edit1"},
    {"Type", TypeStep, -1, "ComboBox1"},
    {"TraditionalAnswers", AnswersStep, 0, "Edit4"},
    {"DigitalAnswers", AnswersStep, 1, "Edit20"},
    {"RadioWaveAnswers", AnswersStep, 2, "Edit21"},
    {"InvincibleAnswers", AnswersStep, 3, "Edit25"},
    {"Preview", PreviewStep, 0, "Memo1"},
    {"File", FileStep, 0, "Edit3"},
};

enum class Target { Field, StepTabs, AnswerTabs };

// What the user does: a key in the field or on a focused tab bar, or the
// wheel over a tab bar.
struct Move {
    const char* name;
    Target target;
    Qt::Key key; // Qt::Key_unknown: the wheel
    Qt::KeyboardModifiers modifiers;
    int wheel = 0;
};

const Move kMoves[] = {
    {"CtrlTab", Target::Field, Qt::Key_Tab, Qt::ControlModifier},
    {"CtrlShiftTab", Target::Field, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
    {"CtrlPageDown", Target::Field, Qt::Key_PageDown, Qt::ControlModifier},
    {"CtrlPageUp", Target::Field, Qt::Key_PageUp, Qt::ControlModifier},
    {"StepTabsCtrlTab", Target::StepTabs, Qt::Key_Tab, Qt::ControlModifier},
    {"StepTabsRight", Target::StepTabs, Qt::Key_Right, Qt::NoModifier},
    {"StepTabsLeft", Target::StepTabs, Qt::Key_Left, Qt::NoModifier},
    {"StepTabsDown", Target::StepTabs, Qt::Key_Down, Qt::NoModifier},
    {"StepTabsUp", Target::StepTabs, Qt::Key_Up, Qt::NoModifier},
    {"StepTabsHome", Target::StepTabs, Qt::Key_Home, Qt::NoModifier},
    {"StepTabsEnd", Target::StepTabs, Qt::Key_End, Qt::NoModifier},
    {"StepTabsWheelDown", Target::StepTabs, Qt::Key_unknown, Qt::NoModifier, -120},
    {"StepTabsWheelUp", Target::StepTabs, Qt::Key_unknown, Qt::NoModifier, 120},
    {"AnswerTabsRight", Target::AnswerTabs, Qt::Key_Right, Qt::NoModifier},
    {"AnswerTabsLeft", Target::AnswerTabs, Qt::Key_Left, Qt::NoModifier},
    {"AnswerTabsHome", Target::AnswerTabs, Qt::Key_Home, Qt::NoModifier},
    {"AnswerTabsEnd", Target::AnswerTabs, Qt::Key_End, Qt::NoModifier},
    {"AnswerTabsWheelDown", Target::AnswerTabs, Qt::Key_unknown, Qt::NoModifier, -120},
    {"AnswerTabsWheelUp", Target::AnswerTabs, Qt::Key_unknown, Qt::NoModifier, 120},
};

// Every file of the scratch folder with its bytes.
std::map<std::string, std::string> folderContents()
{
    std::map<std::string, std::string> contents;
    for (const std::string& name : listDirectory(std::filesystem::current_path()))
        contents[name] = readFileBytes(name);
    return contents;
}

// Brings a fresh wizard to `place`, passing every check on the way.
void reach(WizardDriver& driver, const Place& place)
{
    driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
    if (place.step == NamesStep)
        return;
    driver.next();
    if (place.step == TypeStep)
        return;
    driver.chooseType(place.typeIndex);
    driver.next();
    if (place.step == AnswersStep)
        return;
    driver.fill(traditionalAnswers());
    driver.next();
    if (place.step == PreviewStep)
        return;
    driver.next();
}

struct HiddenStepCase {
    Place place;
    Move move;
};

void PrintTo(const HiddenStepCase& c, std::ostream* out)
{
    *out << c.place.name << " " << c.move.name;
}

// Every move at every place; the answer pages' tab bar only where it shows.
std::vector<HiddenStepCase> hiddenStepCases()
{
    std::vector<HiddenStepCase> cases;
    for (const Place& place : kPlaces) {
        for (const Move& move : kMoves) {
            if (move.target != Target::AnswerTabs || place.step == AnswersStep)
                cases.push_back({place, move});
        }
    }
    return cases;
}

class HiddenSteps : public testing_support::InScratchDirectory,
                    public ::testing::WithParamInterface<HiddenStepCase> {};

TEST_P(HiddenSteps, NoKeyOrWheelMovesTheStepOrTheAnswerPage)
{
    const auto& [place, move] = GetParam();
    testing_support::ScriptedBoxes boxes; // any box fails the test
    WizardDriver driver;
    reach(driver, place);
    ASSERT_EQ(driver.step(), place.step);
    const int answerPage = driver.answerPages()->currentIndex();
    const std::vector<int> answerTabs = visibleTabs(driver.answerPages());
    const auto filesBefore = folderContents();

    QWidget* target = nullptr;
    switch (move.target) {
    case Target::Field:
        target = driver.wizard.findChild<QWidget*>(QString::fromLatin1(place.field));
        break;
    case Target::StepTabs:
        target = driver.steps()->tabBar();
        break;
    case Target::AnswerTabs:
        target = driver.answerPages()->tabBar();
        break;
    }
    ASSERT_NE(target, nullptr);
    target->setFocus();
    for (int times = 0; times < 3; ++times) {
        if (move.key == Qt::Key_unknown)
            ui_driving::wheel(target, move.wheel);
        else
            QTest::keyClick(target, move.key, move.modifiers);
    }

    EXPECT_EQ(driver.step(), place.step);
    EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{place.step});
    EXPECT_EQ(driver.answerPages()->currentIndex(), answerPage);
    EXPECT_EQ(visibleTabs(driver.answerPages()), answerTabs);
    EXPECT_EQ(folderContents(), filesBefore) << "a key wrote or changed a letter";
    EXPECT_TRUE(boxes.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Table, HiddenSteps, ::testing::ValuesIn(hiddenStepCases()),
                         [](const auto& info) {
                             return std::string(info.param.place.name) + "_" + info.param.move.name;
                         });

class WizardKeys : public testing_support::InScratchDirectory {};

// The fault as a user met it: Ctrl+Tab from the names walked on to the
// answers, and "下一步" there wrote a letter without the names check.
TEST_F(WizardKeys, CtrlTabFromTheNamesStillLeavesTheNamesCheckToNext)
{
    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    WizardDriver driver;
    driver.fill(traditionalAnswers());
    QLineEdit* name = driver.edit("Edit1");
    name->setFocus();
    QTest::keyClick(name, Qt::Key_Tab, Qt::ControlModifier);
    QTest::keyClick(name, Qt::Key_Tab, Qt::ControlModifier);
    driver.next();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("还没有填完！不要那么粗心哟！"));
    EXPECT_EQ(driver.step(), NamesStep);
    EXPECT_TRUE(listDirectory(scratch()).empty());
}

// The calls, dates and visits of the digital answers are all in view, so
// Qt's keys and the wheel move between them as on any page control.
TEST_F(WizardKeys, TheDigitalAnswersInnerPagesMoveAsUsual)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    reach(driver, {"DigitalAnswers", AnswersStep, 1, "Edit20"});
    auto* inner = child<QTabWidget>(&driver.wizard, "PageControl3");
    QLineEdit* calls = driver.edit("Edit8");
    calls->setFocus();
    QTest::keyClick(calls, Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(inner->currentIndex(), 1);
    QTest::keyClick(driver.edit("Edit10"), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(inner->currentIndex(), 0);
    ui_driving::wheel(inner->tabBar(), -120);
    EXPECT_EQ(inner->currentIndex(), 1);
    inner->tabBar()->setFocus();
    QTest::keyClick(inner->tabBar(), Qt::Key_Right);
    EXPECT_EQ(inner->currentIndex(), 2);

    EXPECT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(driver.answerPages()->currentIndex(), 1);
}

} // namespace
