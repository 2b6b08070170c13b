// The main window's real message boxes and context menus in the user's
// language: Qt's buttons and menu entries translated, the program's own
// words exactly as they are.

#include "CheckWarnings.h"
#include "windows/ProgramWindows.h"
#include "windows/Unit1.h"

#include "platform/QtTranslations.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/QtTexts.h"
#include "tests/support/Typing.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using check_warnings::kNamesMissing;

using testing_support::child;

struct BoxCase {
    const char* name;
    QLocale locale;
    const char* button; // clicked to bring the box up
    QString text;
    QString ok;
    QString cancel; // empty: the box has no Cancel
};

void PrintTo(const BoxCase& c, std::ostream* out)
{
    *out << c.name;
}

const QLocale kChinese(QLocale::Chinese, QLocale::China);
const QString kExit = QStringLiteral("真的要退出dedar吗？");

// The real boxes, no scripted answerer: what the user sees.
class MainWindowQtTexts : public testing_support::InScratchDirectory {
protected:
    MainWindowQtTexts() { windows.Form1->show(); }
    ~MainWindowQtTexts() override { platform::useQtTranslations(QLocale::c()); }

    ProgramWindows windows;
};

class MainWindowBoxes : public MainWindowQtTexts, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MainWindowBoxes, ShowQtsButtonsInTheSessionsLanguage)
{
    const BoxCase& c = GetParam();
    platform::useQtTranslations(c.locale);
    auto* button = child<QPushButton>(windows.Form1.get(), c.button);
    const testing_support::ShownBox box =
        testing_support::readRealBox([button] { testing_support::click(button); });
    ASSERT_TRUE(box.shown);
    EXPECT_EQ(box.text, c.text);
    EXPECT_EQ(box.ok, c.ok);
    EXPECT_EQ(box.cancel, c.cancel);
    // Escape answered the confirmation with Cancel: the program goes on.
    EXPECT_TRUE(windows.Form1->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Locales, MainWindowBoxes,
    ::testing::Values(BoxCase{"ChineseConfirmation", kChinese, "BitBtn3", kExit,
                              QStringLiteral("确定"), QStringLiteral("取消")},
                      BoxCase{"ChineseWarning", kChinese, "BitBtn1", kNamesMissing,
                              QStringLiteral("确定"), QString()},
                      BoxCase{"CConfirmation", QLocale::c(), "BitBtn3", kExit, QStringLiteral("OK"),
                              QStringLiteral("Cancel")},
                      BoxCase{"CWarning", QLocale::c(), "BitBtn1", kNamesMissing,
                              QStringLiteral("OK"), QString()}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowQtTexts, FieldAndPreviewContextMenusAreChineseInAChineseSession)
{
    platform::useQtTranslations(kChinese);
    const QStringList fieldMenu = {QStringLiteral("撤消(&U)"), QStringLiteral("重做(&R)"),
                                   QStringLiteral("剪切(&T)"), QStringLiteral("复制(&C)"),
                                   QStringLiteral("粘贴(&P)"), QStringLiteral("删除"),
                                   QStringLiteral("全选")};
    for (const char* name : {"Edit1", "Edit8", "Edit26"}) {
        EXPECT_EQ(testing_support::contextMenuTexts(child<QWidget>(windows.Form1.get(), name)),
                  fieldMenu)
            << name;
    }
    // The read-only preview offers what can be done with a letter one reads.
    const QStringList previewMenu =
        testing_support::contextMenuTexts(child<QWidget>(windows.Form1.get(), "Memo1"));
    EXPECT_TRUE(previewMenu.contains(QStringLiteral("复制(&C)")))
        << previewMenu.join('|').toStdString();
    EXPECT_TRUE(previewMenu.contains(QStringLiteral("全选")))
        << previewMenu.join('|').toStdString();
    EXPECT_FALSE(previewMenu.contains(QStringLiteral("&Copy")));
}

} // namespace
