/*
 * Reads a letter file back whole. The GBK path is converted to the file system's encoding, opened
 * read-only and read in 8 KiB chunks until end of file.
 */
#include "Preview.h"

#include "Gbk.h"
#include "LetterWriter.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace letters {
namespace {

// Closes the descriptor on every way out.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int get() const { return fd_; }

private:
    int fd_;
};

[[noreturn]] void cannotOpen(const std::string& pathGbk, int errorNumber)
{
    throw LetterFileError("Cannot open file \"" + pathGbk + "\". " + systemErrorGbk(errorNumber));
}

} // namespace

std::string previewPath(std::string_view fileNameGbk)
{
    return "./" + std::string(fileNameGbk);
}

std::string readPreview(std::string_view fileNameGbk)
{
    const std::string pathGbk = previewPath(fileNameGbk);
    // O_CLOEXEC keeps the descriptor out of any child process started while it is open.
    FileDescriptor file(::open(fromGbk(pathGbk).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        cannotOpen(pathGbk, errno);

    std::string content;
    char chunk[8192];
    while (true) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0) {
            // An interrupted read is retried; any other read error is reported with the same
            // "Cannot open file" message.
            if (errno == EINTR)
                continue;
            cannotOpen(pathGbk, errno);
        }
        // A zero-byte read marks end of file, so an empty file gives an empty string.
        if (n == 0)
            break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    return content;
}

} // namespace letters
