// The letter laid out in lines on its pages: the measure kept, a line
// held by a mark at half width, a hundred thousand characters.
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/Typesetter.h"
#include "tests/paper/LetterOnA4.h"
#include "tests/paper/LineSpread.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace letter_on_a4;
using namespace testing_support;

class LetterLayout : public LetterOnA4 {};

// The lines of `body`, framed, as the layout sets them on `page`.
std::vector<paper::SetLine> bodyLines(paper::Typesetter& typesetter, const QString& body,
                                      const paper::PageGeometry& page = kPage,
                                      paper::LetterFace face = paper::LetterFace::Song)
{
    const auto layout = typesetter.layOut({framed({body}).join(QLatin1Char('\n')), face, {}}, page);
    std::vector<paper::SetLine> lines;
    for (const paper::SetLine& line : layout->lines()) {
        if (line.role == letters::LineRole::Body)
            lines.push_back(line);
    }
    return lines;
}

TEST_F(LetterLayout, AClosingMarkAtTheLineEndIsSetAtHalfWidthToHoldOneMoreCharacter)
{
    // 29 ideographs, a pair of marks (1.51 em) and a digit a quarter em
    // from each side make 31.48 em: "爱" after them does not fit the 32
    // characters of the line, "。" does at half width.
    const QString start = QString(14, QChar(u'爱')) + QStringLiteral("。”") +
                          QString(14, QChar(u'爱')) + QStringLiteral("1") +
                          QString(1, QChar(u'爱'));
    const QString held = start + QStringLiteral("。");
    // The premise, measured: a full cell in the mark's place goes down.
    const std::vector<paper::SetLine> full =
        bodyLines(typesetter, start + QStringLiteral("爱我想你"));
    ASSERT_GE(full.size(), 2u);
    ASSERT_EQ(full[0].text, start);
    // The mark ends the line at half width, before anything is pushed down.
    const std::vector<paper::SetLine> lines =
        bodyLines(typesetter, held + QStringLiteral("我想你"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, held);
    EXPECT_EQ(lines[1].text, QStringLiteral("我想你"));
    EXPECT_TRUE(lines[0].justified());
    EXPECT_NEAR(lines[0].indent + lines[0].width, kPage.measureWidth(), 1e-6);
    // And so on paper.
    const QList<TextBox> onPaper = pdfLines(exported(framed({held + QStringLiteral("我想你")})));
    ASSERT_GE(onPaper.size(), 3);
    EXPECT_EQ(onPaper[1].text, held);
}

TEST_F(LetterLayout, AFullWidthCharacterIsExactlyOneCellOfTheGrid)
{
    // 32 characters of Han fill the line exactly: none goes down and no
    // space is added between them.
    for (const paper::LetterFace face : {paper::LetterFace::Song, paper::LetterFace::Kai}) {
        const std::vector<paper::SetLine> lines =
            bodyLines(typesetter, QString(32, QChar(u'爱')) + QStringLiteral("想你"), kPage, face);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0].text.size(), 32);
        EXPECT_EQ(lines[0].spread, 0);
    }
}

TEST_F(LetterLayout, QuotesAmongHanBreakAsOpeningAndClosingMarks)
{
    struct QuoteCase {
        const char* label;
        QString text; // after 30 ideographs
        QString ends; // the first line's end
        QString next; // the next line's start
    };
    const std::vector<QuoteCase> cases = {
        {"before an opening quote", QStringLiteral("了：“因为你"), QStringLiteral("了："),
         QStringLiteral("“因")},
        {"between a closing quote and a bracket", QStringLiteral("为”（后来"),
         QStringLiteral("为”"), QStringLiteral("（后")},
        {"after a closing quote", QStringLiteral("？”她说"), QStringLiteral("？”"),
         QStringLiteral("她说")},
    };
    for (const QuoteCase& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<paper::SetLine> lines =
            bodyLines(typesetter, QString(30, QChar(u'想')) + c.text);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_TRUE(lines[0].text.endsWith(c.ends)) << lines[0].text.toStdString();
        EXPECT_TRUE(lines[1].text.startsWith(c.next)) << lines[1].text.toStdString();
        EXPECT_LE(lines[0].spread, 0.1 * kEm);
    }
}

// A long answer as a user might type it: quotes, Latin, digits and marks.
QString longAnswer()
{
    QString answer;
    for (int i = 0; i < 6; ++i)
        answer +=
            QStringLiteral("那天你对我说了：“因为……”（后来我才懂）。你问我：“还记得吗？”她笑了。"
                           "我们在Hawaii看到了2019年的海，NBA的比赛看了17场，100%的真心；"
                           "《月亮代表我的心》唱了一遍又一遍——直到天亮！");
    return QStringLiteral("    ") + answer;
}

struct Sheet {
    const char* name;
    paper::PageGeometry geometry;
};

const std::vector<Sheet>& sheets()
{
    static const std::vector<Sheet> all = {{"A4", paper::a4Page()},
                                           {"phone", paper::phonePicture()}};
    return all;
}

std::vector<std::pair<std::string, QString>> measuredLetters()
{
    std::vector<std::pair<std::string, QString>> all;
    for (const auto& entry : letters::kLetterTypes)
        all.emplace_back(entry.word, sampleLetter(entry.type).join(QLatin1Char('\n')));
    all.emplace_back("long answer", framed({longAnswer()}).join(QLatin1Char('\n')));
    return all;
}

// `check` of each measured letter laid out in either face on every sheet,
// traced by the letter, the sheet and the face.
template <typename Check>
void forEachMeasuredLayout(paper::Typesetter& typesetter, const Check& check)
{
    for (const paper::LetterFace face : {paper::LetterFace::Song, paper::LetterFace::Kai}) {
        for (const Sheet& sheet : sheets()) {
            for (const auto& [name, text] : measuredLetters()) {
                SCOPED_TRACE(name + " on " + sheet.name +
                             (face == paper::LetterFace::Kai ? " in Kai" : " in Song"));
                const auto layout = typesetter.layOut({text, face, {}}, sheet.geometry);
                check(name, sheet, *layout);
            }
        }
    }
}

TEST_F(LetterLayout, NoJustifiedLineIsSpreadMoreThanATenthOfAnEmAtAGap)
{
    int lines = 0;
    forEachMeasuredLayout(typesetter, [&](const std::string& name, const Sheet& sheet,
                                          const paper::LetterLayout& layout) {
        const line_spread::Spread spread = line_spread::spreadOf(layout);
        std::printf("%s on %s: %s\n", name.c_str(), sheet.name,
                    line_spread::describe(spread).c_str());
        lines += spread.lines;
        EXPECT_LE(spread.loosest, paper::kLoosestSpread + 1e-9) << spread.loosestLine.toStdString();
    });
    EXPECT_GT(lines, 100);
}

TEST_F(LetterLayout, NoParagraphEndsWithOneCharacterAlone)
{
    forEachMeasuredLayout(
        typesetter, [](const std::string&, const Sheet&, const paper::LetterLayout& layout) {
            for (const line_spread::ParagraphEnd& end : line_spread::paragraphEnds(layout))
                EXPECT_GE(end.counted, 2)
                    << end.before.toStdString() << " / " << end.text.toStdString();
        });
}

TEST_F(LetterLayout, ALatinWordOrNumberIsNeverSpreadAndABlankIs)
{
    // Justified lines holding words, a number and blanks between words.
    QString body;
    for (int i = 0; i < 4; ++i)
        body += QStringLiteral("我们在Hawaii看了NBA的比赛，看了2019场，I love you so much，想你。");
    const std::vector<paper::SetLine> lines = bodyLines(typesetter, body);
    ASSERT_GE(lines.size(), 3u);
    const QList<PdfCharLine> onPaper = pdfCharLines(exported(framed({body})));
    int words = 0;
    int blanks = 0;
    for (const PdfCharLine& line : onPaper) {
        if (line.chars.size() < 20)
            continue; // the frame, and the paragraph's last line
        for (qsizetype i = 1; i < line.chars.size(); ++i) {
            const PdfChar& before = line.chars[i - 1];
            const PdfChar& after = line.chars[i];
            const qreal gap = after.box.left() - before.box.right();
            if (!paper::holdsAWord(before.text[0]) || !paper::holdsAWord(after.text[0]))
                continue;
            if (gap > 0.2 * kEm) {
                ++blanks; // poppler leaves a blank out: a gap between two words
                continue;
            }
            ++words;
            EXPECT_NEAR(gap, 0, 0.01 * kEm) << before.text.toStdString() << after.text.toStdString()
                                            << " in " << line.text().toStdString();
        }
    }
    EXPECT_GT(words, 40);
    EXPECT_GT(blanks, 5);
}

TEST_F(LetterLayout, AWordLongerThanALineLeavesNoLineBeforeItStretched)
{
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious");
    const QString body =
        QStringLiteral("我们还有") + word + word + word + QStringLiteral("的回忆。");
    for (const Sheet& sheet : sheets()) {
        SCOPED_TRACE(sheet.name);
        const auto layout = typesetter.layOut(
            {framed({body}).join(QLatin1Char('\n')), paper::LetterFace::Song, {}}, sheet.geometry);
        QString joined;
        int hyphenated = 0;
        for (const paper::SetLine& line : layout->lines()) {
            if (line.role != letters::LineRole::Body)
                continue;
            joined += line.text;
            if (line.hyphenated) {
                ++hyphenated;
                // At a syllable of su-per-cal-ifrag-ilis-tic-ex-pi-ali-do-cious.
                const qsizetype inWord = (joined.size() - 4) % word.size();
                EXPECT_TRUE(
                    QList<qsizetype>({2, 5, 8, 13, 17, 20, 22, 24, 27, 29}).contains(inWord))
                    << line.text.toStdString();
                EXPECT_TRUE(line.text.back().isLetter());
                // Filled up to the measure, but for less than a syllable.
                EXPECT_LE(line.indent + line.width, sheet.geometry.measureWidth() + 1e-6);
                EXPECT_GT(line.indent + line.width,
                          sheet.geometry.measureWidth() - 3 * sheet.geometry.em);
            }
            if (line.justified()) {
                EXPECT_LE(line.spread, 0.1 * sheet.geometry.em) << line.text.toStdString();
            }
        }
        EXPECT_EQ(joined, body);
        EXPECT_GE(hyphenated, 1);
    }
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
