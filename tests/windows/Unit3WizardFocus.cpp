// The wizard hands the keyboard to each step's first field as the step is
// shown, so that typing goes straight into it.

#include "Unit3WizardDriver.h"

#include <QApplication>

#include <string>

using namespace wizard_testing;

namespace {

// The wizard shown and active, as the user has it in front of him.
class WizardFocus : public testing_support::InScratchDirectory {
protected:
    WizardFocus()
    {
        driver.wizard.activateWindow();
        active = QTest::qWaitForWindowActive(&driver.wizard);
    }

    // The object name of the widget with the keyboard focus.
    static std::string focused()
    {
        QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName().toStdString() : "(none)";
    }

    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    bool active = false;
};

struct TypeCase {
    const char* name;
    int typeIndex;
    const char* firstAnswer;
    Entries answers;
};

void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << c.name;
}

class WizardStepFocus : public WizardFocus, public ::testing::WithParamInterface<TypeCase> {};

// Every step, going forward with clicks on "下一步", which take the focus
// to the button until the next step gives it to its field.
TEST_P(WizardStepFocus, EachStepFocusesItsFirstFieldWhenShown)
{
    const TypeCase& c = GetParam();
    ASSERT_TRUE(active);
    EXPECT_EQ(focused(), "Edit1");
    driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
    driver.next();
    ASSERT_EQ(driver.step(), TypeStep);
    EXPECT_EQ(focused(), "ComboBox1");
    driver.chooseType(c.typeIndex);
    driver.next();
    ASSERT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(focused(), c.firstAnswer);
    driver.fill(c.answers);
    driver.next();
    ASSERT_EQ(driver.step(), PreviewStep);
    EXPECT_EQ(focused(), "Memo1");
    driver.next();
    ASSERT_EQ(driver.step(), FileStep);
    EXPECT_EQ(focused(), "Edit3");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    EachType, WizardStepFocus,
    ::testing::Values(TypeCase{"Traditional", 0, "Edit4", traditionalAnswers()},
                      TypeCase{"Digital", 1, "Edit20", digitalAnswers()},
                      TypeCase{"RadioWave", 2, "Edit21", radioWaveAnswers()},
                      TypeCase{"Invincible", 3, "Edit25", invincibleAnswers()}),
    [](const auto& info) { return std::string(info.param.name); });

// With the keyboard alone, from the moment the wizard opens: the names,
// Enter for "下一步", a type chosen with the arrow key, and its first answer.
TEST_F(WizardFocus, TheFirstKeystrokesOfEachStepGoIntoItsField)
{
    ASSERT_TRUE(active);
    QTest::keyClicks(QApplication::focusWidget(), "Tom");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClicks(QApplication::focusWidget(), "Amy");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(driver.edit("Edit1")->text().toStdString(), "Tom");
    EXPECT_EQ(driver.edit("Edit2")->text().toStdString(), "Amy");
    ASSERT_EQ(driver.step(), TypeStep);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(driver.typeList()->currentText().toStdString(), "传统型");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(driver.step(), AnswersStep);

    QTest::keyClicks(QApplication::focusWidget(), "silky");
    EXPECT_EQ(driver.edit("Edit4")->text().toStdString(), "silky");
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// Opened again, the wizard starts at the names with the keyboard in the
// first one, wherever it was left.
TEST_F(WizardFocus, ASecondShowingFocusesTheFirstNameAgain)
{
    ASSERT_TRUE(active);
    driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
    driver.next();
    ASSERT_EQ(driver.step(), TypeStep);
    driver.cancel();
    ASSERT_FALSE(driver.wizard.isVisible());
    driver.wizard.show();
    driver.wizard.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.wizard));
    EXPECT_EQ(driver.step(), NamesStep);
    EXPECT_EQ(focused(), "Edit1");
}

} // namespace
