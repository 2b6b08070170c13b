#include "RunDedar.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <filesystem>

namespace testing_support {

ProcessOutcome runDedar(const std::string& program, std::vector<std::string> environment,
                        std::chrono::milliseconds timeout)
{
    // An abort inside Qt must not leave a core file behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    environment.push_back("PATH=/usr/bin:/bin");
    environment.push_back("HOME=" + std::filesystem::current_path().string());
    for (const std::string& entry : passedOn({"UBSAN_OPTIONS", "LSAN_OPTIONS"}))
        environment.push_back(entry);
    // The preloaded library comes before the sanitizer's runtime.
    std::string asanOptions = "ASAN_OPTIONS=verify_asan_link_order=0";
    for (const std::string& entry : passedOn({"ASAN_OPTIONS"}))
        asanOptions += ":" + entry.substr(entry.find('=') + 1);
    environment.push_back(asanOptions);

    ProcessOutcome outcome =
        runProcess({.program = program, .environment = environment, .timeout = timeout});
    EXPECT_TRUE(outcome.started) << outcome.startError;
    return outcome;
}

} // namespace testing_support
