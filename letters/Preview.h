#pragma once

#include <string>
#include <string_view>

namespace letters {

// "./" followed by the file name: where a letter is read back from.
std::string previewPath(std::string_view fileNameGbk);

// The whole content of the letter file at previewPath(fileNameGbk).
// Raises LetterFileError "Cannot open file ..." with the path when the
// file cannot be opened or read.
std::string readPreview(std::string_view fileNameGbk);

} // namespace letters
