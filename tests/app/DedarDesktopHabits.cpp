// The real windowed program, run as a user runs it, more than once: the
// choices of 选项 hold from one run to the next, and a help file that
// cannot be read in the start folder gives way to the one beside the
// program. A probe preloaded into it acts and reports (probe/
// DesktopHabitsProbe.cpp); the settings go to a folder of the test's own.
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/RunDedar.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using testing_support::ProcessOutcome;

class DedarDesktopHabits : public testing_support::InScratchDirectory {
protected:
    // Runs the program once with the probe taking `steps`, its settings
    // under the scratch folder; `more` is added to its environment.
    ProcessOutcome runWithProbe(const std::string& steps, std::vector<std::string> more = {})
    {
        more.insert(more.end(),
                    {"QT_QPA_PLATFORM=offscreen",
                     "XDG_CONFIG_HOME=" + (scratch() / "config").string(),
                     "LD_PRELOAD=" DEDAR_DESKTOP_HABITS_PROBE, "DEDAR_PROBE_STEPS=" + steps});
        ProcessOutcome outcome = testing_support::runDedar(DEDAR_PATH, std::move(more));
        EXPECT_TRUE(outcome.exitedWith(0)) << outcome.status << " signal " << outcome.signal << "\n"
                                           << outcome.err;
        return outcome;
    }

    static bool says(const ProcessOutcome& outcome, const std::string& line)
    {
        return outcome.out.find(line + "\n") != std::string::npos;
    }
};

TEST_F(DedarDesktopHabits, TheChoicesOfTheOptionsMenuHoldFromRunToRun)
{
    // The first run starts on 素笺 in 宋体, dated.
    const ProcessOutcome fresh = runWithProbe("");
    EXPECT_TRUE(says(fresh, "checked=N13,N16,N19")) << fresh.out;

    const ProcessOutcome first = runWithProbe("options,choose:N15,choose:N20,choose:N16");
    EXPECT_TRUE(says(first, "checked=N15,N20")) << first.out;
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch() / "config" / "dedar" / "dedar.conf"));

    const ProcessOutcome second = runWithProbe("");
    EXPECT_TRUE(says(second, "checked=N15,N20")) << second.out;

    // 楷体 gone meanwhile: that run sets letters in 宋体, and the choice is
    // kept for when it is back.
    const std::filesystem::path fonts = scratch() / "fonts.conf";
    testing_support::writeFileBytes(
        fonts, "<?xml version=\"1.0\"?><!DOCTYPE fontconfig SYSTEM \"fonts.dtd\"><fontconfig>"
               "<dir>/usr/share/fonts/opentype/noto</dir><cachedir>" +
                   (scratch() / "font-cache").string() + "</cachedir></fontconfig>");
    const ProcessOutcome withoutKai = runWithProbe("", {"FONTCONFIG_FILE=" + fonts.string()});
    EXPECT_TRUE(says(withoutKai, "checked=N15,N19")) << withoutKai.out;
    EXPECT_TRUE(says(withoutKai, "kai=disabled")) << withoutKai.out;

    const ProcessOutcome kaiBack = runWithProbe("");
    EXPECT_TRUE(says(kaiBack, "checked=N15,N20")) << kaiBack.out;
    EXPECT_TRUE(says(kaiBack, "kai=enabled")) << kaiBack.out;

    // And chosen back, so it stays.
    runWithProbe("options,choose:N13,choose:N19,choose:N16");
    const ProcessOutcome last = runWithProbe("");
    EXPECT_TRUE(says(last, "checked=N13,N16,N19")) << last.out;
}

// Each paper of 信纸, the vertical one too, is the one the next run starts on.
TEST_F(DedarDesktopHabits, EveryPaperChosenHoldsFromRunToRun)
{
    // Each entry, and what the next run then has checked.
    const std::pair<std::string, std::string> papers[] = {{"N21", "N16,N19,N21"},
                                                          {"N14", "N14,N16,N19"},
                                                          {"N15", "N15,N16,N19"},
                                                          {"N13", "N13,N16,N19"}};
    for (const auto& [paper, checked] : papers) {
        SCOPED_TRACE(paper);
        runWithProbe("options,choose:" + paper);
        const ProcessOutcome next = runWithProbe("");
        EXPECT_TRUE(says(next, "checked=" + checked)) << next.out;
    }
}

// A help.hlp in the start folder that is no file to read is said in an
// error box, and the help beside the program is shown instead.
TEST_F(DedarDesktopHabits, AHelpFileThatCannotBeReadGivesWayToTheOneBesideTheProgram)
{
    ASSERT_EQ(mkfifo("help.hlp", 0600), 0);
    const ProcessOutcome outcome = runWithProbe("help");
    const std::string start = std::filesystem::current_path().string();
    EXPECT_TRUE(says(outcome, "box=帮助文件“" + start + "/help.hlp”打不开：它不是普通文件。"))
        << outcome.out;
    const std::string beside =
        (std::filesystem::path(DEDAR_PATH).parent_path() / "help.hlp").string();
    EXPECT_TRUE(says(outcome, "help=" + beside)) << outcome.out;
}

} // namespace
