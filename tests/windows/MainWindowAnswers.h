#pragma once

// The sample letters' answers as the main window's tests type them: by the
// number of the box that holds each answer.

#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"

#include <QString>

#include <array>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace main_window_testing {

// Edit number → what the user types there.
using Entries = std::map<int, QString>;

// The main window's answer boxes by number, page by page, in the order of
// each letter type's questions: the digital page asks for the days first,
// then the calls, dates and visits.
inline const std::array<std::vector<int>, letters::kLetterTypeCount> kAnswerBoxes = {{
    {3, 4, 5, 6},
    {7, 8, 9, 11, 12, 13, 10, 14, 15, 16, 17, 18, 19},
    {20, 21, 22, 23},
    {24, 25, 26},
}};

// `answers` typed into their boxes.
inline Entries entriesOf(const letters::LetterAnswers& answers)
{
    const std::vector<int>& boxes = kAnswerBoxes[answers.index()];
    const std::vector<std::string> texts = sample_letters::answerTexts(answers);
    Entries entries;
    for (std::size_t i = 0; i < texts.size(); ++i)
        entries[boxes.at(i)] = QString::fromStdString(texts[i]);
    return entries;
}

// The sample answers of every page.
inline const Entries kAllAnswers = [] {
    Entries all;
    for (letters::LetterType type : letters::kAllLetterTypes)
        all.merge(entriesOf(sample_letters::answers(type)));
    return all;
}();

// `entries` with `changes` typed over them.
inline Entries typedOver(Entries entries, const Entries& changes)
{
    for (const auto& [number, text] : changes)
        entries[number] = text;
    return entries;
}

// The answers that the boxes of `type`'s page hold once `typed` is typed
// into the empty window, GBK: what the window reads.
inline letters::LetterAnswers answersIn(const Entries& typed, letters::LetterType type)
{
    letters::LetterAnswers answers = letters::emptyAnswers(type);
    std::visit(
        [&](auto& record) {
            const std::vector<int>& boxes = kAnswerBoxes[answers.index()];
            std::size_t question = 0;
            for (const auto& field : letters::answerFields<std::decay_t<decltype(record)>>()) {
                const auto found = typed.find(boxes.at(question++));
                if (found != typed.end())
                    record.*field.member = letters::toGbk(found->second.toStdString());
            }
        },
        answers);
    return answers;
}

} // namespace main_window_testing
