#include "LetterFrame.h"

#include "Gbk.h"

#include <string>

namespace letters {
namespace {

constexpr std::string_view kSignatureIndent = "            "; // twelve blanks

} // namespace

void writeFrameOpening(LetterBuffer& letter, FrameStyle style, const LetterNames& names)
{
    static const std::string dear = toGbk("亲爱的");
    letter.writeLine(style == FrameStyle::Traditional ? std::string_view("  Dear ") : dear,
                     names.recipient());
}

void writeFrameClosing(LetterBuffer& letter, FrameStyle style, const LetterNames& names)
{
    static const std::string closing = toGbk("  爱你的，");
    static const std::string invincibleClosing = toGbk("           爱你的，");
    letter.writeLine(style == FrameStyle::Invincible ? invincibleClosing : closing);
    letter.writeLine(kSignatureIndent, names.sender());
}

} // namespace letters
