// Starting the windowed program: where there is no display, one clear line
// and exit status 1, rather than an abort inside Qt; on a display, Qt's own
// texts in the session's language.
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <fcntl.h>

#include <filesystem>

#include <string>
#include <vector>

namespace {

struct Outcome {
    bool exited = false;
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the program with exactly `environment`, its output in files.
Outcome runDedar(std::vector<std::string> environment)
{
    // An abort inside Qt must not leave a core file behind.
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);

    environment.push_back("PATH=/usr/bin:/bin");
    environment.push_back("HOME=" + std::filesystem::current_path().string());
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&files, 1, "out.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, "err.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string program = DEDAR_PATH;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = 0;
    Outcome outcome;
    const int spawned = posix_spawn(&pid, program.c_str(), &files, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&files);
    EXPECT_EQ(spawned, 0) << "cannot start " << program;
    if (spawned != 0)
        return outcome;
    int status = 0;
    waitpid(pid, &status, 0);
    outcome.exited = WIFEXITED(status);
    outcome.status = outcome.exited ? WEXITSTATUS(status) : -1;
    outcome.out = testing_support::readFileBytes("out.txt");
    outcome.err = testing_support::readFileBytes("err.txt");
    return outcome;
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
    const Outcome outcome = runDedar(GetParam().environment);
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.err,
              "dedar: no display found; start it on a desktop, or headless with: xvfb-run dedar\n");
    EXPECT_EQ(outcome.out, "");
}

INSTANTIATE_TEST_SUITE_P(Dedar, WithoutADisplay, ::testing::ValuesIn(kNoDisplayCases), printCase);

using DedarStartup = testing_support::InScratchDirectory;

TEST_F(DedarStartup, ANamedDisplayIsLeftToQt)
{
    // No server answers on this display: Qt itself gives up, not the check.
    const Outcome outcome = runDedar({"DISPLAY=:987654", "QT_QPA_PLATFORM=xcb"});
    EXPECT_EQ(outcome.err.find("no display found"), std::string::npos) << outcome.err;
    EXPECT_FALSE(outcome.exited && outcome.status == 0);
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
    const Outcome outcome =
        runDedar({"QT_QPA_PLATFORM=offscreen", std::string("LANG=") + c.lang,
                  std::string("LD_PRELOAD=") + DEDAR_QT_TEXTS_PROBE,
                  // A sanitised program takes a preloaded library that is not its runtime.
                  "ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"});
    EXPECT_TRUE(outcome.exited);
    EXPECT_EQ(outcome.status, 0) << outcome.err;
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
