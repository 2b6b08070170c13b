// The general error handler: errors become error boxes and the program
// goes on with the next event.
#include "platform/ErrorHandler.h"
#include "tests/support/ScriptedBoxes.h"
#include "tests/support/Typing.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>

using platform::BoxButton;
using platform::BoxIcon;

namespace {

// One row per kind of throw: the name shown in the failure trace, the handler that throws, and the
// exact text the error box must carry.
struct ThrowCase {
    const char* name;
    std::function<void()> handler;
    QString expectedText;
};

// An error type the handler has never heard of: its text is UTF-8 all the
// same, as every error's is.
class ErrorOfItsOwn : public std::exception {
public:
    const char* what() const noexcept override { return "Cannot start printing on 情书.pdf"; }
};

TEST(ErrorHandler, GuardedShowsWhatWasThrownAndReturns)
{
    // The last row throws an int, which carries no text, so its box must show a fixed message
    // instead of anything taken from the throw.
    const std::vector<ThrowCase> cases = {
        {"standard error", [] { throw std::runtime_error("I/O error 5 qtx.txt"); },
         QStringLiteral("I/O error 5 qtx.txt")},
        // Read as GBK, these bytes would show as other characters.
        {"standard error in UTF-8", [] { throw std::runtime_error("写不进 情书.txt"); },
         QStringLiteral("写不进 情书.txt")},
        {"an error type of its own", [] { throw ErrorOfItsOwn(); },
         QStringLiteral("Cannot start printing on 情书.pdf")},
        {"a character beyond the basic plane",
         [] { throw std::runtime_error("Disk full: 给她的信😀.txt (short write)"); },
         QStringLiteral("Disk full: 给她的信😀.txt (short write)")},
        {"something else", [] { throw 42; }, QStringLiteral("出了一个说不清的错，程序接着运行。")},
    };
    // Made once and shared by every case, so each box can be checked for having this same window
    // as its parent.
    QWidget owner;
    for (const ThrowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A recorder is made anew on each pass, so the size check of 1 below counts only the box
        // of this case.
        testing_support::ScriptedBoxes boxes;
        boxes.answerOk();
        // The throw must stop inside guarded: it shows one box and then returns normally to the
        // caller.
        EXPECT_NO_THROW(platform::guarded(&owner, c.handler));
        ASSERT_EQ(boxes.shown().size(), 1);
        const platform::BoxRequest& box = boxes.shown().front();
        testing_support::expectBox(box, BoxIcon::Critical, QStringLiteral("dedar"), c.expectedText,
                                   {BoxButton::Ok});
        EXPECT_EQ(box.parent, &owner);
    }
}

TEST(ErrorHandler, AFileSystemErrorShowsItsPathAsTheFileSystemSpellsIt)
{
    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    // A missing file makes std::filesystem::file_size throw a filesystem_error whose message
    // contains the path. Only that the path is contained is checked, since the rest of the message
    // is the library's own wording.
    platform::guarded(nullptr,
                      [] { static_cast<void>(std::filesystem::file_size("没有的情书.txt")); });
    ASSERT_EQ(boxes.shown().size(), 1);
    const QString text = boxes.shown().front().text;
    EXPECT_TRUE(text.contains(QStringLiteral("没有的情书.txt"))) << text.toStdString();
}

TEST(ErrorHandler, AHandlerThatFinishesShowsNoBox)
{
    testing_support::ScriptedBoxes boxes;
    int runs = 0;
    // With no throw the handler runs exactly once and no box is recorded.
    platform::guarded(nullptr, [&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(boxes.shown().isEmpty());
}

TEST(ErrorHandler, AClickedButtonWhoseHandlerThrowsLeavesTheProgramRunning)
{
    QWidget window;
    auto* button = new QPushButton(QStringLiteral("立即生成！"), &window);
    window.show();
    int clicks = 0;
    // The handler throws only on the first click, so the second click shows whether the connection
    // still works after an error.
    platform::onEvent(button, &QPushButton::clicked, &window, [&] {
        ++clicks;
        if (clicks == 1)
            throw std::runtime_error("File access denied 无敌.txt");
    });

    testing_support::ScriptedBoxes boxes;
    boxes.answerOk();
    // The click goes through Qt's signal dispatch, so the exception has to be caught before it
    // reaches the event loop.
    testing_support::click(button);
    ASSERT_EQ(boxes.shown().size(), 1);
    EXPECT_EQ(boxes.shown().front().text, QStringLiteral("File access denied 无敌.txt"));
    EXPECT_EQ(boxes.shown().front().icon, BoxIcon::Critical);

    // The next click runs the handler again, which now succeeds quietly.
    testing_support::click(button);
    EXPECT_EQ(clicks, 2);
    // The count stays at 1 because the second, successful run adds no box.
    EXPECT_EQ(boxes.shown().size(), 1);
}

} // namespace
