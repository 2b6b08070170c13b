// One-line fields: whatever comes in, typed, committed or pasted, loses
// its control characters, and nothing else.
#include "windows/widgets/OneLineFields.h"

#include "tests/support/Typing.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Each test gets a new field with the filter installed before the field is shown.
class OneLineField : public ::testing::Test {
protected:
    OneLineField()
    {
        widgets::keepOnOneLine(&field);
        field.show();
    }

    QLineEdit field;
};

TEST_F(OneLineField, PastedTextLosesItsControlCharactersAndNothingElse)
{
    QString everyControl;
    // The 32 characters U+0000 to U+001F, with DEL added below, make 33 in all.
    for (char16_t c = 0; c < 0x20; ++c)
        everyControl += QChar(c);
    everyControl += QChar(0x7F);
    const struct {
        const char* what;
        QString pasted;
        QString kept;
    } cases[] = {
        {"two lines", QStringLiteral("乌黑\n亮丽"), QStringLiteral("乌黑亮丽")},
        {"Windows line ends", QStringLiteral("乌黑\r\n亮丽\r\n"), QStringLiteral("乌黑亮丽")},
        {"a NUL, a bare CR, an ESC",
         QStringLiteral("a") + QChar(0) + QStringLiteral("b\rc\x1B[2Jd"),
         QStringLiteral("abc[2Jd")},
        {"every control character", QStringLiteral("<") + everyControl + QStringLiteral(">"),
         QStringLiteral("<>")},
        // Only U+0000 to U+001F and U+007F are control characters here.
        {"blanks, wide blanks and marks stay", QStringLiteral(" 　，\u00A0\u0080😀 "),
         QStringLiteral(" 　，\u00A0\u0080😀 ")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        field.clear();
        testing_support::paste(&field, c.pasted);
        EXPECT_EQ(field.text(), c.kept);
        // The cursor must end after the kept text, so its position counts the characters that
        // remain, not the pasted length.
        EXPECT_EQ(field.cursorPosition(), c.kept.size());
    }
}

TEST_F(OneLineField, APasteInTheMiddleKeepsWhatIsAroundItAndTheCursorAfterIt)
{
    testing_support::typeText(&field, QStringLiteral("她的头发"));
    field.setCursorPosition(2);
    testing_support::paste(&field, QStringLiteral("\t乌黑\n亮丽\n"));
    EXPECT_EQ(field.text(), QStringLiteral("她的乌黑亮丽头发"));
    // "她的" is 2 characters and "乌黑亮丽" is 4, so the cursor lands at 6; the tab and both newlines
    // dropped from the paste add nothing.
    EXPECT_EQ(field.cursorPosition(), 6);
    // Typing goes on where the paste ended.
    testing_support::typeText(&field, QStringLiteral("的"));
    EXPECT_EQ(field.text(), QStringLiteral("她的乌黑亮丽的头发"));
}

TEST_F(OneLineField, NeitherKeysNorAnInputMethodPutAControlCharacterIn)
{
    testing_support::typeText(&field, QStringLiteral("ab"));
    // These keys would otherwise commit, move focus or insert text; the field must end with no new
    // text.
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab, Qt::Key_Escape})
        QTest::keyClick(&field, key);
    // A key whose text is a control character, as Ctrl+J gives "\n".
    for (char16_t control : {u'\n', u'\r', u'\t', u'\x1B', u'\x7F', u'\0'}) {
        // With `Key_unknown` no key code applies, so only the filtering of the event's own text
        // can keep the character out.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(control)));
        QApplication::sendEvent(&field, &press);
    }
    EXPECT_EQ(field.text(), QStringLiteral("ab"));

    // A committed input-method string is filtered like a paste: "乌\n黑\x1B" adds only "乌黑" after
    // "ab".
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("乌\n黑\x1B"));
    QApplication::sendEvent(&field, &commit);
    EXPECT_EQ(field.text(), QStringLiteral("ab乌黑"));
}

} // namespace
