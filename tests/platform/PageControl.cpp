// Page controls with hidden tabs, as the wizard steps through them.
#include "platform/PageControl.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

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

// A label that counts how often a layout measures it.
class MeasuredLabel : public QLabel {
public:
    using QLabel::QLabel;
    QSize sizeHint() const override
    {
        ++measured;
        return QLabel::sizeHint();
    }
    QSize minimumSizeHint() const override
    {
        ++measured;
        return QLabel::minimumSizeHint();
    }
    mutable int measured = 0;
};

// Placed in its window as the main window places its page controls, with
// an inner page control on its first page as the main window's second
// page has: a hidden page is laid out when it is first shown, and then
// fills its page control as the page shown at first does. (The inner
// control's hidden page is still measured, for the layout around it.)
TEST(PageControl, PagesAreLaidOutWhenFirstShown)
{
    QWidget window;
    window.resize(400, 300);
    auto* pages = new QTabWidget(&window);
    pages->setGeometry(10, 10, 380, 280);
    auto* inner = new QTabWidget;
    auto* first = new QWidget;
    (new QVBoxLayout(first))->addWidget(inner);
    pages->addTab(first, QStringLiteral("第一页"));
    std::vector<MeasuredLabel*> labels;
    auto addPage = [&](QTabWidget* to) {
        auto* page = new QWidget;
        labels.push_back(new MeasuredLabel(QStringLiteral("以上内容请您如实输入")));
        (new QVBoxLayout(page))->addWidget(labels.back());
        to->addTab(page, QString::number(to->count()));
    };
    addPage(inner);
    addPage(inner); // labels[1], hidden behind labels[0]
    addPage(pages); // labels[2]
    addPage(pages); // labels[3]
    platform::layOutPagesWhenShown(&window);
    window.show();

    EXPECT_GT(labels[0]->measured, 0);
    EXPECT_EQ(labels[2]->measured, 0);
    EXPECT_EQ(labels[3]->measured, 0);
    const QRect pane = first->geometry();
    const QRect innerPane = labels[0]->parentWidget()->geometry();
    EXPECT_FALSE(pane.isEmpty());

    for (int page : {1, 2}) {
        pages->setCurrentIndex(page);
        QWidget* shown = pages->currentWidget();
        EXPECT_EQ(shown->geometry(), pane) << "page " << page;
        EXPECT_TRUE(labels[page + 1]->isVisible());
        EXPECT_GT(labels[page + 1]->measured, 0) << "page " << page;
        EXPECT_TRUE(shown->rect().contains(labels[page + 1]->geometry())) << "page " << page;
        EXPECT_FALSE(labels[page + 1]->geometry().isEmpty()) << "page " << page;
    }
    pages->setCurrentIndex(0);
    inner->setCurrentIndex(1);
    EXPECT_EQ(labels[1]->parentWidget()->geometry(), innerPane);
    EXPECT_TRUE(labels[1]->parentWidget()->rect().contains(labels[1]->geometry()));
    EXPECT_FALSE(labels[1]->geometry().isEmpty());
}

} // namespace
