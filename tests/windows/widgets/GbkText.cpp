// Converting between widget text and the letter core's GBK bytes.
#include "windows/widgets/GbkText.h"
#include "tests/support/Typing.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include <string>

namespace {

// One pairing of widget text with its GBK bytes; every case is checked both ways, so each side
// must be the exact image of the other.
struct TextCase {
    QString text;
    std::string gbk;
};

const std::vector<TextCase>& textCases()
{
    // Built once, on the first call, and shared by every later call.
    static const std::vector<TextCase> cases = {
        {QString(), ""},
        {QStringLiteral("qtx.txt"), "qtx.txt"},
        {QStringLiteral("中"), "\xD6\xD0"},
        {QStringLiteral("情书.txt"), "\xC7\xE9\xCA\xE9.txt"},
        {QStringLiteral("出错啦！"), "\xB3\xF6\xB4\xED\xC0\xB2\xA3\xA1"},
        {QStringLiteral("a\r\nb"), "a\r\nb"},
    };
    return cases;
}

TEST(GbkText, ConvertsBothWays)
{
    // The cases include empty text against no bytes, ASCII that passes unchanged and CR LF that is
    // kept rather than normalised.
    for (const TextCase& c : textCases()) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(widgets::toGbk(c.text), c.gbk);
        EXPECT_EQ(widgets::fromGbk(c.gbk), c.text);
    }
}

TEST(GbkText, ACharacterGbkCannotHoldBecomesAQuestionMarkAndTheRestStays)
{
    const struct {
        QString text;
        std::string gbk;
    } cases[] = {
        {QStringLiteral("我爱你😀宝贝"), "\xCE\xD2\xB0\xAE\xC4\xE3?\xB1\xA6\xB1\xB4"},
        {QStringLiteral("😀"), "?"},
        {QStringLiteral("a😀😀b"), "a??b"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        EXPECT_EQ(widgets::toGbk(c.text), c.gbk);
    }
}

TEST(GbkText, NamesTheCharactersThatBecomeQuestionMarks)
{
    std::vector<std::string> found;
    // Results are appended across calls, each character once, in first-seen order: "?" is
    // representable, so it is not reported, and the second 䶮 is not listed again.
    widgets::collectCharactersGbkCannotHold(QStringLiteral("刘䶮?"), found);
    widgets::collectCharactersGbkCannotHold(QStringLiteral("a😀䶮"), found);
    EXPECT_EQ(found, (std::vector<std::string>{"䶮", "😀"}));
    // 77 bytes of ASCII, a "?" and "刘" fill 80; what comes after is cut off.
    found.clear();
    widgets::collectCharactersGbkCannotHold(QString(77, QLatin1Char('a')) + QStringLiteral("😀刘䶮"),
                                            found, 80);
    EXPECT_EQ(found, std::vector<std::string>{"😀"});
}

TEST(GbkText, BytesThatDoNotDecodeBecomeReplacementCharacters)
{
    // 0xFF cannot start a GBK character; the test asks only that the good prefix survives and that
    // some U+FFFD appears, not how many.
    const QString text = widgets::fromGbk(std::string("ok\xFF", 3));
    EXPECT_TRUE(text.startsWith(QStringLiteral("ok")));
    EXPECT_TRUE(text.contains(QChar(0xFFFD)));
}

TEST(GbkText, EditBoxesTakeAndGiveGbk)
{
    QLineEdit edit;
    edit.show();
    // Typed through key events rather than set directly, so the conversion is read from what a
    // user would really enter.
    testing_support::typeText(&edit, QStringLiteral("情书 abc"));
    EXPECT_EQ(widgets::gbkText(&edit), "\xC7\xE9\xCA\xE9 abc");

    widgets::setGbkText(&edit, "\xD6\xD0");
    EXPECT_EQ(edit.text(), QStringLiteral("中"));
}

} // namespace
