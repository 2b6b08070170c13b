/*
 * Checks the thirteen counts of one letter type, derives figures from them and writes the letter
 * in GBK. check runs the completeness, number and consistency tests in that order. figures parses
 * the answers through Numbers and derives intervals, shares and her counts. applyResets rewrites
 * the answers that the figures flag, and compose lays the wording held in DigitalText around the
 * answers and figures. That wording is converted to GBK once, on first use, and every compose call
 * shares it.
 */
#include "DigitalRevolution.h"

#include "Gbk.h"
#include "LetterFrame.h"
#include "NumberFormat.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

namespace letters {

namespace {

// The wording of the calls paragraph or the dates paragraph, which run in
// parallel.
struct CountsText {
    std::string lead;
    std::string every;
    std::string mine;
    std::string hers;
    // The calls wording puts its semicolon at the start of `average` and the dates wording puts it
    // here, so each paragraph gets exactly one.
    std::string herShareEnd;
    std::string average;
    std::string longest;
    std::string shortest;
    std::string end;
};

// The template's own wording, converted to GBK once.
struct DigitalText {
    std::string review1 = toGbk("        在过去的一年里，我们的爱情在正确方针的指引下，");
    std::string review2 = toGbk("健康、稳步地向前发展，主要表现在以下几个方面：");

    std::string onceADay = toGbk("天一次。");
    std::string share = toGbk("次，占");
    std::string percentSemicolon = toGbk("% ；");
    // Aggregate initialisation fills CountsText in declaration order, so these nine strings must
    // stay in the order lead through end.
    CountsText calls = {
        toGbk("一、我们共通话"),
        toGbk("次。平均每"),
        toGbk("其中，我给你打了"),
        toGbk("你给我打了"),
        "%",
        toGbk("；每次通话平均"),
        toGbk("分钟，最长的达"),
        toGbk("分钟，最短的也有"),
        toGbk("分钟...... "),
    };
    CountsText dates = {
        toGbk("二、我们约会共"), toGbk("次，平均每"),
        toGbk("其中我主动约你"), toGbk("你约我"),
        toGbk("% ；"),           toGbk("每次约会平均花"),
        toGbk("小时，最长的达"), toGbk("小时，最短的也有"),
        toGbk("小时...... "),
    };

    std::string visitsLead = toGbk("三、我到你家看望你父母");
    std::string visitsEvery = toGbk("次，平均");
    std::string visitsOnce = toGbk("天一次；");
    std::string visitsHers = toGbk("你到我家看望我父母");
    std::string visitsEnd = toGbk("天一次......");

    std::string summary1 = toGbk("        以上数据充分证明，我们之间有着深厚的共识和默契，");
    std::string summary2 = toGbk("但同时也反映出双方在主动性上还不够平衡，"
                                 "这是我们在新的一年里需要认真克服的不足。");
    std::string proposals = toGbk("        为此，我提出以下三点建议，请你认真审议：");
    std::string proposal1 =
        toGbk("        一、要紧紧围绕一个“爱”字，做到心中有爱、眼中有爱、行动中处处有爱......");
    std::string proposal2 =
        toGbk("        二、要牢牢抓住一个“亲”字，做到相亲相爱、亲密无间、亲上加亲......");
    std::string proposal3 =
        toGbk("        三、要切实落实一个“合”字，做到志同道合、情投意合、珠联璧合......");
    std::string closingCall = toGbk("        让我们携起手来，同心同德，开拓进取，"
                                    "为把我们的爱情推向一个又一个新的高峰而共同奋斗！");
};

// The function-local static is built on the first call, once even if threads reach it together,
// and each later call returns the same converted strings.
const DigitalText& text()
{
    static const DigitalText t;
    return t;
}

using A = DigitalAnswers;

// The answers read as whole numbers; one that is not counts as 0, so
// callers check them first.
class Numbers {
public:
    explicit Numbers(const DigitalAnswers& answers) : answers_(answers) {}
    // value_or(0) makes a non-number read as 0, so an empty answer would pass or fail a bound as
    // if it were 0.
    std::int32_t operator()(std::string DigitalAnswers::*answer) const
    {
        return parseWholeNumber(answers_.*answer).value_or(0);
    }

private:
    const DigitalAnswers& answers_;
};

// What the calls or the dates paragraph reports.
struct Counts {
    // References into the answers record: a Counts must not outlive the record it was built from.
    const std::string& total;
    const std::string& byMe;
    const std::string& average;
    const std::string& longest;
    const std::string& shortest;
    double interval;
    double myShare;
    std::int32_t hers;
    double herShare;
};

void writeCounts(LetterBuffer& letter, const DigitalText& t, const CountsText& words,
                 const Counts& c)
{
    // One line per paragraph: total and interval, my count and share, her count and share, then
    // average, longest and shortest; the empty line after it separates the paragraphs.
    letter.writeLine(words.lead, c.total, words.every, formatGeneral(c.interval), t.onceADay,
                     words.mine, c.byMe, t.share, formatGeneral(c.myShare), t.percentSemicolon,
                     words.hers, std::to_string(c.hers), t.share, formatGeneral(c.herShare),
                     words.herShareEnd, words.average, c.average, words.longest, c.longest,
                     words.shortest, c.shortest, words.end);
    letter.writeLine();
}

// The difference wraps around in 32 bits, as the counts are 32-bit numbers.
std::int32_t wrappingDifference(std::int32_t total, std::int32_t part)
{
    // Subtracting as uint32_t gives modulo 2^32 arithmetic with no signed overflow: 10 minus 3
    // gives 7, and -2147483648 minus 1 gives 2147483647.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) -
                                     static_cast<std::uint32_t>(part));
}

double ratio(std::int32_t numerator, std::int32_t denominator)
{
    // There is no zero guard here; figures calls it only after checking that the denominator is
    // not 0.
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

} // namespace

InputCheckResult check(const DigitalAnswers& answers)
{
    // Any empty answer stops the check as Incomplete before parsing, so NotANumber only arises for
    // non-empty text.
    if (checkComplete(answers) != InputCheckResult::Ok)
        return InputCheckResult::Incomplete;
    const auto& fields = answerFields<DigitalAnswers>();
    if (std::any_of(std::begin(fields), std::end(fields),
                    [&](const auto& field) { return !parseWholeNumber(answers.*field.member); }))
        return InputCheckResult::NotANumber;
    // Consistency is judged only once every answer parses, because Numbers would read a non-number
    // as 0.
    if (!isConsistent(answers))
        return InputCheckResult::Inconsistent;
    return InputCheckResult::Ok;
}

bool isConsistent(const DigitalAnswers& answers)
{
    return !inconsistentAnswer(answers);
}

std::optional<std::string DigitalAnswers::*> inconsistentAnswer(const DigitalAnswers& answers)
{
    // Each rule bounds one answer by another, in the order they are asked.
    struct Bound {
        std::string A::*answer;
        std::string A::*bound;
        bool atMost; // the answer at most the bound, else at least
    };
    // Rules run in order and the first failure wins: with totalCalls 5 and callsByMe 7, callsByMe
    // is returned even if later rules fail too. Both comparisons are inclusive, so an average
    // equal to the longest or the shortest holds.
    static constexpr Bound kBounds[] = {
        {&A::callsByMe, &A::totalCalls, true},     {&A::shortestCall, &A::longestCall, true},
        {&A::averageCall, &A::longestCall, true},  {&A::averageCall, &A::shortestCall, false},
        {&A::datesByMe, &A::totalDates, true},     {&A::averageDate, &A::longestDate, true},
        {&A::shortestDate, &A::longestDate, true}, {&A::averageDate, &A::shortestDate, false},
    };
    const Numbers n(answers);
    for (const Bound& rule : kBounds) {
        const bool holds =
            rule.atMost ? n(rule.answer) <= n(rule.bound) : n(rule.answer) >= n(rule.bound);
        if (!holds)
            return rule.answer;
    }
    return std::nullopt;
}

RelationshipFigures figures(const DigitalAnswers& answers, bool consistent, FigureMode mode)
{
    const Numbers n(answers);
    const std::int32_t days = n(&A::daysKnown);
    RelationshipFigures f;

    // In MainWindow mode, inconsistent answers leave every call figure at 0; Wizard mode computes
    // them regardless.
    if (consistent || mode == FigureMode::Wizard) {
        const std::int32_t total = n(&A::totalCalls);
        if (total == 0) {
            // With no calls there are no shares, and callsByMe is flagged for reset only when the
            // answers are consistent.
            f.resetCallsByMe = consistent;
        } else {
            // daysKnown 365 and totalCalls 100 give an interval of 3.65 days; callsByMe 60 then
            // gives a share of 60, and herCalls 40 at 40 percent.
            f.callInterval = ratio(days, total);
            f.myCallShare = ratio(n(&A::callsByMe), total) * 100;
            f.herCalls = wrappingDifference(total, n(&A::callsByMe));
            f.herCallShare = ratio(f.herCalls, total) * 100;
        }
    }

    const std::int32_t totalDates = n(&A::totalDates);
    if (totalDates == 0) {
        // Dates are computed in every mode, and a zero total flags datesByMe for reset whether or
        // not the answers are consistent.
        f.resetDatesByMe = true;
    } else {
        f.dateInterval = ratio(days, totalDates);
        f.myDateShare = ratio(n(&A::datesByMe), totalDates) * 100;
        f.herDates = wrappingDifference(totalDates, n(&A::datesByMe));
        f.herDateShare = ratio(f.herDates, totalDates) * 100;
    }

    // A visit count of 0 leaves its interval at 0 instead of dividing by zero.
    if (const std::int32_t visits = n(&A::visitsByMe); visits != 0)
        f.myVisitInterval = ratio(days, visits);
    if (const std::int32_t visits = n(&A::visitsByHer); visits != 0)
        f.herVisitInterval = ratio(days, visits);
    return f;
}

void applyResets(DigitalAnswers& answers, const RelationshipFigures& figures)
{
    // The letter then prints "0" for my count whatever was typed, beside the shares left at 0.
    if (figures.resetCallsByMe)
        answers.callsByMe = "0";
    if (figures.resetDatesByMe)
        answers.datesByMe = "0";
}

void compose(LetterBuffer& letter, const LetterNames& names, const DigitalAnswers& answers,
             const RelationshipFigures& figures)
{
    const DigitalText& t = text();
    // The order of these writes is the order of lines in the file, and the frame wraps the body.
    writeFrameOpening(letter, FrameStyle::Chinese, names);
    letter.writeLine(t.review1, t.review2);
    letter.writeLine();
    // The braced Counts temporary binds references to the answers' strings and lives until
    // writeCounts returns.
    writeCounts(letter, t, t.calls,
                {answers.totalCalls, answers.callsByMe, answers.averageCall, answers.longestCall,
                 answers.shortestCall, figures.callInterval, figures.myCallShare, figures.herCalls,
                 figures.herCallShare});
    writeCounts(letter, t, t.dates,
                {answers.totalDates, answers.datesByMe, answers.averageDate, answers.longestDate,
                 answers.shortestDate, figures.dateInterval, figures.myDateShare, figures.herDates,
                 figures.herDateShare});
    // The visits line prints the raw answers beside the intervals from figures and, unlike the two
    // counts paragraphs, has no empty line after it.
    letter.writeLine(t.visitsLead, answers.visitsByMe, t.visitsEvery,
                     formatGeneral(figures.myVisitInterval), t.visitsOnce, t.visitsHers,
                     answers.visitsByHer, t.visitsEvery, formatGeneral(figures.herVisitInterval),
                     t.visitsEnd);
    letter.writeLine(t.summary1, t.summary2);
    letter.writeLines({t.proposals, t.proposal1, t.proposal2, t.proposal3, t.closingCall});
    writeFrameClosing(letter, FrameStyle::Chinese, names);
}

} // namespace letters
