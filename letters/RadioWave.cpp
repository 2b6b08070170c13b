/*
 * Composes the radio-wave letter. Fixed GBK wording, converted once on first use, is interleaved
 * with the four answers between the Chinese-style frame opening and closing, and almost every line
 * is followed by a blank line.
 */
#include "RadioWave.h"

#include "Gbk.h"
#include "LetterFrame.h"

namespace letters {

namespace {

// The song's own wording, converted to GBK once.
struct RadioWaveText {
    std::string opening = toGbk("噢耶！我心里的小宇宙正在熊熊燃烧，烧得我坐也坐不住！ ");
    std::string likeLead = toGbk("每当我想起你，我就像");
    std::string likeSuffix = toGbk("般");
    std::string verse1 = toGbk("心儿扑通扑通跳个不停，");
    std::string verse2 = toGbk("白天想着你，晚上梦见你，");
    std::string verse3 = toGbk("你的笑容像阳光，照亮我的每一天，");
    std::string verse4 = toGbk("你的声音像电波，穿过城市的每一个角落，");
    std::string verse5 = toGbk("我把思念调成你的频率，只等你来接收！");
    std::string refrain = toGbk("爱你爱你就是爱你，我的电波为你发射，永远不停！");
    std::string bridge = toGbk("不管天有多高，不管路有多远，");
    std::string takeYouTo = toGbk("牵起你的小手，我要带你去");
    std::string refrainCalled = toGbk("哦！爱你爱你就是爱你，我的电波为你发射，永远不停！耶！");
    std::string crazy = toGbk("就算全世界都说我们太疯狂，");
    std::string leaveLead = toGbk("让我们离开无聊的");
    std::string toCinema = toGbk(" 一起飞到电影院去看《");
    std::string titleEnd = toGbk("》!");
    std::string laughter = toGbk("哈哈哈哈哈哈！嘻嘻嘻嘻！");
};

const RadioWaveText& text()
{
    // A function-local static is built on the first call, so each toGbk() conversion runs only
    // once and its initialisation is thread-safe.
    static const RadioWaveText t;
    return t;
}

// A line of the song and the blank line after it.
template <typename... Segments> void writeVerse(LetterBuffer& letter, const Segments&... segments)
{
    // The segments form one line; the call with no arguments then writes the empty line.
    letter.writeLine(segments...);
    letter.writeLine();
}

} // namespace

InputCheckResult check(const RadioWaveAnswers& answers)
{
    return checkComplete(answers);
}

void compose(LetterBuffer& letter, const LetterNames& names, const RadioWaveAnswers& answers)
{
    const RadioWaveText& t = text();
    writeFrameOpening(letter, FrameStyle::Chinese, names);
    writeVerse(letter, t.opening);
    // Answers are placed between the fixed segments as given, with no conversion here.
    writeVerse(letter, t.likeLead, answers.likeWhat, t.likeSuffix);
    for (const std::string* verse : {&t.verse1, &t.verse2, &t.verse3, &t.verse4, &t.verse5})
        writeVerse(letter, *verse);
    writeVerse(letter, t.refrain);
    writeVerse(letter, t.bridge);
    writeVerse(letter, t.takeYouTo, answers.favouritePlace);
    writeVerse(letter, t.refrainCalled);
    writeVerse(letter, t.crazy);
    writeVerse(letter, t.leaveLead, answers.dullPlace, t.toCinema, answers.film, t.titleEnd);
    // The closing refrain reuses the plain refrain text.
    writeVerse(letter, t.refrain);
    // The laughter line has no blank line after it, so the closing frame follows it directly.
    letter.writeLine(t.laughter);
    writeFrameClosing(letter, FrameStyle::Chinese, names);
}

} // namespace letters
