// On a Chinese desktop the system's reason in an error comes in Chinese,
// in the locale's character set; the error text must still be clean UTF-8.
#include "letters/Gbk.h"
#include "letters/LetterFile.h"
#include "tests/support/GbkLiteral.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using testing_support::gbk;
using testing_support::InScratchDirectory;

// The C library's messages in Chinese under the C.UTF-8 locale, which
// every system has: gettext follows LANGUAGE there as in zh_CN.UTF-8, and
// the locale's character set is the same, so no locale has to be built.
class ChineseLocale : public InScratchDirectory {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::setlocale(LC_ALL, "C.UTF-8"), nullptr);
        setenv("LANGUAGE", "zh_CN", 1);
        // Without Chinese messages the test would prove nothing;
        // scripts/install-deps installs them (libc-l10n).
        ASSERT_NE(std::string(std::strerror(ENOENT)), "No such file or directory")
            << "the C library has no Chinese messages here";
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LANGUAGE");
    }

    static std::string utf8Reason(int errorNumber) { return std::strerror(errorNumber); }
};

TEST_F(ChineseLocale, PreviewErrorCarriesTheReasonInUtf8)
{
    try {
        letters::readPreview(gbk("情书.txt"));
        FAIL() << "a missing letter was read";
    } catch (const letters::LetterFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "Cannot open file \"./情书.txt\". " + utf8Reason(ENOENT));
    }
}

TEST_F(ChineseLocale, WriteErrorCarriesTheReasonInUtf8)
{
    std::filesystem::create_directory("qtx.txt");
    try {
        letters::replaceFile("qtx.txt", "x\r\n");
        FAIL() << "a letter replaced a directory";
    } catch (const letters::LetterFileError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "File access denied: qtx.txt (" + utf8Reason(EISDIR) + ")");
    }
}

} // namespace
