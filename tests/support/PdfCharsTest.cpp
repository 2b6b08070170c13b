// Each character of a PDF's text layer and its box, read back from a PDF
// whose every glyph's place is known: written here with QPdfWriter, in
// points from the top left corner of the page.
#include "tests/support/PdfChars.h"
#include "tests/support/InScratchDirectory.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

namespace {

using testing_support::PdfChar;
using testing_support::PdfCharLine;

// A face at `size` points, on a device of 72 dots an inch.
QFont face(const char* family, int size)
{
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(size);
    return font;
}

// What the page holds, and where: each run drawn at its pen position on
// its baseline.
struct TextRun {
    int page;
    QPointF pen;
    QFont font;
    QString text;
};

class PdfChars : public testing_support::InScratchDirectory {
protected:
    PdfChars()
    {
        const QFont han = face("Noto Serif CJK SC", 14);
        const QFont latin = face("Noto Sans CJK SC", 9);
        const double hello = QFontMetricsF(han).horizontalAdvance(QStringLiteral("你好，"));
        const double signature = QFontMetricsF(han).horizontalAdvance(QStringLiteral("落款"));
        const double year = QFontMetricsF(latin).horizontalAdvance(QStringLiteral("2026"));
        // The end of the first line is drawn before its start, and the
        // second line mixes a smaller face on the same baseline.
        runs = {{1, {72 + hello, 100}, han, QStringLiteral("世界")},
                {1, {72, 100}, han, QStringLiteral("你好，")},
                {1, {300, 128}, han, QStringLiteral("落款")},
                {1, {300 + signature, 128}, latin, QStringLiteral("2026")},
                {1, {300 + signature + year, 128}, han, QStringLiteral("年")},
                {2, {200, 300}, han, QStringLiteral("信")}};
        path = scratch() / "chars.pdf";
        QPdfWriter writer(QString::fromStdString(path.string()));
        writer.setResolution(72);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0), QPageLayout::Point));
        QPainter painter(&writer);
        int page = 1;
        for (const TextRun& run : runs) {
            if (run.page != page) {
                writer.newPage();
                page = run.page;
            }
            painter.setFont(run.font);
            painter.drawText(run.pen, run.text);
        }
    }

    // Where each character of the runs was drawn: its page, its left
    // edge, its baseline.
    struct Placed {
        int page;
        double left;
        double baseline;
        QString text;
    };
    QList<Placed> placed() const
    {
        QList<Placed> all;
        for (const TextRun& run : runs) {
            const QFontMetricsF metrics(run.font);
            for (qsizetype i = 0; i < run.text.size(); ++i) {
                all.append({run.page, run.pen.x() + metrics.horizontalAdvance(run.text.left(i)),
                            run.pen.y(), run.text.mid(i, 1)});
            }
        }
        return all;
    }

    QList<TextRun> runs;
    std::filesystem::path path;
};

TEST_F(PdfChars, GivesEveryCharacterOnItsPageWithItsBoxFromTheTopLeft)
{
    QList<PdfChar> chars = testing_support::pdfChars(path);
    const QList<Placed> expected = placed();
    ASSERT_EQ(chars.size(), expected.size());
    for (const Placed& want : expected) {
        // Each character read back answers one drawn ("2026" has two "2").
        const auto found = std::find_if(chars.begin(), chars.end(), [&](const PdfChar& c) {
            return c.text == want.text && c.page == want.page;
        });
        ASSERT_NE(found, chars.end()) << want.text.toStdString();
        EXPECT_NEAR(found->box.left(), want.left, 0.5) << want.text.toStdString();
        // The box stands on the baseline, ink above and descent below.
        EXPECT_LT(found->box.top(), want.baseline - 5) << want.text.toStdString();
        EXPECT_GT(found->box.bottom(), want.baseline) << want.text.toStdString();
        EXPECT_LT(found->box.bottom(), want.baseline + 5) << want.text.toStdString();
        chars.erase(found);
    }
}

TEST_F(PdfChars, GathersThemIntoLinesTopToBottomAndLeftToRight)
{
    const QList<PdfCharLine> lines = testing_support::pdfCharLines(path);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].page, 1);
    EXPECT_EQ(lines[0].text(), QStringLiteral("你好，世界"));
    EXPECT_NEAR(lines[0].box().left(), 72, 0.5);
    EXPECT_EQ(lines[1].page, 1);
    EXPECT_EQ(lines[1].text(), QStringLiteral("落款2026年"));
    EXPECT_NEAR(lines[1].box().left(), 300, 0.5);
    EXPECT_EQ(lines[2].page, 2);
    EXPECT_EQ(lines[2].text(), QStringLiteral("信"));
    EXPECT_NEAR(lines[2].box().left(), 200, 0.5);
}

TEST(PdfCharLines, KeepAPagesLinesApartHoweverCloseTheyStand)
{
    // Two lines whose boxes touch, and one on the next page at the same
    // height: three lines, never one.
    const auto at = [](int page, double x, double y, const char* text) {
        return PdfChar{page, QRectF(x, y, 14, 20), QString::fromUtf8(text)};
    };
    const QList<PdfChar> chars = {at(1, 30, 40, "乙"), at(2, 0, 20, "丙"), at(1, 0, 20, "甲"),
                                  at(1, 14, 20, "一"), at(1, 0, 40, "信")};
    const QList<PdfCharLine> lines = testing_support::pdfCharLines(chars);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0].text(), QStringLiteral("甲一"));
    EXPECT_EQ(lines[1].text(), QStringLiteral("信乙"));
    EXPECT_EQ(lines[2].text(), QStringLiteral("丙"));
    EXPECT_EQ(lines[2].page, 2);
}

} // namespace
