#include "Invincible.h"

#include "Gbk.h"
#include "LetterFrame.h"

#include <array>

namespace letters {

namespace {

// The confession's own wording, converted to GBK once.
struct InvincibleText {
    std::array<std::string, 6> beforeEyes = {
        toGbk("你知道吗,你是那么的迷人,"), toGbk("每一次见到你,"),
        toGbk("我的心都跳得好快好快,"),    toGbk("可你却从来没有注意过我,"),
        toGbk("好多次我都想走到你面前,"),  toGbk("把心里的话全都告诉你,可话到嘴边,"),
    };
    std::string eyesLead = toGbk("区被你那一双");
    std::string eyesEnd = toGbk("的眼睛压了回去,");
    std::array<std::string, 17> beforeBeauty = {
        toGbk("我真是个胆小鬼,"),
        toGbk("一见到你就脸红,"),
        toGbk("连一句完整的话都说不出来,"),
        toGbk("我试着不去想你,"),
        toGbk("试着把你忘掉,"),
        toGbk("可是我做不到,"),
        toGbk("越是想忘记,"),
        toGbk("你的样子就越是清晰,"),
        toGbk("后来我才明白,"),
        toGbk("你早已住进了我的心里,"),
        toGbk("占满了它的每一个角落,"),
        toGbk("在我的心里有一间小小的屋子,"),
        toGbk("它的名字叫做爱,"),
        toGbk("它一直空着,"),
        toGbk("静静地等你来做它的主人,"),
        toGbk("我多么希望,"),
        toGbk("我的梦不会像泡泡一样一碰就破,"),
    };
    std::string beautyLead = toGbk("美丽的东西都是应该");
    std::string beautyEnd = toGbk(",对吗?");
    std::array<std::string, 3> beforeFlower = {
        toGbk("那就让这个梦成真吧,"),
        toGbk("我会好好地爱护你,"),
        toGbk("用我的一生来照顾你,"),
    };
    std::string flowerLead = toGbk("让你这朵美丽的花朵");
    std::array<std::string, 2> afterFlower = {
        toGbk("不管外面有多大的风雨,"),
        toGbk("我的温暖都会一直陪在你身边!"),
    };
};

const InvincibleText& text()
{
    static const InvincibleText t;
    return t;
}

template <std::size_t N> void writeLines(LetterSink& sink, const std::array<std::string, N>& lines)
{
    for (const std::string& line : lines)
        sink.writeLine(line);
}

} // namespace

InputCheckResult check(const InvincibleAnswers& answers)
{
    if (answers.eyes.empty() || answers.beautyShould.empty() || answers.flowerWish.empty())
        return InputCheckResult::Incomplete;
    return InputCheckResult::Ok;
}

void compose(LetterSink& sink, const LetterNames& names, const InvincibleAnswers& answers)
{
    const InvincibleText& t = text();
    writeFrameOpening(sink, FrameStyle::Invincible, names);
    writeLines(sink, t.beforeEyes);
    sink.write(t.eyesLead);
    sink.write(answers.eyes);
    sink.writeLine(t.eyesEnd);
    writeLines(sink, t.beforeBeauty);
    sink.write(t.beautyLead);
    sink.write(answers.beautyShould);
    sink.writeLine(t.beautyEnd);
    writeLines(sink, t.beforeFlower);
    sink.write(t.flowerLead);
    sink.write(answers.flowerWish);
    sink.writeLine(",");
    writeLines(sink, t.afterFlower);
    writeFrameClosing(sink, FrameStyle::Invincible, names);
}

void compose(const LetterNames& names, const InvincibleAnswers& answers,
             std::string_view fileNameGbk)
{
    writeLetterFile(fileNameGbk, [&](LetterSink& sink) { compose(sink, names, answers); });
}

} // namespace letters
