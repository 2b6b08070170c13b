// After a check's message the keyboard is back in the box the message is
// about, its inner page brought into view, so the user types straight on.
#include "CheckWarnings.h"
#include "MainWindowDriver.h"

#include <QPushButton>
#include <QTest>

#include <ostream>
#include <string>

using namespace main_window_testing;

namespace {

using namespace check_warnings;

struct FocusCase {
    const char* name;
    QString sender;
    int page;
    Entries changes; // over every page's sample answers; "" leaves a box empty
    QString message;
    int focused;                // the box the keyboard is back in
    int innerPage = FamilyPage; // in view afterwards, on the digital page
};

void PrintTo(const FocusCase& c, std::ostream* out)
{
    *out << c.name;
}

const FocusCase kCases[] = {
    {"NoSender", QString(), TraditionalPage, {}, kNamesMissing, 1},
    {"IncompleteTraditional",
     QStringLiteral("张三"),
     TraditionalPage,
     {{5, QString()}},
     kIncomplete,
     5},
    {"IncompleteOnAnotherInnerPage",
     QStringLiteral("张三"),
     DigitalPage,
     {{14, QString()}},
     kIncomplete,
     14,
     DatesPage},
    {"FirstOfTwoEmpty",
     QStringLiteral("张三"),
     DigitalPage,
     {{13, QString()}, {19, QString()}},
     kIncomplete,
     13,
     PhonePage},
    {"NotANumber",
     QStringLiteral("张三"),
     DigitalPage,
     {{16, QStringLiteral("九")}},
     kNotANumber,
     16,
     DatesPage},
    {"AverageCallAboveTheLongest",
     QStringLiteral("张三"),
     DigitalPage,
     {{12, QStringLiteral("3")}},
     kInconsistent,
     11,
     PhonePage},
    {"AverageDateBelowTheShortest",
     QStringLiteral("张三"),
     DigitalPage,
     {{17, QStringLiteral("8")}},
     kInconsistent,
     15,
     DatesPage},
    {"IncompleteRadioWave", QStringLiteral("张三"), RadioPage, {{23, QString()}}, kIncomplete, 23},
};

class MainWindowCheckFocus : public MainWindowTest,
                             public ::testing::WithParamInterface<FocusCase> {};

TEST_P(MainWindowCheckFocus, TheKeyboardIsBackInTheBoxTheMessageIsAbout)
{
    const FocusCase& c = GetParam();
    if (!c.sender.isEmpty())
        type(1, c.sender);
    type(2, QStringLiteral("小红"));
    Entries typed = kAllAnswers;
    for (const auto& [number, text] : c.changes) {
        if (text.isEmpty())
            typed.erase(number);
        else
            typed[number] = text;
    }
    typeAll(typed);
    showPage(DigitalPage);
    showInnerPage(FamilyPage);
    showPage(c.page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(form()));

    // 立即生成！ pressed from the keyboard.
    boxes.answerOk();
    button("BitBtn1")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("BitBtn1"), Qt::Key_Space);

    ASSERT_EQ(boxes.shown().size(), 1);
    expectWarning(boxes.shown()[0], c.message);
    EXPECT_EQ(form()->focusWidget(), edit(c.focused))
        << "focus on " << form()->focusWidget()->objectName().toStdString();
    EXPECT_EQ(pages()->currentIndex(), c.page);
    EXPECT_EQ(innerPages()->currentIndex(), c.innerPage);
    // What is typed next goes into that box.
    edit(c.focused)->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "42");
    EXPECT_EQ(edit(c.focused)->text(), QStringLiteral("42"));
}

INSTANTIATE_TEST_SUITE_P(Checks, MainWindowCheckFocus, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
