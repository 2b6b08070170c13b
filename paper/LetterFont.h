#pragma once

#include <QString>

// The face a letter is laid out in on paper.
namespace paper {

// Registers a cut of the installed serif face (Noto Serif CJK SC) holding
// exactly the characters of `text` and returns its family, "Dedar Letter
// Serif". Laid out in it, each glyph of a PDF maps back to the character
// typed, never to a Kangxi radical that shares its outline. The cut
// replaces the previous one. Without the installed face it raises
// PaperError naming the face.
QString letterFontFamily(const QString& text);

// The installed family the cut is made from; tests name one that is not
// installed. An empty name restores Noto Serif CJK SC.
void setInstalledLetterFamily(const QString& family);

} // namespace paper
