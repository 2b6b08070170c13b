// 八行笺: eight columns between vermilion rules, a double rule at the
// right and the left, the head deeper than the foot; and its pictures,
// the sheets stacked one under the other.
#include "tests/paper/LetterInColumns.h"

#include "paper/sheets/SheetPainting.h"
#include "tests/support/PaperRules.h"

#include <QImage>
#include <QPainter>
#include <QTransform>

using namespace letter_in_columns;

namespace {

const QColor kVermilion(196, 48, 43);

class EightLinePaper : public LetterInColumns {};

TEST_F(EightLinePaper, VermilionOnlyOnTheFrameAndTheSevenRulesOfItsEightColumns)
{
    const QStringList letter = letter_on_a4::sampleLetter(letters::LetterType::Traditional);
    const auto pdf = exported(letter, paper::LetterFace::Song, QDate(2026, 12, 17));
    const int pages = pdfPages(pdf);
    ASSERT_GE(pages, 2);
    constexpr int kDpi = 100;
    const qreal scale = kDpi / 72.0;
    for (int number = 1; number <= pages; ++number) {
        SCOPED_TRACE(number);
        const QImage page = pdfPageImage(pdf, number, kDpi);
        // Down the middle of the columns: the head and the foot rules.
        const QList<qreal> across =
            rulesIn(page, kVermilion, page.width() / 3, 2 * page.width() / 3);
        ASSERT_EQ(across.size(), 2);
        const qreal head = across[0] / scale;
        const qreal foot = across[1] / scale;
        EXPECT_NEAR(head, 50 * paper::kPointsPerMm, 1.5);
        EXPECT_NEAR(kSheet.sheetHeight - foot, 28 * paper::kPointsPerMm, 1.5);
        // Across the columns, turned a quarter: nine thin rules and the
        // two bold ones outside the outermost.
        const QImage turned = page.transformed(QTransform().rotate(90));
        const QList<qreal> down = rulesIn(turned, kVermilion, static_cast<int>(head * scale) + 5,
                                          static_cast<int>(foot * scale) - 5);
        ASSERT_EQ(down.size(), 11);
        QList<qreal> rules; // from the left edge, in points
        for (qreal at : down)
            rules.append(at / scale);
        for (int row = 0; row <= 8; ++row)
            EXPECT_NEAR(rules[9 - row], kSheet.sheetWidth - kSheet.top - kSheet.ruleOf(row), 1)
                << row;
        // Nothing vermilion elsewhere: the page less bands around the rules.
        QImage rest = page;
        QPainter painter(&rest);
        for (qreal x : rules) {
            painter.fillRect(
                QRectF((x - 2) * scale, (head - 2) * scale, 4 * scale, (foot - head + 4) * scale),
                Qt::white);
        }
        for (qreal y : {head, foot}) {
            painter.fillRect(QRectF(0, (y - 2) * scale, page.width(), 4 * scale), Qt::white);
        }
        painter.end();
        EXPECT_EQ(inkPixels(rest, kVermilion, rest.rect()), 0);
        EXPECT_GT(inkPixels(page, kVermilion, page.rect()), 1000);
    }
}

TEST_F(EightLinePaper, ItsPictureStacksTheSheetsWithTheFirstOnTop)
{
    const QStringList letter = letter_on_a4::sampleLetter(letters::LetterType::Traditional);
    paper::LetterOnPaper onPaper;
    onPaper.text = letter.join(QLatin1Char('\n'));
    onPaper.fileName = QStringLiteral("qtx.txt");
    onPaper.paper = paper::Paper::EightLine;
    const auto sheets = typesetter.layOut(onPaper.typeset(), paper::eightLinePage());
    const auto layout = typesetter.layOut(onPaper.typeset(), paper::eightLinePicture());
    ASSERT_EQ(layout->pages(), sheets->pages());
    ASSERT_GE(layout->pages(), 2);
    ASSERT_EQ(paper::picturesOf(*layout), 1);
    QImage picture;
    picture.loadFromData(letter_on_paper::pngOf(typesetter, onPaper), "PNG");
    const qreal sheetHeight = 1080 * kSheet.sheetHeight / kSheet.sheetWidth;
    EXPECT_EQ(picture.width(), 1080);
    EXPECT_NEAR(picture.height(), layout->pages() * sheetHeight, 1);
    // Each sheet's head and foot rules, sheet after sheet.
    const QList<qreal> across = rulesIn(picture, kVermilion, 400, 680);
    ASSERT_EQ(across.size(), 2 * layout->pages());
    const qreal scale = 1080 / kSheet.sheetWidth;
    for (int sheet = 0; sheet < layout->pages(); ++sheet) {
        EXPECT_NEAR(across[2 * sheet], sheet * sheetHeight + 50 * paper::kPointsPerMm * scale, 3);
    }
    // The first sheet on top: the salutation's column starts it, the
    // signature's ends the last.
    const QRect firstColumn(static_cast<int>(middleOf(0) * scale - 20),
                            static_cast<int>(kMeasureTop * scale), 40,
                            static_cast<int>(2 * kEm * scale));
    int dark = 0;
    for (int y = firstColumn.top(); y < firstColumn.bottom(); ++y)
        for (int x = firstColumn.left(); x < firstColumn.right(); ++x)
            dark += qGray(picture.pixel(x, y)) < 100 ? 1 : 0;
    EXPECT_GT(dark, 50) << "the salutation is not at the top of the first sheet";

    // A letter of more sheets than a picture holds goes on numbered pictures.
    QStringList longer = letter;
    for (int i = 0; i < 6; ++i)
        longer.append(letter.mid(1, letter.size() - 3));
    onPaper.text = letter_on_a4::framed(longer.mid(1)).join(QLatin1Char('\n'));
    const auto longLayout = typesetter.layOut(onPaper.typeset(), paper::eightLinePicture());
    ASSERT_GT(longLayout->pages(), 10);
    const int perPicture = static_cast<int>(paper::kMaxPictureHeight / sheetHeight);
    EXPECT_EQ(paper::picturesOf(*longLayout), (longLayout->pages() + perPicture - 1) / perPicture);
    const QImage firstPicture = paper::letterPicture(*longLayout, paper::Paper::EightLine, 0);
    EXPECT_LE(firstPicture.height(), paper::kMaxPictureHeight);
    EXPECT_NEAR(firstPicture.height(), perPicture * sheetHeight, 1);
}

} // namespace
