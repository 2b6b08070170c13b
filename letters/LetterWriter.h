#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace letters {

// Raised when a letter file cannot be created, written, closed or read
// back. what() is GBK text, starting with the classic wording ("File
// access denied", "Disk full", "I/O error N", "Cannot open file").
class LetterFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where a template writes its lines: segments, and line ends (CR LF).
class LetterSink {
public:
    virtual ~LetterSink() = default;
    // Appends a segment without a line end.
    virtual void write(std::string_view segment) = 0;
    // Appends a segment, then CR LF; with no text it ends the current line
    // or writes an empty line.
    virtual void writeLine(std::string_view segment = {}) = 0;
};

// A letter composed in memory.
class LetterBuffer : public LetterSink {
public:
    void write(std::string_view segment) override;
    void writeLine(std::string_view segment = {}) override;

    const std::string& bytes() const { return bytes_; }
    void clear() { bytes_.clear(); }

private:
    std::string bytes_;
};

// Writes one letter file in the current directory (or `directory`).
// The text goes to a temporary file beside the target, which close()
// flushes to disk and renames over the target, so an earlier letter of
// that name is replaced only by a complete one. Any failure raises
// LetterFileError and removes the temporary file.
class LetterWriter : public LetterSink {
public:
    explicit LetterWriter(std::filesystem::path directory = ".");
    ~LetterWriter() override; // discards an unfinished letter
    LetterWriter(const LetterWriter&) = delete;
    LetterWriter& operator=(const LetterWriter&) = delete;

    // Creates the temporary file for the bare GBK file name.
    void open(std::string_view fileNameGbk);
    void write(std::string_view segment) override;
    void writeLine(std::string_view segment = {}) override;
    void close();

private:
    void flushBuffer();
    [[noreturn]] void fail(int errorNumber, bool shortWrite = false);
    void discard();

    std::filesystem::path directory_;
    std::string fileNameGbk_;
    std::filesystem::path target_;
    std::filesystem::path temporary_;
    std::string buffer_;
    int fd_ = -1;
};

// Replaces the file at `target` with `bytes`: they go to a hidden
// temporary file beside it, which is flushed to disk and renamed over it,
// so an earlier file of that name is replaced only by a complete one. Any
// failure removes the temporary file, leaves the earlier file as it was
// and raises LetterFileError naming `nameGbk`.
void replaceFileAt(const std::filesystem::path& target, std::string_view bytes,
                   std::string_view nameGbk);

// Replaces the letter file of the bare GBK file name in `directory` (on
// disk the name is in the file system's encoding).
void replaceFile(std::string_view fileNameGbk, std::string_view bytes,
                 const std::filesystem::path& directory = ".");

// Writes one whole letter file: `compose` fills the writer between open
// and close.
template <typename Compose> void writeLetterFile(std::string_view fileNameGbk, Compose&& compose)
{
    LetterWriter writer;
    writer.open(fileNameGbk);
    compose(static_cast<LetterSink&>(writer));
    writer.close();
}

} // namespace letters
