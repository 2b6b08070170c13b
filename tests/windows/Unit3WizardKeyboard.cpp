// The wizard for a keyboard user and a screen reader: the names every
// control is heard by, and the Tab key's way through each step.

#include "Unit3WizardDriver.h"

#include "AccessibleNames.h"

using namespace wizard_testing;
using namespace accessible_names;
using testing_support::accessibleName;
using testing_support::tabChain;

namespace {

NameTable wizardNames()
{
    NameTable names = {
        {"PageControl1", QStringLiteral("向导步骤")},
        {"Edit1", QStringLiteral("你的名字：")},
        {"Edit2", QStringLiteral("她的名字：")},
        {"PageControl2", QStringLiteral("填写情话")},
        {"Edit4", QStringLiteral("请形容一下她的头发")},
        {"Edit5", QStringLiteral("请描述她的眼睛")},
        {"Edit6", QStringLiteral("请写下她最性感的部位")},
        {"Edit7", QStringLiteral("请描述她的性格")},
        {"Edit20", QStringLiteral("你和她相识了…天")},
        {"PageControl3", QStringLiteral("电话、约会、见家长")},
        {"Edit21", QStringLiteral("你只要一想到她，你就像")},
        {"Edit22", QStringLiteral("你两人认为最无聊的地方是")},
        {"Edit23", QStringLiteral("你两人最喜欢的地方是")},
        {"Edit24", QStringLiteral("若现在要你和她去看电影，会看")},
        {"Edit25", QStringLiteral("你认为她有一双…的眼睛")},
        {"Edit26", QStringLiteral("你认为美丽的东西都是应该")},
        {"Edit27", QStringLiteral("若她是一朵美丽的花，那么你愿她")},
        {"Memo1", QStringLiteral("预览")},
        {"Edit3", QStringLiteral("文件名：")},
        {"Button4", QStringLiteral("打印...")},
        {"Button5", QStringLiteral("打印预览...")},
        {"Button6", QStringLiteral("导出为PDF...")},
        {"Button7", QStringLiteral("导出为图片...")},
        {"Button8", QStringLiteral("复制为图片")},
        {"Button1", QStringLiteral("上一步")},
        {"Button2", QStringLiteral("下一步")},
        {"Button3", QStringLiteral("取消")},
    };
    const NameTable counts = digitalCountNames();
    names.insert(names.end(), counts.begin(), counts.end());
    return names;
}

TEST(WizardAccessibility, EveryControlIsHeardByThePromptBesideIt)
{
    WizardDriver driver;
    expectNames(&driver.wizard, wizardNames());
    // The type list has no prompt beside it, only its step's caption. Qt
    // gives the name to screen readers on Windows and macOS; on Linux a
    // list is heard by its text ("请选择") and its labels, of which it has
    // none.
    auto* types = driver.typeList();
    EXPECT_EQ(types->accessibleName(), QStringLiteral("选择情书类型"));
    EXPECT_EQ(accessibleName(types), QStringLiteral("请选择"));
    EXPECT_TRUE(testing_support::accessibleLabels(types).isEmpty());
    // There the list's own edit box is a text field of its own, heard by
    // the list's name.
    EXPECT_EQ(testing_support::accessibleTextFieldNames(types),
              QStringList{QStringLiteral("选择情书类型")});
}

// A step (and on the answers step a type and its inner page), and the
// order Tab takes from the step's first field: its fields, the buttons,
// then round by the tabs above the fields, the step's and the answer
// pages'.
struct ChainCase {
    const char* name;
    int step;
    int typeIndex;
    int innerPage;
    QStringList chain;
};

void PrintTo(const ChainCase& c, std::ostream* out)
{
    *out << c.name;
}

#define BUTTONS "Button1", "Button2", "Button3"

const ChainCase kChains[] = {
    {"Names", NamesStep, -1, 0, {"Edit1", "Edit2", BUTTONS, "PageControl1"}},
    {"Type", TypeStep, -1, 0, {"ComboBox1", BUTTONS, "PageControl1"}},
    {"Traditional",
     AnswersStep,
     0,
     0,
     {"Edit4", "Edit5", "Edit6", "Edit7", BUTTONS, "PageControl1", "PageControl2"}},
    {"DigitalPhone",
     AnswersStep,
     1,
     0,
     {"Edit20", "PageControl3", "Edit8", "Edit9", "Edit11", "Edit12", "Edit13", BUTTONS,
      "PageControl1", "PageControl2"}},
    {"DigitalDates",
     AnswersStep,
     1,
     1,
     {"Edit20", "PageControl3", "Edit10", "Edit14", "Edit15", "Edit16", "Edit17", BUTTONS,
      "PageControl1", "PageControl2"}},
    {"DigitalFamily",
     AnswersStep,
     1,
     2,
     {"Edit20", "PageControl3", "Edit18", "Edit19", BUTTONS, "PageControl1", "PageControl2"}},
    {"RadioWave",
     AnswersStep,
     2,
     0,
     {"Edit21", "Edit22", "Edit23", "Edit24", BUTTONS, "PageControl1", "PageControl2"}},
    {"Invincible",
     AnswersStep,
     3,
     0,
     {"Edit25", "Edit26", "Edit27", BUTTONS, "PageControl1", "PageControl2"}},
    {"Preview", PreviewStep, 0, 0, {"Memo1", BUTTONS, "PageControl1"}},
    {"File",
     FileStep,
     0,
     0,
     {"Edit3", "Button4", "Button5", "Button6", "Button7", "Button8", BUTTONS, "PageControl1"}},
};

#undef BUTTONS

class WizardTabOrder : public testing_support::InScratchDirectory,
                       public ::testing::WithParamInterface<ChainCase> {};

TEST_P(WizardTabOrder, GoesThroughTheStepInReadingOrder)
{
    const ChainCase& c = GetParam();
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    if (c.step > NamesStep) {
        driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
        driver.next();
    }
    if (c.step > TypeStep) {
        driver.chooseType(c.typeIndex);
        driver.next();
        auto* inner = child<QTabWidget>(&driver.wizard, "PageControl3");
        QTest::mouseClick(inner->tabBar(), Qt::LeftButton, Qt::NoModifier,
                          inner->tabBar()->tabRect(c.innerPage).center());
    }
    if (c.step > AnswersStep) {
        driver.fill(traditionalAnswers());
        driver.next();
    }
    if (c.step > PreviewStep)
        driver.next();
    ASSERT_EQ(driver.step(), c.step);

    const QByteArray first = c.chain.front().toLatin1();
    EXPECT_EQ(tabChain(child<QWidget>(&driver.wizard, first.constData())), c.chain);
}

INSTANTIATE_TEST_SUITE_P(Steps, WizardTabOrder, ::testing::ValuesIn(kChains),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
