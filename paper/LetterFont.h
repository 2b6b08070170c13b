#pragma once

#include <QString>

// The face a letter is laid out in on paper.
namespace paper {

// Registers a cut of the installed Noto Serif CJK SC face holding exactly
// the characters of `text` and returns its family, "Dedar Letter Serif".
// Laid out in it, each glyph of a PDF maps back to the character typed,
// never to a Kangxi radical that shares its outline. The cut replaces the
// previous one. Without the installed face it returns "新宋体", the face
// the windows draw letters in.
QString letterFontFamily(const QString& text);

} // namespace paper
