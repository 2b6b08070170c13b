#include "Traditional.h"

#include "Gbk.h"
#include "LetterFrame.h"

namespace letters {

namespace {

// The template's own wording, converted to GBK once.
struct TraditionalText {
    std::string opening1 = toGbk("    我最亲爱的人，请允许我借这一页信纸，");
    std::string opening2 = toGbk("    把藏在心底很久很久的话告诉你：我爱你！");
    std::string hairLead = toGbk("    你那");
    std::string hairNoun = toGbk("的头发");
    std::string hairPraise = toGbk("像一匹柔滑的缎子，总在风里轻轻飘动，");
    std::string eyesLead = toGbk("    更不用说你那对");
    std::string eyesNoun = toGbk("的眼睛");
    std::string eyesEnd = toGbk("， ");
    std::string eyes1 = toGbk("    它们像夜空里最亮的星星，又像山间一汪清澈的泉水，");
    std::string eyes2 = toGbk("    只要看上一眼，我的心就被你牢牢吸住，再也移不开了。");
    std::string featureLead = toGbk("    但最令我疯狂的，还是你那");
    std::string fullWidthComma = toGbk("，");
    std::string feature1 = toGbk("    它散发着让人无法抗拒的魅力，");
    std::string feature2 = toGbk("    每当想起它，我的心就怦怦直跳，");
    std::string feature3 = toGbk("    胸中燃起的热情久久不能平息。");
    std::string notLooksAlone = toGbk("    可是，我爱的并不仅仅是你美丽的容貌，");
    std::string characterLead = toGbk("    你是如此的");
    std::string reason1 = toGbk("    这些才是我真正爱上你的理由。");
    std::string reason2 = toGbk("    亲爱的，请收下我这颗真诚的心吧，");
    std::string reason3 = toGbk("    让我永远守护在你的身边，");
    std::string reason4 = toGbk("    无论晴天还是风雨，我都愿意牵着你的手一起走下去，");
    std::string reason5 = toGbk("    直到地老天荒，直到永远......");
};

const TraditionalText& text()
{
    static const TraditionalText t;
    return t;
}

} // namespace

InputCheckResult check(const TraditionalAnswers& answers)
{
    if (answers.hair.empty() || answers.eyes.empty() || answers.feature.empty() ||
        answers.character.empty())
        return InputCheckResult::Incomplete;
    return InputCheckResult::Ok;
}

void compose(LetterSink& sink, const LetterNames& names, const TraditionalAnswers& answers)
{
    const TraditionalText& t = text();
    writeFrameOpening(sink, FrameStyle::Traditional, names);
    sink.writeLine(t.opening1);
    sink.writeLine(t.opening2);

    sink.write(t.hairLead);
    sink.write(answers.hair);
    sink.write(t.hairNoun);
    sink.write(",");
    sink.write(t.hairPraise);
    sink.writeLine(" ");

    sink.write(t.eyesLead);
    sink.write(answers.eyes);
    sink.write(t.eyesNoun);
    sink.writeLine(t.eyesEnd);
    sink.writeLine(t.eyes1);
    sink.writeLine(t.eyes2);

    sink.write(t.featureLead);
    sink.write(answers.feature);
    sink.writeLine(t.fullWidthComma);
    sink.writeLine(t.feature1);
    sink.writeLine(t.feature2);
    sink.writeLine(t.feature3);
    sink.writeLine(" ");

    sink.writeLine(t.notLooksAlone);
    sink.write(t.characterLead);
    sink.write(answers.character);
    sink.writeLine(t.fullWidthComma);
    sink.writeLine(t.reason1);
    sink.writeLine(t.reason2);
    sink.writeLine(t.reason3);
    sink.writeLine(t.reason4);
    sink.writeLine(t.reason5);
    sink.writeLine(" ");
    writeFrameClosing(sink, FrameStyle::Traditional, names);
}

void compose(const LetterNames& names, const TraditionalAnswers& answers,
             std::string_view fileNameGbk)
{
    writeLetterFile(fileNameGbk, [&](LetterSink& sink) { compose(sink, names, answers); });
}

} // namespace letters
