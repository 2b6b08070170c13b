/*
 * Runs a function in a forked child as a user whom permission bits bind, and carries its string
 * result back through a pipe. Under root, the folder is first given to "nobody", and the child
 * drops root's groups and ids before it runs the work. The parent reads the pipe to its end, then
 * waits for the child. A failed drop (exit 2), a thrown exception (exit 3) or any other abnormal
 * end becomes a test failure, and whatever text arrived is still returned.
 */
#include "AsOrdinaryUser.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

namespace {

void writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        // A write cut short by a signal is retried. Any other error, or a write of zero bytes,
        // stops without a word and leaves the rest unsent.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    while (true) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file comes once every write end of the pipe is closed, that is, when the child
        // exits. An error also ends the read, and the text read so far is returned.
        if (n <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

// Gives `directory` and everything under it to `user`.
void handOver(const std::filesystem::path& directory, const passwd& user)
{
    // An ASSERT in a void helper returns only from handOver, so the caller checks HasFatalFailure.
    ASSERT_EQ(::chown(directory.c_str(), user.pw_uid, user.pw_gid), 0) << std::strerror(errno);
    // lchown changes the owner of a link itself, so the target of a link that points out of the
    // folder keeps its owner.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(directory)) {
        ASSERT_EQ(::lchown(entry.path().c_str(), user.pw_uid, user.pw_gid), 0)
            << entry.path() << ": " << std::strerror(errno);
    }
}

// In the child: root's groups and ids given up for good, so that neither
// the permission bits nor a way back to root are left open.
bool dropRoot(const passwd& user)
{
    // Groups and gid must be changed while the process is still root, before setuid. The final
    // setuid(0) must fail, which proves that root cannot be regained.
    return ::setgroups(0, nullptr) == 0 && ::setgid(user.pw_gid) == 0 &&
           ::setuid(user.pw_uid) == 0 && ::geteuid() != 0 && ::setuid(0) != 0;
}

} // namespace

std::string asOrdinaryUser(const std::filesystem::path& directory,
                           const std::function<std::string()>& work)
{
    const bool root = ::geteuid() == 0;
    passwd nobody{};
    if (root) {
        const passwd* found = ::getpwnam("nobody");
        if (found == nullptr) {
            ADD_FAILURE() << "no user \"nobody\" to run as";
            return {};
        }
        // The entry is copied out of getpwnam's static storage, which a later lookup may
        // overwrite.
        nobody = *found;
        handOver(directory, nobody);
        if (::testing::Test::HasFatalFailure())
            return {};
    }

    int result[2];
    if (::pipe(result) != 0) {
        ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        return {};
    }
    const pid_t child = ::fork();
    // The child closes its read end, and the parent closes its write end, so that readAll sees end
    // of file once the child exits.
    if (child == 0) {
        ::close(result[0]);
        if (root && !dropRoot(nobody))
            ::_exit(2);
        std::string text;
        // An exception must not unwind through gtest in the child. _exit ends the child without
        // running atexit handlers or flushing buffers copied from the parent.
        try {
            text = work();
        } catch (...) {
            ::_exit(3);
        }
        writeAll(result[1], text);
        ::_exit(0);
    }
    ::close(result[1]);
    if (child < 0) {
        ::close(result[0]);
        ADD_FAILURE() << "no child process: " << std::strerror(errno);
        return {};
    }
    // The pipe is read before the wait, because a child writing more than the pipe holds would
    // block, and waiting first would then never return.
    const std::string text = readAll(result[0]);
    ::close(result[0]);
    int status = 0;
    // waitpid is retried while a signal interrupts it.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        ADD_FAILURE() << (WIFEXITED(status) && WEXITSTATUS(status) == 2
                              ? "the child could not give up root's rights"
                              : "the child did not finish its work")
                      << ", wait status " << status;
    }
    return text;
}

} // namespace testing_support
