// The preview's pages, drawn as text items, look like the print's, drawn as
// glyph runs: the same page rendered both ways at the preview's resolution
// agrees pixel for pixel, in both faces, for justified lines, paired marks,
// Latin set off from Han, stretched dashes and page numbers, and on 八行笺
// down its columns; and the preview keeps its pages as characters, not as
// outlines.
#include "paper/sheets/GlyphRunText.h"
#include "paper/sheets/LineDrawing.h"
#include "paper/sheets/PaperDrawing.h"
#include "paper/sheets/PaperGeometry.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/LetterText.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// The preview's printer draws at 1,200 dots an inch; the page is looked at
// as on a screen at 150%: 144 pixels an inch.
constexpr qreal kPrinterDpi = 1200;
constexpr qreal kShownDpi = 144;

// How much a pixel's channel may differ between the two: they draw the
// same glyph images at the same places, but where a text item's glyph
// falls within a twentieth of a point of its place it may take the
// neighbouring one of the rasteriser's subpixel positions, a quarter pixel
// over, which changes an edge's antialiasing by up to a half (110 of 255
// seen). A glyph out of place by a pixel, or missing, changes its stems'
// pixels by more than that.
constexpr int kChannelTolerance = 128;

QString letterText()
{
    QStringList lines = {QStringLiteral("亲爱的小红："),
                         QStringLiteral("    我想你想得睡不着觉——真的。“月亮代表我的心”，"
                                        "（你说过的）Hawaii 2019年的夏天，520 1314！"
                                        "我们在海边走了很久很久，一直走到天黑。")};
    for (int i = 0; i < 40; ++i)
        lines.append(QStringLiteral("    第%1段：今天又下雨了，我一个人坐在窗前，想起你笑的样子，"
                                    "就像春天的花开在心里。")
                         .arg(i + 1));
    lines.append(QStringLiteral("  爱你的，"));
    lines.append(QStringLiteral("张三"));
    return lines.join(QLatin1Char('\n'));
}

QImage blankSheet(const paper::PageGeometry& geometry)
{
    QImage image(static_cast<int>(geometry.sheetWidth * kShownDpi / 72),
                 static_cast<int>(geometry.sheetHeight * kShownDpi / 72), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

void drawSheet(QPainter& painter, const paper::LetterLayout& layout, int page, paper::TextForm form)
{
    paper::drawPaper(painter, paper::Paper::RedRuled, layout.geometry(), layout.rowsOn(page));
    paper::GlyphRunText asText;
    paper::drawPageText(painter, layout, page,
                        form == paper::TextForm::TextItems ? &asText : nullptr);
}

// The page as the print has it, drawn straight at the shown resolution.
QImage printed(const paper::LetterLayout& layout, int page)
{
    QImage image = blankSheet(layout.geometry());
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(kShownDpi / 72, kShownDpi / 72);
    drawSheet(painter, layout, page, paper::TextForm::GlyphRuns);
    return image;
}

// The page as the preview keeps it, in a picture at the printer's
// resolution, and as the preview shows it, played back scaled.
QPicture recorded(const paper::LetterLayout& layout, int page, paper::TextForm form)
{
    QPicture picture;
    QPainter painter(&picture);
    painter.scale(kPrinterDpi / 72, kPrinterDpi / 72);
    drawSheet(painter, layout, page, form);
    painter.end();
    return picture;
}

QImage previewed(const QPicture& picture, const paper::PageGeometry& geometry)
{
    QImage image = blankSheet(geometry);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.scale(kShownDpi / kPrinterDpi, kShownDpi / kPrinterDpi);
    painter.drawPicture(0, 0, picture);
    return image;
}

struct Difference {
    int pixelsOff = 0;
    int worst = 0;
    int inked = 0;
};

Difference compared(const QImage& a, const QImage& b)
{
    Difference difference;
    for (int y = 0; y < a.height(); ++y) {
        const auto* left = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* right = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int channel = std::max({std::abs(qRed(left[x]) - qRed(right[x])),
                                          std::abs(qGreen(left[x]) - qGreen(right[x])),
                                          std::abs(qBlue(left[x]) - qBlue(right[x]))});
            difference.worst = std::max(difference.worst, channel);
            if (channel > kChannelTolerance)
                ++difference.pixelsOff;
            if (qGray(left[x]) < 128)
                ++difference.inked;
        }
    }
    return difference;
}

// The letter on A4 in each face.
class PreviewText : public testing::TestWithParam<paper::LetterFace> {
protected:
    void SetUp() override
    {
        if (!typesetter.isInstalled(GetParam()))
            GTEST_SKIP() << "face not installed";
        layout = typesetter.layOut(paper::LetterText{letterText(), GetParam()}, paper::a4Page());
    }

    paper::Typesetter typesetter;
    std::unique_ptr<paper::LetterLayout> layout;
};

// The first and the last page of `layout`, each with at least `ink` dark
// pixels, look the same previewed and printed; the two are saved to look
// at when they do not.
void expectFirstAndLastPagesLookPrinted(const paper::LetterLayout& layout, int ink)
{
    for (int page : {0, layout.pages() - 1}) {
        const QImage print = printed(layout, page);
        const QImage preview =
            previewed(recorded(layout, page, paper::TextForm::TextItems), layout.geometry());
        const Difference difference = compared(print, preview);
        ASSERT_GT(difference.inked, ink) << "page " << page << " shows no text";
        EXPECT_EQ(difference.pixelsOff, 0)
            << "page " << page << ": worst channel off by " << difference.worst;
        if (testing::Test::HasFailure()) {
            print.save(QStringLiteral("print-%1.png").arg(page));
            preview.save(QStringLiteral("preview-%1.png").arg(page));
        }
    }
}

TEST_P(PreviewText, LooksLikeThePrintAtThePreviewsResolution)
{
    ASSERT_GT(layout->pages(), 1); // numbered pages
    expectFirstAndLastPagesLookPrinted(*layout, 10'000);
}

TEST_P(PreviewText, KeepsThePageAsCharactersNotOutlines)
{
    const QPicture outlines = recorded(*layout, 0, paper::TextForm::GlyphRuns);
    const QPicture text = recorded(*layout, 0, paper::TextForm::TextItems);
    // Some 800 characters: as outlines, kilobytes each.
    EXPECT_LT(text.size() * 5, outlines.size()) << text.size() << " against " << outlines.size();
}

// On 八行笺 each glyph stands on a baseline of its own, down the column; a
// Latin word lies on its side.
TEST(PreviewTextInColumns, LooksLikeThePrintAtThePreviewsResolution)
{
    paper::Typesetter typesetter;
    for (const paper::LetterFace face : {paper::LetterFace::Song, paper::LetterFace::Kai}) {
        if (!typesetter.isInstalled(face))
            continue;
        SCOPED_TRACE(face == paper::LetterFace::Song ? "宋体" : "楷体");
        const auto layout = typesetter.layOut(paper::LetterText{letterText(), face},
                                              paper::pageGeometryFor(paper::Paper::EightLine));
        ASSERT_GT(layout->pages(), 1);
        expectFirstAndLastPagesLookPrinted(*layout, 2'000);
    }
}

INSTANTIATE_TEST_SUITE_P(BothFaces, PreviewText,
                         testing::Values(paper::LetterFace::Song, paper::LetterFace::Kai));

} // namespace
