// The wizard's checks: names, type, answers, and what each leaves behind.

#include "CheckWarnings.h"
#include "Unit3WizardDriver.h"

#include "platform/MessageBoxes.h"

#include <filesystem>
#include <optional>

using namespace wizard_testing;
using platform::BoxButton;
using platform::BoxIcon;
using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;

namespace {

using namespace check_warnings;

// Exactly one box: warning icon, the fixed caption, the given text and a lone OK button. An ASSERT
// here ends only this helper, not the calling test.
void expectWarning(const testing_support::ScriptedBoxes& boxes, const QString& text)
{
    ASSERT_EQ(boxes.shown().size(), 1);
    testing_support::expectBox(boxes.shown().front(), BoxIcon::Warning, QStringLiteral("出错啦！"),
                               text, {BoxButton::Ok});
}

class WizardChecks : public testing_support::InScratchDirectory {};

// Each case builds its own boxes and driver. answerOk scripts the OK for the single warning
// expected.
TEST_F(WizardChecks, AMissingNameWarnsAndStaysOnTheNames)
{
    const std::vector<std::pair<QString, QString>> cases = {
        {QString(), QStringLiteral("小红")},
        {QStringLiteral("小明"), QString()},
        {QString(), QString()},
    };
    for (const auto& [sender, recipient] : cases) {
        SCOPED_TRACE(("sender \"" + sender + "\", recipient \"" + recipient + "\"").toStdString());
        testing_support::ScriptedBoxes boxes;
        boxes.answerOk();
        WizardDriver driver;
        driver.type("Edit1", sender);
        driver.type("Edit2", recipient);
        driver.next();

        expectWarning(boxes, kIncomplete);
        EXPECT_EQ(driver.step(), NamesStep);
        // Only the names tab is offered after a failure, and the sender is not stored.
        EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{NamesStep});
        EXPECT_TRUE(driver.wizard.names().sender().empty());
    }
}

TEST_F(WizardChecks, ANameOfBlanksPasses)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.type("Edit1", QStringLiteral(" "));
    driver.type("Edit2", QStringLiteral("小红"));
    driver.next();
    EXPECT_EQ(driver.step(), TypeStep);
    // The check is for emptiness only. A lone blank passes and is stored unchanged as the sender.
    EXPECT_EQ(driver.wizard.names().sender(), " ");
    EXPECT_EQ(driver.wizard.names().recipient(), gbk("小红"));
}

TEST_F(WizardChecks, OnlyOneOfTheFourCaptionsPassesTheTypeStep)
{
    struct Case {
        const char* what;
        // nullopt leaves the list untouched. An empty QString types an empty text, which is a
        // different case.
        std::optional<QString> typed; // none: leave the list as it is
        bool passes;
        int answerPage;
    };
    // Only exact captions pass; surrounding blanks fail. None of these failures shows a message
    // box. 电波篇 opens answer page 2 and 数码革命型 page 1, the indices chooseType uses for those types.
    const std::vector<Case> cases = {
        {"untouched", std::nullopt, false, -1},
        {"the prompt typed again", QStringLiteral("请选择"), false, -1},
        {"a text of his own", QStringLiteral("我的情书"), false, -1},
        {"a caption with a trailing blank", QStringLiteral("无敌型 "), false, -1},
        {"a caption with a leading blank", QStringLiteral(" 电波篇"), false, -1},
        {"nothing at all", QString(), false, -1},
        {"a caption typed in full", QStringLiteral("电波篇"), true, 2},
        {"another caption typed in full", QStringLiteral("数码革命型"), true, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedBoxes boxes;
        WizardDriver driver;
        driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
        driver.next();
        ASSERT_EQ(driver.step(), TypeStep);
        if (c.typed)
            driver.typeType(*c.typed);
        driver.next();

        EXPECT_TRUE(boxes.shown().isEmpty());
        if (c.passes) {
            EXPECT_EQ(driver.step(), AnswersStep);
            EXPECT_EQ(visibleTabs(driver.answerPages()), std::vector<int>{c.answerPage});
        } else {
            EXPECT_EQ(driver.step(), TypeStep);
            EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{TypeStep});
            // Nothing chosen yet: no answer page is offered.
            EXPECT_TRUE(visibleTabs(driver.answerPages()).empty());
        }
    }
}

TEST_F(WizardChecks, AfterStayingOnTheTypeStepAListEntryStillPasses)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("小红")}});
    driver.next();
    driver.typeType(QStringLiteral("我的情书"));
    driver.next();
    ASSERT_EQ(driver.step(), TypeStep);
    // A failed typed caption does not lock the step. Choosing list entry 0 afterwards opens answer
    // page 0.
    driver.chooseType(0);
    driver.next();
    EXPECT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(visibleTabs(driver.answerPages()), std::vector<int>{0});
}

struct StopCase {
    const char* name;
    int typeIndex;
    Entries answers;
    QString message;
};

// Lets googletest print a failing case by its name instead of dumping its bytes.
void PrintTo(const StopCase& stop, std::ostream* out)
{
    *out << stop.name;
}

class WizardStops : public testing_support::InScratchDirectory,
                    public ::testing::WithParamInterface<StopCase> {};

// A stopping check keeps the wizard on the answers, writes nothing and
// leaves an earlier letter and the preview as they were.
TEST_P(WizardStops, AFailedCheckWarnsAndStaysOnTheAnswers)
{
    const StopCase& stop = GetParam();
    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    WizardDriver driver;
    driver.reachAnswers(stop.typeIndex, stop.answers);

    driver.next();

    expectWarning(boxes, stop.message);
    EXPECT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{AnswersStep});
    // An empty scratch directory proves no letter file was written.
    EXPECT_TRUE(listDirectory(scratch()).empty());
    EXPECT_TRUE(driver.preview()->toPlainText().isEmpty());
}

// The case names become test names, so each must be unique and a valid identifier. 2147483648 is
// one more than the largest signed 32-bit value. The "12 " case shows that a trailing blank makes
// a value not a number.
INSTANTIATE_TEST_SUITE_P(
    Answers, WizardStops,
    ::testing::Values(
        StopCase{"TraditionalFeatureMissing", 0, with(traditionalAnswers(), "Edit6", {}),
                 kIncomplete},
        StopCase{"TraditionalHairMissing", 0, with(traditionalAnswers(), "Edit4", {}), kIncomplete},
        StopCase{"DigitalVisitsByHerMissing", 1, with(digitalAnswers(), "Edit19", {}), kIncomplete},
        StopCase{"DigitalDaysMissing", 1, with(digitalAnswers(), "Edit20", {}), kIncomplete},
        // A missing answer comes before a non-number.
        StopCase{"DigitalMissingAndNotANumber", 1,
                 with(with(digitalAnswers(), "Edit8", {}), "Edit15", "x"), kIncomplete},
        StopCase{"DigitalFraction", 1, with(digitalAnswers(), "Edit15", "1.5"), kNotANumber},
        StopCase{"DigitalTrailingBlank", 1, with(digitalAnswers(), "Edit12", "12 "), kNotANumber},
        StopCase{"DigitalWord", 1, with(digitalAnswers(), "Edit18", QStringLiteral("五")),
                 kNotANumber},
        StopCase{"DigitalBeyond32Bits", 1, with(digitalAnswers(), "Edit20", "2147483648"),
                 kNotANumber},
        StopCase{"RadioWaveFilmMissing", 2, with(radioWaveAnswers(), "Edit24", {}), kIncomplete},
        StopCase{"RadioWaveLikeWhatMissing", 2, with(radioWaveAnswers(), "Edit21", {}),
                 kIncomplete},
        StopCase{"InvincibleFlowerWishMissing", 3, with(invincibleAnswers(), "Edit27", {}),
                 kIncomplete}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WizardChecks, AFailedCheckLeavesTheEarlierLetterAndItsPreview)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.reachAnswers(0, traditionalAnswers());
    driver.next();
    ASSERT_EQ(driver.step(), PreviewStep);
    // The first good run writes the letter and fills the preview. Emptying Edit7 then must leave
    // both byte for byte as they were.
    const std::string first = readFileBytes(scratch() / "qtx.txt");
    const QString firstPreview = driver.preview()->toPlainText();

    driver.back();
    driver.type("Edit7", QString());
    boxes.answerOk();
    driver.next();

    expectWarning(boxes, kIncomplete);
    EXPECT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(readFileBytes(scratch() / "qtx.txt"), first);
    EXPECT_EQ(driver.preview()->toPlainText(), firstPreview);
}

// Where a count of 0 means no division, the wizard rewrites the count
// typed for the user's share as "0", in the field and in the letter.
TEST_F(WizardChecks, ZeroTotalsGiveZeroFiguresAndRewriteTheUsersCount)
{
    struct Case {
        const char* what;
        Entries changes;
        const char* rewritten;
        int line;
        const char* expected;
    };
    // With a total of 0, the averages and both shares print as 0. The user's "00" or "-0" is
    // rewritten to "0" in the field and in the letter.
    const std::vector<Case> cases = {
        {"no calls, 00 by me",
         {{"Edit8", "0"}, {"Edit9", "00"}},
         "Edit9",
         4,
         "一、我们共通话0次。平均每0天一次。其中，我给你打了0次，占0% ；你给我打了0次，占0%；"
         "每次通话平均5分钟，最长的达10分钟，最短的也有2分钟...... "},
        {"no dates, -0 by me",
         {{"Edit10", "0"}, {"Edit14", "-0"}},
         "Edit14",
         6,
         "二、我们约会共0次，平均每0天一次。其中我主动约你0次，占0% ；你约我0次，占0% ；"
         "每次约会平均花7小时，最长的达9小时，最短的也有6小时...... "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first means the lines read back can only have come from this case's
        // run.
        std::filesystem::remove(scratch() / "smx.txt");
        testing_support::ScriptedBoxes boxes;
        WizardDriver driver;
        Entries answers = digitalAnswers();
        for (const Entry& change : c.changes)
            answers = with(answers, change.field, change.text);
        driver.reachAnswers(1, answers);

        driver.next();

        EXPECT_TRUE(boxes.shown().isEmpty());
        ASSERT_EQ(driver.step(), PreviewStep);
        EXPECT_EQ(driver.edit(c.rewritten)->text(), QStringLiteral("0"));
        const std::vector<std::string> lines =
            testing_support::letterLines(readFileBytes(scratch() / "smx.txt"));
        // A digital letter has 16 lines; `line` counts from 1.
        ASSERT_EQ(lines.size(), 16u);
        EXPECT_EQ(lines[c.line - 1], gbk(c.expected));
        EXPECT_TRUE(driver.preview()->toPlainText().contains(QString::fromUtf8(c.expected)));
    }
}

TEST_F(WizardChecks, InconsistentAnswersWarnThenTheLetterCarriesEveryFigure)
{
    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    WizardDriver driver;
    // The longest call is shorter than the average one.
    driver.reachAnswers(1, with(digitalAnswers(), "Edit12", "3"));

    driver.next();

    // An inconsistency only warns. The letter is still written and the wizard moves on to the
    // preview.
    expectWarning(boxes, kInconsistent);
    ASSERT_EQ(driver.step(), PreviewStep);
    const std::vector<std::string> lines =
        testing_support::letterLines(readFileBytes(scratch() / "smx.txt"));
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3],
              gbk("一、我们共通话30次。平均每3.33333333333333天一次。其中，我给你打了20次，"
                  "占66.6666666666667% ；你给我打了10次，占33.3333333333333%；"
                  "每次通话平均5分钟，最长的达3分钟，最短的也有2分钟...... "));
    EXPECT_EQ(lines[5],
              gbk("二、我们约会共4次，平均每25天一次。其中我主动约你1次，占25% ；你约我3次，"
                  "占75% ；每次约会平均花7小时，最长的达9小时，最短的也有6小时...... "));
    // A non-zero total leaves the user's count as typed.
    EXPECT_EQ(driver.edit("Edit9")->text(), QStringLiteral("20"));
}

// After the message the keyboard is back in the box it is about, so the
// user types straight on: the first empty name, the first empty answer,
// the first answer that is no number.
TEST_F(WizardChecks, TheKeyboardIsBackInTheBoxTheMessageIsAbout)
{
    const struct {
        const char* name;
        QString sender;
        QString recipient;
        int type; // -1: stays on the names
        Entries answers;
        QString message;
        const char* focused;
    } cases[] = {
        {"no sender", QString(), QStringLiteral("小红"), -1, {}, kIncomplete, "Edit1"},
        {"no recipient", QStringLiteral("小明"), QString(), -1, {}, kIncomplete, "Edit2"},
        {"no names", QString(), QString(), -1, {}, kIncomplete, "Edit1"},
        {"empty answer",
         {},
         {},
         0,
         with(traditionalAnswers(), "Edit6", QString()),
         kIncomplete,
         "Edit6"},
        {"no number",
         {},
         {},
         1,
         with(digitalAnswers(), "Edit16", QStringLiteral("九")),
         kNotANumber,
         "Edit16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::ScriptedBoxes boxes;
        boxes.answerOk();
        WizardDriver driver;
        // Focus is checked afterwards, which needs an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&driver.wizard));
        if (c.type < 0) {
            driver.type("Edit1", c.sender);
            driver.type("Edit2", c.recipient);
        } else {
            driver.reachAnswers(c.type, c.answers);
        }
        // 下一步 pressed from the keyboard.
        auto* next = child<QPushButton>(&driver.wizard, "Button2");
        next->setFocus(Qt::TabFocusReason);
        // Space on the focused button clicks it, so the keyboard path to 下一步 is covered.
        QTest::keyClick(next, Qt::Key_Space);

        expectWarning(boxes, c.message);
        // With both names empty, focus goes to the first box, Edit1.
        EXPECT_EQ(driver.wizard.focusWidget(), driver.edit(c.focused))
            << "focus on " << driver.wizard.focusWidget()->objectName().toStdString();
        // Selecting all before typing makes "42" replace the text, proving the focused box really
        // takes keys.
        driver.edit(c.focused)->selectAll();
        QTest::keyClicks(QApplication::focusWidget(), "42");
        EXPECT_EQ(driver.edit(c.focused)->text(), QStringLiteral("42"));
    }
}

TEST_F(WizardChecks, AFileErrorIsShownAndTheWizardStaysOnTheAnswers)
{
    // A folder where the letter should go: the letter cannot replace it.
    std::filesystem::create_directory(scratch() / "qtx.txt");
    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    WizardDriver driver;
    driver.reachAnswers(0, traditionalAnswers());

    driver.next();

    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::BoxRequest& box = boxes.shown().front();
    EXPECT_EQ(box.icon, BoxIcon::Critical);
    // A failed write shows a critical box captioned with the program title, and its text names the
    // file.
    EXPECT_EQ(box.caption, platform::applicationTitle());
    EXPECT_TRUE(box.text.contains(QStringLiteral("qtx.txt"))) << box.text.toStdString();
    EXPECT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{AnswersStep});
    EXPECT_TRUE(driver.preview()->toPlainText().isEmpty());
    // The directory is still there and nothing else was created.
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"qtx.txt"});
    EXPECT_TRUE(std::filesystem::is_directory(scratch() / "qtx.txt"));
}

// As in the main window, a reset count shows in its box before the letter
// is written, so it stays there when writing fails.
TEST_F(WizardChecks, AResetShowsInItsBoxEvenWhenTheLetterCannotBeWritten)
{
    struct Case {
        const char* what;
        Entries changes;
        const char* rewritten;
        const char* typed;
    };
    const std::vector<Case> cases = {
        {"no calls", {{"Edit8", "0"}, {"Edit9", "00"}}, "Edit9", "00"},
        {"no dates", {{"Edit10", "0"}, {"Edit14", "-0"}}, "Edit14", "-0"},
    };
    // Created once, so the write fails in every case.
    std::filesystem::create_directory(scratch() / "smx.txt");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::ScriptedBoxes boxes;
        boxes.answerOk();
        WizardDriver driver;
        Entries answers = digitalAnswers();
        for (const Entry& change : c.changes)
            answers = with(answers, change.field, change.text);
        driver.reachAnswers(1, answers);
        // The typed value is still there before 下一步. The reset to "0" happens on that click.
        ASSERT_EQ(driver.edit(c.rewritten)->text(), QString::fromUtf8(c.typed));

        driver.next();

        ASSERT_EQ(boxes.shown().size(), 1);
        EXPECT_EQ(boxes.shown().front().icon, BoxIcon::Critical);
        EXPECT_TRUE(boxes.shown().front().text.startsWith(QStringLiteral("File access denied")))
            << boxes.shown().front().text.toStdString();
        // The field shows "0" even though the write failed, because the reset comes before
        // writing.
        EXPECT_EQ(driver.edit(c.rewritten)->text(), QStringLiteral("0"));
        EXPECT_EQ(driver.step(), AnswersStep);
        EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"smx.txt"});
    }
}

// The names are taken at their step and the answers at theirs; before the
// letter is written, a warning names what of either will be "?".
TEST_F(WizardChecks, CharactersGbkCannotHoldAreNamedThenTheLetterIsWritten)
{
    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    WizardDriver driver;
    // The sender's name is taken at the names step, where no warning about its characters is shown
    // yet.
    driver.fill({{"Edit1", QStringLiteral("小明")}, {"Edit2", QStringLiteral("刘䶮")}});
    driver.next();
    driver.chooseType(0);
    driver.next();
    driver.fill(with(traditionalAnswers(), "Edit5", QStringLiteral("水汪汪😀")));
    ASSERT_TRUE(boxes.shown().isEmpty()) << "a warning before the letter";

    driver.next();

    // Names are listed before answers, separated by 、. The emoji counts as one character, although
    // it is two UTF-16 units.
    expectWarning(boxes, QStringLiteral("有些字写不进情书文件，会变成“?”：䶮、😀"));
    ASSERT_EQ(driver.step(), PreviewStep);
    const std::vector<std::string> lines =
        testing_support::letterLines(readFileBytes(scratch() / "qtx.txt"));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], gbk("  Dear 刘?"));
    // Each character GBK cannot hold becomes a single "?" in the file, including the emoji.
    EXPECT_EQ(lines[4], gbk("    更不用说你那对水汪汪?的眼睛， "));
}

} // namespace
