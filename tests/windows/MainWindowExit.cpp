// Leaving the program: the exit command with its confirmation, which also
// closes the help window, and the window's close box, which asks nothing.
#include "MainWindowDriver.h"

#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace main_window_testing {
namespace {

// Fixture for leaving the program. It writes help.hlp before each test and closes every help
// window after it, so a window left by one test is never counted in the next. chooseExit runs a
// command the same way the clear tests do: a menu entry when one has that name, else the button.
class MainWindowExit : public MainWindowTest {
protected:
    void SetUp() override
    {
        testing_support::writeFileBytes("help.hlp", "<html><body><h1>dedar</h1></body></html>");
    }
    void TearDown() override { platform::closeTopLevelWindowsTitled(helpTitle()); }

    void openHelp()
    {
        clickButton("BitBtn4");
        // An ASSERT here ends only openHelp, not the test. The test's later checks on the help
        // window then fail on their own.
        ASSERT_EQ(visibleWindowsTitled(helpTitle()), 1);
    }
    void chooseExit(const char* control)
    {
        if (QAction* entry = action(control))
            entry->trigger();
        else
            clickButton(control);
    }
};

class ExitCommand : public MainWindowExit, public ::testing::WithParamInterface<const char*> {};

TEST_P(ExitCommand, OkClosesTheHelpWindowAndTheMainWindow)
{
    fillInAndGenerate();
    openHelp();
    // Created after setup, so it counts only closes caused by the exit command.
    QSignalSpy closed(form(), &TForm1::closed);

    boxes.answerOk();
    chooseExit(GetParam());

    ASSERT_EQ(boxes.shown().size(), 1);
    // Unlike the clear confirmations, this box defaults to OK.
    expectConfirmation(boxes.shown()[0], QStringLiteral("真的要退出dedar吗？"),
                       platform::BoxButton::Ok);
    // OK also closes the help window; the close box in the test further down does not.
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 0);
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(closed.count(), 1);
    // Nothing is saved on the way out.
    EXPECT_EQ(scratchFiles(), (std::vector<std::string>{"help.hlp", "wdx.txt"}));
}

TEST_P(ExitCommand, CancelKeepsEverythingOpen)
{
    fillInAndGenerate();
    openHelp();
    const std::vector<QString> fields = allFields();
    const QString letter = preview()->toPlainText();
    QSignalSpy closed(form(), &TForm1::closed);

    boxes.answerCancel();
    chooseExit(GetParam());

    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 1);
    EXPECT_TRUE(form()->isVisible());
    EXPECT_EQ(closed.count(), 0);
    EXPECT_EQ(allFields(), fields);
    EXPECT_EQ(preview()->toPlainText(), letter);
}

// The exit button and the menu entry must behave alike. The lambda names the two instances BitBtn3
// and N5.
INSTANTIATE_TEST_SUITE_P(MainWindow, ExitCommand, ::testing::Values("BitBtn3", "N5"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(MainWindowExit, CloseBoxAsksNothingAndLeavesTheHelpWindowOpen)
{
    openHelp();
    QSignalSpy closed(form(), &TForm1::closed);
    ASSERT_NE(form()->windowHandle(), nullptr);
    form()->windowHandle()->close(); // what the window manager's close box does

    EXPECT_TRUE(boxes.shown().isEmpty());
    EXPECT_FALSE(form()->isVisible());
    EXPECT_EQ(closed.count(), 1);
    // Closing through the window handle leaves the help window visible.
    EXPECT_EQ(visibleWindowsTitled(helpTitle()), 1);
}

// The message loop ends with the main window, even while the help window
// is still open.
TEST_F(MainWindowExit, ProgramEndsWhenTheMainWindowCloses)
{
    // Hidden because run() shows it. The zero-delay timers below fire only once run() has started
    // the message loop.
    form()->hide(); // run() shows it
    bool helpWasOpen = false;
    bool timedOut = false;
    // Opens help once the loop runs, then queues the close one turn later. This way the help
    // window is up before the main window goes.
    QTimer::singleShot(0, form(), [&] {
        clickButton("BitBtn4");
        helpWasOpen = visibleWindowsTitled(helpTitle()) == 1;
        QTimer::singleShot(0, form(), [&] { form()->windowHandle()->close(); });
    });
    QTimer guard;
    guard.setSingleShot(true);
    // If the loop is still running after 10 s, exit(2) ends it, and timedOut tells this failure
    // apart from a normal end.
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(2);
    });
    guard.start(10000);

    const int status = windows.run();

    EXPECT_TRUE(helpWasOpen);
    EXPECT_FALSE(timedOut) << "the message loop went on after the main window closed";
    // 0 is the status of the loop ending on its own with the main window.
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(form()->isVisible());
    EXPECT_TRUE(boxes.shown().isEmpty());
}

} // namespace
} // namespace main_window_testing
