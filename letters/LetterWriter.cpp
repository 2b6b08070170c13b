/*
 * Writes letter files so that an existing file is replaced only by a complete one. The text goes
 * to a hidden temporary file that mkstemp creates beside the target; that file is flushed to disk,
 * closed and renamed over the target. LetterWriter collects text between open() and close(), while
 * FileReplacement does everything in one run(). Any failure closes and unlinks the temporary file,
 * leaves the earlier file as it was, and throws LetterFileError with the classic wording, the GBK
 * name and the system's reason.
 */
#include "LetterWriter.h"

#include "Gbk.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace letters {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The wording the original program's users know for each kind of failure.
std::string classicText(int errorNumber, bool shortWrite)
{
    // A write that returns zero sets no errno, so the flag alone selects the wording.
    if (shortWrite)
        return "Disk full";
    switch (errorNumber) {
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
        return "File access denied";
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
        return "Disk full";
    default:
        return "I/O error " + std::to_string(errorNumber);
    }
}

// A new file gets the mode a plain create would give it.
mode_t createMode()
{
    // umask can only be read by setting it, so it is set to 0 and restored at once; with the
    // common mask 022 the mode is 0666 & ~022 = 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void LetterBuffer::write(std::string_view segment)
{
    bytes_ += segment;
}

void LetterBuffer::writeLine(std::string_view segment)
{
    bytes_ += segment;
    bytes_ += kLineEnd;
}

LetterWriter::LetterWriter(std::filesystem::path directory) : directory_(std::move(directory)) {}

LetterWriter::~LetterWriter()
{
    // A writer dropped before close() removes its temporary file and leaves any earlier letter as
    // it was.
    discard();
}

void LetterWriter::open(std::string_view fileNameGbk)
{
    discard();
    buffer_.clear();
    fileNameGbk_ = fileNameGbk;
    // On disk the name is in the file system's encoding.
    const std::string diskName = fromGbk(fileNameGbk);
    target_ = directory_ / diskName;

    // Replacing a write-protected letter is refused, as emptying it would be.
    if (::access(target_.c_str(), F_OK) == 0 && ::access(target_.c_str(), W_OK) != 0)
        fail(errno);

    // mkstemp replaces the six X with a unique suffix and creates the file with mode 0600, e.g.
    // ".qtx.txt.a1B2c3"; because the file is in directory_, like target_, the rename stays within
    // one folder.
    std::string pattern = (directory_ / ("." + diskName + ".XXXXXX")).string();
    fd_ = ::mkstemp(pattern.data());
    if (fd_ < 0)
        fail(errno);
    // The name is recorded before fchmod, so a failure there still lets discard() unlink the file.
    temporary_ = pattern;
    // Widens mkstemp's 0600 to what a plain create would give, so the replacement letter does not
    // become private.
    if (::fchmod(fd_, createMode()) != 0)
        fail(errno);
}

void LetterWriter::write(std::string_view segment)
{
    buffer_ += segment;
}

void LetterWriter::writeLine(std::string_view segment)
{
    buffer_ += segment;
    buffer_ += kLineEnd;
}

void LetterWriter::close()
{
    if (fd_ < 0)
        return;
    flushBuffer();
    // Forces the data to disk before the rename, so the target's name is not moved onto a file
    // whose contents are still only in memory.
    if (::fsync(fd_) != 0)
        fail(errno);
    const int fd = fd_;
    // fd_ is cleared before close(), so fail() and discard() never close this descriptor a second
    // time, even when close() itself fails.
    fd_ = -1;
    if (::close(fd) != 0)
        fail(errno);
    // Only now is an earlier file of that name replaced, in one rename step.
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        fail(errno);
    temporary_.clear();
}

void LetterWriter::flushBuffer()
{
    std::size_t done = 0;
    while (done < buffer_.size()) {
        const ssize_t n = ::write(fd_, buffer_.data() + done, buffer_.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        // Zero bytes with no error would loop forever, so it is reported as a full disk.
        if (n == 0)
            fail(0, true);
        done += static_cast<std::size_t>(n);
    }
    buffer_.clear();
}

void LetterWriter::fail(int errorNumber, bool shortWrite)
{
    std::string text = classicText(errorNumber, shortWrite) + ": " + fileNameGbk_ + " (" +
                       (shortWrite && errorNumber == 0 ? std::string("short write")
                                                       : systemErrorGbk(errorNumber)) +
                       ")";
    discard();
    throw LetterFileError(text);
}

void LetterWriter::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

namespace {

// Creates, fills and renames the temporary file; one failure ends it.
class FileReplacement {
public:
    // nameGbk_ is a view, so the caller's name must outlive run(); replaceFileAt passes its own
    // parameter, which does.
    FileReplacement(const std::filesystem::path& target, std::string_view nameGbk)
        : target_(target), nameGbk_(nameGbk)
    {
    }
    ~FileReplacement() { discard(); }
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;

    void run(std::string_view bytes)
    {
        // Replacing a write-protected file is refused, as emptying it would be.
        if (::access(target_.c_str(), F_OK) == 0 && ::access(target_.c_str(), W_OK) != 0)
            failWith(errno);
        std::string pattern =
            (target_.parent_path() / ("." + target_.filename().string() + ".XXXXXX")).string();
        fd_ = ::mkstemp(pattern.data());
        if (fd_ < 0)
            failWith(errno);
        temporary_ = pattern;
        if (::fchmod(fd_, createMode()) != 0)
            failWith(errno);
        // The steps run in a fixed order: write, fsync, close, rename. Each failure throws at once
        // and leaves the target as it was.
        writeAll(bytes);
        if (::fsync(fd_) != 0)
            failWith(errno);
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0)
            failWith(errno);
        if (::rename(temporary_.c_str(), target_.c_str()) != 0)
            failWith(errno);
        temporary_.clear();
    }

private:
    void writeAll(std::string_view bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR)
                    continue;
                failWith(errno);
            }
            if (n == 0)
                failShortWrite();
            done += static_cast<std::size_t>(n);
        }
    }

    [[noreturn]] void failWith(int errorNumber)
    {
        raise(classicText(errorNumber, false) + ": " + std::string(nameGbk_) + " (" +
              systemErrorGbk(errorNumber) + ")");
    }

    // The disk took fewer bytes than it was given, with no error number.
    [[noreturn]] void failShortWrite()
    {
        raise(classicText(0, true) + ": " + std::string(nameGbk_) + " (short write)");
    }

    [[noreturn]] void raise(const std::string& text)
    {
        discard();
        throw LetterFileError(text);
    }

    void discard()
    {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
        if (!temporary_.empty()) {
            ::unlink(temporary_.c_str());
            temporary_.clear();
        }
    }

    std::filesystem::path target_;
    std::string_view nameGbk_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

} // namespace

void replaceFileAt(const std::filesystem::path& target, std::string_view bytes,
                   std::string_view nameGbk)
{
    FileReplacement(target, nameGbk).run(bytes);
}

void replaceFile(std::string_view fileNameGbk, std::string_view bytes,
                 const std::filesystem::path& directory)
{
    // The disk path uses the converted name, while errors keep the GBK one; e.g. "smx.txt" in
    // "out" becomes out/smx.txt.
    replaceFileAt(directory / fromGbk(fileNameGbk), bytes, fileNameGbk);
}

} // namespace letters
