// The program's help window: finding the help file, showing it, closing
// it by its title.
#include "platform/Help.h"
#include "platform/HelpFileReading.h"
#include "platform/Shell.h"
#include "tests/support/AsOrdinaryUser.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/ScriptedBoxes.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

// GCC says it builds under AddressSanitizer with a macro, clang with a
// feature test.
#if defined(__SANITIZE_ADDRESS__)
#define DEDAR_UNDER_ADDRESS_SANITIZER
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DEDAR_UNDER_ADDRESS_SANITIZER
#endif
#endif

namespace {

using testing_support::writeFileBytes;

// An empty file of that name, to be given a size.
std::filesystem::path writeEmpty(const char* name)
{
    // The path is returned so that the caller can pass it straight to resize_file.
    writeFileBytes(name, "");
    return name;
}

class HelpWindow : public testing_support::InScratchDirectory {
protected:
    QString inScratch(const char* name) const
    {
        // The absolute path of a name in the current folder, which is the form findHelpFile is
        // expected to return.
        return QDir(QDir::currentPath()).absoluteFilePath(QString::fromUtf8(name));
    }
    static QString shownText(QWidget* window)
    {
        // The help window may itself be the browser or may contain one; if there is neither, the
        // text is empty.
        auto* browser = qobject_cast<QTextBrowser*>(window);
        if (browser == nullptr)
            browser = window->findChild<QTextBrowser*>();
        return browser != nullptr ? browser->toPlainText() : QString();
    }
};

TEST_F(HelpWindow, FindsTheFileWhateverTheCaseOfItsName)
{
    writeFileBytes(scratch() / "help.hlp", "<html></html>");
    writeFileBytes(scratch() / "Mixed.HLP", "<html></html>");
    // A folder carrying the help file's name must not count as found.
    std::filesystem::create_directory(scratch() / "folder.hlp");
    const struct {
        const char* asked;
        const char* found; // empty: not found anywhere
    } cases[] = {
        {"help.hlp", "help.hlp"},        {"HELP.hlp", "help.hlp"},   {"Help.HLP", "help.hlp"},
        {"mixed.hlp", "Mixed.HLP"},      {"MIXED.HLP", "Mixed.HLP"}, {"folder.hlp", ""},
        {"nowhere-to-be-found.hlp", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        // An empty found entry means the expected result is an empty string.
        const QString expected = *c.found ? inScratch(c.found) : QString();
        EXPECT_EQ(platform::findHelpFile(QString::fromUtf8(c.asked)), expected);
    }
}

TEST_F(HelpWindow, AnExactNameWinsOverOneThatDiffersInCase)
{
    // Two names differing only in case can both exist here, and each request must get its exact
    // match.
    writeFileBytes(scratch() / "help.hlp", "lower");
    writeFileBytes(scratch() / "HELP.hlp", "upper");
    EXPECT_EQ(platform::findHelpFile(QStringLiteral("HELP.hlp")), inScratch("HELP.hlp"));
    EXPECT_EQ(platform::findHelpFile(QStringLiteral("help.hlp")), inScratch("help.hlp"));
}

TEST_F(HelpWindow, ShowsTheHelpFileInOneReusedWindowAndClosesByTitle)
{
    writeFileBytes(scratch() / "help.hlp",
                   "<html><head><meta charset=\"utf-8\"><title>别的标题</title></head>"
                   "<body><h1>云笺dedar使用说明</h1><p>立即生成！</p></body></html>");
    QWidget mainWindow;
    mainWindow.setWindowTitle(QStringLiteral("云笺dedar"));
    mainWindow.show();

    // The expected title comes from the window itself, not from the page's title element, which
    // says something else.
    QWidget* help = platform::showHelpContents(QStringLiteral("help.hlp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("dedar帮助"));
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("云笺dedar使用说明")));
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("立即生成！")));
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(help));

    // Asking again, even in another case, must return the same window rather than open a second
    // one.
    EXPECT_EQ(platform::showHelpContents(QStringLiteral("HELP.hlp")), help);

    // Only the help window closes; the main window, with another title, stays visible.
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(mainWindow.isVisible());

    // Opened again after closing, it comes back.
    QWidget* again = platform::showHelpContents(QStringLiteral("help.hlp"));
    EXPECT_TRUE(again->isVisible());
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
    EXPECT_FALSE(again->isVisible());
}

TEST_F(HelpWindow, EscClosesItAndOtherKeysDoNot)
{
    writeFileBytes(scratch() / "help.hlp",
                   "<html><body><h1>dedar</h1><p>一</p><p>二</p><p>三</p></body></html>");
    QWidget* help = platform::showHelpContents(QStringLiteral("help.hlp"));
    ASSERT_NE(help, nullptr);
    help->activateWindow();
    // Waiting for activation makes the key clicks below reach the help window's focus widget.
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // Keys go where the keyboard focus is, as a user's do.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    // Navigation keys and Return must leave the window open.
    for (Qt::Key key : {Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_Return})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_TRUE(help->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());

    // Closed by Esc it only hid, and opens again.
    EXPECT_EQ(platform::showHelpContents(QStringLiteral("help.hlp")), help);
    EXPECT_TRUE(help->isVisible());
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
}

TEST_F(HelpWindow, AMissingFileIsReportedInTheHelpWindow)
{
    // A missing file still opens the window, showing text that names the file and says it was not
    // found.
    QWidget* help = platform::showHelpContents(QStringLiteral("nowhere-to-be-found.hlp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("dedar帮助"));
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("nowhere-to-be-found.hlp")));
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("找不到")));
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpWindow, ClosingByTitleTouchesOnlyWindowsOfThatTitle)
{
    QWidget sameTitle;
    sameTitle.setWindowTitle(QStringLiteral("dedar帮助"));
    QWidget otherTitle;
    // A trailing space makes a different title, which must be left open. The hidden window with
    // the exact title must stay hidden.
    otherTitle.setWindowTitle(QStringLiteral("dedar帮助 "));
    QWidget hidden;
    hidden.setWindowTitle(QStringLiteral("dedar帮助"));
    sameTitle.show();
    otherTitle.show();
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
    EXPECT_FALSE(sameTitle.isVisible());
    EXPECT_TRUE(otherTitle.isVisible());
    EXPECT_FALSE(hidden.isVisible());
}

TEST_F(HelpWindow, TheProgramsHelpFileOpensThroughTheShellAndCoversTheProgram)
{
    // The help file shipped in the source tree is copied in, so its real contents are checked.
    writeFileBytes(scratch() / "help.hlp",
                   testing_support::readFileBytes(DEDAR_SOURCE_DIR "/resources/help.hlp"));
    platform::setShellRecorder({});
    // The name is given in another case, so it also goes through the case-insensitive lookup.
    platform::shellOpen(QStringLiteral("HELP.hlp"));

    QWidget* help = nullptr;
    // The visible top-level window with the help title is searched for; if several match, the last
    // one found is kept.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("dedar帮助"))
            help = window;
    }
    ASSERT_NE(help, nullptr) << "the shell did not open the help window";
    const QString text = shownText(help);
    // Words the shipped help must contain: the program's name, its letter types and commands, its
    // file names and a conversion command.
    for (const char* expected :
         {"云笺dedar", "传统型", "数码革命型", "电波篇", "无敌型", "立即生成！", "清空当前页",
          "清空所有页", "新情书", "退出", "向导", "设置", "qtx.txt", "smx.txt", "dbx.txt",
          "wdx.txt", "iconv -f GBK -t UTF-8", "dedar-letter"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
}

// A help file is whatever was left in the folder the program starts in:
// it shows, but what it points at is read only from its own folder and
// only when it is a plain file, never a device, a pipe or a file outside.
TEST_F(HelpWindow, AHostileHelpFileShowsWithoutReadingWhatItPointsAt)
{
    // Should a device ever be read again, the test fails on memory rather
    // than taking the machine's (the sanitizers need the address space).
#if !defined(DEDAR_UNDER_ADDRESS_SANITIZER)
    rlimit before{};
    // The address space is capped at 8 GiB (8 << 30 bytes) while the hard limit is kept, so that
    // reading a device fails fast. It is skipped under AddressSanitizer.
    getrlimit(RLIMIT_AS, &before);
    const rlimit capped{rlim_t(8) << 30, before.rlim_max};
    setrlimit(RLIMIT_AS, &capped);
#endif
    const std::filesystem::path folder = scratch() / "start";
    std::filesystem::create_directory(folder);
    // The program starts in a subfolder, so ../ in the page points into the scratch folder,
    // outside the help file's own folder.
    std::filesystem::current_path(folder);
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QStringLiteral("inside.png")));
    ASSERT_TRUE(picture.save(QString::fromStdString((scratch() / "outside.png").string())));
    writeFileBytes(scratch() / "outside.html", "<html><body><p>外面的页</p></body></html>");
    writeFileBytes(folder / "inside.html", "<html><body><p>里面的页</p></body></html>");
    // A link to a device, a link to a picture outside the folder, and a pipe, each disguised as a
    // .png beside the help file.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.png");
    std::filesystem::create_symlink(scratch() / "outside.png", folder / "link.png");
    ASSERT_EQ(mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    // The page refers to every one of them, plus one plain picture and page beside it, both as
    // images and as links.
    writeFileBytes(folder / "help.hlp",
                   "<html><head><meta charset=\"utf-8\"></head><body><p>帮助正文</p>"
                   "<img src=\"/dev/zero\"><img src=\"file:///dev/zero\"><img src=\"zero.png\">"
                   "<img src=\"pipe.png\"><img src=\"../outside.png\"><img src=\"link.png\">"
                   "<img src=\"inside.png\">"
                   "<p><a href=\"../outside.html\">外面</a> <a href=\"/dev/zero\">零</a> "
                   "<a href=\"inside.html\">里面</a></p></body></html>");

    auto* help =
        qobject_cast<QTextBrowser*>(platform::showHelpContents(QStringLiteral("help.hlp")));
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    // Laid out and drawn, every picture has been asked for.
    help->viewport()->grab();
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("帮助正文")));
    QTextDocument* page = help->document();
    // A picture counts as loaded only if the resource has the 4 by 3 size of the test picture.
    const auto loaded = [&](const char* name) {
        const QVariant shown =
            page->resource(QTextDocument::ImageResource, QUrl(QString::fromUtf8(name)));
        return qvariant_cast<QImage>(shown).size() == picture.size();
    };
    EXPECT_TRUE(loaded("inside.png")) << "the picture beside the help is shown";
    for (const char* refused :
         {"/dev/zero", "file:///dev/zero", "zero.png", "pipe.png", "../outside.png", "link.png"})
        EXPECT_FALSE(loaded(refused)) << refused;

    // A click on a link outside stays on the page; one beside it follows.
    const auto clickLink = [&](const QString& text) {
        // The link's text is found, and a cursor one character past its start lands inside the
        // anchor. Clicking the centre of that cursor's rectangle hits the link.
        const QTextCursor found = page->find(text);
        ASSERT_FALSE(found.isNull()) << text.toStdString();
        QTextCursor inside(page);
        inside.setPosition(found.selectionStart() + 1);
        const QPoint at = help->cursorRect(inside).center();
        QTest::mouseClick(help->viewport(), Qt::LeftButton, {}, at);
    };
    for (const QString& link : {QStringLiteral("外面"), QStringLiteral("零")}) {
        SCOPED_TRACE(link.toStdString());
        clickLink(link);
        EXPECT_TRUE(shownText(help).contains(QStringLiteral("帮助正文")));
    }
    clickLink(QStringLiteral("里面"));
    // Following the link that is beside the help file proves that the clicks land, so the refused
    // links above really were clicked.
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("里面的页"))) << "the test's clicks land";
#if !defined(DEDAR_UNDER_ADDRESS_SANITIZER)
    // The original limit is restored before the cleanup.
    setrlimit(RLIMIT_AS, &before);
#endif
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
    // The current folder is moved back to the scratch folder, which the fixture works in.
    std::filesystem::current_path(scratch());
}

// A help file that cannot be read is said in an error box naming it and
// why, and the next one in the search order is tried; here there is none.
TEST_F(HelpWindow, AHelpFileThatCannotBeReadIsSaidInAnErrorBox)
{
    // Each case makes help.hlp unreadable in one way and names the reason expected in the error
    // box.
    const struct {
        const char* name;
        std::function<void()> make;
        const char* reason;
    } cases[] = {
        {"pipe", [] { ASSERT_EQ(mkfifo("help.hlp", 0600), 0); }, "它不是普通文件"},
        {"device", [] { std::filesystem::create_symlink("/dev/zero", "help.hlp"); },
         "它不是普通文件"},
        {"too large", [] { std::filesystem::resize_file(writeEmpty("help.hlp"), 5 << 20); },
         "它大于 4 MiB"},
        // Last, as it starts the program in a folder of the scratch one.
        {"link out of the folder",
         [] {
             writeFileBytes("elsewhere.html", "<html><body>别处</body></html>");
             std::filesystem::create_directory("start");
             std::filesystem::current_path("start");
             std::filesystem::create_symlink("../elsewhere.html", "help.hlp");
         },
         "它不在帮助文件所在的目录里"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case's file is removed first; for the first case there is none, and remove
        // then simply returns false.
        std::filesystem::remove("help.hlp");
        c.make();
        testing_support::ScriptedBoxes boxes;
        boxes.answerOk();
        // The expected box names the absolute path in the current folder, which for the last case
        // is the start folder.
        QWidget* help = platform::showHelpContents(QStringLiteral("help.hlp"));
        ASSERT_EQ(boxes.shown().size(), 1);
        testing_support::expectBox(boxes.shown()[0], platform::BoxIcon::Critical,
                                   QStringLiteral("dedar"),
                                   QStringLiteral("帮助文件“%1”打不开：%2。")
                                       .arg(inScratch("help.hlp"), QString::fromUtf8(c.reason)),
                                   {platform::BoxButton::Ok});
        EXPECT_TRUE(help->isVisible());
        // With no other file to try, the window falls back to its not-found text.
        EXPECT_TRUE(shownText(help).contains(QStringLiteral("找不到"))) << "nothing else to show";
        platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
    }
    // The last case changed the current folder, so it is moved back for the fixture.
    std::filesystem::current_path(scratch());
}

// A help file whose permissions forbid reading it, as a user whom they
// bind meets it (the tests run as root, whom they do not).
TEST_F(HelpWindow, AHelpFileItMayNotReadIsRefusedWithTheReason)
{
    writeFileBytes("help.hlp", "<html><body>帮助</body></html>");
    // No permission bits at all; only a user other than root is bound by them.
    std::filesystem::permissions("help.hlp", std::filesystem::perms::none);
    const QString folder = QDir::currentPath();
    // readHelpFile is called directly as an ordinary user, and only its refusal text is returned
    // out of that context.
    const std::string refusal = testing_support::asOrdinaryUser(scratch(), [&] {
        return platform::readHelpFile(folder + QStringLiteral("/help.hlp"), folder)
            .refusal.toStdString();
    });
    EXPECT_EQ(refusal, "没有读它的权限");
}

} // namespace
