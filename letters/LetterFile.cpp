#include "LetterFile.h"

#include "Gbk.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

// What a failure on the file named `nameUtf8` says.
std::string failureText(int errorNumber, const std::string& nameUtf8)
{
    return classicText(errorNumber) + ": " + nameUtf8 + " (" + systemError(errorNumber) + ")";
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

// The start of a temporary file's name: "." and the target's name and
// ".", cut short where needed so that the whole name, with its six
// letters, is no longer than a file name can be, whatever the length of
// the target's; never inside a UTF-8 character.
std::string temporaryPrefix(const std::string& targetName)
{
    constexpr std::size_t kNameMax = 255; // NAME_MAX of Linux's file systems
    constexpr std::size_t kAround = 2 + 6;
    std::string kept = targetName;
    if (kept.size() + kAround > kNameMax) {
        std::size_t end = kNameMax - kAround;
        while (end > 0 && (static_cast<unsigned char>(kept[end]) & 0xC0) == 0x80)
            --end;
        kept.resize(end);
    }
    return "." + kept + ".";
}

// The path the removed current directory had, as the kernel still knows
// it ("/home/a/信 (deleted)"); empty when it cannot tell. On disk, and so
// here, in the file system's encoding, UTF-8.
std::string removedDirectoryPath()
{
    std::string path(4096, '\0');
    const ssize_t length = ::readlink("/proc/self/cwd", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size())
        return {};
    path.resize(static_cast<std::size_t>(length));
    constexpr std::string_view kDeleted = " (deleted)";
    if (path.ends_with(kDeleted))
        path.resize(path.size() - kDeleted.size());
    return path;
}

std::string removedDirectoryMessage()
{
    const std::string path = removedDirectoryPath();
    if (path.empty())
        return "程序运行的目录已经被删除了，文件写不进去。";
    return "程序运行的目录“" + path + "”已经被删除了，文件写不进去。";
}

[[noreturn]] void cannotOpen(const std::string& pathGbk, int errorNumber)
{
    throw LetterFileError("Cannot open file \"" + fromGbk(pathGbk) + "\". " +
                          systemError(errorNumber));
}

} // namespace

FileReplacement::FileReplacement(std::filesystem::path target, std::string nameUtf8)
    : target_(std::move(target)), nameUtf8_(std::move(nameUtf8))
{
    struct stat existing {};
    if (::stat(target_.c_str(), &existing) == 0) {
        // A folder in its place stays a folder; replacing a write-protected
        // file is refused, as emptying it would be.
        if (S_ISDIR(existing.st_mode))
            failWith(EISDIR);
        if (::access(target_.c_str(), W_OK) != 0)
            failWith(errno);
    }
    createTemporary();
}

FileReplacement::~FileReplacement()
{
    discard();
}

void FileReplacement::write(std::string_view bytes)
{
    if (fd_ < 0)
        failWith(EBADF);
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

void FileReplacement::finish()
{
    if (fd_ < 0)
        return;
    if (::fsync(fd_) != 0)
        failWith(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0)
        failWith(errno);
}

void FileReplacement::commit()
{
    finish();
    if (temporary_.empty())
        failWith(ENOENT);
    if (::rename(temporary_.c_str(), target_.c_str()) != 0)
        failWith(errno);
    temporary_.clear();
}

// A new hidden file beside the target. The kernel applies the umask to
// its mode, as to any file the user's programs create; a name taken
// meanwhile is tried again under another.
void FileReplacement::createTemporary()
{
    const std::string hidden = temporaryPrefix(target_.filename().string());
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path candidate = target_.parent_path() / (hidden + randomSuffix());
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

void FileReplacement::failWith(int errorNumber)
{
    raise(failureText(errorNumber, nameUtf8_));
}

// The disk took fewer bytes than it was given, with no error number.
void FileReplacement::failShortWrite()
{
    raise("Disk full: " + nameUtf8_ + " (只写进了一部分)");
}

void FileReplacement::raise(const std::string& text)
{
    discard();
    throw LetterFileError(text);
}

void FileReplacement::discard()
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

FileSetReplacement::~FileSetReplacement() = default;

FileReplacement& FileSetReplacement::add(std::filesystem::path target, std::string nameUtf8)
{
    if (!files_.empty())
        files_.back()->finish();
    files_.push_back(std::make_unique<FileReplacement>(std::move(target), std::move(nameUtf8)));
    return *files_.back();
}

void FileSetReplacement::removeOnCommit(std::filesystem::path leftover, std::string nameUtf8)
{
    leftovers_.push_back({std::move(leftover), std::move(nameUtf8)});
}

void FileSetReplacement::commit()
{
    for (const auto& file : files_)
        file->finish();
    // Only renames are left, each of which either happens whole or not.
    for (const auto& file : files_)
        file->commit();
    files_.clear();
    // Once the new set is whole in place: a failure here leaves it so,
    // with an earlier file beside it, never a set with a gap.
    for (const Leftover& leftover : leftovers_) {
        if (::unlink(leftover.path.c_str()) != 0 && errno != ENOENT) {
            throw LetterFileError(failureText(errno, leftover.nameUtf8));
        }
    }
    leftovers_.clear();
}

void requireCurrentDirectory()
{
    // A removed directory can still be the current one, but it takes no
    // new file, and getcwd() then fails with ENOENT: the path it had
    // names nothing, or something else.
    char* path = ::getcwd(nullptr, 0);
    const bool gone = path == nullptr && errno == ENOENT;
    std::free(path);
    if (gone)
        throw LetterFileError(removedDirectoryMessage());
}

void replaceFileAt(const std::filesystem::path& target, std::string_view bytes,
                   std::string_view nameUtf8)
{
    FileReplacement file(target, std::string(nameUtf8));
    file.write(bytes);
    file.commit();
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
