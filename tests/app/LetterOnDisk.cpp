// The real dedar-letter writing a letter, watched from inside by a library
// preloaded into it (probe/SyncRecorder.cpp): the letter is flushed to disk
// under its temporary name before it takes its own, and the process's
// file-creation mask is left alone on the way.
#include "harness/ProcessRunner.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using testing_support::ProcessOutcome;

class LetterOnDisk : public testing_support::InScratchDirectory {
protected:
    // Writes the traditional letter "qtx.txt" with every call watched; the
    // calls in their order.
    std::vector<std::string> writeWatched()
    {
        // The letter in a folder of its own, the record beside it.
        const std::filesystem::path folder = scratch() / "letter";
        std::filesystem::create_directory(folder);
        const std::filesystem::path log = scratch() / "calls.log";
        std::vector<std::string> environment{"LC_ALL=C.UTF-8", "LD_PRELOAD=" SYNC_RECORDER_LIBRARY,
                                             "SYNC_RECORDER_LOG=" + log.string()};
        for (std::string& entry : testing_support::passedOn({"UBSAN_OPTIONS", "LSAN_OPTIONS"}))
            environment.push_back(std::move(entry));
        // The preloaded library comes before a sanitizer's runtime.
        std::string asanOptions = "ASAN_OPTIONS=verify_asan_link_order=0";
        for (const std::string& entry : testing_support::passedOn({"ASAN_OPTIONS"}))
            asanOptions += ":" + entry.substr(entry.find('=') + 1);
        environment.push_back(asanOptions);

        const ProcessOutcome outcome = testing_support::runProcess(
            {.program = DEDAR_LETTER_PATH,
             .arguments = {"traditional", "--from", "小明", "--to", "小红", "--hair", "乌黑",
                           "--eyes", "水汪汪", "--feature", "嘴唇", "--character", "温柔"},
             .environment = environment,
             .workingDirectory = folder});
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.startError << outcome.err;
        EXPECT_EQ(testing_support::listDirectory(folder), std::vector<std::string>{"qtx.txt"});

        std::vector<std::string> calls;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            calls.push_back(line);
        return calls;
    }
};

std::string joinedCalls(const std::vector<std::string>& calls)
{
    std::string text;
    for (const std::string& call : calls)
        text += call + "; ";
    return text;
}

TEST_F(LetterOnDisk, IsFlushedUnderItsTemporaryNameBeforeItTakesItsOwn)
{
    const std::vector<std::string> calls = writeWatched();
    const auto renamed = std::find_if(calls.begin(), calls.end(), [](const std::string& call) {
        return call.starts_with("rename .qtx.txt.") && call.ends_with(" qtx.txt");
    });
    ASSERT_NE(renamed, calls.end()) << "no rename onto qtx.txt: " << joinedCalls(calls);
    const std::string temporary = renamed->substr(7, renamed->find(' ', 7) - 7);

    EXPECT_NE(std::find(calls.begin(), renamed, "flush " + temporary), renamed)
        << temporary << " was not flushed before the rename: " << joinedCalls(calls);
    EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                            [](const std::string& call) { return call.starts_with("rename "); }),
              1)
        << joinedCalls(calls);
}

TEST_F(LetterOnDisk, LeavesTheFileCreationMaskAlone)
{
    const std::vector<std::string> calls = writeWatched();
    ASSERT_FALSE(calls.empty()) << "the preloaded library saw nothing";
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "umask"), 0) << joinedCalls(calls);
}

} // namespace
