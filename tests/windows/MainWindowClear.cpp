// "清空当前页", "清空所有页" and "新情书(&N)": which fields they empty, and
// the confirmations before the last two.
#include "MainWindowDriver.h"

#include <functional>

namespace main_window_testing {
namespace {

// One case for clearing the current page: the page to show and the inclusive range of Edit numbers
// the clear must empty. Every other field from Edit1 to Edit26 must keep its text.
struct ClearPageCase {
    const char* name;
    int page;
    // Read only when page is DigitalPage. The other rows carry PhonePage there, and the test never
    // clicks it for them.
    int innerPage; // in view when clearing the digital page
    // Inclusive bounds. The digital range 7 to 19 spans all three inner pages, so clearing from
    // any one inner tab must also empty the fields on the other two.
    int first, last;
};

// Lets gtest print a failing case by its name rather than as the struct's bytes.
void PrintTo(const ClearPageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Names each instance after its case, e.g. EmptiesThatPagesFieldsOnly/DigitalFromDates. gtest
// needs these names to be unique and made of letters, digits or underscores, which the table's
// names are.
std::string printClear(const ::testing::TestParamInfo<ClearPageCase>& info)
{
    return info.param.name;
}

// The ranges cover 3 to 26 without gap or overlap: 3-6, 7-19, 20-23 and 24-26. Edit1 and Edit2,
// which typeNames fills, belong to no page and must stay filled in every case. The three digital
// rows differ only in the inner tab.
const ClearPageCase kClearPageCases[] = {
    {"Traditional", TraditionalPage, PhonePage, 3, 6},
    {"DigitalFromPhone", DigitalPage, PhonePage, 7, 19},
    {"DigitalFromDates", DigitalPage, DatesPage, 7, 19},
    {"DigitalFromFamily", DigitalPage, FamilyPage, 7, 19},
    {"RadioWave", RadioPage, PhonePage, 20, 23},
    {"Invincible", InvinciblePage, PhonePage, 24, 26},
};

class ClearCurrentPage : public MainWindowTest,
                         public ::testing::WithParamInterface<ClearPageCase> {};

TEST_P(ClearCurrentPage, EmptiesThatPagesFieldsOnly)
{
    const ClearPageCase& c = GetParam();
    // Fields and preview both hold text first, so a clear that removed too much would show.
    fillInAndGenerate();
    const std::vector<QString> before = allFields();
    const QString letter = preview()->toPlainText();

    showPage(c.page);
    if (c.page == DigitalPage)
        showInnerPage(c.innerPage);
    // No answer is scripted, because the clear is expected to show no box.
    clickButton("BitBtn2");

    EXPECT_TRUE(boxes.shown().isEmpty());
    const std::vector<QString> after = allFields();
    for (int number = 1; number <= 26; ++number) {
        // Worked example: for RadioPage, number 20 is on the page and must be empty, while 19 must
        // still equal before[18].
        const bool onPage = number >= c.first && number <= c.last;
        EXPECT_EQ(after[number - 1], onPage ? QString() : before[number - 1]) << "Edit" << number;
    }
    // This clear leaves the preview alone, unlike the new-letter command.
    EXPECT_EQ(preview()->toPlainText(), letter);
    EXPECT_EQ(pages()->currentIndex(), c.page);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ClearCurrentPage, ::testing::ValuesIn(kClearPageCases),
                         printClear);

using MainWindowClear = MainWindowTest;

// The NA page has no fields of its own, so the same button shows a plain OK message and changes
// nothing.
TEST_F(MainWindowClear, NaPageHasNothingToClear)
{
    fillInAndGenerate();
    const std::vector<QString> before = allFields();
    showPage(NaPage);
    // The answer is queued before the click because the box comes up during it.
    boxes.answerOk();
    clickButton("BitBtn2");
    ASSERT_EQ(boxes.shown().size(), 1);
    expectPlainMessage(boxes.shown()[0], QStringLiteral("Nothing to Clear"));
    EXPECT_EQ(allFields(), before);
}

// The confirmed commands: their box, and what OK changes.
struct ConfirmedCase {
    const char* name;
    // run() first looks for a QAction of this name and, failing that, clicks a button of this
    // name.
    const char* control; // a button, or else a menu entry
    QString text;
    platform::BoxButton defaultButton;
    // Worked example: ClearAllPages empties 1 to 26, which is every field. NewLetter empties 1 to
    // 19, leaving Edit20 to Edit26 as they were.
    int lastEmptied; // Edit1 up to this one are emptied
    bool previewEmptied;
};

void PrintTo(const ConfirmedCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string printConfirmed(const ::testing::TestParamInfo<ConfirmedCase>& info)
{
    return info.param.name;
}

// Both boxes default to Cancel, so pressing Enter in them keeps the user's text.
const ConfirmedCase kConfirmedCases[] = {
    {"ClearAllPages", "BitBtn5", "真的要清空所有的填空内容吗？", platform::BoxButton::Cancel, 26,
     false},
    {"NewLetter", "N4", "真的要建立新的情书吗？", platform::BoxButton::Cancel, 19, true},
};

class ConfirmedCommand : public MainWindowTest,
                         public ::testing::WithParamInterface<ConfirmedCase> {
protected:
    void run(const char* control)
    {
        if (QAction* entry = action(control))
            entry->trigger();
        else
            clickButton(control);
    }
};

TEST_P(ConfirmedCommand, OkEmptiesItsFields)
{
    const ConfirmedCase& c = GetParam();
    fillInAndGenerate();
    const std::vector<QString> before = allFields();
    const QString letter = preview()->toPlainText();

    boxes.answerOk();
    run(c.control);

    ASSERT_EQ(boxes.shown().size(), 1);
    expectConfirmation(boxes.shown()[0], c.text, c.defaultButton);
    const std::vector<QString> after = allFields();
    // With NewLetter, Edit19 must be empty and Edit20 must still equal before[19].
    for (int number = 1; number <= 26; ++number) {
        EXPECT_EQ(after[number - 1], number <= c.lastEmptied ? QString() : before[number - 1])
            << "Edit" << number;
    }
    EXPECT_EQ(preview()->toPlainText(), c.previewEmptied ? QString() : letter);
}

TEST_P(ConfirmedCommand, CancelLeavesEverythingAsItWas)
{
    const ConfirmedCase& c = GetParam();
    fillInAndGenerate();
    const std::vector<QString> before = allFields();
    const QString letter = preview()->toPlainText();
    // Recorded so the test can check that cancelling does not switch tabs either.
    const int page = pages()->currentIndex();

    boxes.answerCancel();
    run(c.control);

    ASSERT_EQ(boxes.shown().size(), 1);
    expectConfirmation(boxes.shown()[0], c.text, c.defaultButton);
    EXPECT_EQ(allFields(), before);
    EXPECT_EQ(preview()->toPlainText(), letter);
    EXPECT_EQ(pages()->currentIndex(), page);
    // Only the file written by generating is left, so the cancelled command wrote or removed
    // nothing.
    EXPECT_EQ(scratchFiles(), std::vector<std::string>{"wdx.txt"});
}

INSTANTIATE_TEST_SUITE_P(MainWindow, ConfirmedCommand, ::testing::ValuesIn(kConfirmedCases),
                         printConfirmed);

// A new letter leaves Edit20 to Edit26 filled. After retyping only the names, the invincible page
// generates the same file, byte for byte.
TEST_F(MainWindowClear, AfterANewLetterTheRadioAndInvinciblePagesStillGenerate)
{
    fillInAndGenerate();
    const std::string invincible = letterFile("wdx.txt");
    boxes.answerOk();
    action("N4")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1);

    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    showPage(InvinciblePage);
    generate();
    // Still only the confirmation box; generating adds none.
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(letterFile("wdx.txt"), invincible);
}

} // namespace
} // namespace main_window_testing
