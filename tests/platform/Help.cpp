// The program's help window: finding the help file, showing it, closing
// it by its title.
#include "platform/Help.h"
#include "platform/Shell.h"
#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTextBrowser>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

using testing_support::writeFileBytes;

class HelpWindow : public testing_support::InScratchDirectory {
protected:
    QString inScratch(const char* name) const
    {
        return QDir(QDir::currentPath()).absoluteFilePath(QString::fromUtf8(name));
    }
    static QString shownText(QWidget* window)
    {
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
        const QString expected = *c.found ? inScratch(c.found) : QString();
        EXPECT_EQ(platform::findHelpFile(QString::fromUtf8(c.asked)), expected);
    }
}

TEST_F(HelpWindow, AnExactNameWinsOverOneThatDiffersInCase)
{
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

    QWidget* help = platform::showHelpContents(QStringLiteral("help.hlp"));
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isWindow());
    EXPECT_TRUE(help->isVisible());
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), QStringLiteral("dedar帮助"));
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("云笺dedar使用说明")));
    EXPECT_TRUE(shownText(help).contains(QStringLiteral("立即生成！")));
    EXPECT_TRUE(QApplication::topLevelWidgets().contains(help));

    EXPECT_EQ(platform::showHelpContents(QStringLiteral("HELP.hlp")), help);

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
    ASSERT_TRUE(QTest::qWaitForWindowActive(help));
    // Keys go where the keyboard focus is, as a user's do.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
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
    writeFileBytes(scratch() / "help.hlp",
                   testing_support::readFileBytes(DEDAR_SOURCE_DIR "/resources/help.hlp"));
    platform::setShellRecorder({});
    platform::shellOpen(QStringLiteral("HELP.hlp"));

    QWidget* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == QStringLiteral("dedar帮助"))
            help = window;
    }
    ASSERT_NE(help, nullptr) << "the shell did not open the help window";
    const QString text = shownText(help);
    for (const char* expected :
         {"云笺dedar", "传统型", "数码革命型", "电波篇", "无敌型", "立即生成！", "清空当前页",
          "清空所有页", "新情书", "退出", "向导", "设置", "qtx.txt", "smx.txt", "dbx.txt",
          "wdx.txt", "iconv -f GBK -t UTF-8", "dedar-letter"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    }
    platform::closeTopLevelWindowsTitled(QStringLiteral("dedar帮助"));
}

} // namespace
