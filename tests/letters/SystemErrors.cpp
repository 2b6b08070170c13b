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

// Builds zh_CN.UTF-8 into a folder of its own, so the test needs no
// locale installed on the machine.
class ChineseLocale : public InScratchDirectory {
protected:
    static void SetUpTestSuite()
    {
        char pattern[] = "/tmp/dedar-locale-XXXXXX";
        if (mkdtemp(pattern) == nullptr)
            return;
        localeDir_ = pattern;
        const std::string command =
            "localedef -i zh_CN -f UTF-8 '" + localeDir_.string() + "/zh_CN.UTF-8' >/dev/null 2>&1";
        built_ = std::system(command.c_str()) == 0;
    }

    static void TearDownTestSuite()
    {
        std::error_code ignored;
        std::filesystem::remove_all(localeDir_, ignored);
    }

    void SetUp() override
    {
        if (!built_)
            GTEST_SKIP() << "localedef cannot build zh_CN.UTF-8 here";
        setenv("LOCPATH", localeDir_.c_str(), 1);
        ASSERT_NE(std::setlocale(LC_ALL, "zh_CN.UTF-8"), nullptr);
        // Without Chinese messages for the C library the test proves nothing.
        if (std::string(std::strerror(ENOENT)) == "No such file or directory")
            GTEST_SKIP() << "the C library has no Chinese messages here";
    }

    void TearDown() override
    {
        std::setlocale(LC_ALL, "C");
        unsetenv("LOCPATH");
    }

    static std::string utf8Reason(int errorNumber) { return std::strerror(errorNumber); }

    static inline std::filesystem::path localeDir_;
    static inline bool built_ = false;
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
