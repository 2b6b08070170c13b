// Writing letter files: the bytes on disk, replacing an earlier letter,
// and what a failure leaves behind.
#include "letters/LetterWriter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using letters::LetterBuffer;
using letters::LetterFileError;
using letters::LetterWriter;
using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

using Names = std::vector<std::string>;

// The same few segments and lines, for any sink.
void writeSample(letters::LetterSink& sink)
{
    // write appends its text with no terminator, while writeLine appends its text and then "\r\n".
    // The empty writeLine() therefore gives a bare "\r\n", and writeLine(" ") gives " \r\n".
    sink.write("  Dear ");
    sink.writeLine(gbk("小芳"));
    sink.writeLine();
    sink.write(gbk("    你那"));
    sink.write(" , ");
    sink.writeLine(gbk("的头发，"));
    sink.writeLine(" ");
}

// These are the bytes writeSample must produce. Each write adds its text alone, and each writeLine
// adds its text plus "\r\n"; for example, the first two calls give "  Dear " + 小芳 + "\r\n".
const std::string kSampleBytes =
    "  Dear " + gbk("小芳") + "\r\n\r\n" + gbk("    你那") + " , " + gbk("的头发，") + "\r\n \r\n";

// Runs the action and returns LetterFileError::what(). If nothing is thrown, it records a failure
// and returns an empty string, so the caller's comparison fails as well. Exceptions of other types
// propagate and fail the test.
std::string errorText(const std::function<void()>& action)
{
    try {
        action();
    } catch (const LetterFileError& error) {
        return error.what();
    }
    ADD_FAILURE() << "no LetterFileError";
    return {};
}

class LetterWriterTest : public testing_support::InScratchDirectory {};

TEST_F(LetterWriterTest, BufferAndFileHoldTheSameSegmentsAndCrLfLines)
{
    LetterBuffer buffer;
    writeSample(buffer);
    EXPECT_EQ(buffer.bytes(), kSampleBytes);

    LetterWriter writer;
    writer.open("qtx.txt");
    writeSample(writer);
    writer.close();
    EXPECT_EQ(readFileBytes("qtx.txt"), kSampleBytes);
    // Only the target is listed, so nothing beside it remains after close.
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

TEST_F(LetterWriterTest, NothingReachesTheTargetBeforeClose)
{
    writeFileBytes("qtx.txt", "earlier letter\r\n");
    LetterWriter writer;
    writer.open("qtx.txt");
    writeSample(writer);
    // After open and several writes, the target still holds its earlier bytes; it changes only at
    // close.
    EXPECT_EQ(readFileBytes("qtx.txt"), "earlier letter\r\n");
    writer.close();
    EXPECT_EQ(readFileBytes("qtx.txt"), kSampleBytes);
}

TEST_F(LetterWriterTest, SecondLetterReplacesTheFirstCompletely)
{
    const std::string longer(5000, 'x');
    // The long letter is written first. If the target were overwritten without being cut to
    // length, the tail of the 5000 x's would remain after "short\r\n".
    for (const std::string& content : {longer + "\r\n", std::string("short\r\n")}) {
        LetterWriter writer;
        writer.open("smx.txt");
        // writeLine supplies the CRLF itself, so the two trailing characters of content are
        // dropped here.
        writer.writeLine(content.substr(0, content.size() - 2));
        writer.close();
        EXPECT_EQ(readFileBytes("smx.txt"), content);
    }
    EXPECT_EQ(listDirectory(scratch()), Names{"smx.txt"});
}

TEST_F(LetterWriterTest, OneWriterWritesSeveralLettersInTurn)
{
    LetterWriter writer;
    writer.open("a.txt");
    writer.writeLine("first");
    writer.close();
    // After close, the same writer accepts a new open for another file.
    writer.open("b.txt");
    writer.writeLine("second");
    writer.close();
    EXPECT_EQ(readFileBytes("a.txt"), "first\r\n");
    EXPECT_EQ(readFileBytes("b.txt"), "second\r\n");
}

TEST_F(LetterWriterTest, ChineseFileNameIsStoredInTheFileSystemsEncoding)
{
    LetterWriter writer;
    writer.open(gbk("情书.txt"));
    writer.writeLine("x");
    writer.close();
    // open receives the GBK bytes, but the listing shows the name as the source literal, not as
    // those GBK bytes.
    EXPECT_EQ(listDirectory(scratch()), Names{"情书.txt"});
}

TEST_F(LetterWriterTest, WritesIntoTheDirectoryItWasGiven)
{
    fs::create_directory("out");
    // The constructor argument is the directory that open resolves names in.
    LetterWriter writer("out");
    writer.open("wdx.txt");
    writer.writeLine("x");
    writer.close();
    EXPECT_EQ(readFileBytes("out/wdx.txt"), "x\r\n");
    // Only "out" appears at the top level, so nothing was created beside it.
    EXPECT_EQ(listDirectory(scratch()), Names{"out"});
}

TEST_F(LetterWriterTest, NewFileGetsTheModeOfAPlainCreate)
{
    struct Case {
        mode_t mask;
        fs::perms expected;
    };
    using fs::perms;
    const std::vector<Case> cases = {
        {022, perms::owner_read | perms::owner_write | perms::group_read | perms::others_read},
        {077, perms::owner_read | perms::owner_write},
        {002, perms::owner_read | perms::owner_write | perms::group_read | perms::group_write |
                  perms::others_read},
    };
    // umask returns the previous mask, which is saved here and restored after the loop.
    const mode_t saved = ::umask(022);
    for (const auto& c : cases) {
        ::umask(c.mask);
        LetterWriter writer;
        // With the usual 0666 creation mode, the results are 0666 & ~mask: 022 gives 0644, 077
        // gives 0600 and 002 gives 0664.
        writer.open("dbx.txt");
        writer.close();
        // std::oct prints the failing mask in octal, for example 22 rather than 18.
        EXPECT_EQ(fs::status("dbx.txt").permissions(), c.expected) << std::oct << c.mask;
    }
    ::umask(saved);
}

TEST_F(LetterWriterTest, UnfinishedLetterIsDiscarded)
{
    writeFileBytes("qtx.txt", "earlier\r\n");
    {
        LetterWriter writer;
        writer.open("qtx.txt");
        writer.writeLine("never closed");
        writer.open("dbx.txt"); // a second open drops the first letter too
        writer.writeLine("never closed either");
    }
    // Leaving the block destroys the writer without close. The earlier letter is unchanged and
    // dbx.txt never appears.
    EXPECT_EQ(readFileBytes("qtx.txt"), "earlier\r\n");
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

TEST_F(LetterWriterTest, DirectoryInTheTargetsPlaceIsRefusedAndLeftAsItWas)
{
    fs::create_directory("qtx.txt");
    writeFileBytes("qtx.txt/inside", "keep me");

    LetterWriter writer;
    writer.open("qtx.txt");
    writeSample(writer);
    // Here the refusal comes at close, not at open. The message format is "File access denied:
    // <name> (<reason>)".
    EXPECT_EQ(errorText([&] { writer.close(); }), "File access denied: qtx.txt (Is a directory)");

    // The directory and the file inside it survive the failed replacement.
    EXPECT_TRUE(fs::is_directory("qtx.txt"));
    EXPECT_EQ(listDirectory("qtx.txt"), Names{"inside"});
    EXPECT_EQ(readFileBytes("qtx.txt/inside"), "keep me");
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

TEST_F(LetterWriterTest, WriteProtectedLetterIsRefusedAndKept)
{
    // Root ignores the owner_read-only bits, so the open would succeed and the test would prove
    // nothing.
    if (::geteuid() == 0)
        GTEST_SKIP() << "permission bits do not bind root";
    writeFileBytes("qtx.txt", "protected\r\n");
    fs::permissions("qtx.txt", fs::perms::owner_read);
    LetterWriter writer;
    // For a read-only existing target, the refusal comes at open.
    EXPECT_EQ(errorText([&] { writer.open("qtx.txt"); }),
              "File access denied: qtx.txt (Permission denied)");
    EXPECT_EQ(readFileBytes("qtx.txt"), "protected\r\n");
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

// Lowers the file-size limit for its lifetime; the signal it would raise is
// ignored so that write() reports the failure instead.
class FileSizeLimit {
public:
    // Only the soft limit rlim_cur is lowered; the hard limit keeps its saved value. SIGXFSZ would
    // end the process by default, so it is ignored first.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Restores the saved limits and the earlier handler, so neither outlives the object's scope.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Holds both the soft and hard limits exactly as read in the constructor.
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(LetterWriterTest, WriteCutShortIsDiskFullAndKeepsTheEarlierLetter)
{
    const std::string earlier = "earlier letter\r\n";
    writeFileBytes("smx.txt", earlier);

    std::string text;
    {
        // 100 lines of 30 'a' plus CRLF come to 3200 bytes, far past 512, so writing the letter at
        // close is cut short.
        FileSizeLimit limit(512);
        LetterWriter writer;
        writer.open("smx.txt");
        for (int line = 0; line < 100; ++line)
            writer.writeLine(std::string(30, 'a'));
        text = errorText([&] { writer.close(); });
    }
    // rfind(prefix, 0) == 0 tests that the text starts with the prefix; the system's reason after
    // "(" is not checked.
    EXPECT_EQ(text.rfind("Disk full: smx.txt (", 0), 0u) << text;
    EXPECT_EQ(readFileBytes("smx.txt"), earlier);
    EXPECT_EQ(listDirectory(scratch()), Names{"smx.txt"});
}

TEST_F(LetterWriterTest, FailuresToCreateNameTheFileAndTheSystemsReason)
{
    struct Case {
        const char* label;
        fs::path directory;
        std::string fileName;
        std::string expected;
    };
    const std::string tooLong(250, 'n');
    // The messages follow the pattern "I/O error <errno>: <name> (<reason>)". On Linux, 2, 36 and
    // 20 are ENOENT, ENAMETOOLONG and ENOTDIR.
    const std::vector<Case> cases = {
        {"missing directory", "no-such-folder", "qtx.txt",
         "I/O error 2: qtx.txt (No such file or directory)"},
        {"name too long for the file system", ".", tooLong,
         "I/O error 36: " + tooLong + " (File name too long)"},
        {"directory is a file", "plain", "qtx.txt", "I/O error 20: qtx.txt (Not a directory)"},
    };
    // A regular file named "plain" serves as the directory, so creating inside it fails with "Not
    // a directory".
    writeFileBytes("plain", "");
    for (const auto& c : cases) {
        LetterWriter writer(c.directory);
        EXPECT_EQ(errorText([&] { writer.open(c.fileName); }), c.expected) << c.label;
    }
    // None of the failed opens leaves a file behind.
    EXPECT_EQ(listDirectory(scratch()), Names{"plain"});
}

} // namespace
