// Page controls with hidden tabs, as the wizard steps through them.
#include "platform/PageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

struct StepCase {
    const char* name;
    int count;
    std::set<int> hidden;
    int current;
    bool forward;
    int expected;
};

// A tab widget with `count` pages, `current` selected, `hidden` tabs hidden.
void setUpPages(QTabWidget& pages, const StepCase& c)
{
    for (int i = 0; i < c.count; ++i)
        pages.addTab(new QLabel(QString::number(i)), QStringLiteral("第%1页").arg(i));
    pages.setCurrentIndex(c.current);
    for (int i : c.hidden)
        platform::setPageVisible(&pages, i, false);
    // Hiding the current tab may make Qt pick another page; select it back
    // to start where the case says.
    pages.setCurrentIndex(c.current);
}

class SelectNextVisiblePage : public ::testing::TestWithParam<StepCase> {};

TEST_P(SelectNextVisiblePage, LandsOnTheNextPageWithAVisibleTab)
{
    const StepCase& c = GetParam();
    QTabWidget pages;
    setUpPages(pages, c);
    pages.show();
    platform::selectNextVisiblePage(&pages, c.forward);
    EXPECT_EQ(pages.currentIndex(), c.expected);
    EXPECT_EQ(pages.currentWidget(), pages.widget(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectNextVisiblePage,
    ::testing::Values(StepCase{"ForwardAllVisible", 5, {}, 1, true, 2},
                      StepCase{"BackwardAllVisible", 5, {}, 1, false, 0},
                      StepCase{"ForwardWrapsRound", 5, {}, 4, true, 0},
                      StepCase{"BackwardWrapsRound", 5, {}, 0, false, 4},
                      StepCase{"ForwardSkipsHidden", 5, {2, 3}, 1, true, 4},
                      StepCase{"BackwardSkipsHiddenAndWraps", 5, {0, 4}, 1, false, 3},
                      StepCase{"OnlyCurrentVisibleStays", 5, {1, 2, 3, 4}, 0, false, 0},
                      StepCase{"OnlyCurrentVisibleStaysForward", 5, {0, 1, 3, 4}, 2, true, 2},
                      StepCase{"FromAHiddenCurrentPageForward", 5, {0, 1, 3}, 1, true, 2},
                      StepCase{"FromAHiddenCurrentPageBackward", 5, {1, 2, 3}, 2, false, 0},
                      StepCase{"SinglePage", 1, {}, 0, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PageControl, ShowOnlyPageHidesEveryOtherTabAndSelectsIt)
{
    QTabWidget pages;
    for (int i = 0; i < 5; ++i)
        pages.addTab(new QLabel, QString::number(i));
    pages.show();
    for (int index : {0, 3, 4, 1}) {
        SCOPED_TRACE(index);
        platform::showOnlyPage(&pages, index);
        EXPECT_EQ(pages.currentIndex(), index);
        for (int i = 0; i < pages.count(); ++i)
            EXPECT_EQ(pages.isTabVisible(i), i == index) << "tab " << i;
        // Stepping either way stays on the one visible page.
        platform::selectNextVisiblePage(&pages, true);
        EXPECT_EQ(pages.currentIndex(), index);
        platform::selectNextVisiblePage(&pages, false);
        EXPECT_EQ(pages.currentIndex(), index);
    }
}

TEST(PageControl, AdvancingLikeTheWizardKeepsOneTabVisible)
{
    // Show the next step's tab, select it, then hide the one left behind.
    QTabWidget pages;
    for (int i = 0; i < 5; ++i)
        pages.addTab(new QLabel, QString::number(i));
    pages.show();
    platform::showOnlyPage(&pages, 0);
    for (int step = 0; step < 4; ++step) {
        platform::setPageVisible(&pages, step + 1, true);
        platform::selectNextVisiblePage(&pages, true);
        platform::setPageVisible(&pages, step, false);
        EXPECT_EQ(pages.currentIndex(), step + 1);
        platform::selectNextVisiblePage(&pages, false);
        EXPECT_EQ(pages.currentIndex(), step + 1) << "back moved off the only visible step";
    }
}

// Qt's own Ctrl+Tab from a field on a page reaches only the pages whose
// tabs show; a page shown again is reachable again.
TEST(PageControl, CtrlTabGoesOnlyToPagesWhoseTabsShow)
{
    QTabWidget pages;
    std::vector<QLineEdit*> fields;
    for (int i = 0; i < 4; ++i) {
        fields.push_back(new QLineEdit);
        pages.addTab(fields.back(), QString::number(i));
    }
    pages.show();
    auto ctrlTabFrom = [&](int page) {
        QTest::keyClick(fields[page], Qt::Key_Tab, Qt::ControlModifier);
        return pages.currentIndex();
    };

    platform::showOnlyPage(&pages, 1);
    EXPECT_EQ(ctrlTabFrom(1), 1);
    platform::setPageVisible(&pages, 3, true);
    EXPECT_EQ(ctrlTabFrom(1), 3);
    EXPECT_EQ(ctrlTabFrom(3), 1) << "went round to a hidden page";
    platform::setPageVisible(&pages, 3, false);
    platform::setPageVisible(&pages, 0, true);
    EXPECT_EQ(ctrlTabFrom(1), 0);
    // The pages themselves stay usable for the program while hidden.
    EXPECT_TRUE(fields[3]->isEnabled());
    EXPECT_TRUE(pages.tabBar()->isTabEnabled(0));
    EXPECT_FALSE(pages.tabBar()->isTabEnabled(3));
}

} // namespace
