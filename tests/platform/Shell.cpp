// The shell facade: requests are recorded in tests, and help files open
// in the program's own window.
#include "platform/Shell.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

// Every top-level widget is searched, so the help window is found wherever it was created, but it
// counts only while visible. A closed window that still exists does not count.
bool helpWindowVisible()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("dedar帮助"))
            return true;
    }
    return false;
}

class Shell : public testing_support::InScratchDirectory {
protected:
    // The recorder lambda in the first test captures a local list by reference, so it is cleared
    // after each test and a later shellOpen cannot write into that ended list.
    ~Shell() override { platform::setShellRecorder({}); }
};

TEST_F(Shell, ARecorderTakesEveryRequestAndNothingOpens)
{
    // The help file exists, so when no window opens, that is because of the recorder and not
    // because the file is missing.
    testing_support::writeFileBytes(scratch() / "help.hlp", "<html>help</html>");
    QStringList recorded;
    platform::setShellRecorder([&](const QString& target) { recorded.append(target); });
    const QStringList targets = {QStringLiteral("mailto:yunjian@example.com"),
                                 QStringLiteral("http://www.example.com/"),
                                 QStringLiteral("https://example.org/情书"),
                                 QStringLiteral("HELP.hlp"), QStringLiteral("qtx.txt")};
    for (const QString& target : targets)
        platform::shellOpen(target);
    // Each target, the help file name included, reaches the recorder unchanged and in order.
    EXPECT_EQ(recorded, targets);
    EXPECT_FALSE(helpWindowVisible());
}

TEST_F(Shell, HelpFilesOfAnyCaseOpenTheHelpWindow)
{
    testing_support::writeFileBytes(scratch() / "help.hlp", "<html>help</html>");
    // Three spellings of the scratch file's name must each open the window. SCOPED_TRACE adds the
    // spelling to any failure.
    for (const char* target : {"HELP.hlp", "help.HLP", "Help.Hlp"}) {
        SCOPED_TRACE(target);
        platform::shellOpen(QString::fromUtf8(target));
        EXPECT_TRUE(helpWindowVisible());
        // The window is closed before the next spelling, so the next visibility check proves a new
        // opening and not a leftover window.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->windowTitle() == QStringLiteral("dedar帮助"))
                window->close();
        }
        EXPECT_FALSE(helpWindowVisible());
    }
}

} // namespace
