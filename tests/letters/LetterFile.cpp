// Writing letter files: the bytes on disk, replacing an earlier letter,
// and what a failure leaves behind; files written as they are made, and
// sets of files replaced together.
#include "letters/LetterFile.h"
#include "letters/LetterBuffer.h"

#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FileBytes.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/RemovedDirectoryText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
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
    const std::string gone = testing_support::removedDirectoryText(scratch() / "gone");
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
    const std::string tooLong(256, 'n'); // one byte more than a name can hold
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

// A file written piece by piece: nothing changes at its name until it is
// committed, and then it holds exactly the pieces.
TEST_F(LetterFileTest, AFileWrittenAsItIsMadeReplacesTheEarlierOneOnlyWhenCommitted)
{
    writeFileBytes("qtx.png", "earlier");
    {
        letters::FileReplacement file("qtx.png", "qtx.png");
        file.write("\x89PNG");
        file.write("");
        file.write(std::string(100'000, '\0'));
        const Names during = listDirectory(scratch());
        ASSERT_EQ(during.size(), 2u);
        EXPECT_EQ(during[0].rfind(".qtx.png.", 0), 0u) << during[0];
        EXPECT_EQ(fs::path(file.temporaryPath()).filename(), during[0]);
        EXPECT_EQ(readFileBytes("qtx.png"), "earlier");
        file.commit();
    }
    EXPECT_EQ(readFileBytes("qtx.png"), "\x89PNG" + std::string(100'000, '\0'));
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.png"});
}

// What a writer that opens its file by name writes there is committed too.
TEST_F(LetterFileTest, WhatIsWrittenToTheTemporaryFileByNameIsCommitted)
{
    writeFileBytes("qtx.pdf", "earlier");
    letters::FileReplacement file("qtx.pdf", "qtx.pdf");
    writeFileBytes(file.temporaryPath(), "%PDF printed by name");
    EXPECT_EQ(readFileBytes("qtx.pdf"), "earlier");
    file.commit();
    EXPECT_EQ(readFileBytes("qtx.pdf"), "%PDF printed by name");
    EXPECT_EQ(listDirectory(scratch()), Names{"qtx.pdf"});
}

// Any name the file system takes is written, though the temporary file's
// name, named after it, would be longer: up to the longest, 255 bytes, in
// Latin letters or in Chinese characters of three bytes each.
TEST_F(LetterFileTest, TheLongestNamesAFolderTakesAreReplacedToo)
{
    std::string chinese;
    while (chinese.size() + 3 + 4 <= 255)
        chinese += "爱";
    const std::vector<std::string> names = {std::string(250, 'n') + ".pdf",
                                            std::string(251, 'm') + ".png", chinese + ".pdf"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), 255u);
        writeFileBytes(name, "earlier");
        {
            letters::FileReplacement file(name, name);
            file.write("%PDF");
            const std::string temporary = file.temporaryPath().filename().string();
            EXPECT_LE(temporary.size(), 255u);
            // "." and the start of the name, cut between two characters,
            // then "." and six letters.
            ASSERT_GT(temporary.size(), 8u);
            const std::string kept = temporary.substr(1, temporary.size() - 8);
            EXPECT_EQ(temporary[0], '.');
            EXPECT_EQ(name.rfind(kept, 0), 0u);
            EXPECT_NE(static_cast<unsigned char>(name[kept.size()]) & 0xC0, 0x80);
            EXPECT_EQ(temporary[temporary.size() - 7], '.');
            file.commit();
        }
        EXPECT_EQ(readFileBytes(name), "%PDF");
        EXPECT_EQ(listDirectory(scratch()), Names{name});
        fs::remove(name);
    }
}

// Dropped before it is committed (the work was cancelled), cut short by a
// full disk, or refused for a folder in its place: the earlier file stays
// byte for byte, and no temporary file is left.
TEST_F(LetterFileTest, AFileNotCommittedLeavesTheEarlierOneAndNoTemporaryFile)
{
    struct Case {
        const char* label;
        std::function<void()> write;
        std::string error; // its start; none when nothing fails
    };
    const std::vector<Case> cases = {
        {"dropped",
         [] {
             letters::FileReplacement file("qtx.png", "qtx.png");
             file.write(std::string(4096, 'x'));
         },
         ""},
        {"disk full",
         [] {
             FileSizeLimit limit(1000);
             letters::FileReplacement file("qtx.png", "qtx.png");
             for (int piece = 0; piece < 10; ++piece)
                 file.write(std::string(300, 'x'));
             file.commit();
         },
         "Disk full: qtx.png ("},
        {"folder in its place", [] { letters::FileReplacement file("folder", "folder"); },
         "File access denied: folder (Is a directory)"},
    };
    writeFileBytes("qtx.png", "earlier");
    fs::create_directory("folder");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        if (c.error.empty())
            c.write();
        else
            EXPECT_EQ(errorText(c.write).rfind(c.error, 0), 0u) << errorText(c.write);
        EXPECT_EQ(readFileBytes("qtx.png"), "earlier");
        EXPECT_EQ(listDirectory(scratch()), (Names{"folder", "qtx.png"}));
        EXPECT_TRUE(listDirectory("folder").empty());
    }
}

// Numbered pictures replace an earlier set only all together.
class FileSetTest : public LetterFileTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"qtx-1.png", "qtx-2.png", "qtx-3.png"})
            writeFileBytes(name, std::string("earlier ") + name);
    }
    // The earlier files, and no temporary file unless `temporaries` remain.
    void expectEarlierSet(std::size_t temporaries = 0)
    {
        for (const char* name : {"qtx-1.png", "qtx-2.png", "qtx-3.png"})
            EXPECT_EQ(readFileBytes(name), std::string("earlier ") + name);
        EXPECT_EQ(listDirectory(scratch()).size(), 3 + temporaries);
    }
    static void addThree(letters::FileSetReplacement& set,
                         const std::function<void(int)>& before = {})
    {
        for (int number = 1; number <= 3; ++number) {
            if (before)
                before(number);
            const std::string name = "qtx-" + std::to_string(number) + ".png";
            set.add(name, name).write(std::string(600, char('0' + number)));
        }
    }
};

TEST_F(FileSetTest, ACommittedSetReplacesEveryFileInItsOrder)
{
    letters::FileSetReplacement set;
    addThree(set);
    expectEarlierSet(3); // all still the earlier ones, beside three temporary files
    set.commit();
    for (int number = 1; number <= 3; ++number)
        EXPECT_EQ(readFileBytes("qtx-" + std::to_string(number) + ".png"),
                  std::string(600, char('0' + number)));
    EXPECT_EQ(listDirectory(scratch()), (Names{"qtx-1.png", "qtx-2.png", "qtx-3.png"}));
}

TEST_F(FileSetTest, ASetCancelledOrFailingPartWayReplacesNone)
{
    {
        SCOPED_TRACE("dropped after every file was written");
        letters::FileSetReplacement set;
        addThree(set);
        expectEarlierSet(3);
    }
    expectEarlierSet();
    {
        SCOPED_TRACE("the disk full at the third");
        letters::FileSetReplacement set;
        std::unique_ptr<FileSizeLimit> limit;
        const std::string text = errorText([&] {
            addThree(set, [&](int number) {
                if (number == 3)
                    limit = std::make_unique<FileSizeLimit>(100);
            });
        });
        limit.reset();
        EXPECT_EQ(text.rfind("Disk full: qtx-3.png (", 0), 0u) << text;
    }
    expectEarlierSet();
    {
        SCOPED_TRACE("a folder in the second's place");
        fs::remove("qtx-2.png");
        fs::create_directory("qtx-2.png");
        letters::FileSetReplacement set;
        EXPECT_EQ(errorText([&] { addThree(set); }),
                  "File access denied: qtx-2.png (Is a directory)");
    }
    EXPECT_EQ(readFileBytes("qtx-1.png"), "earlier qtx-1.png");
    EXPECT_EQ(readFileBytes("qtx-3.png"), "earlier qtx-3.png");
    EXPECT_EQ(listDirectory(scratch()), (Names{"qtx-1.png", "qtx-2.png", "qtx-3.png"}));
}

// A shorter set in the place of a longer one: once it is in place the
// earlier files it has no place for are gone, so the folder holds exactly
// the new set; dropped before that, the earlier set stays whole.
TEST_F(FileSetTest, ASetThatReplacesALongerOneRemovesTheRestOnlyWhenCommitted)
{
    const auto shorterSet = [](letters::FileSetReplacement& set) {
        for (int number = 1; number <= 2; ++number) {
            const std::string name = "qtx-" + std::to_string(number) + ".png";
            set.add(name, name).write("new " + name);
        }
        set.removeOnCommit("qtx-3.png", "qtx-3.png");
        set.removeOnCommit("qtx-4.png", "qtx-4.png"); // gone already
    };
    {
        letters::FileSetReplacement set;
        shorterSet(set);
    }
    expectEarlierSet();
    letters::FileSetReplacement set;
    shorterSet(set);
    set.commit();
    EXPECT_EQ(listDirectory(scratch()), (Names{"qtx-1.png", "qtx-2.png"}));
    EXPECT_EQ(readFileBytes("qtx-1.png"), "new qtx-1.png");
    EXPECT_EQ(readFileBytes("qtx-2.png"), "new qtx-2.png");
}

} // namespace
