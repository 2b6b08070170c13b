// The letter's form (书信格式) on the page: the salutation, paragraphs,
// the closing, the signature and the date where a letter puts them.
#include "paper/typesetting/LetterForm.h"
#include "tests/paper/LetterOnA4.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace letter_on_a4;
using namespace testing_support;

// The fixture adds nothing to LetterOnA4: the tests use its exporting and checking helpers as they
// are.
class LetterForm : public LetterOnA4 {};

TEST_F(LetterForm, EachSampleLetterIsSetInTheLettersForm)
{
    for (const auto& entry : letters::kLetterTypes) {
        SCOPED_TRACE(entry.word);
        const QStringList letter = sampleLetter(entry.type);
        const QDate date(2026, 12, 17);
        // The third argument of expectLetterForm is true in every call here that exports with a
        // date and false in those that export without one.
        expectLetterForm(letter, exported(letter, date), true, raggedIn(letter, date));
    }
}

TEST_F(LetterForm, LongParagraphsAreJustifiedAndContinueFlushLeft)
{
    QString body;
    for (int i = 0; i < 5; ++i)
        body += QStringLiteral(
            "我想你想得睡不着觉，月亮代表我的心（真的），“你”；在Hawaii看到了2019年的海。");
    const QStringList letter =
        framed({QStringLiteral("    ") + body, body, QStringLiteral("　　") + body.left(40),
                QStringLiteral("Dear 伊丽莎白·亚历山德拉·") + body.left(20)});
    const auto pdf = exported(letter);
    expectLetterForm(letter, pdf, false, raggedIn(letter));
    EXPECT_GT(pdfLines(pdf).size(), 20) << "the paragraphs did not wrap";
}

TEST_F(LetterForm, ALongSalutationAndSignatureBreakBetweenNamesAndStayInTheirPlaces)
{
    const QString name = QStringLiteral("伊丽莎白·亚历山德拉·维多利亚·夏洛特");
    // The names hold middle dots (U+00B7); the signature runs three names together with no dot
    // between them, after twelve blanks of indent.
    const QStringList letter = {QStringLiteral("  Dear ") + name + QStringLiteral("·") + name,
                                QStringLiteral("    我爱你。"), QStringLiteral("  爱你的，"),
                                QStringLiteral("            ") + name + name + name};
    const auto pdf = exported(letter);
    expectLetterForm(letter, pdf, false);
    for (const TextBox& line : pdfLines(pdf)) {
        const QChar last = line.text.back();
        // A line may end only at a middle dot, after 夏洛特, or at 。 or ，. Because the signature's
        // names meet at 夏洛特 with no dot, a break between those names still passes, but a break
        // anywhere inside a name does not.
        EXPECT_TRUE(last == QChar(0x00b7) || line.text.endsWith(QStringLiteral("夏洛特")) ||
                    line.text.endsWith(QStringLiteral("。")) ||
                    line.text.endsWith(QStringLiteral("，")))
            << "broken inside a name: " << line.text.toStdString();
    }
}

// The wizard's preview may leave a line of blanks after the signature: it
// is no line of the letter, and the signature stays the signature.
TEST_F(LetterForm, ATrailingLineOfBlanksIsNoSignature)
{
    const QString letter =
        QStringLiteral("亲爱的小红：\n    我爱你。\n  爱你的，\n            张三");
    for (const QString& trailing :
         {QStringLiteral("   "), QStringLiteral("　　"), QStringLiteral("\n \n　")}) {
        SCOPED_TRACE(trailing.toStdString());
        // The trailing blanks come after one more newline; the third case adds two further lines
        // of blanks.
        const std::vector<paper::FormParagraph> form = paper::letterForm(
            letter + QLatin1Char('\n') + trailing, QStringLiteral("2026年12月17日"));
        // Five paragraphs (salutation, body, closing, signature, date): the trailing blanks add
        // none and do not shift any role.
        ASSERT_EQ(form.size(), 5u);
        EXPECT_EQ(form[2].role, letters::LineRole::Closing);
        EXPECT_EQ(form[2].text, QStringLiteral("爱你的，"));
        EXPECT_EQ(form[3].role, letters::LineRole::Signature);
        EXPECT_EQ(form[3].text, QStringLiteral("张三"));
        EXPECT_EQ(form[4].role, letters::LineRole::Date);
    }
    const QStringList lines = {QStringLiteral("亲爱的小红："), QStringLiteral("    我爱你。"),
                               QStringLiteral("  爱你的，"), QStringLiteral("            张三")};
    // The exported letter carries a trailing line of blanks, yet it is checked against the four
    // lines without it.
    expectLetterForm(
        lines, exported(lines + QStringList{QStringLiteral("   ")}, QDate(2026, 12, 17)), true);
}

} // namespace
