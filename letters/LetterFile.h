#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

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

// Raises LetterFileError, naming the directory, when the current directory
// has been removed while the program runs. Whatever writes there, or proposes a name there, asks
// first, so that nothing lands anywhere else.
void requireCurrentDirectory();

// The file at a target replaced by one written whole: its bytes go, as
// they are made, to a hidden temporary file beside it (named after it,
// cut short for a long name, so that any name a folder takes can be
// replaced), which commit() flushes to disk and renames over it, so an
// earlier file of that name is replaced only by a complete one. Any failure removes the temporary
// file, leaves the earlier file as it was and raises LetterFileError naming `nameUtf8`; so does a
// replacement dropped before commit(), without an error: that is how long work is cancelled.
class FileReplacement {
public:
    // Creates the temporary file. A target that is a folder, or a file
    // that is write-protected, is refused before anything is written.
    FileReplacement(std::filesystem::path target, std::string nameUtf8);
    ~FileReplacement();
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    // Appends `bytes` to the temporary file.
    void write(std::string_view bytes);

    // The temporary file, for a writer that opens its file by name (a
    // printer printing to a file); what it writes there is committed as
    // what write() wrote would be.
    const std::filesystem::path& temporaryPath() const { return temporary_; }

    // Flushes the temporary file to disk and closes it: after that only
    // the rename is left to fail.
    void finish();
    // finish(), then renames the temporary file over the target.
    void commit();

private:
    void createTemporary();
    [[noreturn]] void failWith(int errorNumber);
    [[noreturn]] void failShortWrite();
    [[noreturn]] void raise(const std::string& text);
    void discard();

    std::filesystem::path target_;
    std::string nameUtf8_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

// Several files replaced together, as the numbered pictures of one letter
// are: each is written whole to its own temporary file, and commit()
// renames them in their order only once every one is complete and on
// disk. A failure before that, or a set dropped before commit(), removes
// every temporary file and leaves every earlier file as it was.
class FileSetReplacement {
public:
    FileSetReplacement() = default;
    ~FileSetReplacement();
    FileSetReplacement(const FileSetReplacement&) = delete;
    FileSetReplacement& operator=(const FileSetReplacement&) = delete;

    // The next file of the set; the one before it is finished first, so
    // that only one is open at a time.
    FileReplacement& add(std::filesystem::path target, std::string nameUtf8);
    // A file of an earlier set that the new one has no place for, removed
    // by commit() once the whole new set is in place (one already gone is
    // no failure). A file that cannot be removed raises LetterFileError
    // naming it; the new set then stays whole.
    void removeOnCommit(std::filesystem::path leftover, std::string nameUtf8);
    void commit();

private:
    struct Leftover {
        std::filesystem::path path;
        std::string nameUtf8;
    };
    std::vector<std::unique_ptr<FileReplacement>> files_;
    std::vector<Leftover> leftovers_;
};

// Replaces the file at `target` with `bytes`, as FileReplacement does.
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
