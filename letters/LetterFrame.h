#pragma once

#include "LetterBuffer.h"
#include "LetterNames.h"

#include <cstddef>

namespace letters {

// The salutation and signature around every letter body.
enum class FrameStyle {
    Traditional, // "  Dear " + recipient, "  爱你的，"
    Chinese,     // "亲爱的" + recipient, "  爱你的，"
    Invincible,  // "亲爱的" + recipient, eleven blanks + "爱你的，"
};

// What a line of a letter is, by its place in the frame: the first line is
// the salutation, the second-to-last the closing, the last the signature.
// The page sets each by its role, never by recognising its text; it adds
// the date under the signature, which no letter file holds.
enum class LineRole { Salutation, Body, Closing, Signature, Date };

// The role of line `index` (from 0) of a letter of `lineCount` lines. A
// letter too short for its frame gives the salutation first, then the
// signature.
LineRole roleOfLine(std::size_t index, std::size_t lineCount);

void writeFrameOpening(LetterBuffer& letter, FrameStyle style, const LetterNames& names);
void writeFrameClosing(LetterBuffer& letter, FrameStyle style, const LetterNames& names);

} // namespace letters
