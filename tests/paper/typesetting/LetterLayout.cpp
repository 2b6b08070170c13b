// The letter laid out in lines on its pages: the measure kept, a line
// held by a mark at half width, a hundred thousand characters.
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/Typesetter.h"
#include "tests/paper/LetterOnA4.h"

#include <gtest/gtest.h>

namespace {

using namespace letter_on_a4;
using namespace testing_support;

class LetterLayout : public LetterOnA4 {};

TEST_F(LetterLayout, AClosingMarkAtTheLineEndIsSetAtHalfWidthToHoldOneMoreCharacter)
{
    // 30 ideographs, a digit a quarter em from each side, and "。": at full
    // width they are a little more than the line's 32 characters, and "爱。"
    // would go down to the next line; at half width the "。" ends this one.
    const QString held = QString(15, QChar(u'爱')) + QStringLiteral("1") +
                         QString(15, QChar(u'爱')) + QStringLiteral("。");
    const QStringList letter = framed({held + QStringLiteral("我想你")});
    const QList<TextBox> lines = pdfLines(exported(letter));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[1].text, held);
    EXPECT_EQ(lines[2].text, QStringLiteral("我想你"));
    // The line is justified to the measure with its mark at half width.
    const auto layout = typesetter.layOut({letter.join(QLatin1Char('\n'))}, kPage);
    const paper::SetLine& line = layout->lines()[1];
    EXPECT_EQ(line.text, held);
    EXPECT_NEAR(line.indent + line.width, kPage.measureWidth(), 1e-6);
}

TEST_F(LetterLayout, AHundredThousandCharactersLayOutOnPagesWithinTheMeasure)
{
    paper::Typesetter typesetter;
    QString answer;
    while (answer.size() < 100'000)
        answer += QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的）。Hawaii 2019！");
    const auto layout = typesetter.layOut(
        {QStringLiteral("亲爱的小红\n    ") + answer + QStringLiteral("\n  爱你的，\n张三")},
        paper::a4Page());
    EXPECT_GT(layout->pages(), 100);
    for (const paper::SetLine& line : layout->lines()) {
        ASSERT_FALSE(line.text.isEmpty());
        ASSERT_LE(line.indent + line.width, kPage.measureWidth() + 1e-6) << line.text.toStdString();
        ASSERT_FALSE(paper::cannotStartLine(line.text.front())) << line.text.toStdString();
        ASSERT_FALSE(paper::isOpeningPunctuation(line.text.back())) << line.text.toStdString();
        ASSERT_LT(line.row, kPage.rowsPerPage);
    }
}

} // namespace
