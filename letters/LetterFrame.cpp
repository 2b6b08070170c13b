#include "LetterFrame.h"

#include "Gbk.h"

#include <string>

namespace letters {
namespace {

constexpr std::string_view kSignatureIndent = "            "; // twelve blanks

} // namespace

void writeFrameOpening(LetterSink& sink, FrameStyle style, const LetterNames& names)
{
    static const std::string dear = toGbk("亲爱的");
    sink.write(style == FrameStyle::Traditional ? std::string_view("  Dear ") : dear);
    sink.writeLine(names.recipient());
}

void writeFrameClosing(LetterSink& sink, FrameStyle style, const LetterNames& names)
{
    static const std::string closing = toGbk("  爱你的，");
    static const std::string invincibleClosing = toGbk("           爱你的，");
    sink.writeLine(style == FrameStyle::Invincible ? invincibleClosing : closing);
    sink.write(kSignatureIndent);
    sink.writeLine(names.sender());
}

} // namespace letters
