// Letters set in columns on 八行笺, read back from their PDFs: columns
// from the right edge leftwards at the column pitch, characters from the
// top down, Han centred on their column, the letter's form turned, the
// marks in their places, Latin turned and short numbers across a cell.
#include "tests/paper/LetterInColumns.h"

#include "paper/typesetting/LineBreaking.h"

#include <QByteArray>
#include <QImage>
#include <QRegularExpression>

#include <algorithm>

using namespace letter_in_columns;
using paper::LetterFace;

namespace {

// Both faces give every glyph its vertical origin 880 units above its
// baseline: where an upright glyph's cell starts.
constexpr qreal kVerticalOrigin = 0.88;

// The ascent the PDF gives its fonts, in ems: poppler's boxes of upright
// glyphs reach that far above their baselines.
qreal fontAscent(const std::filesystem::path& pdf)
{
    const QRegularExpressionMatch found =
        QRegularExpression(QStringLiteral("/Ascent ([0-9.]+)"))
            .match(QString::fromLatin1(QByteArray::fromStdString(readFileBytes(pdf))));
    EXPECT_TRUE(found.hasMatch());
    return found.captured(1).toDouble() / 1000;
}

// The characters of `pdf` in reading order, column by column.
QList<PdfChar> charsInColumns(const std::filesystem::path& pdf)
{
    QList<PdfChar> chars;
    for (const ColumnOnPaper& column : columnsOf(pdf))
        chars += column.chars;
    return chars;
}

bool isTurned(const PdfChar& c)
{
    // A turned glyph's box runs along the column as far as its advance,
    // an upright one's across the column.
    return c.box.width() > c.box.height();
}

class PlacedInColumns : public ColumnsInEachFace {
protected:
    std::filesystem::path exported(const QStringList& letter, QDate date = {})
    {
        const auto pdf = ColumnsInEachFace::exported(letter, GetParam(), date);
        ascent = fontAscent(pdf);
        return pdf;
    }

    // Where a character's cell starts down its column: an upright glyph's
    // box reaches the font's ascent above its baseline, a turned one's
    // starts where its advance does.
    qreal cellTop(const PdfChar& c) const
    {
        if (isTurned(c))
            return c.box.top();
        return c.box.top() + (ascent - kVerticalOrigin) * kEm;
    }
    // Its cell, counted from the measure's start.
    qreal cellOf(const PdfChar& c) const { return (cellTop(c) - kMeasureTop) / kEm; }

    qreal ascent = 0;
};

// The first of `chars` read as `text`; an empty one, failing, when none is.
PdfChar charReadAs(const QList<PdfChar>& chars, const QString& text)
{
    const auto found =
        std::find_if(chars.begin(), chars.end(), [&](const PdfChar& c) { return c.text == text; });
    EXPECT_NE(found, chars.end()) << text.toStdString();
    return found == chars.end() ? PdfChar() : *found;
}

bool isHan(const PdfChar& c)
{
    return c.text.size() == 1 && QChar::script(c.text[0].unicode()) == QChar::Script_Han;
}

TEST_P(PlacedInColumns, RunFromTheRightEdgeLeftwardsEachFromTheTopDown)
{
    const QStringList letter = letter_on_a4::sampleLetter(letters::LetterType::Traditional);
    const auto pdf = exported(letter, QDate(2026, 12, 17));
    const QList<PdfChar> chars = pdfChars(pdf);
    ASSERT_FALSE(chars.isEmpty());
    // Read sheet by sheet, column by column from the right, each from the
    // top down, the characters give back the letter.
    QString read;
    for (const ColumnOnPaper& column : columnsOf(chars)) {
        EXPECT_GE(column.column, 0);
        EXPECT_LT(column.column, 8);
        read += column.text();
    }
    EXPECT_EQ(read, letter_on_a4::withoutBlanks(letter.join(QString())) +
                        QStringLiteral("2026年12月17日"));
    // Every Han character centred on its column, the columns at the pitch.
    int han = 0;
    for (const PdfChar& c : chars) {
        if (!isHan(c))
            continue;
        ++han;
        const int column = columnAt(c.box.center().x());
        EXPECT_NEAR(c.box.center().x(), middleOf(column), kWithin) << c.text.toStdString();
        EXPECT_NEAR(c.box.width(), kEm, kWithin);
    }
    EXPECT_GT(han, 250);
    EXPECT_NEAR(middleOf(0) - middleOf(7), 7 * 19 * paper::kPointsPerMm, 1e-6);
    EXPECT_NEAR(middleOf(0) + middleOf(7), kSheet.sheetWidth, 1e-6) << "centred on the sheet";
}

TEST_P(PlacedInColumns, EachLetterStandsInItsFormTurned)
{
    for (letters::LetterType type :
         {letters::LetterType::Traditional, letters::LetterType::DigitalRevolution,
          letters::LetterType::RadioWave, letters::LetterType::Invincible}) {
        SCOPED_TRACE(static_cast<int>(type));
        const QStringList letter = letter_on_a4::sampleLetter(type);
        const QList<ColumnOnPaper> columns = columnsOf(exported(letter, QDate(2026, 12, 17)));
        const QList<ColumnOfLetter> lines = matched(letter, columns);
        ASSERT_FALSE(lines.isEmpty());
        const qsizetype closing = letter.size() - 2;
        const qsizetype signature = letter.size() - 1;
        // The salutation at the top of the first sheet's rightmost column.
        EXPECT_EQ(lines.front().column.page, 1);
        EXPECT_EQ(lines.front().column.column, 0);
        for (const ColumnOfLetter& line : lines) {
            SCOPED_TRACE(line.column.text().toStdString());
            const qreal first = cellOf(line.column.chars.front());
            const qreal last = cellOf(line.column.chars.back());
            if (line.letterLine == 0) {
                EXPECT_NEAR(first, 0, 0.05) << "the salutation starts at the top";
            } else if (line.letterLine == closing) {
                EXPECT_NEAR(first, 2, 0.05);
            } else if (line.letterLine == signature) {
                EXPECT_NEAR(last, kSheet.measure - 3, 0.05) << "ends two cells above the foot";
            } else {
                const bool indented = !paper::indentOf(letter[line.letterLine]).isEmpty();
                EXPECT_NEAR(first, line.first && indented ? 2 : 0, 0.05);
                // Within the column: a closing mark at its end may stand in
                // half a cell there (推入).
                const bool closes = paper::isClosingPunctuation(line.column.text().back());
                EXPECT_LE(last + (closes ? 0.5 : 1), kSheet.measure + 0.05);
            }
        }
        // The date under the signature, in the next column, ending where it
        // ends.
        const ColumnOnPaper& date = columns.back();
        EXPECT_EQ(date.text(), QStringLiteral("2026年12月17日"));
        EXPECT_EQ(date.column, lines.back().column.column + 1);
        EXPECT_NEAR(cellOf(date.chars.back()), kSheet.measure - 3, 0.05);
    }
}

TEST_P(PlacedInColumns, CommasAndFullStopsInkTheUpperRightOfTheirCells)
{
    const QStringList letter =
        letter_on_a4::framed({QStringLiteral("  春天来了，花开了。我们去看花，看了很久。"),
                              QStringLiteral("  你说，好看。我说，真好看，真的好看。")});
    const auto pdf = exported(letter);
    constexpr int kDpi = 300;
    const QImage page = pdfPageImage(pdf, 1, kDpi);
    const qreal scale = kDpi / 72.0;
    int marks = 0;
    for (const PdfChar& c : pdfChars(pdf)) {
        if (c.text != QStringLiteral("，") && c.text != QStringLiteral("。"))
            continue;
        ++marks;
        const qreal middle = middleOf(columnAt(c.box.center().x()));
        const qreal top = cellTop(c);
        // Its cell, a hair inside, so that no neighbour's ink counts.
        const QRectF cell(middle - kEm / 2 + 0.03 * kEm, top + 0.03 * kEm, 0.94 * kEm, 0.94 * kEm);
        int ink = 0;
        int upperRight = 0;
        for (int y = static_cast<int>(cell.top() * scale); y < cell.bottom() * scale; ++y) {
            for (int x = static_cast<int>(cell.left() * scale); x < cell.right() * scale; ++x) {
                if (qGray(page.pixel(x, y)) >= 128)
                    continue;
                ++ink;
                if (x >= middle * scale && y < (top + kEm / 2) * scale)
                    ++upperRight;
            }
        }
        EXPECT_GT(ink, 20) << c.text.toStdString();
        EXPECT_EQ(upperRight, ink) << c.text.toStdString() << " at " << top;
    }
    EXPECT_EQ(marks, 10);
}

TEST_P(PlacedInColumns, LatinRunsAlongTheColumnAndTwoDigitsStandAcrossOneCell)
{
    const QStringList letter =
        letter_on_a4::framed({QStringLiteral("  你好Hello世界，想你20次，第5天，2026年。")});
    const QList<PdfChar> chars = charsInColumns(exported(letter));
    const auto find = [&](const QString& text) { return charReadAs(chars, text); };
    // Turned: each letter's box runs along the column, the word's is
    // taller than wide, a quarter em from the Han on either side.
    QRectF hello;
    for (const char* letterOf : {"H", "e", "o"}) {
        const PdfChar c = find(QString::fromLatin1(letterOf));
        EXPECT_TRUE(isTurned(c)) << letterOf;
        hello = hello.isNull() ? c.box : hello.united(c.box);
    }
    EXPECT_GT(hello.height(), 1.5 * hello.width());
    EXPECT_NEAR(hello.top(), cellTop(find(QStringLiteral("好"))) + 1.25 * kEm, kWithin);
    EXPECT_NEAR(cellTop(find(QStringLiteral("世"))), hello.bottom() + 0.25 * kEm, kWithin);
    EXPECT_NEAR(hello.center().x(), middleOf(columnAt(hello.center().x())), 0.15 * kEm);
    // Across: the two digits of "20" side by side in one cell, centred on
    // the column, set solid with the Han after them.
    const PdfChar two = find(QStringLiteral("2"));
    const PdfChar zero = find(QStringLiteral("0"));
    EXPECT_FALSE(isTurned(two));
    EXPECT_NEAR(two.box.top(), zero.box.top(), kWithin);
    EXPECT_NEAR(two.box.right(), zero.box.left(), kWithin);
    EXPECT_NEAR((two.box.left() + zero.box.right()) / 2, middleOf(columnAt(two.box.center().x())),
                kWithin);
    EXPECT_NEAR(cellTop(find(QStringLiteral("次"))), cellTop(two) + kEm, kWithin);
}

TEST_P(PlacedInColumns, WesternMarksAmongChineseStandUprightInCellsOfTheirOwn)
{
    const QStringList letter =
        letter_on_a4::framed({QStringLiteral("  我的头发,像你说的吗?是的!真的!!")});
    const QList<PdfChar> chars = charsInColumns(exported(letter));
    const auto find = [&](const QString& text) {
        const auto found = std::find_if(chars.begin(), chars.end(),
                                        [&](const PdfChar& c) { return c.text == text; });
        EXPECT_NE(found, chars.end()) << text.toStdString();
        return found == chars.end() ? PdfChar() : *found;
    };
    int marks = 0;
    for (const PdfChar& c : chars) {
        if (c.text != QStringLiteral(",") && c.text != QStringLiteral("?") &&
            c.text != QStringLiteral("!"))
            continue;
        ++marks;
        EXPECT_FALSE(isTurned(c)) << c.text.toStdString();
        EXPECT_NEAR(c.box.center().x(), middleOf(columnAt(c.box.center().x())), 0.2 * kEm)
            << c.text.toStdString();
    }
    EXPECT_EQ(marks, 5);
    // Each takes one whole cell between the Han before and after it.
    EXPECT_NEAR(cellTop(find(QStringLiteral("像"))), cellTop(find(QStringLiteral("发"))) + 2 * kEm,
                kWithin);
    EXPECT_NEAR(cellTop(find(QStringLiteral("是"))), cellTop(find(QStringLiteral("吗"))) + 2 * kEm,
                kWithin);
    EXPECT_NEAR(cellTop(find(QStringLiteral("真"))), cellTop(find(QStringLiteral("是"))) + 3 * kEm,
                kWithin);
}

TEST_P(PlacedInColumns, MarksThatMeetGiveUpTheBlankHalvesBetweenThem)
{
    // Set at their natural length, as a paragraph's last column is.
    const QStringList letter =
        letter_on_a4::framed({QStringLiteral("  他说：“好。”『书』，「诗」！（对）")});
    const QList<PdfChar> chars = charsInColumns(exported(letter));
    const auto top = [&](const QString& text) {
        const PdfChar found = charReadAs(chars, text);
        return found.text.isEmpty() ? 0 : cellTop(found);
    };
    // Two marks that meet take a cell and a half (and a hair): "：“" as
    // "。”", whether the face sets the colon in the middle of its cell or
    // not; three take two.
    struct Span {
        const char* from;
        const char* to;
        qreal cells;
    };
    for (const Span& span : {Span{"说", "好", 2.51}, Span{"好", "『", 2.02}, Span{"书", "「", 2.02},
                             Span{"诗", "对", 3.02}}) {
        SCOPED_TRACE(span.from);
        EXPECT_NEAR(top(QString::fromUtf8(span.to)) - top(QString::fromUtf8(span.from)),
                    span.cells * kEm, kWithin);
    }
}

TEST_P(PlacedInColumns, NoColumnStartsWithAClosingMarkOrEndsWithAnOpeningOne)
{
    // The marks at every place down a column.
    QStringList body;
    for (int k = 0; k < 30; ++k) {
        body << QStringLiteral("  ") + QString(k, QChar(u'啊')) +
                    QStringLiteral("他说：“好。”我们——走吧……《诗》（书）「是」，对！");
    }
    const QStringList letter = letter_on_a4::framed(body);
    const QList<ColumnOnPaper> columns = columnsOf(exported(letter));
    ASSERT_FALSE(matched(letter, columns).isEmpty());
    const QString closing = QStringLiteral("，。、；：？！）》」』”’…");
    const QString opening = QStringLiteral("（《「『“‘");
    int splitCandidates = 0;
    for (qsizetype i = 0; i < columns.size(); ++i) {
        const QString text = columns[i].text();
        SCOPED_TRACE(text.toStdString());
        EXPECT_FALSE(closing.contains(text.front()));
        EXPECT_FALSE(opening.contains(text.back()));
        if (i + 1 < columns.size()) {
            const QChar next = columns[i + 1].text().front();
            for (QChar pair : {QChar(u'—'), QChar(u'…')}) {
                EXPECT_FALSE(text.back() == pair && next == pair) << "split";
                splitCandidates += text.back() == pair ? 1 : 0;
            }
        }
    }
    EXPECT_GT(columns.size(), 40);
    EXPECT_GT(splitCandidates, 0) << "no dash or ellipsis came to a column's end";
}

INSTANTIATE_TEST_SUITE_P(Faces, PlacedInColumns,
                         ::testing::Values(LetterFace::Song, LetterFace::Kai),
                         letter_on_a4::faceName);

} // namespace
