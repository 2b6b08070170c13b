/*
 * Checks the input rules and derived figures of the digital letter. check grades the thirteen text
 * answers as Ok, Incomplete, NotANumber or Inconsistent, and isConsistent applies the eight
 * ordering rules. figures turns the answers into intervals, shares and her counts, guided by a
 * consistency flag and a FigureMode. applyResets writes back the resets that figures requested.
 * Each test starts from the consistent sample and alters one or a few fields.
 */
#include "harness/SampleLetters.h"
#include "letters/DigitalRevolution.h"
#include "letters/NumberFormat.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace {

using letters::DigitalAnswers;
using letters::FigureMode;
using letters::formatGeneral;
using letters::InputCheckResult;
using letters::RelationshipFigures;

// 100 days, 30 calls (20 mine) of 2 to 10 minutes, 5 on average, 4 dates
// (1 mine) of 6 to 9 hours, 7 on average, 50 visits by me and none by her:
// every rule holds.
DigitalAnswers consistentAnswers()
{
    return sample_letters::digital();
}

using Field = std::string DigitalAnswers::*;

// Member pointers let one loop overwrite each of the thirteen answer fields in turn; the names
// label any failure.
const std::vector<std::pair<const char*, Field>> kFields = {
    {"daysKnown", &DigitalAnswers::daysKnown},
    {"totalCalls", &DigitalAnswers::totalCalls},
    {"callsByMe", &DigitalAnswers::callsByMe},
    {"averageCall", &DigitalAnswers::averageCall},
    {"longestCall", &DigitalAnswers::longestCall},
    {"shortestCall", &DigitalAnswers::shortestCall},
    {"totalDates", &DigitalAnswers::totalDates},
    {"datesByMe", &DigitalAnswers::datesByMe},
    {"averageDate", &DigitalAnswers::averageDate},
    {"longestDate", &DigitalAnswers::longestDate},
    {"shortestDate", &DigitalAnswers::shortestDate},
    {"visitsByMe", &DigitalAnswers::visitsByMe},
    {"visitsByHer", &DigitalAnswers::visitsByHer},
};

TEST(DigitalCheck, EachFieldIsRequiredAndMustBeAWholeNumber)
{
    ASSERT_EQ(letters::check(consistentAnswers()), InputCheckResult::Ok);
    for (const auto& [name, field] : kFields) {
        struct Case {
            std::string text;
            InputCheckResult expected;
        };
        // An empty field is Incomplete. Any other text that will not parse as a whole number,
        // including a lone blank or a value just past the int32 range, is NotANumber.
        const std::vector<Case> cases = {
            {"", InputCheckResult::Incomplete},     {" ", InputCheckResult::NotANumber},
            {"1.5", InputCheckResult::NotANumber},  {"12 ", InputCheckResult::NotANumber},
            {"0x1F", InputCheckResult::NotANumber}, {"2147483648", InputCheckResult::NotANumber},
        };
        for (const auto& c : cases) {
            DigitalAnswers answers = consistentAnswers();
            answers.*field = c.text;
            EXPECT_EQ(letters::check(answers), c.expected) << name << " = \"" << c.text << '"';
        }
    }
}

// The changes build on each other: an empty field outranks a non-number, which outranks an
// inconsistency.
TEST(DigitalCheck, PrecedenceIsIncompleteThenNotANumberThenInconsistent)
{
    DigitalAnswers answers = consistentAnswers();
    answers.longestCall = "2"; // shorter than the average: inconsistent
    EXPECT_EQ(letters::check(answers), InputCheckResult::Inconsistent);
    answers.visitsByHer = "abc";
    EXPECT_EQ(letters::check(answers), InputCheckResult::NotANumber);
    answers.daysKnown = "";
    EXPECT_EQ(letters::check(answers), InputCheckResult::Incomplete);
}

// The rules are callsByMe ≤ totalCalls and datesByMe ≤ totalDates, plus shortest ≤ longest,
// average ≤ longest and average ≥ shortest for both calls and dates. Fields are compared after
// parsing, so " +9" counts as 9 ≤ 30. A totalCalls of -1 falls below callsByMe's 20.
TEST(DigitalConsistency, EachOfTheEightRules)
{
    struct Case {
        const char* rule;
        std::function<void(DigitalAnswers&)> change;
        bool consistent;
    };
    const std::vector<Case> cases = {
        {"calls by me = total", [](auto& a) { a.callsByMe = "30"; }, true},
        {"calls by me > total", [](auto& a) { a.callsByMe = "31"; }, false},
        {"shortest call > longest", [](auto& a) { a.shortestCall = "11"; }, false},
        {"average call > longest", [](auto& a) { a.averageCall = "11"; }, false},
        {"average call < shortest", [](auto& a) { a.shortestCall = "6"; }, false},
        {"all three calls equal",
         [](auto& a) { a.averageCall = a.longestCall = a.shortestCall = "7"; }, true},
        {"dates by me = total", [](auto& a) { a.datesByMe = "4"; }, true},
        {"dates by me > total", [](auto& a) { a.datesByMe = "5"; }, false},
        {"average date > longest", [](auto& a) { a.averageDate = "10"; }, false},
        {"shortest date > longest", [](auto& a) { a.shortestDate = "10"; }, false},
        {"average date < shortest", [](auto& a) { a.shortestDate = "8"; }, false},
        {"compared as numbers, not text", [](auto& a) { a.callsByMe = " +9"; }, true},
        {"negative counts compare too", [](auto& a) { a.totalCalls = "-1"; }, false},
        {"visits and days take no part",
         [](auto& a) { a.daysKnown = a.visitsByMe = a.visitsByHer = "-7"; }, true},
    };
    for (const auto& c : cases) {
        DigitalAnswers answers = consistentAnswers();
        c.change(answers);
        EXPECT_EQ(letters::isConsistent(answers), c.consistent) << c.rule;
        // Once every field parses, check's verdict must agree with isConsistent's.
        EXPECT_EQ(letters::check(answers),
                  c.consistent ? InputCheckResult::Ok : InputCheckResult::Inconsistent)
            << c.rule;
    }
}

TEST(Figures, WorkedExampleInBothModes)
{
    for (FigureMode mode : {FigureMode::MainWindow, FigureMode::Wizard}) {
        // Traced from the sample: 100 days / 30 calls = 3.333…, 20/30·100 = 66.67%, 30−20 = 10 of
        // her calls at 33.33%. For dates: 100/4 = 25, 1/4·100 = 25%, 3 of hers at 75%. For visits:
        // 100/50 = 2, while 0 visits by her gives 0 with no division.
        const RelationshipFigures f = letters::figures(consistentAnswers(), true, mode);
        EXPECT_EQ(formatGeneral(f.callInterval), "3.33333333333333");
        EXPECT_EQ(formatGeneral(f.myCallShare), "66.6666666666667");
        EXPECT_EQ(f.herCalls, 10);
        EXPECT_EQ(formatGeneral(f.herCallShare), "33.3333333333333");
        EXPECT_EQ(formatGeneral(f.dateInterval), "25");
        EXPECT_EQ(formatGeneral(f.myDateShare), "25");
        EXPECT_EQ(f.herDates, 3);
        EXPECT_EQ(formatGeneral(f.herDateShare), "75");
        EXPECT_EQ(formatGeneral(f.myVisitInterval), "2");
        EXPECT_EQ(f.herVisitInterval, 0.0);
        EXPECT_FALSE(f.resetCallsByMe);
        EXPECT_FALSE(f.resetDatesByMe);
    }
}

TEST(Figures, AfterTheWarningOnlyTheWizardComputesThePhoneFigures)
{
    DigitalAnswers answers = consistentAnswers();
    answers.longestCall = "2";
    ASSERT_FALSE(letters::isConsistent(answers));

    // With the flag false, MainWindow leaves all four phone figures at zero but still computes the
    // date and visit figures.
    const RelationshipFigures main = letters::figures(answers, false, FigureMode::MainWindow);
    EXPECT_EQ(main.callInterval, 0.0);
    EXPECT_EQ(main.myCallShare, 0.0);
    EXPECT_EQ(main.herCalls, 0);
    EXPECT_EQ(main.herCallShare, 0.0);
    EXPECT_EQ(main.dateInterval, 25.0);
    EXPECT_EQ(main.herDates, 3);
    EXPECT_EQ(main.myVisitInterval, 2.0);

    // Wizard computes the phone figures regardless of the flag.
    const RelationshipFigures wizard = letters::figures(answers, false, FigureMode::Wizard);
    EXPECT_EQ(formatGeneral(wizard.callInterval), "3.33333333333333");
    EXPECT_EQ(formatGeneral(wizard.myCallShare), "66.6666666666667");
    EXPECT_EQ(wizard.herCalls, 10);
    EXPECT_EQ(formatGeneral(wizard.herCallShare), "33.3333333333333");
    EXPECT_EQ(wizard.dateInterval, 25.0);
}

TEST(Figures, ZeroCountsMakeNoDivisionAndAskForResets)
{
    struct Case {
        const char* what;
        std::string totalCalls, totalDates;
        bool consistent;
        FigureMode mode;
        bool resetCalls, resetDates;
    };
    // A calls reset is requested only when totalCalls is 0 and the flag is true. A dates reset is
    // requested whenever totalDates is 0, whatever the flag or mode.
    const std::vector<Case> cases = {
        {"no calls, consistent", "0", "4", true, FigureMode::MainWindow, true, false},
        {"no calls, consistent, wizard", "0", "4", true, FigureMode::Wizard, true, false},
        {"no calls, inconsistent", "0", "4", false, FigureMode::MainWindow, false, false},
        {"no calls, inconsistent, wizard", "0", "4", false, FigureMode::Wizard, false, false},
        {"no dates, consistent", "30", "0", true, FigureMode::MainWindow, false, true},
        {"no dates, inconsistent", "30", "0", false, FigureMode::MainWindow, false, true},
        {"no dates, inconsistent, wizard", "30", "0", false, FigureMode::Wizard, false, true},
        {"neither", "0", "0", true, FigureMode::MainWindow, true, true},
    };
    for (const auto& c : cases) {
        DigitalAnswers answers = consistentAnswers();
        answers.totalCalls = c.totalCalls;
        // "-0" and "00" parse as zero yet differ from "0" as text, so applyResets' rewrite to "0"
        // is visible in the answers.
        answers.callsByMe = "-0";
        answers.totalDates = c.totalDates;
        answers.datesByMe = "00";
        const RelationshipFigures f = letters::figures(answers, c.consistent, c.mode);
        EXPECT_EQ(f.resetCallsByMe, c.resetCalls) << c.what;
        EXPECT_EQ(f.resetDatesByMe, c.resetDates) << c.what;
        if (c.totalCalls == "0") {
            EXPECT_EQ(f.callInterval, 0.0) << c.what;
            EXPECT_EQ(f.myCallShare, 0.0) << c.what;
            EXPECT_EQ(f.herCalls, 0) << c.what;
            EXPECT_EQ(f.herCallShare, 0.0) << c.what;
        }
        if (c.totalDates == "0") {
            EXPECT_EQ(f.dateInterval, 0.0) << c.what;
            EXPECT_EQ(f.myDateShare, 0.0) << c.what;
            EXPECT_EQ(f.herDates, 0) << c.what;
            EXPECT_EQ(f.herDateShare, 0.0) << c.what;
        }

        // applyResets rewrites only the fields whose reset flag is set and leaves the other text
        // untouched.
        letters::applyResets(answers, f);
        EXPECT_EQ(answers.callsByMe, c.resetCalls ? "0" : "-0") << c.what;
        EXPECT_EQ(answers.datesByMe, c.resetDates ? "0" : "00") << c.what;
    }
}

TEST(Figures, VisitIntervalsAreIndependent)
{
    struct Case {
        std::string byMe, byHer;
        double mine, hers;
    };
    const std::vector<Case> cases = {
        {"5", "0", 20, 0}, {"0", "4", 0, 25}, {"0", "0", 0, 0}, {"-8", "3", -12.5, 100.0 / 3}};
    for (const auto& c : cases) {
        DigitalAnswers answers = consistentAnswers();
        answers.visitsByMe = c.byMe;
        answers.visitsByHer = c.byHer;
        const RelationshipFigures f = letters::figures(answers, true, FigureMode::MainWindow);
        EXPECT_EQ(f.myVisitInterval, c.mine) << c.byMe << "/" << c.byHer;
        EXPECT_EQ(f.herVisitInterval, c.hers) << c.byMe << "/" << c.byHer;
    }
}

TEST(Figures, HerCountsWrapAroundIn32Bits)
{
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    struct Case {
        std::string total, byMe;
        std::int32_t her;
        const char* herShare;
    };
    // Her count is total minus byMe in 32-bit wraparound. 2147483647 − (−1) = 2^31 wraps to
    // INT32_MIN, and its share −2147483648/2147483647·100 is −100.000000046566. Likewise −5 − (−7)
    // = 2, and 2/−5·100 = −40.
    const std::vector<Case> cases = {
        {"2147483647", "-1", kMin, "-100.000000046566"},
        {"2147483647", "-2147483648", -1, "-4.6566128752458E-8"},
        {"-2147483648", "1", 2147483647, "-99.9999999534339"},
        {"-5", "-7", 2, "-40"},
    };
    for (const auto& c : cases) {
        DigitalAnswers answers = consistentAnswers();
        answers.totalCalls = answers.totalDates = c.total;
        answers.callsByMe = answers.datesByMe = c.byMe;
        // Wizard mode with the flag false still computes the phone figures, so the calls fields
        // can be checked alongside the dates fields.
        const RelationshipFigures f = letters::figures(answers, false, FigureMode::Wizard);
        EXPECT_EQ(f.herCalls, c.her) << c.total << " - " << c.byMe;
        EXPECT_EQ(f.herDates, c.her) << c.total << " - " << c.byMe;
        EXPECT_EQ(formatGeneral(f.herCallShare), c.herShare) << c.total << " - " << c.byMe;
        EXPECT_EQ(formatGeneral(f.herDateShare), c.herShare) << c.total << " - " << c.byMe;
    }
}

TEST(Figures, TinyIntervalPrintsInScientificNotation)
{
    DigitalAnswers answers = consistentAnswers();
    answers.daysKnown = "1";
    answers.totalCalls = "2000000000";
    // 2000000000 fits in int32 and 20 calls by me stays within it, so check still returns Ok.
    ASSERT_EQ(letters::check(answers), InputCheckResult::Ok);
    const RelationshipFigures f = letters::figures(answers, true, FigureMode::MainWindow);
    // 1 day / 2000000000 calls = 5E-10, and 20/2000000000·100 = 1E-6; both fall below 1E-4 and so
    // print in scientific form.
    EXPECT_EQ(formatGeneral(f.callInterval), "5E-10");
    EXPECT_EQ(formatGeneral(f.myCallShare), "1E-6");
}

} // namespace
