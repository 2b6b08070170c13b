#include "Generation.h"

#include "Preview.h"

#include <type_traits>

namespace letters {

LetterType typeOf(const LetterAnswers& answers)
{
    return *letterTypeAt(static_cast<int>(answers.index()));
}

GenerationResult generateLetter(const LetterNames& names, LetterAnswers& answers, FigureMode mode,
                                std::string_view fileNameGbk, const CheckReporter& report)
{
    GenerationResult result;
    result.check = std::visit([](const auto& typed) { return check(typed); }, answers);
    if (stopsGeneration(result.check)) {
        report(result.check);
        return result;
    }
    // The warning comes before the letter is written, which it does not stop.
    if (result.check == InputCheckResult::Inconsistent)
        report(result.check);

    std::visit(
        [&](auto& typed) {
            using Answers = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Answers, DigitalAnswers>) {
                const RelationshipFigures figs =
                    figures(typed, result.check == InputCheckResult::Ok, mode);
                applyResets(typed, figs);
                result.resetCallsByMe = figs.resetCallsByMe;
                result.resetDatesByMe = figs.resetDatesByMe;
                compose(names, typed, figs, fileNameGbk);
            } else {
                compose(names, typed, fileNameGbk);
            }
        },
        answers);
    result.written = true;
    result.preview = readPreview(fileNameGbk);
    return result;
}

} // namespace letters
