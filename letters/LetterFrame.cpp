/*
 * Writes the first line and last two lines that frame every letter body, and gives each line its
 * role by position alone.
 */
#include "LetterFrame.h"

#include "Gbk.h"

#include <string>

namespace letters {
namespace {

constexpr std::string_view kSignatureIndent = "            "; // twelve blanks

} // namespace

LineRole roleOfLine(std::size_t index, std::size_t lineCount)
{
    // Checked in this order, so a one-line letter's only line is the salutation, and a two-line
    // letter gives salutation then signature, never a closing.
    if (index == 0)
        return LineRole::Salutation;
    if (index + 1 == lineCount)
        return LineRole::Signature;
    if (index + 2 == lineCount)
        return LineRole::Closing;
    return LineRole::Body;
}

void writeFrameOpening(LetterBuffer& letter, FrameStyle style, const LetterNames& names)
{
    static const std::string dear = toGbk("亲爱的");
    // Only Traditional uses the English salutation; Chinese and Invincible share the GBK one.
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
