// Qt's own texts in the user's language: the standard buttons of the real
// message boxes and the context menus of fields, while the program's own
// captions and texts stay exactly as written.
#include "platform/QtTranslations.h"

#include "platform/MessageBoxes.h"
#include "tests/support/QtTexts.h"

#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace {

using testing_support::readRealBox;

// One row of the parameterized suite: the locale to load, whether useQtTranslations is expected to
// report a loaded translation, and the labels that the standard OK and Cancel buttons must then
// show.
struct LanguageCase {
    const char* name;
    QLocale locale;
    bool loaded;
    QString ok;
    QString cancel;
};

// gtest calls PrintTo to show a parameter in its messages, so printing only the name keeps the
// QLocale and QString members out of the output.
void PrintTo(const LanguageCase& c, std::ostream* out)
{
    *out << c.name;
}

class QtTranslations : public ::testing::TestWithParam<LanguageCase> {
protected:
    // Going back to the C locale after each case stops one case's translation from reaching the
    // next case or later suites.
    ~QtTranslations() override { platform::useQtTranslations(QLocale::c()); }
};

TEST_P(QtTranslations, TheStandardButtonsSpeakTheLocalesLanguage)
{
    const LanguageCase& c = GetParam();
    // For the C locale the call reports false and Qt's built-in English labels remain, as the last
    // row of the suite expects.
    EXPECT_EQ(platform::useQtTranslations(c.locale), c.loaded);

    // The returned ShownBox tells whether a box appeared, and gives its caption, its text and its
    // button labels.
    const testing_support::ShownBox confirmation = readRealBox([] {
        platform::confirm(nullptr, QStringLiteral("真的要退出dedar吗？"),
                          QStringLiteral("确认你的操作"), platform::BoxButton::Ok);
    });
    // ASSERT ends the test here, because the labels of a box that never appeared would say
    // nothing.
    ASSERT_TRUE(confirmation.shown);
    EXPECT_EQ(confirmation.ok, c.ok);
    EXPECT_EQ(confirmation.cancel, c.cancel);
    // The caption given by the caller comes back unchanged. Only Qt's own button labels follow the
    // locale.
    EXPECT_EQ(confirmation.caption, QStringLiteral("确认你的操作"));

    const testing_support::ShownBox warning = readRealBox(
        [] { platform::showWarning(nullptr, QStringLiteral("还没有填完！不要那么粗心哟！")); });
    ASSERT_TRUE(warning.shown);
    EXPECT_EQ(warning.ok, c.ok);
    // A warning has a single button, so its cancel label is empty in every locale.
    EXPECT_TRUE(warning.cancel.isEmpty());
    // showWarning receives no caption, so this one comes from the platform code, and it is not
    // translated either.
    EXPECT_EQ(warning.caption, QStringLiteral("出错啦！"));

    // The program's English words are its own and stay English.
    const testing_support::ShownBox information =
        readRealBox([] { platform::showInformation(nullptr, QStringLiteral("Five")); });
    ASSERT_TRUE(information.shown);
    EXPECT_EQ(information.caption, QStringLiteral("Information"));
    EXPECT_EQ(information.text, QStringLiteral("Five"));
    // In the information box too, only the button follows the locale.
    EXPECT_EQ(information.ok, c.ok);
}

// The last lambda names each instantiation after LanguageCase::name, which gives names such as
// Locales/QtTranslations.TheStandardButtonsSpeakTheLocalesLanguage/SimplifiedChinese.
INSTANTIATE_TEST_SUITE_P(
    Locales, QtTranslations,
    ::testing::Values(LanguageCase{"SimplifiedChinese", QLocale(QLocale::Chinese, QLocale::China),
                                   true, QStringLiteral("确定"), QStringLiteral("取消")},
                      LanguageCase{"TraditionalChinese", QLocale(QLocale::Chinese, QLocale::Taiwan),
                                   true, QStringLiteral("確定"), QStringLiteral("取消")},
                      LanguageCase{"C", QLocale::c(), false, QStringLiteral("OK"),
                                   QStringLiteral("Cancel")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(QtTranslationsMenus, FieldContextMenusFollowTheLanguageAndBack)
{
    QLineEdit field;
    QPlainTextEdit preview;
    field.show();
    preview.show();

    // The return value is ignored here, because the parameterized suite already checks that this
    // locale loads.
    platform::useQtTranslations(QLocale(QLocale::Chinese, QLocale::China));
    // The static_casts give the initializer list a single element type, QWidget*, so that the line
    // edit and the plain text edit go through the same checks.
    for (QWidget* widget : {static_cast<QWidget*>(&field), static_cast<QWidget*>(&preview)}) {
        const QStringList chinese = testing_support::contextMenuTexts(widget);
        ASSERT_FALSE(chinese.isEmpty());
        // Whole entries are compared, including Qt's "&" mnemonic marker. On failure the whole
        // menu is printed, joined by '|'.
        EXPECT_TRUE(chinese.contains(QStringLiteral("复制(&C)")))
            << chinese.join('|').toStdString();
        EXPECT_TRUE(chinese.contains(QStringLiteral("粘贴(&P)")))
            << chinese.join('|').toStdString();
    }

    // Back to C: Qt's English again, nothing of the earlier translation left.
    platform::useQtTranslations(QLocale::c());
    // Only the line edit is checked after switching back. Its menu must again hold Qt's
    // untranslated entries.
    const QStringList english = testing_support::contextMenuTexts(&field);
    EXPECT_TRUE(english.contains(QStringLiteral("&Copy"))) << english.join('|').toStdString();
    EXPECT_TRUE(english.contains(QStringLiteral("&Paste"))) << english.join('|').toStdString();
}

} // namespace
