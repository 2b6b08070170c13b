// Reading a letter back for the preview box.
#include "letters/LetterFile.h"

#include "letters/LetterFile.h"
#include "tests/support/FileBytes.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using letters::previewPath;
using letters::readPreview;
using testing_support::gbk;
using testing_support::writeFileBytes;

// The scratch directory from this fixture is where every relative name below is created and read
// back.
class PreviewTest : public testing_support::InScratchDirectory {};

TEST_F(PreviewTest, PathIsTheCurrentDirectoryAndTheBareName)
{
    // previewPath only prefixes "./" and leaves the name's bytes as given, so a GBK name stays
    // GBK.
    EXPECT_EQ(previewPath("qtx.txt"), "./qtx.txt");
    EXPECT_EQ(previewPath(gbk("情书.txt")), "./" + gbk("情书.txt"));
}

TEST_F(PreviewTest, ReadsEveryByteUnchanged)
{
    // The content mixes CRLF pairs, leading and trailing blanks, a NUL byte and high bytes. Any
    // newline translation, trimming or stopping at NUL while reading would change the result.
    std::string bytes = "  Dear " + gbk("小芳") + "\r\n\r\n \r\n";
    bytes += std::string("\0\x81\xFF", 3);
    bytes += std::string(20000, 'z');  // more than one read's worth
    writeFileBytes("情书.txt", bytes); // on disk the name is UTF-8
    // The name passed is the GBK form, so readPreview has to convert it to reach the file.
    EXPECT_EQ(readPreview(gbk("情书.txt")), bytes);
    writeFileBytes("empty.txt", "");
    EXPECT_EQ(readPreview("empty.txt"), "");
}

TEST_F(PreviewTest, UnreadableFileRaisesCannotOpenWithThePath)
{
    // A directory named like a letter makes the open fail with "Is a directory" rather than a
    // missing-file reason.
    std::filesystem::create_directory("dir.txt");
    const struct {
        std::string name;
        std::string expected;
    } cases[] = {
        {"missing.txt", "Cannot open file \"./missing.txt\". No such file or directory"},
        // The error's text is UTF-8, the GBK name converted.
        {gbk("情书.txt"), "Cannot open file \"./情书.txt\". No such file or directory"},
        {"dir.txt", "Cannot open file \"./dir.txt\". Is a directory"},
    };
    for (const auto& c : cases) {
        try {
            readPreview(c.name);
            // Reaching this line means readPreview returned instead of throwing.
            ADD_FAILURE() << "no error for " << c.name;
        } catch (const letters::LetterFileError& error) {
            // The expected message is "Cannot open file \"" plus the previewPath form of the name,
            // then "\". " and the system's reason text.
            EXPECT_EQ(std::string(error.what()), c.expected);
        }
    }
}

} // namespace
