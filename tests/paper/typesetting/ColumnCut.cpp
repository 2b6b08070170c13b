// The cuts of a face for columns: every mark drawn in the vertical form
// the face gives it, and the PDF's text layer still the letter's own
// characters, in reading order.
#include "tests/paper/LetterInColumns.h"

#include "paper/typesetting/LetterLayout.h"

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QPainterPath>
#include <QRawFont>
#include <QRegularExpression>

using namespace letter_in_columns;
using paper::LetterFace;

namespace {

// Each mark and the Unicode presentation form of its vertical form (the
// corner brackets for the quotes, as mainland Chinese sets them); none for
// the wave dash, which has no such form.
struct MarkForm {
    char16_t mark;
    char16_t form;
};
constexpr MarkForm kMarkForms[] = {
    {u'，', 0xfe10}, {u'、', 0xfe11}, {u'。', 0xfe12}, {u'：', 0xfe13}, {u'；', 0xfe14},
    {u'！', 0xfe15}, {u'？', 0xfe16}, {u'…', 0xfe19},  {u'（', 0xfe35}, {u'）', 0xfe36},
    {u'《', 0xfe3d}, {u'》', 0xfe3e}, {u'「', 0xfe41}, {u'」', 0xfe42}, {u'『', 0xfe43},
    {u'』', 0xfe44}, {u'“', 0xfe43},  {u'”', 0xfe44},  {u'‘', 0xfe41},  {u'’', 0xfe42},
    {u'～', 0},
};

QRawFont installedFont(const QString& family)
{
    QFont font(family);
    font.setPixelSize(100);
    font.setStyleStrategy(QFont::NoFontMerging);
    QRawFont raw = QRawFont::fromFont(font);
    raw.setPixelSize(100);
    return raw;
}

// A glyph's outline at 100 pixels, to tell glyphs of different cuts apart.
QPainterPath outlineOf(QRawFont font, quint32 glyph)
{
    font.setPixelSize(100);
    return font.pathForGlyph(glyph);
}

struct DrawnGlyph {
    QRawFont font;
    quint32 glyph;
};

// Every glyph of a letter of one paragraph, in the order drawn.
std::vector<DrawnGlyph> drawnGlyphs(const paper::LetterLayout& layout)
{
    std::vector<DrawnGlyph> drawn;
    for (const paper::SetLine& line : layout.lines()) {
        for (const QGlyphRun& run : line.runs) {
            for (quint32 glyph : run.glyphIndexes())
                drawn.push_back({run.rawFont(), glyph});
        }
        for (const paper::StretchedGlyph& piece : line.stretched) {
            for (quint32 glyph : piece.run.glyphIndexes())
                drawn.push_back({piece.run.rawFont(), glyph});
        }
    }
    return drawn;
}

TEST_P(ColumnsInEachFace, EveryMarkTakesTheVerticalFormOfTheFace)
{
    QString marks;
    for (const MarkForm& m : kMarkForms)
        marks += QChar(m.mark);
    // One line, the marks apart, so that none is compressed or moved.
    const QString line = marks.split(QString()).join(QStringLiteral("一")).mid(1).chopped(1);
    const auto inColumns = typesetter.layOut({line, GetParam(), {}}, paper::eightLinePage());
    const auto inLines = typesetter.layOut({line, GetParam(), {}}, paper::a4Page());
    const std::vector<DrawnGlyph> vertical = drawnGlyphs(*inColumns);
    const std::vector<DrawnGlyph> horizontal = drawnGlyphs(*inLines);
    ASSERT_EQ(vertical.size(), 2 * std::size(kMarkForms) - 1);
    ASSERT_EQ(horizontal.size(), vertical.size());
    const QRawFont installed = installedFont(typesetter.installedFamily(GetParam()));
    QHash<QString, QString> cutOf; // each vertical form's outline: the cut it is drawn from
    for (std::size_t i = 0; i < vertical.size(); i += 2) {
        const MarkForm& m = kMarkForms[i / 2];
        SCOPED_TRACE(QString(QChar(m.mark)).toStdString());
        const QPainterPath drawn = outlineOf(vertical[i].font, vertical[i].glyph);
        EXPECT_NE(drawn, outlineOf(horizontal[i].font, horizontal[i].glyph));
        if (m.form == 0)
            continue;
        const QList<quint32> form = installed.glyphIndexesForString(QString(QChar(m.form)));
        ASSERT_EQ(form.size(), 1);
        ASSERT_NE(form[0], 0u);
        EXPECT_EQ(drawn, outlineOf(installed, form[0]));
        // Two marks of one vertical form are drawn from cuts of their own.
        const QString family = vertical[i].font.familyName();
        EXPECT_TRUE(family.startsWith(paper::Typesetter::columnCutFamily(GetParam())))
            << family.toStdString();
        const QString key = QString::number(form[0]);
        if (cutOf.contains(key)) {
            EXPECT_NE(cutOf[key], family);
        }
        cutOf[key] = family;
    }
}

// A letter holding every mark, “ and 『 together, Latin words, numbers of
// one, two and four digits, over several sheets.
QStringList everyMarkLetter()
{
    QStringList body;
    for (int i = 0; i < 14; ++i) {
        body << QStringLiteral("  他说：“你好，『世界』！”‘好’「吗」？（是的）《诗经》、"
                               "还有……我们——走吧；Hello world，第%1次、5个、2026年。")
                    .arg(i + 1);
    }
    body << QStringLiteral("  问候～");
    return letter_on_a4::framed(body);
}

TEST_P(ColumnsInEachFace, TheTextLayerGivesBackTheLetterInReadingOrder)
{
    const QStringList letter = everyMarkLetter();
    const auto pdf = exported(letter, GetParam(), QDate(2026, 12, 17));
    EXPECT_GE(pdfPages(pdf), 2);
    EXPECT_EQ(letter_on_a4::withoutBlanks(pdfRawText(pdf)).remove(QRegularExpression("\\s")),
              letter_on_a4::withoutBlanks(letter.join(QString())) +
                  QStringLiteral("2026年12月17日"));
    // The face's cuts for columns only, each embedded.
    const QString fonts = pdfFonts(pdf);
    QString postScript = paper::Typesetter::columnCutFamily(GetParam());
    postScript.remove(QLatin1Char(' '));
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_GE(rows.size(), 2); // “ and 『 share a vertical form
    for (const QString& row : rows) {
        EXPECT_TRUE(row.startsWith(postScript)) << row.toStdString();
        EXPECT_TRUE(row.contains(QStringLiteral(" yes "))) << row.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Faces, ColumnsInEachFace,
                         ::testing::Values(LetterFace::Song, LetterFace::Kai),
                         letter_on_a4::faceName);

} // namespace
