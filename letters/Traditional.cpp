/*
 * Composes the traditional letter. Fixed GBK wording, converted once on first use, is joined with
 * the four answers into indented lines between the traditional-style frame opening and closing.
 */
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
    // Built on the first call only, so every toGbk() conversion runs once and later letters reuse
    // the strings.
    static const TraditionalText t;
    return t;
}

} // namespace

InputCheckResult check(const TraditionalAnswers& answers)
{
    return checkComplete(answers);
}

void compose(LetterBuffer& letter, const LetterNames& names, const TraditionalAnswers& answers)
{
    const TraditionalText& t = text();
    writeFrameOpening(letter, FrameStyle::Traditional, names);
    letter.writeLine(t.opening1);
    letter.writeLine(t.opening2);
    // ASCII "," and " " are the same bytes in GBK, so they mix with the converted segments; this
    // line has a half-width comma inside it and a space at its end.
    letter.writeLine(t.hairLead, answers.hair, t.hairNoun, ",", t.hairPraise, " ");
    letter.writeLine(t.eyesLead, answers.eyes, t.eyesNoun, t.eyesEnd);
    letter.writeLines({t.eyes1, t.eyes2});
    letter.writeLine(t.featureLead, answers.feature, t.fullWidthComma);
    letter.writeLines({t.feature1, t.feature2, t.feature3});
    // A line holding one space, not an empty line, separates the paragraphs.
    letter.writeLine(" ");
    letter.writeLine(t.notLooksAlone);
    // The character answer ends with the full-width comma, unlike the half-width comma in the hair
    // line.
    letter.writeLine(t.characterLead, answers.character, t.fullWidthComma);
    letter.writeLines({t.reason1, t.reason2, t.reason3, t.reason4, t.reason5});
    // Another one-space line comes before the closing frame.
    letter.writeLine(" ");
    writeFrameClosing(letter, FrameStyle::Traditional, names);
}

} // namespace letters
