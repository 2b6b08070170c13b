// "立即生成！" on each page: the letter file written byte for byte, the
// preview, the checks and their messages, and file errors.
#include "CheckWarnings.h"
#include "MainWindowDriver.h"

#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "platform/ModalWindows.h"
#include "tests/support/RemovedDirectoryText.h"

#include <QComboBox>
#include <QDialog>

#include <filesystem>

namespace main_window_testing {
namespace {

using namespace check_warnings;

using letters::InputCheckResult;
using letters::LetterType;
using testing_support::endsWith;
using testing_support::startsWith;

// The digital letter's phone line for kAllAnswers: 20 of 30 calls by me gives 66.6666666666667%,
// and the other 10 give 33.3333333333333%, each printed to 15 significant digits. The average of
// 3.33333333333333 days equals 100/30, just as the 25 and 2 days in the next two lines equal 100/4
// and 100/50.
const std::string kPhoneLine =
    "一、我们共通话30次。平均每3.33333333333333天一次。其中，我给你打了20次，占66.6666666666667% "
    "；你给我打了10次，占33.3333333333333%；每次通话平均5分钟，最长的达10分钟，最短的也有2分钟....."
    ". ";
// Dates line for kAllAnswers: 1 of 4 dates by me is 25% and the other 3 are 75%.
const std::string kDatesLine =
    "二、我们约会共4次，平均每25天一次。其中我主动约你1次，占25% ；你约我3次，占75% "
    "；每次约会平均花7小时，最长的达9小时，最短的也有6小时...... ";
// Ends without the trailing blank the other two lines have. The 0 visits by you give an average of
// 0 days instead of a division by zero.
const std::string kVisitsLine =
    "三、我到你家看望你父母50次，平均2天一次；你到我家看望我父母0次，平均0天一次......";

// Expected preview text for a letter file. The GBK bytes are decoded and CRLF line ends are folded
// to LF, because that is the form in which the preview's toPlainText is compared.
QString previewOf(const std::string& letterGbk)
{
    QString text = QString::fromStdString(letters::fromGbk(letterGbk));
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// The letter the core prepares, from the same names and from the answers
// that `typed` leaves in the boxes of `type`'s page, checked as the core
// checks them.
letters::PreparedLetter expectedLetter(LetterType type, const Entries& typed,
                                       const QString& sender = QStringLiteral("张三"),
                                       const QString& recipient = QStringLiteral("小红"))
{
    // Names go in as GBK bytes, the form the window's own names() are checked in further down.
    letters::LetterNames names;
    names.store(gbk(sender.toStdString()), gbk(recipient.toStdString()));
    // FigureMode::MainWindow is the mode the window's own letter is compared against, so the
    // expected bytes come from the core rather than being written out by hand.
    return letters::prepareLetter(names, answersIn(typed, type), letters::FigureMode::MainWindow);
}

// Callers pass only the four letter pages, and the optional from letterTypeAt is dereferenced
// without a check.
LetterType typeOfPage(int page)
{
    return *letters::letterTypeAt(page);
}

struct PageCase {
    const char* name;
    int page;
    // Total number of lines that letterLines splits the file into.
    std::size_t lineCount;
    // Line numbers are 1-based; the test reads lines[number - 1]. Each text is converted to GBK
    // before comparing.
    std::vector<std::pair<int, std::string>> exactLines; // line number → UTF-8
    // Lines checked only by their end, where the start depends on answers not pinned here.
    std::vector<std::pair<int, std::string>> lineEndings;
};

// googletest calls this to print a parameter in failure messages, so only the case name is shown.
void PrintTo(const PageCase& c, std::ostream* os)
{
    *os << c.name;
}

// Gives each instance its case name as suffix, e.g.
// GenerateOnEachPage.WritesThatPagesLetterAndShowsIt/Traditional.
std::string printCase(const ::testing::TestParamInfo<PageCase>& info)
{
    return info.param.name;
}

const PageCase kPageCases[] = {
    {"Traditional",
     TraditionalPage,
     22,
     {{1, "  Dear 小红"},
      {5, "    更不用说你那对水汪汪的眼睛， "},
      {8, "    但最令我疯狂的，还是你那嘴唇，"},
      {12, " "},
      {14, "    你是如此的温柔体贴，"},
      {20, " "},
      {21, "  爱你的，"},
      {22, "            张三"}},
     {{4, "， "}}},
    {"DigitalRevolution",
     DigitalPage,
     16,
     {{1, "亲爱的小红"},
      {3, ""},
      {4, kPhoneLine},
      {5, ""},
      {6, kDatesLine},
      {7, ""},
      {8, kVisitsLine},
      {15, "  爱你的，"},
      {16, "            张三"}},
     {{13, "......"}}},
    {"RadioWave",
     RadioPage,
     32,
     {{1, "亲爱的小红"}, {3, ""}, {27, ""}, {31, "  爱你的，"}, {32, "            张三"}},
     {{20, "海边"}, {26, "《泰坦尼克号》!"}}},
    {"Invincible",
     InvinciblePage,
     34,
     {{1, "亲爱的小红"},
      {8, "区被你那一双温柔的眼睛压了回去,"},
      {26, "美丽的东西都是应该被珍惜的,对吗?"},
      {30, "让你这朵美丽的花朵永远盛开,"},
      {33, "           爱你的，"},
      {34, "            张三"}},
     {}},
};

class GenerateOnEachPage : public MainWindowTest, public ::testing::WithParamInterface<PageCase> {};

TEST_P(GenerateOnEachPage, WritesThatPagesLetterAndShowsIt)
{
    const PageCase& c = GetParam();
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(c.page);
    generate();

    EXPECT_TRUE(boxes.shown().isEmpty());
    // Only the shown page's file is written, none for the other pages.
    EXPECT_EQ(scratchFiles(), std::vector<std::string>{kFiles[c.page]});
    const std::string bytes = letterFile(kFiles[c.page]);
    const std::vector<std::string> lines = testing_support::letterLines(bytes);
    ASSERT_EQ(lines.size(), c.lineCount);
    for (const auto& [number, text] : c.exactLines)
        EXPECT_EQ(lines[number - 1], gbk(text)) << "line " << number;
    for (const auto& [number, ending] : c.lineEndings)
        EXPECT_TRUE(endsWith(lines[number - 1], gbk(ending))) << "line " << number;
    // The window's bytes must match the core's own preparation of the same answers, and that
    // preparation must pass its checks.
    const letters::PreparedLetter expected = expectedLetter(typeOfPage(c.page), kAllAnswers);
    EXPECT_EQ(expected.check, InputCheckResult::Ok);
    EXPECT_EQ(bytes, expected.bytes);
    EXPECT_EQ(preview()->toPlainText(), previewOf(bytes));
    // Generating also stores the typed names, in GBK.
    EXPECT_EQ(form()->names().sender(), gbk("张三"));
    EXPECT_EQ(form()->names().recipient(), gbk("小红"));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, GenerateOnEachPage, ::testing::ValuesIn(kPageCases),
                         printCase);

using MainWindowGenerate = MainWindowTest;

TEST_F(MainWindowGenerate, TraditionalAnswersGoInByteForByte)
{
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(TraditionalPage);
    generate();
    const std::vector<std::string> lines = letterLines("qtx.txt");
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_TRUE(startsWith(lines[3], gbk("    你那乌黑亮丽的头发,")));

    // Blanks and punctuation are answers too, written unchanged.
    retype(3, QStringLiteral(" 长长的, \"卷\" "));
    retype(6, QStringLiteral(" "));
    generate();
    const std::vector<std::string> again = letterLines("qtx.txt");
    ASSERT_EQ(again.size(), 22u);
    EXPECT_TRUE(startsWith(again[3], gbk("    你那 长长的, \"卷\" 的头发,")));
    EXPECT_EQ(again[13], gbk("    你是如此的 ，"));
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST_F(MainWindowGenerate, GeneratingAgainReplacesTheWholeLetter)
{
    typeNames(QStringLiteral("一个名字很长很长很长的男孩"),
              QStringLiteral("一个名字很长很长的女孩"));
    typeAll(kAllAnswers);
    showPage(InvinciblePage);
    generate();
    const std::string first = letterFile("wdx.txt");

    retypeAll({{1, QStringLiteral("张三")}, {2, QStringLiteral("小红")}});
    generate();
    const std::string second = letterFile("wdx.txt");
    // Shorter names after longer ones must shrink the file, so the old content is replaced whole
    // and no tail of the first letter remains.
    EXPECT_LT(second.size(), first.size());
    EXPECT_EQ(second, expectedLetter(LetterType::Invincible, kAllAnswers).bytes);
    EXPECT_EQ(preview()->toPlainText(), previewOf(second));
}

TEST_F(MainWindowGenerate, WhicheverInnerPageIsInViewTheDigitalLetterIsTheSame)
{
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    std::vector<std::string> letters;
    // The digital page's inner pages only change what is shown; the letter comes from all its
    // fields whichever one is current.
    for (int inner : {FamilyPage, DatesPage, PhonePage}) {
        showPage(DigitalPage);
        showInnerPage(inner);
        generate();
        letters.push_back(letterFile("smx.txt"));
    }
    EXPECT_EQ(letters[0], expectedLetter(LetterType::DigitalRevolution, kAllAnswers).bytes);
    EXPECT_EQ(letters[1], letters[0]);
    EXPECT_EQ(letters[2], letters[0]);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// A failed check: its message, nothing written, the preview as it was.
struct CheckCase {
    const char* name;
    int page;
    // Entries are applied with retypeAll on top of kAllAnswers.
    Entries changes; // typed over the complete answers; "" empties a field
    // Text the warning box must show.
    QString message;
};

void PrintTo(const CheckCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string printCheck(const ::testing::TestParamInfo<CheckCase>& info)
{
    return info.param.name;
}

// Warning text for characters GBK cannot hold; each test appends the characters it expects to be
// listed.
const QString kQuestionMarks = QStringLiteral("有些字写不进情书文件，会变成“?”：");

// NamesComeBeforeAnswers and DigitalIncompleteBeforeNotANumber pin the order of the checks when
// two fail at once. 2147483648 is one more than the largest 32-bit int, and "30 " shows a trailing
// blank is not trimmed.
const CheckCase kCheckCases[] = {
    {"SenderMissing", TraditionalPage, {{1, ""}}, kNamesMissing},
    {"RecipientMissing", InvinciblePage, {{2, ""}}, kNamesMissing},
    {"NamesComeBeforeAnswers", RadioPage, {{1, ""}, {20, ""}}, kNamesMissing},
    {"TraditionalIncomplete", TraditionalPage, {{5, ""}}, kIncomplete},
    {"DigitalIncomplete", DigitalPage, {{19, ""}}, kIncomplete},
    {"DigitalIncompleteBeforeNotANumber", DigitalPage, {{8, "x"}, {13, ""}}, kIncomplete},
    {"DigitalTrailingBlank", DigitalPage, {{8, "30 "}}, kNotANumber},
    {"DigitalFraction", DigitalPage, {{16, "1.5"}}, kNotANumber},
    {"DigitalTooLarge", DigitalPage, {{7, "2147483648"}}, kNotANumber},
    {"RadioWaveIncomplete", RadioPage, {{23, ""}}, kIncomplete},
    {"InvincibleIncomplete", InvinciblePage, {{24, ""}}, kIncomplete},
};

class FailedCheck : public MainWindowTest, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(FailedCheck, ShowsItsMessageAndWritesNothing)
{
    const CheckCase& c = GetParam();
    // A page different from the failing one, so its earlier letter file can be told apart from
    // anything the failed attempt might write.
    const int earlierPage = c.page == TraditionalPage ? RadioPage : TraditionalPage;
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(earlierPage);
    generate();
    ASSERT_TRUE(boxes.shown().isEmpty());
    // Letter and preview recorded so they can be checked unchanged after the failed attempt.
    const std::string earlierLetter = letterFile(kFiles[earlierPage]);
    const QString earlierPreview = preview()->toPlainText();
    ASSERT_FALSE(earlierPreview.isEmpty());

    retypeAll(c.changes);
    showPage(c.page);
    // Queues the answer for the single warning box expected.
    boxes.answerOk();
    generate();

    ASSERT_EQ(boxes.shown().size(), 1);
    expectWarning(boxes.shown()[0], c.message);
    // Still just the earlier file: a failed check writes nothing.
    EXPECT_EQ(scratchFiles(), std::vector<std::string>{kFiles[earlierPage]});
    EXPECT_EQ(letterFile(kFiles[earlierPage]), earlierLetter);
    EXPECT_EQ(preview()->toPlainText(), earlierPreview);
}

INSTANTIATE_TEST_SUITE_P(MainWindow, FailedCheck, ::testing::ValuesIn(kCheckCases), printCheck);

// The resets of calls by me and dates by me, with and without the
// inconsistency warning; the phone figures stay 0 after the warning.
struct ResetCase {
    const char* name;
    // Texts typed into fields 9, 8, 14 and 10, in that order; see the changes list in the test.
    QString callsByMe, totalCalls, datesByMe, totalDates;
    bool warned;
    // Text fields 9 and 14 must hold after generating, showing whether a reset wrote back into the
    // form.
    QString edit9After, edit14After;
    std::string phoneLine, datesLine;
};

void PrintTo(const ResetCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string printReset(const ::testing::TestParamInfo<ResetCase>& info)
{
    return info.param.name;
}

// "00" of "0" calls and "-0" of "0" dates are reset to "0" without a warning. 2 calls by me of 0
// is warned and kept. 3 dates by me of 0 is warned and still reset. After any warning the phone
// line's average, percentages and calls by you read 0, even when only the dates were inconsistent.
const ResetCase kResetCases[] = {
    {"NoCallsResetsCallsByMe", "00", "0", "1", "4", false, "0", "1",
     "一、我们共通话0次。平均每0天一次。其中，我给你打了0次，占0% ；你给我打了0次，占0%"
     "；每次通话平均5分钟，最长的达10分钟，最短的也有2分钟...... ",
     kDatesLine},
    {"NoDatesResetsDatesByMe", "20", "30", "-0", "0", false, "20", "0", kPhoneLine,
     "二、我们约会共0次，平均每0天一次。其中我主动约你0次，占0% ；你约我0次，占0% "
     "；每次约会平均花7小时，最长的达9小时，最短的也有6小时...... "},
    {"InconsistentCallsAreNotReset", "2", "0", "1", "4", true, "2", "1",
     "一、我们共通话0次。平均每0天一次。其中，我给你打了2次，占0% ；你给我打了0次，占0%"
     "；每次通话平均5分钟，最长的达10分钟，最短的也有2分钟...... ",
     kDatesLine},
    {"InconsistentDatesAreResetAnyway", "20", "30", "3", "0", true, "20", "0",
     "一、我们共通话30次。平均每0天一次。其中，我给你打了20次，占0% ；你给我打了0次，占0%"
     "；每次通话平均5分钟，最长的达10分钟，最短的也有2分钟...... ",
     "二、我们约会共0次，平均每0天一次。其中我主动约你0次，占0% ；你约我0次，占0% "
     "；每次约会平均花7小时，最长的达9小时，最短的也有6小时...... "},
};

class DigitalResets : public MainWindowTest, public ::testing::WithParamInterface<ResetCase> {};

TEST_P(DigitalResets, RewriteTheFieldsAndTheLetter)
{
    const ResetCase& c = GetParam();
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    const Entries changes = {
        {9, c.callsByMe}, {8, c.totalCalls}, {14, c.datesByMe}, {10, c.totalDates}};
    typeAll(kAllAnswers);
    retypeAll(changes);
    showPage(DigitalPage);
    // A warning box needs a queued answer; without a warning none is queued, so an unexpected box
    // would show up in the count.
    if (c.warned)
        boxes.answerOk();
    generate();

    ASSERT_EQ(boxes.shown().size(), c.warned ? 1 : 0);
    if (c.warned)
        expectWarning(boxes.shown()[0], QStringLiteral("要求填真实的数据！要对她诚实！"));
    EXPECT_EQ(edit(9)->text(), c.edit9After);
    EXPECT_EQ(edit(14)->text(), c.edit14After);
    const std::vector<std::string> lines = letterLines("smx.txt");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[3], gbk(c.phoneLine));
    EXPECT_EQ(lines[5], gbk(c.datesLine));
    EXPECT_EQ(lines[7], gbk(kVisitsLine));
    const letters::PreparedLetter expected =
        expectedLetter(LetterType::DigitalRevolution, typedOver(kAllAnswers, changes));
    EXPECT_EQ(expected.check, c.warned ? InputCheckResult::Inconsistent : InputCheckResult::Ok);
    EXPECT_EQ(letterFile("smx.txt"), expected.bytes);
    EXPECT_EQ(preview()->toPlainText(), previewOf(letterFile("smx.txt")));
}

INSTANTIATE_TEST_SUITE_P(MainWindow, DigitalResets, ::testing::ValuesIn(kResetCases), printReset);

TEST_F(MainWindowGenerate, InconsistentAnswersWarnThenWriteWithoutPhoneFigures)
{
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    // Field 12 is the longest call; 3 minutes is below the average of 5, so the check reports
    // Inconsistent.
    retype(12, QStringLiteral("3")); // the longest call below the average
    showPage(DigitalPage);
    boxes.answerOk();
    generate();

    ASSERT_EQ(boxes.shown().size(), 1);
    expectWarning(boxes.shown()[0], QStringLiteral("要求填真实的数据！要对她诚实！"));
    const std::vector<std::string> lines = letterLines("smx.txt");
    ASSERT_EQ(lines.size(), 16u);
    // After the warning the phone figures read 0 except the total of 30, the 20 calls by me and
    // the minute values as typed, so the longest call of 3 is kept as written.
    EXPECT_EQ(lines[3], gbk("一、我们共通话30次。平均每0天一次。其中，我给你打了20次，占0% "
                            "；你给我打了0次，占0%；每次通话平均5分钟，最长的达3分钟，"
                            "最短的也有2分钟...... "));
    EXPECT_EQ(lines[5], gbk(kDatesLine));
    EXPECT_EQ(lines[7], gbk(kVisitsLine));
    // Unlike the reset cases, field 9 keeps its 20.
    EXPECT_EQ(edit(9)->text(), QStringLiteral("20"));
    const letters::PreparedLetter expected = expectedLetter(
        LetterType::DigitalRevolution, typedOver(kAllAnswers, {{12, QStringLiteral("3")}}));
    EXPECT_EQ(expected.check, InputCheckResult::Inconsistent);
    EXPECT_EQ(letterFile("smx.txt"), expected.bytes);
}

TEST_F(MainWindowGenerate, NamesAreCutAtAWholeCharacterAndUnknownCharactersBecomeQuestionMarks)
{
    // 1 + 40 × 2 = 81 bytes: the 80-byte cut would split the last character.
    const QString longName = QStringLiteral("a") + QString(40, QChar(0x60C5)); // 情
    // 😀 in the recipient has no GBK form, which brings up the question-mark warning.
    typeNames(longName, QStringLiteral("小红😀"));
    typeAll(kAllAnswers);
    showPage(TraditionalPage);
    boxes.answerOk();
    generate();

    ASSERT_EQ(boxes.shown().size(), 1);
    expectWarning(boxes.shown()[0], kQuestionMarks + QStringLiteral("😀"));
    const std::vector<std::string> lines = letterLines("qtx.txt");
    ASSERT_EQ(lines.size(), 22u);
    // The emoji becomes a single "?" after the GBK bytes of the name.
    EXPECT_EQ(lines[0], gbk("  Dear 小红") + "?");
    std::string kept = "a";
    for (int i = 0; i < 39; ++i)
        kept += "情";
    // 39 characters of 情 are kept: 1 + 39 × 2 = 79 bytes, the most that fits 80 bytes without
    // splitting a character.
    EXPECT_EQ(lines[21], std::string(12, ' ') + gbk(kept));
    EXPECT_EQ(form()->names().sender().size(), 79u);
}

// Characters the letter file cannot hold still become "?", but a warning
// names them first, like the inconsistency warning: OK, and the letter is
// written.
TEST_F(MainWindowGenerate, CharactersGbkCannotHoldAreNamedBeforeTheLetterIsWritten)
{
    typeNames(QStringLiteral("张三"), QStringLiteral("刘䶮"));
    typeAll(typedOver(kAllAnswers, {{3, QStringLiteral("乌黑😀亮丽")}, {5, QStringLiteral("䶮")}}));
    showPage(TraditionalPage);
    QList<platform::BoxRequest> shown;
    bool writtenBeforeTheWarning = false;
    // The answerer notes whether the letter file already exists when the box shows, so the order
    // of warning and writing is checked.
    platform::setBoxAnswerer([&](const platform::BoxRequest& box) {
        shown.append(box);
        writtenBeforeTheWarning = std::filesystem::exists("qtx.txt");
        return platform::BoxButton::Ok;
    });
    generate();

    ASSERT_EQ(shown.size(), 1);
    // 䶮 appears in the recipient and again in field 5 but is listed once, and before the 😀 of
    // field 3.
    expectWarning(shown[0], kQuestionMarks + QStringLiteral("䶮、😀"));
    EXPECT_FALSE(writtenBeforeTheWarning);
    const std::vector<std::string> lines = letterLines("qtx.txt");
    ASSERT_EQ(lines.size(), 22u);
    EXPECT_EQ(lines[0], gbk("  Dear 刘?"));
    // The emoji, two UTF-16 units, becomes a single "?".
    EXPECT_TRUE(startsWith(lines[3], gbk("    你那乌黑?亮丽的头发,"))) << lines[3];
    EXPECT_EQ(preview()->toPlainText(), previewOf(letterFile("qtx.txt")));
}

// Only the answers of the page in view count, and none when a check stops
// the letter; the inconsistency warning comes first.
TEST_F(MainWindowGenerate, TheQuestionMarkWarningFollowsTheChecks)
{
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    // Field 3 belongs to the traditional page and field 12 to the digital page, so neither counts
    // on the radio page.
    typeAll(typedOver(kAllAnswers, {{3, QStringLiteral("😀")}, {12, QStringLiteral("3")}}));
    showPage(RadioPage);
    generate();
    ASSERT_TRUE(boxes.shown().isEmpty()) << "a warning for another page's answer";

    // 😀 in the recipient would warn, but the emptied field 20 stops the letter first, so only the
    // incomplete warning shows.
    retype(2, QStringLiteral("小红😀"));
    retype(20, QString());
    boxes.answerOk();
    generate();
    ASSERT_EQ(boxes.shown().size(), 1);
    expectWarning(boxes.shown()[0], kIncomplete);

    boxes.clear();
    // Two answers, one for the inconsistency warning and one for the question-mark warning that
    // follows it.
    boxes.answerOk().answerOk();
    showPage(DigitalPage);
    generate();
    ASSERT_EQ(boxes.shown().size(), 2);
    expectWarning(boxes.shown()[0], QStringLiteral("要求填真实的数据！要对她诚实！"));
    // Only the recipient's 😀 is listed; field 3 is not part of the digital page.
    expectWarning(boxes.shown()[1], kQuestionMarks + QStringLiteral("😀"));
    EXPECT_EQ(letterLines("smx.txt").at(0), gbk("亲爱的小红?"));
}

TEST_F(MainWindowGenerate, NaPageSaysFiveOnlyOnceTheNamesAreThere)
{
    typeAll(kAllAnswers);
    showPage(NaPage);

    struct Step {
        QString sender, recipient;
        bool names;
    };
    // Each name missing alone, and both missing, still give the names warning; only both present
    // give the plain "Five".
    const Step steps[] = {
        {"", "", false},
        {"张三", "", false},
        {"", "小红", false},
        {"张三", "小红", true},
    };
    for (const Step& step : steps) {
        retypeAll({{1, step.sender}, {2, step.recipient}});
        ASSERT_EQ(pages()->currentIndex(), NaPage);
        boxes.clear();
        boxes.answerOk();
        generate();
        ASSERT_EQ(boxes.shown().size(), 1);
        if (step.names)
            expectPlainMessage(boxes.shown()[0], QStringLiteral("Five"));
        else
            expectWarning(boxes.shown()[0], kNamesMissing);
        // The Na page writes no file and shows no preview in any step.
        EXPECT_TRUE(scratchFiles().empty());
        EXPECT_TRUE(preview()->toPlainText().isEmpty());
    }
}

TEST_F(MainWindowGenerate, FileErrorIsShownAndTheProgramGoesOn)
{
    // A directory under the letter file's name makes the write fail.
    std::filesystem::create_directory("qtx.txt");
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(InvinciblePage);
    generate();
    const QString earlierPreview = preview()->toPlainText();
    ASSERT_FALSE(earlierPreview.isEmpty());

    showPage(TraditionalPage);
    boxes.answerOk();
    generate();

    ASSERT_EQ(boxes.shown().size(), 1);
    const platform::BoxRequest& box = boxes.shown()[0];
    expectErrorBox(box, QStringLiteral("File access denied"));
    EXPECT_EQ(box.buttons, QList<platform::BoxButton>{platform::BoxButton::Ok});
    EXPECT_EQ(preview()->toPlainText(), earlierPreview);
    // The blocking directory and the earlier invincible letter are the only entries; the failed
    // write leaves nothing else.
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"qtx.txt", "wdx.txt"}));
    EXPECT_TRUE(std::filesystem::is_directory("qtx.txt"));

    // The next command runs as usual.
    showPage(RadioPage);
    generate();
    // Still the one box from before, so generating on the radio page raised no new one.
    EXPECT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(preview()->toPlainText(), previewOf(letterFile("dbx.txt")));
}

TEST_F(MainWindowGenerate, ResetFieldStaysResetWhenTheFileFails)
{
    std::filesystem::create_directory("smx.txt");
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    // Total calls 0 with "00" by me triggers the reset of field 9.
    retypeAll({{8, QStringLiteral("0")}, {9, QStringLiteral("00")}});
    showPage(DigitalPage);
    boxes.answerOk();
    generate();

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown()[0].icon, platform::BoxIcon::Critical);
    // The reset is written into the form even though the file then fails.
    EXPECT_EQ(edit(9)->text(), QStringLiteral("0"));
    // Empty because no letter was generated before in this test.
    EXPECT_TRUE(preview()->toPlainText().isEmpty());
}

TEST_F(MainWindowGenerate, WritesUnderTheNameChosenInTheSettingsDialog)
{
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(InvinciblePage);
    generate();
    ASSERT_EQ(scratchFiles(), std::vector<std::string>{"wdx.txt"});
    const std::string before = letterFile("wdx.txt");

    bool drove = false;
    platform::driveNextModal([&](QDialog& dialog) {
        drove = true;
        auto* types = child<QComboBox>(&dialog, "ComboBox1");
        // Index 3 is the invincible type, the one whose file is renamed.
        types->setCurrentIndex(3); // "无敌型", chosen from the list
        testing_support::typeText(child<QLineEdit>(&dialog, "Edit1"), QStringLiteral("情书"));
        testing_support::click(child<QPushButton>(&dialog, "Button1"));
    });
    // Answer for the box confirming the new name.
    boxes.answerOk(); // "无敌型已经被改为情书.txt"
    action("N7")->trigger();
    ASSERT_TRUE(drove);
    ASSERT_EQ(boxes.shown().size(), 1);

    generate();
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"wdx.txt", "情书.txt"}));
    // The next letter goes to the new name with the same bytes, and wdx.txt is left as it was.
    EXPECT_EQ(letterFile("情书.txt"), before);
    EXPECT_EQ(letterFile("wdx.txt"), before);
    EXPECT_EQ(boxes.shown().size(), 1);
}

// The error box names a Chinese letter file in its own characters.
TEST_F(MainWindowGenerate, AFileErrorNamesAChineseLetterFileExactly)
{
    platform::driveNextModal([&](QDialog& dialog) {
        // Index 0 is the traditional type, renamed to 情书.txt.
        child<QComboBox>(&dialog, "ComboBox1")->setCurrentIndex(0);
        testing_support::typeText(child<QLineEdit>(&dialog, "Edit1"), QStringLiteral("情书"));
        testing_support::click(child<QPushButton>(&dialog, "Button1"));
    });
    boxes.answerOk(); // "传统型已经被改为情书.txt"
    action("N7")->trigger();
    // u8path makes the directory under the UTF-8 name, matching the name the window writes to.
    std::filesystem::create_directory(std::filesystem::u8path("情书.txt"));
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(TraditionalPage);
    boxes.answerOk();
    generate();

    // The first box confirms the rename and the second reports the failure with the file name and
    // reason.
    ASSERT_EQ(boxes.shown().size(), 2);
    expectBox(boxes.shown()[1], platform::BoxIcon::Critical, QStringLiteral("dedar"),
              QStringLiteral("File access denied: 情书.txt (Is a directory)"),
              {platform::BoxButton::Ok}, platform::BoxButton::Ok);
    EXPECT_EQ(scratchFiles(), std::vector<std::string>{"情书.txt"});
}

// Started in a directory removed meanwhile, the letter goes nowhere else.
TEST_F(MainWindowGenerate, ARemovedDirectoryStopsGeneratingWithAnErrorBox)
{
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    // The directory is removed while it is the working directory, so the letter has nowhere to be
    // written.
    std::filesystem::remove(scratch() / "gone");
    typeNames(QStringLiteral("张三"), QStringLiteral("小红"));
    typeAll(kAllAnswers);
    showPage(TraditionalPage);
    boxes.answerOk();
    generate();
    // Back to the scratch directory before the checks, so scratchFiles looks where the other tests
    // do.
    std::filesystem::current_path(scratch());

    ASSERT_EQ(boxes.shown().size(), 1);
    expectBox(boxes.shown()[0], platform::BoxIcon::Critical, QStringLiteral("dedar"),
              QString::fromStdString(testing_support::removedDirectoryText(scratch() / "gone")),
              {platform::BoxButton::Ok}, platform::BoxButton::Ok);
    EXPECT_TRUE(preview()->toPlainText().isEmpty());
    // The letter was not written into the scratch directory instead.
    EXPECT_TRUE(scratchFiles().empty());
}

} // namespace
} // namespace main_window_testing
