// Whole runs through the wizard: names, type, answers, preview, file.

#include "Unit3WizardDriver.h"

#include "letters/Generation.h"
#include "letters/LetterFile.h"

using namespace wizard_testing;
using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;

namespace {

// Sets how a LineCheck compares a line: equal, as a prefix, as a suffix or anywhere inside. Every
// comparison is made on GBK bytes.
enum class Match { Whole, Starts, Ends, Holds };

// One line of the letter (numbered from 1) and what it must be.
struct LineCheck {
    // The number is 1-based, and expectLine subtracts one before it indexes.
    int line;
    Match match;
    // The text is written in UTF-8 here and turned into GBK before the comparison, because the
    // letter file is GBK.
    std::string utf8;
};

struct RunCase {
    const char* name;
    int typeIndex;
    Entries answers;
    const char* fileName;
    // This is the number of lines letterLines finds in the written file.
    std::size_t lineCount;
    std::vector<LineCheck> lines;
};

void PrintTo(const RunCase& run, std::ostream* out)
{
    *out << run.name;
}

// The letter the core prepares from the sample letter of the type, checked
// as the core checks it: a box mapped to the wrong answer shows up here.
std::string composedLetter(int typeIndex)
{
    // The core gets the sample names and the type's sample answers, not what the driver typed.
    // letterTypeAt is dereferenced without a check, so typeIndex must name an existing type, 0 to
    // 3 here.
    const letters::PreparedLetter letter = letters::prepareLetter(
        sample_letters::names(), sample_letters::answers(*letters::letterTypeAt(typeIndex)),
        letters::FigureMode::Wizard);
    // EXPECT rather than ASSERT, so the bytes are still returned and compared even when the check
    // fails.
    EXPECT_EQ(letter.check, letters::InputCheckResult::Ok);
    return letter.bytes;
}

const std::vector<RunCase>& runCases()
{
    static const std::vector<RunCase> cases = {
        {"Traditional",
         0,
         traditionalAnswers(),
         "qtx.txt",
         22,
         {{1, Match::Whole, "  Dear 小红"},
          {4, Match::Starts, "    你那乌黑亮丽的头发,"},
          {5, Match::Whole, "    更不用说你那对水汪汪的眼睛， "},
          {8, Match::Whole, "    但最令我疯狂的，还是你那嘴唇，"},
          {12, Match::Whole, " "},
          {14, Match::Whole, "    你是如此的温柔体贴，"},
          {20, Match::Whole, " "},
          {21, Match::Whole, "  爱你的，"},
          {22, Match::Whole, "            小明"}}},
        {"DigitalRevolution",
         1,
         digitalAnswers(),
         "smx.txt",
         16,
         {{1, Match::Whole, "亲爱的小红"},
          {3, Match::Whole, ""},
          {4, Match::Whole,
           "一、我们共通话30次。平均每3.33333333333333天一次。其中，我给你打了20次，占"
           "66.6666666666667% ；你给我打了10次，占33.3333333333333%；每次通话平均5分钟，"
           "最长的达10分钟，最短的也有2分钟...... "},
          {6, Match::Whole,
           "二、我们约会共4次，平均每25天一次。其中我主动约你1次，占25% ；你约我3次，占75% ；"
           "每次约会平均花7小时，最长的达9小时，最短的也有6小时...... "},
          {8, Match::Whole,
           "三、我到你家看望你父母50次，平均2天一次；你到我家看望我父母0次，平均0天一次......"},
          {15, Match::Whole, "  爱你的，"},
          {16, Match::Whole, "            小明"}}},
        {"RadioWave",
         2,
         radioWaveAnswers(),
         "dbx.txt",
         32,
         {{1, Match::Whole, "亲爱的小红"},
          {4, Match::Holds, "小猫"},
          {20, Match::Ends, "海边"},
          {26, Match::Holds, "图书馆 "},
          {26, Match::Ends, "《泰坦尼克号》!"},
          {31, Match::Whole, "  爱你的，"},
          {32, Match::Whole, "            小明"}}},
        {"Invincible",
         3,
         invincibleAnswers(),
         "wdx.txt",
         34,
         {{1, Match::Whole, "亲爱的小红"},
          {8, Match::Whole, "区被你那一双温柔的眼睛压了回去,"},
          {26, Match::Whole, "美丽的东西都是应该被珍惜的,对吗?"},
          {30, Match::Whole, "让你这朵美丽的花朵永远盛开,"},
          {33, Match::Whole, "           爱你的，"},
          {34, Match::Whole, "            小明"}}},
    };
    return cases;
}

void expectLine(const std::vector<std::string>& lines, const LineCheck& check)
{
    // This guards the index below. As a fatal assertion inside a helper, it returns only from
    // expectLine, and the test goes on with its next check.
    ASSERT_LE(static_cast<std::size_t>(check.line), lines.size());
    const std::string& line = lines[check.line - 1];
    const std::string want = gbk(check.utf8);
    // The line is decoded to UTF-8 only for the failure message.
    const std::string shown = letters::fromGbk(line);
    switch (check.match) {
    case Match::Whole:
        EXPECT_EQ(line, want) << "line " << check.line << ": " << shown;
        break;
    case Match::Starts:
        EXPECT_TRUE(line.starts_with(want)) << "line " << check.line << ": " << shown;
        break;
    case Match::Ends:
        EXPECT_TRUE(line.ends_with(want)) << "line " << check.line << ": " << shown;
        break;
    case Match::Holds:
        EXPECT_NE(line.find(want), std::string::npos) << "line " << check.line << ": " << shown;
        break;
    }
}

// The preview box shows the letter file line by line.
void expectPreviewShows(QPlainTextEdit* preview, const std::vector<std::string>& fileLines)
{
    // Each preview line is compared with the decoded file line of the same index, and the extra
    // final element is checked on its own.
    const QStringList shown = preview->toPlainText().split(QLatin1Char('\n'));
    ASSERT_EQ(static_cast<std::size_t>(shown.size()), fileLines.size() + 1); // after the last CR LF
    for (std::size_t i = 0; i < fileLines.size(); ++i)
        EXPECT_EQ(shown[i].toStdString(), letters::fromGbk(fileLines[i])) << "line " << i + 1;
    EXPECT_TRUE(shown.last().isEmpty());
}

class WizardRun : public testing_support::InScratchDirectory,
                  public ::testing::WithParamInterface<RunCase> {};

TEST_P(WizardRun, WritesTheLetterAndShowsItInThePreview)
{
    const RunCase& run = GetParam();
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.reachAnswers(run.typeIndex, run.answers);
    // Only the chosen type's answer page is visible.
    EXPECT_EQ(visibleTabs(driver.answerPages()), std::vector<int>{run.typeIndex});

    driver.next();

    EXPECT_TRUE(boxes.shown().isEmpty());
    ASSERT_EQ(driver.step(), PreviewStep);
    // Exactly one file, named for the type, is written to the scratch folder.
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{run.fileName});
    const std::string bytes = readFileBytes(scratch() / run.fileName);
    const std::vector<std::string> lines = testing_support::letterLines(bytes);
    EXPECT_EQ(lines.size(), run.lineCount);
    for (const LineCheck& check : run.lines)
        expectLine(lines, check);
    // The file must match, byte for byte, the letter the core composes from the sample answers.
    EXPECT_EQ(bytes, composedLetter(run.typeIndex));
    expectPreviewShows(driver.preview(), lines);

    // The file step is the last one, so a further next leaves the wizard there with only that tab
    // visible.
    driver.next();
    EXPECT_EQ(driver.step(), FileStep);
    driver.next();
    EXPECT_EQ(driver.step(), FileStep);
    EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{FileStep});
}

INSTANTIATE_TEST_SUITE_P(EachType, WizardRun, ::testing::ValuesIn(runCases()),
                         [](const auto& info) { return std::string(info.param.name); });

class WizardSteps : public testing_support::InScratchDirectory {};

TEST_F(WizardSteps, OnlyTheCurrentStepsTabIsVisibleGoingForwardAndBack)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    // This checks both the current step and that its tab is the only visible one.
    auto expectOnly = [&](int step) {
        EXPECT_EQ(driver.step(), step);
        EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{step}) << "at step " << step;
    };
    expectOnly(NamesStep);
    EXPECT_TRUE(visibleTabs(driver.answerPages()).empty());
    // Going back from the first step changes nothing.
    driver.back();
    expectOnly(NamesStep);

    driver.reachAnswers(0, traditionalAnswers());
    expectOnly(AnswersStep);
    driver.next();
    expectOnly(PreviewStep);
    driver.next();
    expectOnly(FileStep);
    // The loop relies on the step constants being consecutive: from the file step, each back lands
    // one step lower, down to the names.
    for (int step = PreviewStep; step >= NamesStep; --step) {
        driver.back();
        expectOnly(step);
    }
    driver.back();
    expectOnly(NamesStep);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The type list and the answer tabs share one order, so index i names the same type in both.
TEST_F(WizardSteps, TheListAndTheAnswerPagesNameTheFourTypesInOrder)
{
    WizardDriver driver;
    const QStringList captions = {QStringLiteral("传统型"), QStringLiteral("数码革命型"),
                                  QStringLiteral("电波篇"), QStringLiteral("无敌型")};
    QStringList listed;
    for (int i = 0; i < driver.typeList()->count(); ++i)
        listed << driver.typeList()->itemText(i);
    EXPECT_EQ(listed, captions);
    QStringList titled;
    for (int i = 0; i < driver.answerPages()->count(); ++i)
        titled << driver.answerPages()->tabText(i);
    EXPECT_EQ(titled, captions);
}

// The dialog keeps a regular 12 px MS Sans Serif, while every widget inside a step page, nested
// ones included, is bold 新宋体 at 12 px.
TEST_F(WizardSteps, StepsAreInBoldXinSongOfTheDialogsSize)
{
    WizardDriver driver;
    EXPECT_EQ(driver.wizard.font().family().toStdString(), "MS Sans Serif");
    EXPECT_EQ(driver.wizard.font().pixelSize(), 12);
    EXPECT_FALSE(driver.wizard.font().bold());
    // Every control on every step: prompts, fields, the list and the preview.
    for (int step = NamesStep; step <= FileStep; ++step) {
        const QList<QWidget*> controls = driver.steps()->widget(step)->findChildren<QWidget*>();
        // Without this check, a step with no controls would pass the loop below without testing
        // anything.
        EXPECT_FALSE(controls.isEmpty()) << "step " << step;
        for (const QWidget* control : controls) {
            const QString name = control->objectName();
            EXPECT_EQ(control->font().family().toStdString(), "新宋体") << name.toStdString();
            EXPECT_EQ(control->font().pixelSize(), 12) << name.toStdString();
            EXPECT_TRUE(control->font().bold()) << name.toStdString();
        }
    }
    // The buttons below the steps keep the dialog's own font.
    const auto* next = child<QPushButton>(&driver.wizard, "Button2");
    EXPECT_EQ(next->font().family().toStdString(), "MS Sans Serif");
    EXPECT_FALSE(next->font().bold());
}

TEST_F(WizardSteps, BackFromThePreviewToChangeAnAnswerWritesTheNewLetter)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.reachAnswers(0, traditionalAnswers());
    driver.next();
    ASSERT_EQ(driver.step(), PreviewStep);

    driver.back();
    ASSERT_EQ(driver.step(), AnswersStep);
    // Going back lands on the answer page of the type already chosen, and the changed Edit6
    // rewrites qtx.txt on the way forward.
    EXPECT_EQ(driver.answerPages()->currentIndex(), 0);
    driver.type("Edit6", QStringLiteral("酒窝"));
    driver.next();

    ASSERT_EQ(driver.step(), PreviewStep);
    const std::vector<std::string> lines =
        testing_support::letterLines(readFileBytes(scratch() / "qtx.txt"));
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[7], gbk("    但最令我疯狂的，还是你那酒窝，"));
    EXPECT_EQ(lines[13], gbk("    你是如此的温柔体贴，"));
    const QString shown = driver.preview()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("还是你那酒窝，")));
    EXPECT_FALSE(shown.contains(QStringLiteral("嘴唇")));
}

TEST_F(WizardSteps, BackToTheTypeStepAndAnotherTypeShowsOnlyItsAnswerPage)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.reachAnswers(0, traditionalAnswers());
    driver.back();
    ASSERT_EQ(driver.step(), TypeStep);
    // Switching type hides the first type's answer page. Only wdx.txt appears, because the first
    // type never reached the preview.
    driver.chooseType(3);
    driver.next();

    ASSERT_EQ(driver.step(), AnswersStep);
    EXPECT_EQ(visibleTabs(driver.answerPages()), std::vector<int>{3});
    EXPECT_EQ(driver.answerPages()->currentIndex(), 3);
    driver.fill(invincibleAnswers());
    driver.next();
    ASSERT_EQ(driver.step(), PreviewStep);
    EXPECT_EQ(listDirectory(scratch()), std::vector<std::string>{"wdx.txt"});
    EXPECT_TRUE(driver.preview()->toPlainText().contains(QStringLiteral("温柔的眼睛压了回去")));
}

TEST_F(WizardSteps, ASecondShowingStartsAtTheNamesWithEverythingStillFilledIn)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    driver.reachAnswers(1, digitalAnswers());
    driver.next();
    ASSERT_EQ(driver.step(), PreviewStep);
    // Cancel hides the wizard without clearing it, and showing it again returns to the names with
    // every field and the type kept.
    driver.cancel();
    ASSERT_FALSE(driver.wizard.isVisible());

    driver.wizard.show();

    EXPECT_EQ(driver.step(), NamesStep);
    EXPECT_EQ(visibleTabs(driver.steps()), std::vector<int>{NamesStep});
    EXPECT_TRUE(visibleTabs(driver.answerPages()).empty());
    EXPECT_EQ(driver.edit("Edit1")->text(), QStringLiteral("小明"));
    EXPECT_EQ(driver.edit("Edit2")->text(), QStringLiteral("小红"));
    EXPECT_EQ(driver.edit("Edit15")->text(), QStringLiteral("7"));
    EXPECT_EQ(driver.typeList()->currentText(), QStringLiteral("数码革命型"));

    // On again with what is there: the same letter is written once more.
    std::filesystem::remove(scratch() / "smx.txt");
    driver.next();
    driver.next();
    driver.next();
    EXPECT_EQ(driver.step(), PreviewStep);
    EXPECT_EQ(readFileBytes(scratch() / "smx.txt"), composedLetter(1));
}

TEST_F(WizardSteps, NamesAreCutToEightyBytesAtAWholeCharacter)
{
    testing_support::ScriptedBoxes boxes;
    WizardDriver driver;
    const QString longName = QString(45, QChar(0x4E91)); // 云 x 45: 90 bytes
    driver.type("Edit1", longName);
    driver.type("Edit2", QStringLiteral("x") + QString(45, QChar(0x7B3A))); // x + 笺 x 45: 91 bytes
    driver.next();

    ASSERT_EQ(driver.step(), TypeStep);
    // The names are cut to whole characters within 80 bytes: 40 of 云 fill exactly 80. After the x,
    // 39 of 笺 reach 79 bytes, and a 40th would need bytes 80 and 81, so that name stops one byte
    // short.
    EXPECT_EQ(driver.wizard.names().sender(), gbk(QString(40, QChar(0x4E91)).toStdString()));
    EXPECT_EQ(driver.wizard.names().recipient(),
              gbk("x" + QString(39, QChar(0x7B3A)).toStdString()));
}

} // namespace
