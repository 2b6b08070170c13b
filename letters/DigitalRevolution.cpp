#include "DigitalRevolution.h"

#include "Gbk.h"
#include "LetterFrame.h"
#include "NumberFormat.h"

#include <array>

namespace letters {

namespace {

// The template's own wording, converted to GBK once.
struct DigitalText {
    std::string review1 = toGbk("        在过去的一年里，我们的爱情在正确方针的指引下，");
    std::string review2 = toGbk("健康、稳步地向前发展，主要表现在以下几个方面：");

    std::string callsLead = toGbk("一、我们共通话");
    std::string callsEvery = toGbk("次。平均每");
    std::string onceADay = toGbk("天一次。");
    std::string callsMine = toGbk("其中，我给你打了");
    std::string share = toGbk("次，占");
    std::string percentSemicolon = toGbk("% ；");
    std::string callsHers = toGbk("你给我打了");
    std::string callsAverage = toGbk("；每次通话平均");
    std::string callsLongest = toGbk("分钟，最长的达");
    std::string callsShortest = toGbk("分钟，最短的也有");
    std::string callsEnd = toGbk("分钟...... ");

    std::string datesLead = toGbk("二、我们约会共");
    std::string datesEvery = toGbk("次，平均每");
    std::string datesMine = toGbk("其中我主动约你");
    std::string datesHers = toGbk("你约我");
    std::string datesAverage = toGbk("每次约会平均花");
    std::string datesLongest = toGbk("小时，最长的达");
    std::string datesShortest = toGbk("小时，最短的也有");
    std::string datesEnd = toGbk("小时...... ");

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

const DigitalText& text()
{
    static const DigitalText t;
    return t;
}

struct Values {
    std::int32_t daysKnown, totalCalls, callsByMe, averageCall, longestCall, shortestCall,
        totalDates, datesByMe, averageDate, longestDate, shortestDate, visitsByMe, visitsByHer;
};

std::array<const std::string*, 13> allAnswers(const DigitalAnswers& a)
{
    return {&a.daysKnown,    &a.totalCalls, &a.callsByMe,  &a.averageCall, &a.longestCall,
            &a.shortestCall, &a.totalDates, &a.datesByMe,  &a.averageDate, &a.longestDate,
            &a.shortestDate, &a.visitsByMe, &a.visitsByHer};
}

// Answers that are not whole numbers count as 0; callers check first.
Values valuesOf(const DigitalAnswers& a)
{
    auto v = [](const std::string& s) { return parseWholeNumber(s).value_or(0); };
    return {v(a.daysKnown),    v(a.totalCalls), v(a.callsByMe),  v(a.averageCall), v(a.longestCall),
            v(a.shortestCall), v(a.totalDates), v(a.datesByMe),  v(a.averageDate), v(a.longestDate),
            v(a.shortestDate), v(a.visitsByMe), v(a.visitsByHer)};
}

// The difference wraps around in 32 bits, as the counts are 32-bit numbers.
std::int32_t wrappingDifference(std::int32_t total, std::int32_t part)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(total) -
                                     static_cast<std::uint32_t>(part));
}

double ratio(std::int32_t numerator, std::int32_t denominator)
{
    return static_cast<double>(numerator) / static_cast<double>(denominator);
}

} // namespace

InputCheckResult check(const DigitalAnswers& answers)
{
    const auto all = allAnswers(answers);
    for (const std::string* answer : all) {
        if (answer->empty())
            return InputCheckResult::Incomplete;
    }
    for (const std::string* answer : all) {
        if (!parseWholeNumber(*answer))
            return InputCheckResult::NotANumber;
    }
    if (!isConsistent(answers))
        return InputCheckResult::Inconsistent;
    return InputCheckResult::Ok;
}

bool isConsistent(const DigitalAnswers& answers)
{
    const Values v = valuesOf(answers);
    return v.callsByMe <= v.totalCalls && v.shortestCall <= v.longestCall &&
           v.averageCall <= v.longestCall && v.averageCall >= v.shortestCall &&
           v.datesByMe <= v.totalDates && v.averageDate <= v.longestDate &&
           v.shortestDate <= v.longestDate && v.averageDate >= v.shortestDate;
}

RelationshipFigures figures(const DigitalAnswers& answers, bool consistent, FigureMode mode)
{
    const Values v = valuesOf(answers);
    RelationshipFigures f;

    if (consistent || mode == FigureMode::Wizard) {
        if (v.totalCalls == 0) {
            f.resetCallsByMe = consistent;
        } else {
            f.callInterval = ratio(v.daysKnown, v.totalCalls);
            f.myCallShare = ratio(v.callsByMe, v.totalCalls) * 100;
            f.herCalls = wrappingDifference(v.totalCalls, v.callsByMe);
            f.herCallShare = ratio(f.herCalls, v.totalCalls) * 100;
        }
    }

    if (v.totalDates == 0) {
        f.resetDatesByMe = true;
    } else {
        f.dateInterval = ratio(v.daysKnown, v.totalDates);
        f.myDateShare = ratio(v.datesByMe, v.totalDates) * 100;
        f.herDates = wrappingDifference(v.totalDates, v.datesByMe);
        f.herDateShare = ratio(f.herDates, v.totalDates) * 100;
    }

    if (v.visitsByMe != 0)
        f.myVisitInterval = ratio(v.daysKnown, v.visitsByMe);
    if (v.visitsByHer != 0)
        f.herVisitInterval = ratio(v.daysKnown, v.visitsByHer);
    return f;
}

void applyResets(DigitalAnswers& answers, const RelationshipFigures& figures)
{
    if (figures.resetCallsByMe)
        answers.callsByMe = "0";
    if (figures.resetDatesByMe)
        answers.datesByMe = "0";
}

void compose(LetterSink& sink, const LetterNames& names, const DigitalAnswers& answers,
             const RelationshipFigures& figures)
{
    const DigitalText& t = text();
    writeFrameOpening(sink, FrameStyle::Chinese, names);
    sink.write(t.review1);
    sink.writeLine(t.review2);
    sink.writeLine();

    sink.write(t.callsLead);
    sink.write(answers.totalCalls);
    sink.write(t.callsEvery);
    sink.write(formatGeneral(figures.callInterval));
    sink.write(t.onceADay);
    sink.write(t.callsMine);
    sink.write(answers.callsByMe);
    sink.write(t.share);
    sink.write(formatGeneral(figures.myCallShare));
    sink.write(t.percentSemicolon);
    sink.write(t.callsHers);
    sink.write(std::to_string(figures.herCalls));
    sink.write(t.share);
    sink.write(formatGeneral(figures.herCallShare));
    sink.write("%");
    sink.write(t.callsAverage);
    sink.write(answers.averageCall);
    sink.write(t.callsLongest);
    sink.write(answers.longestCall);
    sink.write(t.callsShortest);
    sink.write(answers.shortestCall);
    sink.writeLine(t.callsEnd);
    sink.writeLine();

    sink.write(t.datesLead);
    sink.write(answers.totalDates);
    sink.write(t.datesEvery);
    sink.write(formatGeneral(figures.dateInterval));
    sink.write(t.onceADay);
    sink.write(t.datesMine);
    sink.write(answers.datesByMe);
    sink.write(t.share);
    sink.write(formatGeneral(figures.myDateShare));
    sink.write(t.percentSemicolon);
    sink.write(t.datesHers);
    sink.write(std::to_string(figures.herDates));
    sink.write(t.share);
    sink.write(formatGeneral(figures.herDateShare));
    sink.write(t.percentSemicolon);
    sink.write(t.datesAverage);
    sink.write(answers.averageDate);
    sink.write(t.datesLongest);
    sink.write(answers.longestDate);
    sink.write(t.datesShortest);
    sink.write(answers.shortestDate);
    sink.writeLine(t.datesEnd);
    sink.writeLine();

    sink.write(t.visitsLead);
    sink.write(answers.visitsByMe);
    sink.write(t.visitsEvery);
    sink.write(formatGeneral(figures.myVisitInterval));
    sink.write(t.visitsOnce);
    sink.write(t.visitsHers);
    sink.write(answers.visitsByHer);
    sink.write(t.visitsEvery);
    sink.write(formatGeneral(figures.herVisitInterval));
    sink.writeLine(t.visitsEnd);

    sink.write(t.summary1);
    sink.writeLine(t.summary2);
    sink.writeLine(t.proposals);
    sink.writeLine(t.proposal1);
    sink.writeLine(t.proposal2);
    sink.writeLine(t.proposal3);
    sink.writeLine(t.closingCall);
    writeFrameClosing(sink, FrameStyle::Chinese, names);
}

void compose(const LetterNames& names, const DigitalAnswers& answers,
             const RelationshipFigures& figures, std::string_view fileNameGbk)
{
    writeLetterFile(fileNameGbk, [&](LetterSink& sink) { compose(sink, names, answers, figures); });
}

} // namespace letters
