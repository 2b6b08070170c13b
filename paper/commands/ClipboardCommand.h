#pragma once

#include "paper/sheets/LetterOnPaper.h"

// The letter's picture on the clipboard, to be pasted straight into a
// chat program instead of saved and looked for again.
namespace paper {

class Typesetter;

// Puts on the clipboard, as an image, the picture the picture export
// saves: `letter` set for a phone, the first sheet of its layout. Raises
// PaperError naming the installed face when it is missing, like the
// export, and leaves the clipboard as it was.
void copyLetterPicture(Typesetter& typesetter, const LetterOnPaper& letter);

} // namespace paper
