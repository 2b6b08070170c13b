// Preloaded into the real `dedar-letter` by its tests, to see in what order
// a letter reaches the disk and takes its name: each flush of a file to disk
// (fsync, fdatasync), each rename and each change of the file-creation mask
// is appended, as one line, to the file named by SYNC_RECORDER_LOG:
//   "flush NAME", "rename FROM TO", "umask"
// with bare file names. The real calls are made unchanged. (The C
// library declares some of these noexcept; so are they here.)

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::string baseName(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name of the file open on `fd`, as the kernel has it now.
std::string nameOf(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    return length < 0 ? std::string("?") : baseName(std::string(target, std::size_t(length)));
}

void record(const std::string& line)
{
    const char* log = std::getenv("SYNC_RECORDER_LOG");
    if (log == nullptr)
        return;
    const int fd = ::open(log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const std::string text = line + "\n";
    [[maybe_unused]] const ssize_t written = ::write(fd, text.data(), text.size());
    ::close(fd);
}

template <typename Function> Function real(const char* name)
{
    return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int fd)
{
    static const auto next = real<int (*)(int)>("fsync");
    record("flush " + nameOf(fd));
    return next(fd);
}

int fdatasync(int fd)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    record("flush " + nameOf(fd));
    return next(fd);
}

int rename(const char* from, const char* to) noexcept
{
    static const auto next = real<int (*)(const char*, const char*)>("rename");
    record("rename " + baseName(from) + " " + baseName(to));
    return next(from, to);
}

int renameat(int fromDir, const char* from, int toDir, const char* to) noexcept
{
    static const auto next = real<int (*)(int, const char*, int, const char*)>("renameat");
    record("rename " + baseName(from) + " " + baseName(to));
    return next(fromDir, from, toDir, to);
}

int renameat2(int fromDir, const char* from, int toDir, const char* to, unsigned int flags) noexcept
{
    static const auto next =
        real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    record("rename " + baseName(from) + " " + baseName(to));
    return next(fromDir, from, toDir, to, flags);
}

mode_t umask(mode_t mask) noexcept
{
    static const auto next = real<mode_t (*)(mode_t)>("umask");
    record("umask");
    return next(mask);
}

} // extern "C"
