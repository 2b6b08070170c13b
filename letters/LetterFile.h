#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

// Letter files on disk: written whole and safely, read back for preview.
namespace letters {

// Raised when a letter file cannot be created, written, closed or read
// back. what() is UTF-8 text, starting with the classic wording ("File
// access denied", "Disk full", "I/O error N", "Cannot open file"); the
// file names in it are converted from GBK when it is raised.
class LetterFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Raises LetterFileError "The directory the program was started in no
// longer exists" when the current directory has been removed while the
// program runs. Whatever writes there, or proposes a name there, asks
// first, so that nothing lands anywhere else.
void requireCurrentDirectory();

// Replaces the file at `target` with `bytes`: they go to a hidden
// temporary file beside it, which is flushed to disk and renamed over it,
// so an earlier file of that name is replaced only by a complete one. Any
// failure removes the temporary file, leaves the earlier file as it was
// and raises LetterFileError naming `nameUtf8`.
void replaceFileAt(const std::filesystem::path& target, std::string_view bytes,
                   std::string_view nameUtf8);

// Replaces the letter file of the bare GBK file name in `directory` (on
// disk the name is in the file system's encoding). A relative directory
// is one under the current directory, which must still exist
// (requireCurrentDirectory()).
void replaceFile(std::string_view fileNameGbk, std::string_view bytes,
                 const std::filesystem::path& directory = ".");

// "./" followed by the file name: where a letter is read back from.
std::string previewPath(std::string_view fileNameGbk);

// The whole content of the letter file at previewPath(fileNameGbk).
// Raises LetterFileError "Cannot open file ..." with the path when the
// file cannot be opened or read.
std::string readPreview(std::string_view fileNameGbk);

} // namespace letters
