#pragma once

#include "InputCheckResult.h"
#include "LetterNames.h"
#include "LetterWriter.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace letters {

// Thirteen counts, each typed as a whole number.
struct DigitalAnswers {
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

// The figures for answers that passed the number check.
RelationshipFigures figures(const DigitalAnswers& answers, bool consistent, FigureMode mode);

// Applies the resets the figures ask for ("0" in calls by me, dates by me).
void applyResets(DigitalAnswers& answers, const RelationshipFigures& figures);

// Writes the 16 lines of the letter, frame included.
void compose(LetterSink& sink, const LetterNames& names, const DigitalAnswers& answers,
             const RelationshipFigures& figures);

void compose(const LetterNames& names, const DigitalAnswers& answers,
             const RelationshipFigures& figures, std::string_view fileNameGbk);

} // namespace letters
