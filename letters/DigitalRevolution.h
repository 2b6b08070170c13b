#pragma once

#include "AnswerFields.h"
#include "InputCheckResult.h"
#include "LetterBuffer.h"
#include "LetterNames.h"
#include "LetterType.h"

#include <cstdint>
#include <optional>
#include <string>

namespace letters {

// Thirteen counts, each typed as a whole number.
struct DigitalAnswers {
    static constexpr LetterType type = LetterType::DigitalRevolution;

    std::string daysKnown;
    std::string totalCalls;
    std::string callsByMe;
    std::string averageCall;
    std::string longestCall;
    std::string shortestCall;
    std::string totalDates;
    std::string datesByMe;
    std::string averageDate;
    std::string longestDate;
    std::string shortestDate;
    std::string visitsByMe;
    std::string visitsByHer;
};

template <> struct AnswerFieldsOf<DigitalAnswers> {
    using A = DigitalAnswers;
    static constexpr AnswerField<A> fields[] = {
        {&A::daysKnown, "days-known", "你和她相识了", "天。"},
        {&A::totalCalls, "total-calls", "一共打了", "次电话。"},
        {&A::callsByMe, "calls-by-me", "其中你给她打了", "次。"},
        {&A::averageCall, "average-call", "平均通话", "分钟，最长"},
        {&A::longestCall, "longest-call", "分钟，最长", "分钟，最短"},
        {&A::shortestCall, "shortest-call", "分钟，最短", "分钟"},
        {&A::totalDates, "total-dates", "到现在为止共约会", "次，其中你主动约她"},
        {&A::datesByMe, "dates-by-me", "次，其中你主动约她", "次。"},
        {&A::averageDate, "average-date", "每次约会平均花", "小时，最长"},
        {&A::longestDate, "longest-date", "小时，最长", "小时，最短"},
        {&A::shortestDate, "shortest-date", "小时，最短", "小时"},
        {&A::visitsByMe, "visits-by-me", "你到她家看望你父母", "次；她到你家看望你父母"},
        {&A::visitsByHer, "visits-by-her", "次；她到你家看望你父母", "次。"},
    };
};

// The main window leaves the phone figures at 0 after the inconsistency
// warning; the wizard computes them all.
enum class FigureMode { MainWindow, Wizard };

struct RelationshipFigures {
    double callInterval = 0;
    double myCallShare = 0;
    std::int32_t herCalls = 0;
    double herCallShare = 0;
    double dateInterval = 0;
    double myDateShare = 0;
    std::int32_t herDates = 0;
    double herDateShare = 0;
    double myVisitInterval = 0;
    double herVisitInterval = 0;

    // The window rewrites these answers as "0" before the letter is written.
    bool resetCallsByMe = false;
    bool resetDatesByMe = false;
};

// In this order: Incomplete, NotANumber, Inconsistent, else Ok.
InputCheckResult check(const DigitalAnswers& answers);

// True when all eight consistency rules hold. The answers must be whole
// numbers.
bool isConsistent(const DigitalAnswers& answers);

// The first answer out of line with the others (a count of hers above the
// total, an average beyond the longest or the shortest, ...), none when
// they are consistent.
std::optional<std::string DigitalAnswers::*> inconsistentAnswer(const DigitalAnswers& answers);

// The figures for answers that passed the number check.
RelationshipFigures figures(const DigitalAnswers& answers, bool consistent, FigureMode mode);

// Applies the resets the figures ask for ("0" in calls by me, dates by me).
void applyResets(DigitalAnswers& answers, const RelationshipFigures& figures);

// Writes the 16 lines of the letter, frame included.
void compose(LetterBuffer& letter, const LetterNames& names, const DigitalAnswers& answers,
             const RelationshipFigures& figures);

} // namespace letters
