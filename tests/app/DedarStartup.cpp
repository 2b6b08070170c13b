// Starting the real windowed program: where there is no display, one clear
// line and exit status 1 rather than an abort inside Qt; headless, its
// main window shown and idle, and quit from outside, since the program
// itself has no switch to quit early; on a display, Qt's own texts in the
// session's language.
#include "harness/ProcessRunner.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/RunDedar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ProcessOutcome;

ProcessOutcome runDedar(std::vector<std::string> environment,
                        std::chrono::milliseconds timeout = std::chrono::seconds(60))
{
    return testing_support::runDedar(DEDAR_PATH, std::move(environment), timeout);
}

struct NoDisplayCase {
    const char* name;
    std::vector<std::string> environment;
};

void PrintTo(const NoDisplayCase& c, std::ostream* os)
{
    *os << c.name;
}

std::string printCase(const ::testing::TestParamInfo<NoDisplayCase>& info)
{
    return info.param.name;
}

const NoDisplayCase kNoDisplayCases[] = {
    {"NothingSet", {}},
    {"X11WithoutDisplay", {"QT_QPA_PLATFORM=xcb"}},
    {"WaylandWithoutDisplay", {"QT_QPA_PLATFORM=wayland"}},
    {"EmptyDisplays", {"DISPLAY=", "WAYLAND_DISPLAY="}},
};

class WithoutADisplay : public testing_support::InScratchDirectory,
                        public ::testing::WithParamInterface<NoDisplayCase> {};

TEST_P(WithoutADisplay, SaysSoInOneLineAndExitsWithOne)
{
    const ProcessOutcome outcome = runDedar(GetParam().environment);
    EXPECT_TRUE(outcome.exitedWith(1)) << outcome.status << " signal " << outcome.signal;
    EXPECT_EQ(outcome.err,
              "dedar: no display found; start it on a desktop, or headless with: xvfb-run dedar\n");
    EXPECT_EQ(outcome.out, "");
}

INSTANTIATE_TEST_SUITE_P(Dedar, WithoutADisplay, ::testing::ValuesIn(kNoDisplayCases), printCase);

using DedarStartup = testing_support::InScratchDirectory;

TEST_F(DedarStartup, ANamedDisplayIsLeftToQt)
{
    // No server answers on this display: Qt itself gives up, not the check.
    const ProcessOutcome outcome = runDedar({"DISPLAY=:987654", "QT_QPA_PLATFORM=xcb"});
    EXPECT_EQ(outcome.err.find("no display found"), std::string::npos) << outcome.err;
    EXPECT_FALSE(outcome.exitedWith(0));
}

TEST_F(DedarStartup, ShownHeadlessItQuitsWhenTheLibraryPreloadedIntoItSaysSo)
{
    const ProcessOutcome outcome =
        runDedar({"QT_QPA_PLATFORM=offscreen", "LD_PRELOAD=" QUIT_WHEN_IDLE_LIBRARY});
    EXPECT_FALSE(outcome.timedOut);
    EXPECT_TRUE(outcome.exitedWith(0)) << outcome.status << " signal " << outcome.signal;
    EXPECT_EQ(outcome.out, "");
    // What the start-up benchmark reads of its memory.
    EXPECT_NE(outcome.err.find("dedar-quit-when-idle: peak resident memory "), std::string::npos)
        << outcome.err;
}

TEST_F(DedarStartup, HasNoSwitchOfItsOwnToQuitEarly)
{
    // The variable the program once read for its start-up benchmark: shown
    // headless, it now waits for the user until it is killed.
    const ProcessOutcome outcome =
        runDedar({"QT_QPA_PLATFORM=offscreen", "DEDAR_EXIT_WHEN_IDLE=1"}, std::chrono::seconds(5));
    EXPECT_TRUE(outcome.timedOut) << "it quit by itself, status " << outcome.status;
}

// Ended by the session (SIGTERM at logout, SIGHUP, Ctrl+C's SIGINT), the
// program leaves as quitting does, with status 0, rather than being
// killed by the signal; a shell sends it once the program handles it.
TEST_F(DedarStartup, EndedByTheSessionItLeavesAsQuittingDoes)
{
    for (const char* signal : {"TERM", "HUP", "INT"}) {
        SCOPED_TRACE(signal);
        const std::string script =
            std::string(DEDAR_PATH) +
            " & pid=$!\n"
            "handled() { mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' /proc/$pid/status); "
            "[ -n \"$mask\" ] && [ $(( 0x$mask & 0x4000 )) -ne 0 ]; }\n"
            "tries=0; until handled; do tries=$((tries + 1)); [ $tries -gt 600 ] && exit 97; "
            "sleep 0.1; done\n"
            "kill -" +
            signal + " $pid; wait $pid; echo \"status=$?\"\n";
        const std::filesystem::path home = std::filesystem::current_path() / "home";
        std::filesystem::create_directories(home);
        std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen", "PATH=/usr/bin:/bin",
                                                "HOME=" + home.string()};
        for (const std::string& entry :
             testing_support::passedOn({"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"}))
            environment.push_back(entry);
        const ProcessOutcome outcome = testing_support::runProcess(
            {.program = "/bin/sh", .arguments = {"-c", script}, .environment = environment});
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.status << outcome.err;
        EXPECT_EQ(outcome.out, "status=0\n") << outcome.err;
        // Nothing left where it was started.
        EXPECT_EQ(testing_support::listDirectory(std::filesystem::current_path()),
                  std::vector<std::string>{"home"});
    }
}

// What the probe preloaded into the program read from its windows.
struct QtTextsCase {
    const char* name;
    const char* lang;
    std::string ok;
    std::string cancel;
    std::string copy; // how the context menu's copy entry starts
};

void PrintTo(const QtTextsCase& c, std::ostream* os)
{
    *os << c.name;
}

class InASession : public testing_support::InScratchDirectory,
                   public ::testing::WithParamInterface<QtTextsCase> {};

TEST_P(InASession, QtsButtonsAndMenusSpeakTheSessionsLanguage)
{
    const QtTextsCase& c = GetParam();
    const ProcessOutcome outcome =
        runDedar({"QT_QPA_PLATFORM=offscreen", std::string("LANG=") + c.lang,
                  std::string("LD_PRELOAD=") + DEDAR_QT_TEXTS_PROBE});
    EXPECT_TRUE(outcome.exitedWith(0))
        << outcome.status << " signal " << outcome.signal << outcome.err;
    EXPECT_NE(outcome.out.find("ok=" + c.ok + "\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("cancel=" + c.cancel + "\n"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("|" + c.copy), std::string::npos) << outcome.out;
}

INSTANTIATE_TEST_SUITE_P(Dedar, InASession,
                         ::testing::Values(QtTextsCase{"Chinese", "zh_CN.UTF-8", "确定", "取消",
                                                       "复制"},
                                           QtTextsCase{"C", "C", "OK", "Cancel", "&Copy"}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
