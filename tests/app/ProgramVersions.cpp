// The version is written once, in project(VERSION); every place that shows
// it must show that one: dedar-letter --version, the AppStream release, the
// changelog's newest entry, the manual pages and the package. (The about
// box's is checked with the box.)
#include "harness/ProcessRunner.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

namespace {

using testing_support::readFileBytes;
using testing_support::runProcess;

// The first match's group in `text`; "(none)" when there is none.
std::string firstMatch(const std::string& text, const std::string& pattern)
{
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern)))
        return "(none)";
    return match[1];
}

std::string output(const char* program, std::vector<std::string> arguments)
{
    // The locale, and what a sanitizer build needs.
    std::vector<std::string> environment =
        testing_support::passedOn({"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"});
    environment.push_back("LC_ALL=C.UTF-8");
    const testing_support::ProcessOutcome outcome = runProcess(
        {.program = program, .arguments = std::move(arguments), .environment = environment});
    EXPECT_TRUE(outcome.exitedWith(0)) << program << ": " << outcome.err;
    return outcome.out;
}

std::string manualPage(const std::string& path)
{
    return output(DEDAR_GZIP, {"-dc", std::string(DEDAR_BINARY_DIR) + "/man/" + path});
}

using ProgramVersions = testing_support::InScratchDirectory;

TEST_F(ProgramVersions, EveryPlaceShowsTheProjectVersion)
{
    const std::string version = DEDAR_PROJECT_VERSION;
    // Major.minor and the build number, as the about box shows them.
    ASSERT_TRUE(std::regex_match(version, std::regex(R"([0-9]+\.[0-9]+\.[0-9]+)"))) << version;

    struct Place {
        std::string what;
        std::string shown;
    };
    const std::string dir = DEDAR_BINARY_DIR;
    std::vector<Place> places = {
        {"dedar-letter --version",
         firstMatch(output(DEDAR_LETTER_PATH, {"--version"}), "^dedar-letter (\\S+)\n$")},
        {"the AppStream release",
         firstMatch(readFileBytes(dir + "/metainfo/org.example.dedar.metainfo.xml"),
                    "<release version=\"([^\"]+)\"")},
        {"the changelog's newest entry",
         firstMatch(readFileBytes(std::string(DEDAR_SOURCE_DIR) + "/packaging/changelog"),
                    "^dedar \\(([^)]+)\\)")},
        {"the package", firstMatch(readFileBytes(dir + "/CPackConfig.cmake"),
                                   "set\\(CPACK_PACKAGE_VERSION \"([^\"]+)\"\\)")},
    };
    for (const char* page : {"man1/dedar.1.gz", "man1/dedar-letter.1.gz", "zh_CN/man1/dedar.1.gz",
                             "zh_CN/man1/dedar-letter.1.gz"})
        places.push_back({page, firstMatch(manualPage(page), "^\\.TH [^\n]* \"dedar ([^\"]+)\"")});
    for (const Place& place : places)
        EXPECT_EQ(place.shown, version) << place.what;
}

} // namespace
