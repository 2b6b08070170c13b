/*
 * Checks and writes the invincible-style letter. Its fixed wording lives in one InvincibleText
 * that text() builds on first use. compose() writes the frame's opening line, then interleaves
 * those lines with the user's three answers, then the frame's closing lines. Each answer is
 * spliced into the middle of one line, between a lead segment and an end segment.
 */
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
    // Constructed on the first call only; later calls return the same object, so the GBK
    // conversions run once.
    static const InvincibleText t;
    return t;
}

} // namespace

InputCheckResult check(const InvincibleAnswers& answers)
{
    // The answers are free text, so only completeness is checked.
    return checkComplete(answers);
}

void compose(LetterBuffer& letter, const LetterNames& names, const InvincibleAnswers& answers)
{
    const InvincibleText& t = text();
    writeFrameOpening(letter, FrameStyle::Invincible, names);
    // The line count comes from the array sizes: 6 + 17 + 3 + 2 fixed lines, 3 spliced lines and
    // the frame's 3 lines make 34.
    letter.writeLines(t.beforeEyes);
    letter.writeLine(t.eyesLead, answers.eyes, t.eyesEnd);
    letter.writeLines(t.beforeBeauty);
    letter.writeLine(t.beautyLead, answers.beautyShould, t.beautyEnd);
    letter.writeLines(t.beforeFlower);
    // The flower line has no end segment of its own, only a comma after the answer.
    letter.writeLine(t.flowerLead, answers.flowerWish, ",");
    letter.writeLines(t.afterFlower);
    writeFrameClosing(letter, FrameStyle::Invincible, names);
}

} // namespace letters
