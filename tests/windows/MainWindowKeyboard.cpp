// The main window for a keyboard user and a screen reader: the names every
// control is heard by, the Tab key's way through each page, and the page
// controls, all of whose tabs show, moving with Qt's keys and the wheel.

#include "MainWindowDriver.h"

#include "AccessibleNames.h"

#include <QMenu>
#include <QMenuBar>

using namespace main_window_testing;
using testing_support::accessibleChildNames;
using namespace accessible_names;
using testing_support::tabChain;

namespace {

NameTable mainWindowNames()
{
    NameTable names = {
        {"Edit1", QStringLiteral("您的名字")},
        {"Edit2", QStringLiteral("您女友的名字")},
        {"PageControl1", QStringLiteral("情书类型")},
        {"Edit3", QStringLiteral("请形容一下她的头发")},
        {"Edit4", QStringLiteral("请描述她的眼睛")},
        {"Edit5", QStringLiteral("请写下她最性感的部位")},
        {"Edit6", QStringLiteral("请描述她的性格")},
        {"Edit7", QStringLiteral("你和她相识了…天")},
        {"PageControl2", QStringLiteral("电话、约会、见家长")},
        {"Edit20", QStringLiteral("你只要一想到她，你就像")},
        {"Edit21", QStringLiteral("你两人认为最无聊的地方是")},
        {"Edit22", QStringLiteral("你两人最喜欢的地方是")},
        {"Edit23", QStringLiteral("若现在要你和她去看电影，会看")},
        {"Edit24", QStringLiteral("你认为她有一双…的眼睛")},
        {"Edit25", QStringLiteral("你认为美丽的东西都是应该")},
        {"Edit26", QStringLiteral("若她是一朵美丽的花，那么你愿她")},
        {"Memo1", QStringLiteral("预览")},
        {"BitBtn1", QStringLiteral("立即生成！")},
        {"BitBtn2", QStringLiteral("清空当前页")},
        {"BitBtn5", QStringLiteral("清空所有页")},
        {"BitBtn4", QStringLiteral("帮助")},
        {"BitBtn3", QStringLiteral("退出")},
    };
    const NameTable counts = digitalCountNames();
    names.insert(names.end(), counts.begin(), counts.end());
    return names;
}

class MainWindowAccessibility : public MainWindowTest {};

TEST_F(MainWindowAccessibility, EveryControlIsHeardByThePromptBesideIt)
{
    expectNames(form(), mainWindowNames());
}

TEST_F(MainWindowAccessibility, MenuEntriesAreHeardByTheirCaptions)
{
    auto* bar = child<QMenuBar>(form(), "MainMenu1");
    EXPECT_EQ(accessibleChildNames(bar),
              QStringList({QStringLiteral("文件(F)"), QStringLiteral("选项(S)"),
                           QStringLiteral("帮助(H)")}));
    const struct {
        const char* menu;
        QStringList entries;
    } menus[] = {
        {"N1",
         {QStringLiteral("新情书(N)"), QStringLiteral("向导(W)"), QString(),
          QStringLiteral("打印(P)..."), QStringLiteral("打印预览(V)..."),
          QStringLiteral("导出为PDF(E)..."), QStringLiteral("导出为图片(I)..."),
          QStringLiteral("复制为图片(C)"), QString(), QStringLiteral("退出(Q)")}},
        {"N2",
         {QStringLiteral("设置..."), QStringLiteral("信纸(L)"), QStringLiteral("字体(T)"),
          QStringLiteral("落款日期(D)")}},
        {"N12",
         {QStringLiteral("素笺"), QStringLiteral("红格信笺"), QStringLiteral("云纹信笺"),
          QStringLiteral("八行笺（竖排）")}},
        {"N18", {QStringLiteral("宋体"), QStringLiteral("楷体")}},
        {"N3", {QStringLiteral("内容(C)"), QStringLiteral("关于(A)...")}},
    };
    for (const auto& menu : menus)
        EXPECT_EQ(accessibleChildNames(child<QMenu>(form(), menu.menu)), menu.entries) << menu.menu;
}

// Which page is in view, and the order Tab takes from the sender's name.
struct ChainCase {
    const char* name;
    int page;
    int innerPage;
    QStringList answers;
};

void PrintTo(const ChainCase& c, std::ostream* out)
{
    *out << c.name;
}

const ChainCase kChains[] = {
    {"Traditional", TraditionalPage, PhonePage, {"Edit3", "Edit4", "Edit5", "Edit6"}},
    {"DigitalPhone",
     DigitalPage,
     PhonePage,
     {"Edit7", "Edit8", "Edit9", "Edit11", "Edit12", "Edit13"}},
    {"DigitalDates",
     DigitalPage,
     DatesPage,
     {"Edit7", "Edit10", "Edit14", "Edit15", "Edit16", "Edit17"}},
    {"DigitalFamily", DigitalPage, FamilyPage, {"Edit7", "Edit18", "Edit19"}},
    {"RadioWave", RadioPage, PhonePage, {"Edit20", "Edit21", "Edit22", "Edit23"}},
    {"Invincible", InvinciblePage, PhonePage, {"Edit24", "Edit25", "Edit26"}},
    {"NotApplicable", NaPage, PhonePage, {}},
};

class MainWindowTabOrder : public MainWindowTest,
                           public ::testing::WithParamInterface<ChainCase> {};

TEST_P(MainWindowTabOrder, GoesThroughThePageInReadingOrder)
{
    const ChainCase& c = GetParam();
    showPage(DigitalPage);
    showInnerPage(c.innerPage);
    showPage(c.page);
    // Field to field, then the buttons, and only then the tab bars, so
    // that nothing typed after a Tab is lost on one.
    QStringList expected = {"Edit1", "Edit2"};
    expected += c.answers;
    expected += {"Memo1", "BitBtn1", "BitBtn2", "BitBtn5", "BitBtn4", "BitBtn3", "PageControl1"};
    if (c.page == DigitalPage)
        expected += "PageControl2";
    EXPECT_EQ(tabChain(edit(1)), expected);
}

INSTANTIATE_TEST_SUITE_P(Pages, MainWindowTabOrder, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

class MainWindowPageKeys : public MainWindowTest {};

// Every tab of the main window's page controls shows, so Qt's own ways of
// moving between pages are left as they are.
TEST_F(MainWindowPageKeys, QtsKeysAndTheWheelMoveBetweenThePages)
{
    showPage(TraditionalPage);
    edit(3)->setFocus();
    QTest::keyClick(edit(3), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(pages()->currentIndex(), DigitalPage);
    QTest::keyClick(edit(7), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(pages()->currentIndex(), TraditionalPage);
    ui_driving::wheel(pages()->tabBar(), -120);
    EXPECT_EQ(pages()->currentIndex(), DigitalPage);
    pages()->tabBar()->setFocus();
    QTest::keyClick(pages()->tabBar(), Qt::Key_Right);
    EXPECT_EQ(pages()->currentIndex(), RadioPage);

    // The calls, dates and visits inside the digital page.
    showPage(DigitalPage);
    edit(8)->setFocus();
    QTest::keyClick(edit(8), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(innerPages()->currentIndex(), DatesPage);
    EXPECT_EQ(pages()->currentIndex(), DigitalPage);
    ui_driving::wheel(innerPages()->tabBar(), -120);
    EXPECT_EQ(innerPages()->currentIndex(), FamilyPage);
}

} // namespace
