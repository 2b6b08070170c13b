// The page numbers of a long letter, read back with their boxes: each
// centred on its sheet within a point, two figures as well as one; and
// "——" drawn in its place as one unbroken line.
#include "tests/paper/A4Page.h"
#include "tests/paper/LetterOnA4.h"

#include "paper/typesetting/PageGeometry.h"

#include "tests/support/PdfChars.h"
#include "tests/support/PdfTools.h"

#include <QImage>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

using namespace testing_support;
using namespace a4_page;

// `body` between a salutation and a closing, a line each.
QStringList framed(const QString& body)
{
    return {QStringLiteral("亲爱的小红："), body, QStringLiteral("  爱你的，"),
            QStringLiteral("张三")};
}

using LetterPageNumbers = letter_on_a4::LetterOnA4;
using letter_on_a4::InEachFace;

TEST_F(LetterPageNumbers, AreCentredOnTheSheetUpToPageTen)
{
    QStringList letter;
    for (int i = 1; i <= 9 * paper::a4Page().rowsPerPage + 3; ++i)
        letter.append(QStringLiteral("第%1行：月亮代表我的心。").arg(i));
    const std::filesystem::path pdf = exported(letter);
    ASSERT_EQ(pdfPages(pdf), 10);

    QList<int> numbered;
    for (const TextBox& word : pdfWords(pdf)) {
        if (word.box.top() < kPageHeight - kMargin || word.text != QString::number(word.page))
            continue;
        numbered.append(word.page);
        // Centred, not begun at the centre: half of "10" is some 4 pt.
        EXPECT_NEAR(word.box.center().x(), kPageWidth / 2, 1) << "page " << word.page;
        EXPECT_LT(word.box.bottom(), kPageHeight) << "page " << word.page;
    }
    EXPECT_EQ(numbered, (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_P(InEachFace, ADashIsOneUnbrokenLineInItsPlace)
{
    const QString body = QStringLiteral("    我想你想得睡不着觉——真的，月亮代表我的心，"
                                        "我想你想得睡不着觉，月亮代表我的心——直到永远，直到天亮。");
    const std::filesystem::path pdf = exported(framed(body), {}, GetParam());

    // Where it stands in the text, in the order it is drawn.
    QString raw = pdfRawText(pdf);
    raw.remove(QLatin1Char('\n'));
    raw.remove(QLatin1Char(' '));
    EXPECT_TRUE(raw.contains(QStringLiteral("睡不着觉——真的，月亮"))) << raw.toStdString();
    EXPECT_TRUE(raw.contains(QStringLiteral("的心——直到永远"))) << raw.toStdString();

    // Each "——" one run of ink at 1200 dpi, two cells long.
    const QList<PdfChar> chars = pdfChars(pdf);
    int dashes = 0;
    for (qsizetype i = 1; i < chars.size(); ++i) {
        if (chars[i - 1].text != QStringLiteral("—") || chars[i].text != QStringLiteral("—"))
            continue;
        ++dashes;
        const QRectF both = chars[i - 1].box.united(chars[i].box);
        const QImage area = pdfPageArea(pdf, chars[i].page, 1200, both);
        ASSERT_FALSE(area.isNull());
        // The row with the most ink is the dash's.
        int inkiest = 0;
        int most = -1;
        for (int y = 0; y < area.height(); ++y) {
            int ink = 0;
            for (int x = 0; x < area.width(); ++x)
                ink += qGray(area.pixel(x, y)) < 128 ? 1 : 0;
            if (ink > most) {
                most = ink;
                inkiest = y;
            }
        }
        // Along it, one run of ink two cells long (a neighbour's ink may
        // stand at either end).
        int longest = 0;
        int run = 0;
        for (int x = 0; x < area.width(); ++x) {
            run = qGray(area.pixel(x, inkiest)) < 128 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        const qreal em = paper::kLetterPoints * 1200 / 72.0;
        EXPECT_GT(longest, 1.95 * em) << "a broken dash";
    }
    EXPECT_EQ(dashes, 2);
}

// A long word broken at a hyphen: the hyphen is ink on the page, not a
// character of the text layer, so that copying gives the word back whole.
TEST_P(InEachFace, AHyphenIsDrawnButNotCopied)
{
    const QString word = QStringLiteral("Supercalifragilisticexpialidocious");
    const QString body =
        QStringLiteral("我们还有") + word + word + word + QStringLiteral("的回忆。");
    const std::filesystem::path pdf = exported(framed(body), {}, GetParam());

    QString raw = pdfRawText(pdf);
    EXPECT_FALSE(raw.contains(QLatin1Char('-'))) << raw.toStdString();
    raw.remove(QLatin1Char('\n'));
    raw.remove(QLatin1Char(' ')); // poppler's blanks where Han meets Latin
    EXPECT_TRUE(raw.contains(body)) << raw.toStdString();

    // The first body line ends inside the word; the hyphen stands after its
    // last letter, within the measure.
    const QList<PdfCharLine> lines = pdfCharLines(pdf);
    ASSERT_GE(lines.size(), 3);
    const PdfChar& last = lines[1].chars.back();
    ASSERT_TRUE(last.text[0].isLetter()) << lines[1].text().toStdString();
    const qreal em = paper::kLetterPoints;
    const QImage after = pdfPageArea(
        pdf, last.page, 600, QRectF(last.box.right(), last.box.top(), 0.4 * em, last.box.height()));
    int ink = 0;
    for (int y = 0; y < after.height(); ++y) {
        for (int x = 0; x < after.width(); ++x)
            ink += qGray(after.pixel(x, y)) < 128 ? 1 : 0;
    }
    // A bar some 0.25 em by 0.06 em: at 600 dpi, about 29 × 7 pixels.
    EXPECT_GT(ink, 100) << "no hyphen drawn";
    EXPECT_LE(last.box.right() + 0.33 * em,
              kPageWidth / 2 + paper::a4Page().measureWidth() / 2 + 0.1);
}

INSTANTIATE_TEST_SUITE_P(Faces, InEachFace,
                         ::testing::Values(paper::LetterFace::Song, paper::LetterFace::Kai),
                         letter_on_a4::faceName);

} // namespace
