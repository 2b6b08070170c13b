// The three papers of 信纸(&L), read back from pictures of the pages by
// their colours: plain paper has no rules; the red-ruled paper a rule
// under every line of writing down to the foot, between double rules; the
// cloud paper the same in blue-grey and a cloud in the lower corner. The
// text layer is the same on all three, and the picture export shows the
// same pages.
#include "tests/paper/A4Page.h"

#include "harness/LetterOnPaperFiles.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/InScratchDirectory.h"
#include "tests/support/PaperRules.h"
#include "tests/support/PdfTools.h"

#include <QImage>
#include <QRawFont>

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace testing_support;
using paper::Paper;

const QColor kRed(196, 48, 43);
const QColor kBlueGrey(120, 140, 163);

constexpr int kDpi = 144;
constexpr qreal kPixelsPerPoint = kDpi / 72.0;
using namespace a4_page;

class LetterPapers : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;

    std::filesystem::path exported(const QString& letter, Paper paper, const char* name)
    {
        const std::filesystem::path path = scratch() / name;
        letter_on_paper::savePdf(typesetter, {letter, "qtx.txt", paper}, path);
        return path;
    }

    // The rules across the writing area of a picture `scale` pixels to the
    // point, in points from the top of the picture.
    static QList<qreal> rulesOf(const QImage& picture, const QColor& ink, qreal scale)
    {
        QList<qreal> rules = rulesIn(picture, ink, static_cast<int>((kMargin + 2) * scale),
                                     static_cast<int>((kPageWidth - kMargin - 2) * scale));
        for (qreal& rule : rules)
            rule /= scale;
        return rules;
    }
};

const QString kShortLetter =
    QStringLiteral("  Dear 小红\n    我爱你！\n  爱你的，\n            张三");

// A rule under each of the page's lines of writing, one pitch apart from
// the top of the writing area down to its foot, closed above and below by
// a bold rule close beside the first and the last.
void expectRuledPage(const QList<qreal>& rules)
{
    const int lines = paper::a4Page().rowsPerPage;
    ASSERT_EQ(rules.size(), lines + 3);
    EXPECT_NEAR(rules[1], kMargin, 1);
    for (int line = 1; line <= lines; ++line)
        EXPECT_NEAR(rules[line + 1] - rules[line], paper::kLinePitch, 1) << "rule " << line;
    EXPECT_LT(kPageHeight - kMargin - rules[lines + 1], paper::kLinePitch) << "short of the foot";
    EXPECT_LT(rules[1] - rules[0], 4);
    EXPECT_LT(rules[lines + 2] - rules[lines + 1], 4);
}

TEST_F(LetterPapers, EachPaperHasItsRulesInItsOwnColour)
{
    struct PaperCase {
        Paper paper;
        int redRules;
        int blueGreyRules;
    };
    const int ruled = paper::a4Page().rowsPerPage + 3;
    for (const PaperCase& c : {PaperCase{Paper::Plain, 0, 0}, PaperCase{Paper::RedRuled, ruled, 0},
                               PaperCase{Paper::Cloud, 0, ruled}}) {
        SCOPED_TRACE(static_cast<int>(c.paper));
        const QImage page = pdfPageImage(exported(kShortLetter, c.paper, "letter.pdf"), 1, kDpi);
        ASSERT_NEAR(page.width(), kPageWidth * kPixelsPerPoint, 1);
        const QList<qreal> red = rulesOf(page, kRed, kPixelsPerPoint);
        const QList<qreal> blueGrey = rulesOf(page, kBlueGrey, kPixelsPerPoint);
        EXPECT_EQ(red.size(), c.redRules);
        EXPECT_EQ(blueGrey.size(), c.blueGreyRules);
        if (c.paper != Paper::Plain)
            expectRuledPage(c.paper == Paper::RedRuled ? red : blueGrey);
        // The rules go across the writing area and no further.
        const int outside = static_cast<int>((kMargin - 3) * kPixelsPerPoint);
        EXPECT_EQ(inkPixels(page, kRed, QRect(0, 0, outside, page.height())), 0);
        EXPECT_EQ(inkPixels(page, kBlueGrey, QRect(0, 0, outside, page.height())), 0);
    }
}

TEST_F(LetterPapers, TheCloudSitsInTheLowerRightCornerOfEveryPage)
{
    QStringList letter;
    for (int i = 0; i < paper::a4Page().rowsPerPage + 4; ++i)
        letter.append(QStringLiteral("月亮代表我的心。"));
    const auto pdf = exported(letter.join(QLatin1Char('\n')), Paper::Cloud, "letter.pdf");
    ASSERT_EQ(pdfPages(pdf), 2);
    for (int page = 1; page <= 2; ++page) {
        const QImage picture = pdfPageImage(pdf, page, kDpi);
        // Below the foot's double rule, in the bottom margin.
        const int top = static_cast<int>((kPageHeight - kMargin + 2) * kPixelsPerPoint);
        const int half = picture.width() / 2;
        const QRect right(half, top, picture.width() - half, picture.height() - top);
        const QRect left(0, top, half, picture.height() - top);
        EXPECT_GT(inkPixels(picture, kBlueGrey, right), 500) << "page " << page;
        EXPECT_EQ(inkPixels(picture, kBlueGrey, left), 0) << "page " << page;
        expectRuledPage(rulesOf(picture, kBlueGrey, kPixelsPerPoint));
    }
}

TEST_F(LetterPapers, EachLineStandsJustAboveItsRule)
{
    QStringList letter;
    for (int i = 0; i < paper::a4Page().rowsPerPage; ++i)
        letter.append(i % 3 == 0 ? QString() : QStringLiteral("Dear 小红，月亮代表我的心。"));
    const auto pdf = exported(letter.join(QLatin1Char('\n')), Paper::RedRuled, "letter.pdf");
    ASSERT_EQ(pdfPages(pdf), 1);
    const QList<qreal> rules = rulesOf(pdfPageImage(pdf, 1, kDpi), kRed, kPixelsPerPoint);
    QFont face(QStringLiteral("Noto Serif CJK SC"));
    face.setPixelSize(paper::kLetterPoints);
    const QRawFont metrics = QRawFont::fromFont(face);
    const qreal ascentShare = metrics.ascent() / (metrics.ascent() + metrics.descent());

    const QList<TextBox> lines = pdfLines(pdf);
    ASSERT_FALSE(lines.isEmpty());
    for (const TextBox& line : lines) {
        const qreal baseline = line.box.top() + line.box.height() * ascentShare;
        const auto below =
            std::find_if(rules.begin(), rules.end(), [&](qreal rule) { return rule > baseline; });
        ASSERT_NE(below, rules.end()) << line.text.toStdString();
        EXPECT_LT(*below - baseline, 0.45 * paper::kLetterPoints)
            << line.text.toStdString() << " floats above its rule";
        EXPECT_GT(*below - baseline, 0.3 * paper::kLetterPoints)
            << line.text.toStdString() << " sits in its rule";
    }
}

TEST_F(LetterPapers, TheTextIsTheSameOnEveryPaperAndInOneFace)
{
    const QString letter = kShortLetter + QStringLiteral("\n附：520 1314");
    const auto plain = exported(letter, Paper::Plain, "plain.pdf");
    for (Paper other : {Paper::RedRuled, Paper::Cloud}) {
        const auto pdf = exported(letter, other, "other.pdf");
        EXPECT_EQ(pdfText(pdf).toStdString(), pdfText(plain).toStdString());
        EXPECT_EQ(pdfFonts(pdf).count(QLatin1Char('\n')), 3) << pdfFonts(pdf).toStdString();
        // Vector drawing: a page of rules and clouds stays small.
        EXPECT_LT(std::filesystem::file_size(pdf), std::filesystem::file_size(plain) + 15'000);
    }
}

TEST_F(LetterPapers, ThePictureIsOneSheetRuledOnWholePixelsInOneColour)
{
    QStringList lines;
    for (int i = 0; i < paper::a4Page().rowsPerPage + 10; ++i)
        lines.append(QStringLiteral("月亮代表我的心。"));
    const QString letter = lines.join(QLatin1Char('\n'));
    ASSERT_EQ(pdfPages(exported(letter, Paper::RedRuled, "letter.pdf")), 2);

    QImage picture;
    ASSERT_TRUE(picture.loadFromData(
        letter_on_paper::pngOf(typesetter, {letter, "qtx.txt", Paper::RedRuled}), "PNG"));
    const paper::PageGeometry geometry = paper::phonePicture();
    ASSERT_EQ(picture.width(), 1080);
    const int rows = static_cast<int>(lines.size());
    EXPECT_EQ(picture.height(), std::lround(geometry.heightFor(rows)));
    // Its resolution is the one at which its characters are 14 pt.
    EXPECT_NEAR(picture.dotsPerMeterX() * 0.0254, 48 / (14 / 72.0), 1);

    // Each rule is whole rows of pure vermilion, none smeared into the
    // rows beside it; the thin ones all of one weight, a pitch apart.
    const int left = static_cast<int>(geometry.at(0, 0).x()) + 2;
    const int right = static_cast<int>(geometry.at(0, 0).x() + geometry.measureWidth()) - 2;
    QList<QPair<int, int>> bands; // first row and weight of each rule
    for (int y = 0; y < picture.height(); ++y) {
        int pure = 0;
        int tinted = 0;
        for (int x = left; x < right; x += 7) {
            const QRgb pixel = picture.pixel(x, y);
            pure += pixel == kRed.rgb() ? 1 : 0;
            tinted += pixel != qRgb(255, 255, 255) && pixel != kRed.rgb() ? 1 : 0;
        }
        if (pure == (right - left + 6) / 7) {
            if (!bands.isEmpty() && bands.back().first + bands.back().second == y)
                ++bands.back().second;
            else
                bands.append({y, 1});
        } else {
            EXPECT_LT(pure + tinted, (right - left) / 7 / 2) << "a rule smeared over row " << y;
        }
    }
    ASSERT_EQ(bands.size(), rows + 3);
    for (int rule = 1; rule <= rows + 1; ++rule) {
        EXPECT_EQ(bands[rule].second, bands[1].second) << "rule " << rule;
        if (rule > 1) {
            EXPECT_EQ(bands[rule].first - bands[rule - 1].first, geometry.pitch) << "rule " << rule;
        }
    }
    EXPECT_GT(bands[0].second, bands[1].second) << "the outer rules are bold";
    EXPECT_EQ(bands[0].second, bands.back().second);
    EXPECT_EQ(inkPixels(picture, kBlueGrey, picture.rect()), 0);

    // Its characters are about 48 pixels, as a phone's body text: the ink
    // of a line of "月亮代表我的心。" stands nearly a whole cell high.
    int top = picture.height();
    int bottom = 0;
    for (int y = bands[1].first + 2; y < bands[2].first - 1; ++y) {
        for (int x = left; x < right; ++x) {
            if (qGray(picture.pixel(x, y)) < 100) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_NEAR(bottom - top, 44, 5);
}

} // namespace
