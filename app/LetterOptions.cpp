#include "LetterOptions.h"

#include "letters/Gbk.h"

#include <algorithm>
#include <array>

namespace app {

namespace {

using letters::LetterType;

// An answer option bound to its slot in the type's answers record.
template <typename Answers> struct Field {
    std::string_view name;
    std::string Answers::*member;
    std::string_view before;
    std::string_view after;
};

using letters::DigitalAnswers;
using letters::InvincibleAnswers;
using letters::RadioWaveAnswers;
using letters::TraditionalAnswers;

constexpr Field<TraditionalAnswers> kTraditionalFields[] = {
    {"--hair", &TraditionalAnswers::hair, "请形容一下她的头发", ""},
    {"--eyes", &TraditionalAnswers::eyes, "请描述她的眼睛", ""},
    {"--feature", &TraditionalAnswers::feature, "请写下她最性感的部位", ""},
    {"--character", &TraditionalAnswers::character, "请描述她的性格", ""},
};

constexpr Field<DigitalAnswers> kDigitalFields[] = {
    {"--days-known", &DigitalAnswers::daysKnown, "你和她相识了", "天。"},
    {"--total-calls", &DigitalAnswers::totalCalls, "一共打了", "次电话。"},
    {"--calls-by-me", &DigitalAnswers::callsByMe, "其中你给她打了", "次。"},
    {"--average-call", &DigitalAnswers::averageCall, "平均通话", "分钟，最长"},
    {"--longest-call", &DigitalAnswers::longestCall, "分钟，最长", "分钟，最短"},
    {"--shortest-call", &DigitalAnswers::shortestCall, "分钟，最短", "分钟"},
    {"--total-dates", &DigitalAnswers::totalDates, "到现在为止共约会", "次，其中你主动约她"},
    {"--dates-by-me", &DigitalAnswers::datesByMe, "次，其中你主动约她", "次。"},
    {"--average-date", &DigitalAnswers::averageDate, "每次约会平均花", "小时，最长"},
    {"--longest-date", &DigitalAnswers::longestDate, "小时，最长", "小时，最短"},
    {"--shortest-date", &DigitalAnswers::shortestDate, "小时，最短", "小时"},
    {"--visits-by-me", &DigitalAnswers::visitsByMe, "你到她家看望你父母", "次；她到你家看望你父母"},
    {"--visits-by-her", &DigitalAnswers::visitsByHer, "次；她到你家看望你父母", "次。"},
};

constexpr Field<RadioWaveAnswers> kRadioWaveFields[] = {
    {"--like-what", &RadioWaveAnswers::likeWhat, "你只要一想到她，你就像", ""},
    {"--dull-place", &RadioWaveAnswers::dullPlace, "你两人认为最无聊的地方是", ""},
    {"--favourite-place", &RadioWaveAnswers::favouritePlace, "你两人最喜欢的地方是", ""},
    {"--film", &RadioWaveAnswers::film, "若现在要你和她去看电影，会看", ""},
};

constexpr Field<InvincibleAnswers> kInvincibleFields[] = {
    {"--eyes", &InvincibleAnswers::eyes, "你认为她有一双", "的眼睛"},
    {"--beauty-should", &InvincibleAnswers::beautyShould, "你认为美丽的东西都是应该", ""},
    {"--flower-wish", &InvincibleAnswers::flowerWish, "若她是一朵美丽的花，那么你愿她", ""},
};

constexpr std::array<std::string_view, letters::kLetterTypeCount> kTypeWords = {
    "traditional", "digital", "radio", "invincible"};

constexpr std::string_view kFrom = "--from";
constexpr std::string_view kTo = "--to";
constexpr std::string_view kFile = "--file";
constexpr std::string_view kMode = "--mode";

template <typename Answers, std::size_t N>
std::vector<AnswerOption> describe(const Field<Answers> (&fields)[N])
{
    std::vector<AnswerOption> options;
    for (const auto& field : fields)
        options.push_back({field.name, field.before, field.after});
    return options;
}

template <typename Answers, std::size_t N>
Answers fill(const Field<Answers> (&fields)[N], const LetterRequest& request)
{
    Answers answers;
    for (const auto& field : fields) {
        if (auto given = request.answers.find(field.name); given != request.answers.end())
            answers.*field.member = given->second;
    }
    return answers;
}

bool belongsTo(std::string_view option, LetterType type)
{
    const auto options = answerOptions(type);
    return std::any_of(options.begin(), options.end(),
                       [&](const AnswerOption& known) { return known.name == option; });
}

bool isKnownOption(std::string_view option)
{
    if (option == kFrom || option == kTo || option == kFile || option == kMode)
        return true;
    return std::any_of(letters::kAllLetterTypes.begin(), letters::kAllLetterTypes.end(),
                       [&](LetterType type) { return belongsTo(option, type); });
}

// The type as its word, its index or its caption.
LetterType parseType(const std::string& argument, const char* codeset)
{
    const std::string gbk = letters::codesetToGbk(argument, codeset);
    for (LetterType type : letters::kAllLetterTypes) {
        if (argument == typeWord(type) || argument == std::to_string(letters::indexOf(type)) ||
            gbk == letters::caption(type))
            return type;
    }
    throw UsageError("unknown letter type " + argument);
}

letters::FigureMode parseMode(const std::string& argument)
{
    if (argument == "main")
        return letters::FigureMode::MainWindow;
    if (argument == "wizard")
        return letters::FigureMode::Wizard;
    throw UsageError("--mode takes main or wizard, not " + argument);
}

std::string optionLine(std::string_view name, std::string_view question)
{
    std::string line(name);
    line += "  ";
    line += question;
    line += '\n';
    return line;
}

} // namespace

std::vector<AnswerOption> answerOptions(LetterType type)
{
    switch (type) {
    case LetterType::Traditional:
        return describe(kTraditionalFields);
    case LetterType::DigitalRevolution:
        return describe(kDigitalFields);
    case LetterType::RadioWave:
        return describe(kRadioWaveFields);
    case LetterType::Invincible:
        return describe(kInvincibleFields);
    }
    return {};
}

std::string_view typeWord(LetterType type)
{
    return kTypeWords.at(letters::indexOf(type));
}

LetterRequest parseArguments(const std::vector<std::string>& args, const char* codeset)
{
    LetterRequest request;
    std::optional<std::string> typeArgument;
    std::map<std::string, std::string, std::less<>> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& argument = args[i];
        if (argument == "--help" || argument == "-h") {
            request.help = true;
            return request;
        }
        if (!argument.starts_with("--")) {
            if (typeArgument)
                throw UsageError("more than one letter type: " + *typeArgument + " and " +
                                 argument);
            typeArgument = argument;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        if (!isKnownOption(name))
            throw UsageError("unknown option " + name);
        std::string value;
        if (equals != std::string::npos)
            value = argument.substr(equals + 1);
        else if (i + 1 < args.size())
            value = args[++i]; // taken as it stands, so "-5" is a value
        else
            throw UsageError(name + " needs a value");
        if (!given.emplace(name, std::move(value)).second)
            throw UsageError(name + " given twice");
    }
    if (!typeArgument)
        throw UsageError("no letter type given");
    request.type = parseType(*typeArgument, codeset);

    for (const auto& [name, value] : given) {
        if (name == kMode) {
            request.mode = parseMode(value);
            continue;
        }
        std::string gbk = letters::codesetToGbk(value, codeset);
        if (name == kFrom)
            request.sender = std::move(gbk);
        else if (name == kTo)
            request.recipient = std::move(gbk);
        else if (name == kFile)
            request.typedFileName = std::move(gbk);
        else if (belongsTo(name, request.type))
            request.answers.emplace(name, std::move(gbk));
        else
            throw UsageError(name + " is no question of the " +
                             std::string(typeWord(request.type)) + " letter");
    }
    return request;
}

letters::LetterAnswers answersFor(const LetterRequest& request)
{
    switch (request.type) {
    case LetterType::Traditional:
        return fill(kTraditionalFields, request);
    case LetterType::DigitalRevolution:
        return fill(kDigitalFields, request);
    case LetterType::RadioWave:
        return fill(kRadioWaveFields, request);
    case LetterType::Invincible:
        return fill(kInvincibleFields, request);
    }
    return letters::TraditionalAnswers{};
}

std::string_view usageLine()
{
    return "usage: dedar-letter TYPE --from NAME --to NAME [answers] [--file NAME] "
           "[--mode main|wizard]";
}

std::string helpText()
{
    std::string text(usageLine());
    text += "\n\nTYPE:\n";
    for (LetterType type : letters::kAllLetterTypes) {
        text += std::string(typeWord(type)) + ", " + std::to_string(letters::indexOf(type)) + ", " +
                letters::fromGbk(letters::caption(type)) + '\n';
    }
    text += '\n';
    text += optionLine(kFrom, "您的名字");
    text += optionLine(kTo, "您女友的名字");
    for (LetterType type : letters::kAllLetterTypes) {
        text += '\n' + letters::fromGbk(letters::caption(type)) + " (" +
                std::string(typeWord(type)) + "):\n";
        for (const AnswerOption& option : answerOptions(type)) {
            std::string question(option.before);
            if (!option.after.empty())
                question += "…" + std::string(option.after);
            text += optionLine(option.name, question);
        }
    }
    text += '\n';
    text += optionLine(kFile, "改为：只填文件名，不用填后缀，情书存为.txt文件");
    text += optionLine(kMode, "main（主窗口，默认）或 wizard（向导）：数据不真实时，"
                              "主窗口不计算电话的数字，向导全部计算");
    text += optionLine("--help", "列出所有选项");
    return text;
}

} // namespace app
