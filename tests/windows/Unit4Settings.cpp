// The file-name settings dialog, driven as a user drives it: keys and
// typing in the type list and the name box, clicks on its buttons.
#include "windows/Unit4.h"

#include "letters/Gbk.h"
#include "letters/LetterFileTable.h"
#include "letters/LetterType.h"
#include "platform/MessageBoxes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/Typing.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using letters::LetterType;
using platform::BoxButton;
using platform::BoxIcon;
using testing_support::child;
using testing_support::gbk;

namespace {

// This is the warning text for every name refused in RefusedName, whatever the reason.
const QString kRefusedText = QStringLiteral("文件名不能空格,\\,/,*,?,<,>,:,\",|");

// These are the table's starting names in kAllLetterTypes order, and a refused or abandoned change
// must leave exactly these.
std::vector<std::string> defaultNames()
{
    return {"qtx.txt", "smx.txt", "dbx.txt", "wdx.txt"};
}

// Reads the table's names in the same order, so they can be compared with defaultNames.
std::vector<std::string> namesIn(const letters::LetterFileTable& table)
{
    std::vector<std::string> names;
    for (LetterType type : letters::kAllLetterTypes)
        names.push_back(table.fileName(type));
    return names;
}

class SettingsDialog : public testing_support::InScratchDirectory {
protected:
    // table is declared before dialog, so it already exists when the dialog is built over it; an
    // accepted name is stored there.
    SettingsDialog() : dialog(table)
    {
        // The dialog is shown before the lookups because the tests drive a visible dialog, and
        // showing it also resets its fields.
        dialog.show();
        combo = child<QComboBox>(&dialog, "ComboBox1");
        label3 = child<QLabel>(&dialog, "Label3");
        edit1 = child<QLineEdit>(&dialog, "Edit1");
        button1 = child<QPushButton>(&dialog, "Button1");
        button2 = child<QPushButton>(&dialog, "Button2");
    }

    // Picks entry `index` with the arrow key, as from the reset dialog.
    void chooseEntry(int index)
    {
        // Assumes the list starts with no entry, index -1, so index + 1 Down presses land on entry
        // index. For example, 2 takes three presses: -1 to 0, to 1, to 2.
        combo->setFocus();
        for (int i = 0; i <= index; ++i)
            QTest::keyClick(combo, Qt::Key_Down);
    }

    // Replaces the list's text with what the user types.
    void typeIntoCombo(const QString& text)
    {
        // Select-all and Delete come first, so the typed text replaces what is there instead of
        // adding to it.
        QTest::keyClick(combo->lineEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
        testing_support::typeText(combo->lineEdit(), text);
    }

    void typeName(const QString& text) { testing_support::typeText(edit1, text); }

    letters::LetterFileTable table;
    TForm4 dialog;
    testing_support::ScriptedBoxes boxes;
    // These pointers are set in the constructor, after show().
    QComboBox* combo = nullptr;
    QLabel* label3 = nullptr;
    QLineEdit* edit1 = nullptr;
    QPushButton* button1 = nullptr;
    QPushButton* button2 = nullptr;
};

TEST_F(SettingsDialog, ShowsItsFixedLayout)
{
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Form4"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("设置"));
    // The minimum and maximum are equal at 362 × 211, so the size is fixed and no maximize button
    // is offered.
    EXPECT_EQ(dialog.size(), QSize(362, 211));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowMaximizeButtonHint);

    EXPECT_TRUE(combo->isEditable());
    const QStringList captions = {QStringLiteral("传统型"), QStringLiteral("数码革命型"),
                                  QStringLiteral("电波篇"), QStringLiteral("无敌型")};
    ASSERT_EQ(combo->count(), captions.size());
    for (int i = 0; i < combo->count(); ++i)
        EXPECT_EQ(combo->itemText(i), captions[i]);

    const QStringList texts = {QStringLiteral("类型："), QStringLiteral("当前的文件名："),
                               QStringLiteral("改为："), QStringLiteral(".TXT"),
                               QStringLiteral("注意：由于本程序生成的情书格式只能为.TXT文件，"
                                              "更改时只填文件名就可以了，不用填后缀。")};
    QStringList shown;
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown << label->text();
    for (const QString& text : texts)
        EXPECT_TRUE(shown.contains(text)) << text.toStdString();
    EXPECT_EQ(button1->text(), QStringLiteral("确定"));
    EXPECT_EQ(button2->text(), QStringLiteral("取消"));

    // The .TXT label is bold at 16 px and the wrapped note bold at 12 px; other labels are not
    // checked.
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text() == QStringLiteral(".TXT")) {
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->font().pixelSize(), 16);
        } else if (label->wordWrap()) {
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->font().pixelSize(), 12);
        }
    }
}

TEST_F(SettingsDialog, ShowingResetsTheFieldsEveryTime)
{
    // This runs twice, so the reset is seen after a Cancel as well as on the first showing.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        EXPECT_EQ(combo->currentText(), QStringLiteral("请选择"));
        EXPECT_EQ(combo->currentIndex(), -1);
        EXPECT_TRUE(label3->text().isEmpty());
        EXPECT_TRUE(edit1->text().isEmpty());

        chooseEntry(2);
        typeName(QStringLiteral("半途"));
        // Label3 shows the current file name of the chosen type.
        ASSERT_EQ(label3->text(), QStringLiteral("dbx.txt"));
        testing_support::click(button2);
        ASSERT_FALSE(dialog.isVisible());
        dialog.show();
    }
}

TEST_F(SettingsDialog, CurrentNameFollowsTheTypeList)
{
    // The last type gets a name of its own, so the label must read it from the table.
    table.set(LetterType::Invincible, gbk("情书.txt"));
    struct Step {
        const char* what;
        std::function<void()> act;
        QString label3;
    };
    // The steps run in order on one dialog, each starting from where the last one left the list.
    const std::vector<Step> steps = {
        {"arrow to 传统型", [this] { chooseEntry(0); }, "qtx.txt"},
        {"arrow to 数码革命型", [this] { QTest::keyClick(combo, Qt::Key_Down); }, "smx.txt"},
        {"arrow to 电波篇", [this] { QTest::keyClick(combo, Qt::Key_Down); }, "dbx.txt"},
        {"arrow to 无敌型", [this] { QTest::keyClick(combo, Qt::Key_Down); },
         QStringLiteral("情书.txt")},
        {"a text of his own", [this] { typeIntoCombo(QStringLiteral("情诗")); }, ""},
        {"the index is stale once he types",
         [this] {
             // After the caption is typed, an added x makes 电波篇x, which matches no caption, so the
             // earlier choice no longer counts.
             typeIntoCombo(QStringLiteral("电波篇"));
             testing_support::typeText(combo->lineEdit(), QStringLiteral("x"));
         },
         ""},
        {"typing a caption selects it", [this] { typeIntoCombo(QStringLiteral("电波篇")); },
         "dbx.txt"},
    };
    for (const Step& step : steps) {
        step.act();
        EXPECT_EQ(label3->text(), step.label3) << step.what;
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

struct RefusedCase {
    const char* what;
    QString typed;
    // -1 leaves the list untouched, and any other value is passed to chooseEntry.
    int entry; // -1: the list left at "请选择"
};

void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.what;
}

class RefusedName : public SettingsDialog, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedName, WarnsAndStaysOpenWithItsContents)
{
    // A refused name brings a warning and keeps the dialog open, with the typed name, the list
    // text and the table as they were.
    const RefusedCase& c = GetParam();
    if (c.entry >= 0)
        chooseEntry(c.entry);
    // The text is read after the choice, so the test knows what the refusal must leave in place.
    const QString comboText = combo->currentText();
    typeName(c.typed);
    boxes.answerOk();
    testing_support::click(button1);

    ASSERT_EQ(boxes.shown().size(), 1);
    testing_support::expectBox(boxes.shown().front(), BoxIcon::Warning, QStringLiteral("出错啦！"),
                               kRefusedText, {BoxButton::Ok});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit1->text(), c.typed);
    EXPECT_EQ(combo->currentText(), comboText);
    EXPECT_EQ(namesIn(table), defaultNames());
}

// An empty name, a lone dot and a leading dot are refused as well as the listed characters. The -1
// case gets this warning rather than the one for no selection, so the name is checked before the
// type.
INSTANTIATE_TEST_SUITE_P(
    EveryRefusedCharacter, RefusedName,
    ::testing::Values(RefusedCase{"backslash", "a\\b", 3}, RefusedCase{"slash", "a/b", 3},
                      RefusedCase{"asterisk", "a*b", 3}, RefusedCase{"question mark", "a?b", 3},
                      RefusedCase{"less-than", "a<b", 3}, RefusedCase{"greater-than", "a>b", 3},
                      RefusedCase{"drive colon", "c:love", 3},
                      RefusedCase{"double quote", "\"love\"", 3},
                      RefusedCase{"vertical bar", "a|b", 3},
                      RefusedCase{"path under Chinese", QStringLiteral("情书/一"), 0},
                      RefusedCase{"empty", "", 1},
                      RefusedCase{"checked before the type", "a*b", -1},
                      // The letter would be a hidden file: "..txt", ".秘密.txt".
                      RefusedCase{"a dot alone", ".", 0},
                      RefusedCase{"leading dot", QStringLiteral(".秘密"), 1}));

// Characters whose second GBK byte is the backslash or the vertical bar.
INSTANTIATE_TEST_SUITE_P(TrailByte, RefusedName,
                         ::testing::Values(RefusedCase{"0x5C", QStringLiteral("錦書"), 3},
                                           RefusedCase{"0x7C", QStringLiteral("東風"), 2}));

// Characters GBK cannot hold would be "?" in the name; the refusal says
// which they are, not that the name holds a question mark.
TEST_F(SettingsDialog, ANameGbkCannotHoldIsRefusedWithAMessageOfItsOwn)
{
    // 😀 appears twice in the name but is named only once in the warning.
    chooseEntry(3);
    typeName(QStringLiteral("情书😀䶮😀"));
    boxes.answerOk();
    testing_support::click(button1);

    ASSERT_EQ(boxes.shown().size(), 1);
    testing_support::expectBox(boxes.shown().front(), BoxIcon::Warning, QStringLiteral("出错啦！"),
                               QStringLiteral("文件名不能用本程序存不下的字：😀、䶮"),
                               {BoxButton::Ok});
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(edit1->text(), QStringLiteral("情书😀䶮😀"));
    EXPECT_EQ(namesIn(table), defaultNames());
}

// The refusals in TrailByte come from the first character of each pair, since the second holds
// neither byte.
TEST(TrailByteCharacters, HoldTheRefusedBytes)
{
    EXPECT_EQ(gbk("錦").at(1), '\\');
    EXPECT_EQ(gbk("東").at(1), '|');
    EXPECT_EQ(gbk("書").find_first_of("\\|"), std::string::npos);
    EXPECT_EQ(gbk("風").find_first_of("\\|"), std::string::npos);
}

struct AcceptedCase {
    const char* what;
    int entry;
    QString typed;
    // This is the name the table must hold afterwards, with .txt added.
    std::string storedGbk;
    QString information;
};

void PrintTo(const AcceptedCase& c, std::ostream* os)
{
    *os << c.what;
}

class AcceptedName : public SettingsDialog, public ::testing::WithParamInterface<AcceptedCase> {};

TEST_P(AcceptedName, StoresTheNameTellsAndCloses)
{
    // An accepted name is stored for its type only, an information box names the result, and the
    // dialog closes as accepted.
    const AcceptedCase& c = GetParam();
    chooseEntry(c.entry);
    typeName(c.typed);
    boxes.answerOk();
    testing_support::click(button1);

    ASSERT_EQ(boxes.shown().size(), 1);
    testing_support::expectBox(boxes.shown().front(), BoxIcon::Information,
                               QStringLiteral("Information"), c.information, {BoxButton::Ok});

    std::vector<std::string> expected = defaultNames();
    expected[static_cast<std::size_t>(c.entry)] = c.storedGbk;
    EXPECT_EQ(namesIn(table), expected);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

// Blanks alone pass and inner dots pass. A typed extension is kept and .txt is still added, so
// 报告.TXT becomes 报告.TXT.txt.
INSTANTIATE_TEST_SUITE_P(
    Names, AcceptedName,
    ::testing::Values(
        AcceptedCase{"Chinese", 3, QStringLiteral("情书"), gbk("情书.txt"),
                     QStringLiteral("无敌型已经被改为情书.txt")},
        AcceptedCase{"blanks only", 0, "   ", "   .txt", QStringLiteral("传统型已经被改为   .txt")},
        AcceptedCase{"dotted", 2, "my.love.letter", "my.love.letter.txt",
                     QStringLiteral("电波篇已经被改为my.love.letter.txt")},
        AcceptedCase{"typed extension kept", 1, QStringLiteral("报告.TXT"), gbk("报告.TXT.txt"),
                     QStringLiteral("数码革命型已经被改为报告.TXT.txt")}));

TEST_F(SettingsDialog, AcceptsACaptionTypedIntoTheList)
{
    // Typing a caption in full counts as choosing that entry.
    typeIntoCombo(QStringLiteral("电波篇"));
    typeName(QStringLiteral("短波"));
    boxes.answerOk();
    testing_support::click(button1);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("电波篇已经被改为短波.txt"));
    EXPECT_EQ(table.fileName(LetterType::RadioWave), gbk("短波.txt"));
}

// These are the ways the list can end with no entry chosen: never touched, holding its own text, a
// chosen entry typed over, or emptied.
enum class NoEntry { Untouched, OwnText, StaleIndex, Emptied };

class NoEntrySelected : public SettingsDialog, public ::testing::WithParamInterface<NoEntry> {};

// With no entry chosen, the dialog warns and then closes as rejected, whereas a refused name keeps
// it open.
TEST_P(NoEntrySelected, WarnsAndClosesWithoutAChange)
{
    switch (GetParam()) {
    case NoEntry::Untouched:
        break;
    case NoEntry::OwnText:
        typeIntoCombo(QStringLiteral("情书大全"));
        break;
    case NoEntry::StaleIndex: // picked, then typed over
        chooseEntry(1);
        testing_support::typeText(combo->lineEdit(), QStringLiteral("型"));
        break;
    case NoEntry::Emptied:
        chooseEntry(0);
        typeIntoCombo(QString());
        break;
    }
    typeName(QStringLiteral("情书"));
    boxes.answerOk();
    testing_support::click(button1);

    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::BoxRequest& box = boxes.shown().front();
    EXPECT_EQ(box.icon, BoxIcon::Warning);
    EXPECT_EQ(box.caption, QStringLiteral("出错啦！"));
    EXPECT_EQ(box.text, QStringLiteral("选择错误"));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(namesIn(table), defaultNames());
}

INSTANTIATE_TEST_SUITE_P(Texts, NoEntrySelected,
                         ::testing::Values(NoEntry::Untouched, NoEntry::OwnText,
                                           NoEntry::StaleIndex, NoEntry::Emptied));

// These are three ways to close without OK, and each must reject the dialog and leave the table as
// it was.
enum class Leave { CancelButton, CloseBox, EscapeKey };

class LeavingWithoutOk : public SettingsDialog, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeavingWithoutOk, KeepsTheTable)
{
    chooseEntry(3);
    typeName(QStringLiteral("情书"));
    switch (GetParam()) {
    case Leave::CancelButton:
        testing_support::click(button2);
        break;
    case Leave::CloseBox:
        dialog.close();
        break;
    case Leave::EscapeKey:
        QTest::keyClick(edit1, Qt::Key_Escape);
        break;
    }
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_EQ(namesIn(table), defaultNames());
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingWithoutOk,
                         ::testing::Values(Leave::CancelButton, Leave::CloseBox, Leave::EscapeKey));

struct LongNameCase {
    const char* what;
    QString typed;
    std::string storedGbk;
};

void PrintTo(const LongNameCase& c, std::ostream* os)
{
    *os << c.what;
}

class LongName : public SettingsDialog, public ::testing::WithParamInterface<LongNameCase> {};

TEST_P(LongName, IsCutAtAWholeCharacterAndKeepsItsExtension)
{
    const LongNameCase& c = GetParam();
    // The typed name must start above 80 bytes, or the cut would never happen.
    ASSERT_GT(gbk(c.typed.toStdString()).size(), 80u);
    chooseEntry(3);
    typeName(c.typed);
    boxes.answerOk();
    testing_support::click(button1);

    // The stored name, .txt included, fits 80 bytes without splitting a character. 90 x keep 76,
    // and 45 情 keep 38, which is 76 bytes. a followed by 情 keeps a and 37, which is 75 bytes,
    // because a 38th would end at byte 77.
    const std::string& stored = table.fileName(LetterType::Invincible);
    EXPECT_EQ(stored, c.storedGbk);
    EXPECT_LE(stored.size(), 80u);
    EXPECT_TRUE(stored.ends_with(".txt"));
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("无敌型已经被改为") +
                                              QString::fromStdString(letters::fromGbk(stored)));
}

// 情 is two bytes: 76 bytes are left for the typed part before ".txt".
INSTANTIATE_TEST_SUITE_P(
    NinetyBytesAndMore, LongName,
    ::testing::Values(
        LongNameCase{"ASCII", QString(90, QLatin1Char('x')), std::string(76, 'x') + ".txt"},
        LongNameCase{"Chinese", QStringLiteral("情").repeated(45),
                     gbk(QStringLiteral("情").repeated(38).toStdString() + ".txt")},
        LongNameCase{"Chinese after one ASCII byte",
                     QStringLiteral("a情").leftJustified(46, QChar(0x60C5)),
                     gbk("a" + QStringLiteral("情").repeated(37).toStdString() + ".txt")}));

} // namespace
