// What a desktop user expects of every window: F1 opens the help, navy
// text stays readable on a dark palette, and the note on where the letters
// go says which directory that is.
#include "MainWindowDriver.h"

#include "platform/ModalWindows.h"
#include "platform/NavyText.h"
#include "platform/Shell.h"
#include "tests/support/DarkPalette.h"
#include "windows/Unit2.h"

#include <QDialog>
#include <QHelpEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollBar>
#include <QTextBrowser>
#include <QToolTip>
#include <QWindow>

#include <filesystem>
#include <string>

namespace main_window_testing {
namespace {

const QColor kNavy(0, 0, 128);

class DesktopHabits : public MainWindowTest {
protected:
    DesktopHabits()
    {
        platform::setShellRecorder([this](const QString& target) { opened.append(target); });
    }
    ~DesktopHabits() override { platform::setShellRecorder({}); }

    QLabel* credit() { return child<QLabel>(form(), "Note6"); }

    QStringList opened;
};

// Makes `window` active and presses F1 where the keyboard focus is. A
// dialog counts as active while its parent is, so the wait is for the
// application's active window itself.
void pressF1In(QWidget* window)
{
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }));
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus != nullptr ? focus : window, Qt::Key_F1);
}

TEST_F(DesktopHabits, F1OpensTheHelpContentsInEveryWindow)
{
    // In the main window F1 is the key of 帮助 → 内容 itself, shown there.
    EXPECT_EQ(action("N6")->shortcut(), QKeySequence(Qt::Key_F1));
    edit(1)->setFocus();
    pressF1In(form());
    EXPECT_EQ(opened, QStringList{QStringLiteral("HELP.hlp")});

    // Each dialog, opened modally by its menu entry.
    for (const char* entry : {"W1", "N7", "A1"}) {
        SCOPED_TRACE(entry);
        opened.clear();
        QStringList openedInDialog;
        platform::driveNextModal([&](QDialog& dialog) {
            pressF1In(&dialog);
            openedInDialog = opened;
            dialog.reject();
        });
        action(entry)->trigger();
        EXPECT_FALSE(platform::modalDriverPending());
        EXPECT_EQ(openedInDialog, QStringList{QStringLiteral("HELP.hlp")});
    }
    EXPECT_TRUE(boxes.shown().isEmpty());
}

// The wizard is modal, yet the help F1 opens from it can be read: it
// shows over the wizard and takes the keys, and Esc closes the help alone.
// The keys go to the windows as the window system sends them, where a
// window a modal dialog blocks would get none.
TEST_F(DesktopHabits, TheHelpOpenedFromTheWizardTakesTheKeysAndEscClosesItAlone)
{
    platform::setShellRecorder({}); // the program's own help window
    std::string page = "<html><head><meta charset=\"utf-8\"></head><body><h1>帮助</h1>";
    for (int paragraph = 1; paragraph <= 200; ++paragraph)
        page += "<p>第 " + std::to_string(paragraph) + " 段</p>";
    testing_support::writeFileBytes("help.hlp", page + "</body></html>");

    QTextBrowser* help = nullptr;
    bool active = false;
    int scrolledFrom = -1;
    int scrolledTo = -1;
    bool closedByEsc = false;
    bool wizardStayed = false;
    platform::driveNextModal([&](QDialog& wizard) {
        pressF1In(&wizard);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && window->windowTitle() == helpTitle())
                help = qobject_cast<QTextBrowser*>(window);
        }
        if (help == nullptr || !QTest::qWaitForWindowExposed(help)) {
            wizard.reject();
            return;
        }
        active = QTest::qWaitFor([&] { return QApplication::activeWindow() == help; }, 2000);
        scrolledFrom = help->verticalScrollBar()->value();
        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        QTest::keyClick(help->windowHandle(), Qt::Key_PageDown);
        scrolledTo = help->verticalScrollBar()->value();
        QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
        closedByEsc = !help->isVisible();
        wizardStayed = wizard.isVisible();
        wizard.reject();
    });
    action("W1")->trigger();

    ASSERT_NE(help, nullptr) << "F1 in the wizard showed no help";
    EXPECT_TRUE(active) << "the help did not become the active window";
    EXPECT_GT(scrolledTo, scrolledFrom) << "Page Down did not scroll the help";
    EXPECT_TRUE(closedByEsc);
    EXPECT_TRUE(wizardStayed) << "Esc in the help closed the wizard";
    EXPECT_TRUE(boxes.shown().isEmpty());

    // Opened again from the main window, it is a window of its own again.
    QWidget* again = platform::showHelpContents(QStringLiteral("help.hlp"));
    EXPECT_EQ(again, help);
    EXPECT_EQ(again->parentWidget(), nullptr);
    platform::closeTopLevelWindowsTitled(helpTitle());
}

// The text colour `label` draws with in each colour group keeps 4.5:1
// against the window colour of that group in `palette`.
void expectReadableOn(QLabel* label, const QPalette& palette)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        const QColor text = label->palette().color(group, QPalette::WindowText);
        const QColor behind = palette.color(group, QPalette::Window);
        EXPECT_GE(platform::contrastRatio(text, behind), platform::kReadableContrast)
            << label->objectName().toStdString() << ": " << text.name().toStdString() << " on "
            << behind.name().toStdString();
        EXPECT_GT(text.blue(), text.red()) << text.name().toStdString();
    }
}

TEST_F(DesktopHabits, TheCreditAndTheAboutLinksStayReadableOnADarkDesktop)
{
    EXPECT_EQ(credit()->text(), QStringLiteral("有情人终成眷属"));
    // Fusion's dark grey, a near-black, and a mid grey on which only a
    // darker blue than navy is readable.
    for (const QColor window :
         {QColor(0x35, 0x35, 0x35), QColor(0x1e, 0x1e, 0x1e), QColor(0x80, 0x80, 0x80)}) {
        SCOPED_TRACE(window.name().toStdString());
        const QPalette dark = testing_support::darkPalette(window);
        testing_support::ApplicationPalette scheme(dark);
        expectReadableOn(credit(), dark);
        platform::driveNextModal([&](QDialog& about) {
            for (const char* link : {"Label1", "Label2"})
                expectReadableOn(child<QLabel>(&about, link), dark);
            about.reject();
        });
        action("A1")->trigger();
        EXPECT_FALSE(platform::modalDriverPending());
    }

    // Back on the light palette: navy, as always.
    EXPECT_EQ(credit()->palette().color(QPalette::WindowText), kNavy);
    for (const char* link : {"Label1", "Label2"})
        EXPECT_EQ(child<QLabel>(form()->aboutBox(), link)->palette().color(QPalette::WindowText),
                  kNavy);
}

TEST_F(DesktopHabits, TheCreditFollowsAPaletteOfTheMainWindowAlone)
{
    const QPalette dark = testing_support::darkPalette(QColor(0x2b, 0x2b, 0x2b));
    form()->setPalette(dark);
    expectReadableOn(credit(), dark);
    form()->setPalette(QPalette());
    EXPECT_EQ(credit()->palette().color(QPalette::Active, QPalette::WindowText), kNavy);
    EXPECT_EQ(credit()->palette().color(QPalette::Inactive, QPalette::WindowText), kNavy);
}

QString pathText(const std::filesystem::path& path)
{
    return QString::fromStdString(std::filesystem::canonical(path).string());
}

TEST_F(DesktopHabits, TheNoteOnWhereTheLettersGoShowsThatDirectoryInItsTooltip)
{
    auto* note = child<QLabel>(form(), "Note4");
    EXPECT_EQ(note->text(), QStringLiteral("1.生成的情书都在程序运行的目录底下。"));
    EXPECT_EQ(note->toolTip(), pathText(scratch()));

    // What the pointer resting on it shows.
    const QPoint middle = note->rect().center();
    QHelpEvent hover(QEvent::ToolTip, middle, note->mapToGlobal(middle));
    QApplication::sendEvent(note, &hover);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), pathText(scratch()));
    QToolTip::hideText();

    // Started from another directory, the note names that one.
    const std::filesystem::path elsewhere = scratch() / "我的 情书";
    std::filesystem::create_directory(elsewhere);
    std::filesystem::current_path(elsewhere);
    {
        ProgramWindows startedThere;
        EXPECT_EQ(child<QLabel>(startedThere.Form1.get(), "Note4")->toolTip(), pathText(elsewhere));
    }
    std::filesystem::current_path(scratch());
}

} // namespace
} // namespace main_window_testing
