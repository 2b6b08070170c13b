/*
 * Builds the sample letters' data: the names and each type's answers are stored in GBK through
 * toGbk, except the digital counts, which are ASCII digits and so are the same bytes in GBK.
 * eachAnswer walks whichever answer record a LetterAnswers holds, in its field table's order,
 * turning every answer back into UTF-8. The text lists and the dedar-letter command lines are both
 * built on that walk, so they follow the same order.
 */
#include "SampleLetters.h"

#include "letters/AnswerFields.h"
#include "letters/Gbk.h"

#include <type_traits>

namespace sample_letters {

using letters::toGbk;

letters::LetterNames names()
{
    letters::LetterNames stored;
    stored.store(toGbk(kSender), toGbk(kRecipient));
    return stored;
}

letters::TraditionalAnswers traditional()
{
    return {.hair = toGbk("乌黑亮丽"),
            .eyes = toGbk("水汪汪"),
            .feature = toGbk("嘴唇"),
            .character = toGbk("温柔体贴")};
}

// 100 days; 30 calls, 20 by me, of 2 to 10 minutes, 5 on average; 4 dates,
// 1 by me, of 6 to 9 hours, 7 on average; 50 visits by me, none by her.
letters::DigitalAnswers digital()
{
    // Plain ASCII digits need no toGbk. The thirteen counts (100, 30, 20, 5, 10, 2, 4, 1, 7, 9, 6,
    // 50, 0) are all distinct.
    return {.daysKnown = "100",
            .totalCalls = "30",
            .callsByMe = "20",
            .averageCall = "5",
            .longestCall = "10",
            .shortestCall = "2",
            .totalDates = "4",
            .datesByMe = "1",
            .averageDate = "7",
            .longestDate = "9",
            .shortestDate = "6",
            .visitsByMe = "50",
            .visitsByHer = "0"};
}

letters::RadioWaveAnswers radioWave()
{
    return {.likeWhat = toGbk("小猫"),
            .dullPlace = toGbk("图书馆"),
            .favouritePlace = toGbk("海边"),
            .film = toGbk("泰坦尼克号")};
}

letters::InvincibleAnswers invincible()
{
    return {
        .eyes = toGbk("温柔"), .beautyShould = toGbk("被珍惜的"), .flowerWish = toGbk("永远盛开")};
}

letters::LetterAnswers answers(letters::LetterType type)
{
    switch (type) {
    case letters::LetterType::Traditional:
        return traditional();
    case letters::LetterType::DigitalRevolution:
        return digital();
    case letters::LetterType::RadioWave:
        return radioWave();
    case letters::LetterType::Invincible:
        // Invincible breaks out to the return below, which a value outside the four named cases
        // also reaches, so it too gets the invincible answers.
        break;
    }
    return invincible();
}

namespace {

// Calls `use(field, answerUtf8)` for each answer, in the order of the questions.
template <typename Use> void eachAnswer(const letters::LetterAnswers& answers, Use use)
{
    std::visit(
        [&](const auto& typed) {
            // typed.*field.member reads the answer the field points at inside the record the
            // variant holds.
            for (const auto& field : letters::answerFields<std::decay_t<decltype(typed)>>())
                use(field, letters::fromGbk(typed.*field.member));
        },
        answers);
}

} // namespace

std::vector<std::string> answerTexts(const letters::LetterAnswers& answers)
{
    std::vector<std::string> texts;
    // The field is ignored here, and only the texts are kept.
    eachAnswer(answers, [&](const auto&, std::string text) { texts.push_back(std::move(text)); });
    return texts;
}

std::vector<std::string> answerArguments(const letters::LetterAnswers& answers)
{
    std::vector<std::string> arguments;
    eachAnswer(answers, [&](const auto& field, std::string text) {
        // Each answer gives two arguments, the option and then its text: for traditional(),
        // "--hair" followed by "乌黑亮丽".
        arguments.push_back("--" + std::string(field.option));
        arguments.push_back(std::move(text));
    });
    return arguments;
}

std::vector<std::string> letterArguments(std::string_view type,
                                         const letters::LetterAnswers& answers)
{
    // The type comes first, then --from and --to with the UTF-8 sample names, then every answer's
    // pair of arguments.
    std::vector<std::string> arguments = {std::string(type), "--from", std::string(kSender), "--to",
                                          std::string(kRecipient)};
    for (std::string& argument : answerArguments(answers))
        arguments.push_back(std::move(argument));
    return arguments;
}

} // namespace sample_letters
