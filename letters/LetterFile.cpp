#include "LetterFile.h"

#include "Gbk.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <string>
#include <string_view>
#include <unistd.h>

namespace letters {
namespace {

// The wording the original program's users know for each kind of failure.
std::string classicText(int errorNumber)
{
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

// Six letters or digits, drawn afresh for each try at a temporary name.
std::string randomSuffix()
{
    static constexpr std::string_view kAlphabet =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    std::string suffix(6, ' ');
    for (char& c : suffix)
        c = kAlphabet[pick(source)];
    return suffix;
}

// Creates, fills and renames the temporary file; one failure ends it.
class FileReplacement {
public:
    FileReplacement(const std::filesystem::path& target, std::string_view nameUtf8)
        : target_(target), nameUtf8_(nameUtf8)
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
        createTemporary();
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
    // A new hidden file beside the target. The kernel applies the umask to
    // its mode, as to any file the user's programs create; a name taken
    // meanwhile is tried again under another.
    void createTemporary()
    {
        const std::string hidden = "." + target_.filename().string() + ".";
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::filesystem::path candidate =
                target_.parent_path() / (hidden + randomSuffix());
            fd_ = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ >= 0) {
                temporary_ = candidate;
                return;
            }
            if (errno != EEXIST)
                failWith(errno);
        }
        failWith(EEXIST);
    }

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
        raise(classicText(errorNumber) + ": " + std::string(nameUtf8_) + " (" +
              systemError(errorNumber) + ")");
    }

    // The disk took fewer bytes than it was given, with no error number.
    [[noreturn]] void failShortWrite()
    {
        raise(std::string("Disk full") + ": " + std::string(nameUtf8_) + " (short write)");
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
    std::string_view nameUtf8_;
    std::filesystem::path temporary_;
    int fd_ = -1;
};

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
    throw LetterFileError("Cannot open file \"" + fromGbk(pathGbk) + "\". " +
                          systemError(errorNumber));
}

} // namespace

void requireCurrentDirectory()
{
    // A removed directory can still be the current one, but it takes no
    // new file, and getcwd() then fails with ENOENT: the path it had
    // names nothing, or something else.
    char* path = ::getcwd(nullptr, 0);
    const bool gone = path == nullptr && errno == ENOENT;
    std::free(path);
    if (gone)
        throw LetterFileError("The directory the program was started in no longer exists");
}

void replaceFileAt(const std::filesystem::path& target, std::string_view bytes,
                   std::string_view nameUtf8)
{
    FileReplacement(target, nameUtf8).run(bytes);
}

void replaceFile(std::string_view fileNameGbk, std::string_view bytes,
                 const std::filesystem::path& directory)
{
    if (directory.is_relative())
        requireCurrentDirectory();
    const std::string nameUtf8 = fromGbk(fileNameGbk);
    replaceFileAt(directory / nameUtf8, bytes, nameUtf8);
}

std::string previewPath(std::string_view fileNameGbk)
{
    return "./" + std::string(fileNameGbk);
}

std::string readPreview(std::string_view fileNameGbk)
{
    const std::string pathGbk = previewPath(fileNameGbk);
    FileDescriptor file(::open(fromGbk(pathGbk).c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        cannotOpen(pathGbk, errno);

    std::string content;
    char chunk[8192];
    while (true) {
        const ssize_t n = ::read(file.get(), chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            cannotOpen(pathGbk, errno);
        }
        if (n == 0)
            break;
        content.append(chunk, static_cast<std::size_t>(n));
    }
    return content;
}

} // namespace letters
