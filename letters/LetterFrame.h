#pragma once

#include "LetterBuffer.h"
#include "LetterNames.h"

namespace letters {

// The salutation and signature around every letter body.
enum class FrameStyle {
    Traditional, // "  Dear " + recipient, "  爱你的，"
    Chinese,     // "亲爱的" + recipient, "  爱你的，"
    Invincible,  // "亲爱的" + recipient, eleven blanks + "爱你的，"
};

void writeFrameOpening(LetterBuffer& letter, FrameStyle style, const LetterNames& names);
void writeFrameClosing(LetterBuffer& letter, FrameStyle style, const LetterNames& names);

} // namespace letters
