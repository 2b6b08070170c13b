// Writing letter files: the bytes on disk, replacing an earlier letter,
// and what a failure leaves behind.
#include "letters/LetterFile.h"
#include "letters/LetterBuffer.h"

#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using letters::LetterBuffer;
using letters::LetterFileError;
using letters::replaceFile;
using testing_support::FileSizeLimit;
using testing_support::gbk;
using testing_support::listDirectory;
using testing_support::readFileBytes;
using testing_support::writeFileBytes;

using Names = std::vector<std::string>;

// The same few segments and lines, as a template writes them.
std::string sample()
{
    LetterBuffer letter;
    letter.write("  Dear ");
    letter.writeLine(gbk("小芳"));
    letter.writeLine();
    letter.write(gbk("    你那"), " , ");
    letter.writeLine(gbk("的头发，"));
    letter.writeLines({" "});
    return letter.bytes();
}

const std::string kSampleBytes =
    "  Dear " + gbk("小芳") + "\r\n\r\n" + gbk("    你那") + " , " + gbk("的头发，") + "\r\n \r\n";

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

class LetterFileTest : public testing_support::InScratchDirectory {};

TEST_F(LetterFileTest, BufferAndFileHoldTheSameSegmentsAndCrLfLines)
{
    EXPECT_EQ(sample(), kSampleBytes);
    replaceFile("qtx.txt", sample());
    EXPECT_EQ(readFileBytes("qtx.txt"), kSampleBytes);
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

TEST_F(LetterFileTest, SecondLetterReplacesTheFirstCompletely)
{
    const std::string longer(5000, 'x');
    for (const std::string& content : {longer + "\r\n", std::string("short\r\n")}) {
        replaceFile("smx.txt", content);
        EXPECT_EQ(readFileBytes("smx.txt"), content);
    }
    EXPECT_EQ(listDirectory(scratch()), Names{"smx.txt"});
}

TEST_F(LetterFileTest, SeveralLettersAreWrittenInTurn)
{
    replaceFile("a.txt", "first\r\n");
    replaceFile("b.txt", "second\r\n");
    EXPECT_EQ(readFileBytes("a.txt"), "first\r\n");
    EXPECT_EQ(readFileBytes("b.txt"), "second\r\n");
}

TEST_F(LetterFileTest, ChineseFileNameIsStoredInTheFileSystemsEncoding)
{
    replaceFile(gbk("情书.txt"), "x\r\n");
    EXPECT_EQ(listDirectory(scratch()), Names{"情书.txt"});
}

TEST_F(LetterFileTest, WritesIntoTheDirectoryItWasGiven)
{
    fs::create_directory("out");
    replaceFile("wdx.txt", "x\r\n", "out");
    EXPECT_EQ(readFileBytes("out/wdx.txt"), "x\r\n");
    EXPECT_EQ(listDirectory(scratch()), Names{"out"});
}

TEST_F(LetterFileTest, AnyPathIsReplacedUnderTheNameGivenForMessages)
{
    fs::create_directory("out");
    writeFileBytes("out/letter.pdf", "earlier");
    letters::replaceFileAt(scratch() / "out" / "letter.pdf", "%PDF", "letter.pdf");
    EXPECT_EQ(readFileBytes("out/letter.pdf"), "%PDF");
    EXPECT_EQ(listDirectory("out"), Names{"letter.pdf"});

    fs::create_directory("out/taken.pdf");
    EXPECT_EQ(errorText([&] { letters::replaceFileAt("out/taken.pdf", "%PDF", "给她.pdf"); }),
              "File access denied: 给她.pdf (Is a directory)");
    EXPECT_EQ(listDirectory("out"), (Names{"letter.pdf", "taken.pdf"}));
}

// The error's text is UTF-8 whatever the name: the core converts its GBK
// name when it raises.
TEST_F(LetterFileTest, AnErrorNamesAChineseLetterInUtf8)
{
    fs::create_directory("情书.txt");
    EXPECT_EQ(errorText([&] { replaceFile(gbk("情书.txt"), sample()); }),
              "File access denied: 情书.txt (Is a directory)");
    EXPECT_EQ(listDirectory(scratch()), Names{"情书.txt"});
}

// Left while the program runs: the directory it was started in is removed.
class InRemovedDirectory : public testing_support::InScratchDirectory {
protected:
    InRemovedDirectory()
    {
        fs::create_directory("gone");
        fs::current_path("gone");
        fs::remove(scratch() / "gone");
    }
    ~InRemovedDirectory() override { fs::current_path(scratch()); }
};

TEST_F(InRemovedDirectory, NothingIsWrittenAndTheErrorSaysWhy)
{
    const std::string gone = "The directory the program was started in no longer exists";
    EXPECT_EQ(errorText([] { letters::requireCurrentDirectory(); }), gone);
    EXPECT_EQ(errorText([&] { replaceFile("qtx.txt", sample()); }), gone);
    // A directory named by its full path is no business of the current one.
    replaceFile("qtx.txt", sample(), scratch());
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

TEST_F(LetterFileTest, NewFileGetsTheModeOfAPlainCreate)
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
    const mode_t saved = ::umask(022);
    for (const auto& c : cases) {
        ::umask(c.mask);
        replaceFile("dbx.txt", "");
        EXPECT_EQ(fs::status("dbx.txt").permissions(), c.expected) << std::oct << c.mask;
    }
    ::umask(saved);
}

TEST_F(LetterFileTest, DirectoryInTheTargetsPlaceIsRefusedAndLeftAsItWas)
{
    fs::create_directory("qtx.txt");
    writeFileBytes("qtx.txt/inside", "keep me");

    EXPECT_EQ(errorText([&] { replaceFile("qtx.txt", sample()); }),
              "File access denied: qtx.txt (Is a directory)");

    EXPECT_TRUE(fs::is_directory("qtx.txt"));
    EXPECT_EQ(listDirectory("qtx.txt"), Names{"inside"});
    EXPECT_EQ(readFileBytes("qtx.txt/inside"), "keep me");
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

// Run by a user whom permission bits bind, as root (CI) is not.
TEST_F(LetterFileTest, WriteProtectedLetterIsRefusedAndKept)
{
    writeFileBytes("qtx.txt", "protected\r\n");
    fs::permissions("qtx.txt", fs::perms::owner_read);
    const std::string text = testing_support::asOrdinaryUser(scratch(), [] {
        try {
            replaceFile("qtx.txt", sample());
        } catch (const LetterFileError& error) {
            return std::string(error.what());
        }
        return std::string("no LetterFileError");
    });
    EXPECT_EQ(text, "File access denied: qtx.txt (Permission denied)");
    EXPECT_EQ(readFileBytes("qtx.txt"), "protected\r\n");
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.txt"});
}

TEST_F(LetterFileTest, WriteCutShortIsDiskFullAndKeepsTheEarlierLetter)
{
    const std::string earlier = "earlier letter\r\n";
    writeFileBytes("smx.txt", earlier);

    std::string text;
    {
        FileSizeLimit limit(512);
        LetterBuffer letter;
        for (int line = 0; line < 100; ++line)
            letter.writeLine(std::string(30, 'a'));
        text = errorText([&] { replaceFile("smx.txt", letter.bytes()); });
    }
    EXPECT_EQ(text.rfind("Disk full: smx.txt (", 0), 0u) << text;
    EXPECT_EQ(readFileBytes("smx.txt"), earlier);
    EXPECT_EQ(listDirectory(scratch()), Names{"smx.txt"});
}

TEST_F(LetterFileTest, FailuresToCreateNameTheFileAndTheSystemsReason)
{
    struct Case {
        const char* label;
        fs::path directory;
        std::string fileName;
        std::string expected;
    };
    const std::string tooLong(250, 'n');
    const std::vector<Case> cases = {
        {"missing directory", "no-such-folder", "qtx.txt",
         "I/O error 2: qtx.txt (No such file or directory)"},
        {"name too long for the file system", ".", tooLong,
         "I/O error 36: " + tooLong + " (File name too long)"},
        {"directory is a file", "plain", "qtx.txt", "I/O error 20: qtx.txt (Not a directory)"},
    };
    writeFileBytes("plain", "");
    for (const auto& c : cases) {
        EXPECT_EQ(errorText([&] { replaceFile(c.fileName, sample(), c.directory); }), c.expected)
            << c.label;
    }
    EXPECT_EQ(listDirectory(scratch()), Names{"plain"});
}

} // namespace
