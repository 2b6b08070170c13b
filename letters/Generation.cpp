#include "Generation.h"

#include "LetterFile.h"

#include <type_traits>

namespace letters {

LetterType typeOf(const LetterAnswers& answers)
{
    return *letterTypeAt(static_cast<int>(answers.index()));
}

LetterAnswers emptyAnswers(LetterType type)
{
    switch (type) {
    case LetterType::Traditional:
        return TraditionalAnswers{};
    case LetterType::DigitalRevolution:
        return DigitalAnswers{};
    case LetterType::RadioWave:
        return RadioWaveAnswers{};
    case LetterType::Invincible:
        break;
    }
    return InvincibleAnswers{};
}

PreparedLetter prepareLetter(const LetterNames& names, const LetterAnswers& answers,
                             FigureMode mode)
{
    PreparedLetter letter;
    letter.check = std::visit([](const auto& typed) { return check(typed); }, answers);
    if (!letter.canBeWritten())
        return letter;
    letter.answers = answers;
    LetterBuffer buffer;
    std::visit(
        [&](auto& typed) {
            using Answers = std::decay_t<decltype(typed)>;
            if constexpr (std::is_same_v<Answers, DigitalAnswers>) {
                const RelationshipFigures& figs = letter.figures.emplace(
                    figures(typed, letter.check == InputCheckResult::Ok, mode));
                applyResets(typed, figs);
                compose(buffer, names, typed, figs);
            } else {
                compose(buffer, names, typed);
            }
        },
        letter.answers);
    letter.bytes = buffer.bytes();
    return letter;
}

std::string writeLetter(const PreparedLetter& letter, std::string_view fileNameGbk)
{
    replaceFile(fileNameGbk, letter.bytes);
    return readPreview(fileNameGbk);
}

} // namespace letters
