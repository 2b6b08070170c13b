// The letter set as a Chinese typesetter sets a letter, measured on the
// exported PDF with poppler's tools: its form (书信格式), a justified grid
// of whole characters, compressed punctuation, Han and Latin apart, and a
// text layer that gives back exactly the letter's characters.
#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "paper/LetterExports.h"
#include "paper/LetterLayout.h"
#include "paper/LineBreaking.h"
#include "paper/PageGeometry.h"
#include "paper/Typesetter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfChars.h"
#include "tests/support/PdfTools.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

const paper::PageGeometry kPage = paper::a4Page();
const qreal kEm = kPage.em;
const qreal kLeft = kPage.left();
const qreal kRight = kPage.left() + kPage.measureWidth();
// Where poppler's boxes are measured to.
constexpr qreal kWithin = 0.05 * paper::kLetterPoints;

class LetterForm : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;

    std::filesystem::path exported(const QStringList& letter, QDate date = {},
                                   paper::LetterFace face = paper::LetterFace::Song)
    {
        paper::LetterOnPaper onPaper{letter.join(QLatin1Char('\n')), QStringLiteral("qtx.txt")};
        onPaper.date = date;
        onPaper.face = face;
        const std::filesystem::path path = scratch() / "letter.pdf";
        writeFileBytes(path, paper::letterPdf(typesetter, onPaper).toStdString());
        return path;
    }
};

// A letter around `body`: salutation, closing and signature.
QStringList framed(const QStringList& body)
{
    return QStringList{QStringLiteral("亲爱的小红：")} + body +
           QStringList{QStringLiteral("  爱你的，"), QStringLiteral("            张三")};
}

QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    return text;
}

// The lines of `pdf` but the page numbers in the foot margin.
QList<TextBox> writing(const std::filesystem::path& pdf)
{
    QList<TextBox> lines = pdfLines(pdf);
    lines.removeIf([](const TextBox& line) {
        return line.box.top() > kPage.sheetHeight - 25 * paper::kPointsPerMm;
    });
    return lines;
}

// A line on paper and the letter's line it is part of.
struct LineOfLetter {
    TextBox box;
    qsizetype letterLine = 0;
    bool first = false; // of its letter line
    bool last = false;
};

// Each line of `pdf` matched to the letter's line it sets, in order; fails
// the test where the text does not match.
QList<LineOfLetter> matched(const QStringList& letter, const std::filesystem::path& pdf)
{
    QList<LineOfLetter> lines;
    qsizetype at = 0;
    QString rest;
    for (const TextBox& box : writing(pdf)) {
        const bool first = rest.isEmpty();
        if (first) {
            while (at < letter.size() && withoutBlanks(letter[at]).isEmpty())
                ++at;
            if (at >= letter.size())
                break;
            rest = withoutBlanks(letter[at++]);
        }
        EXPECT_TRUE(rest.startsWith(box.text))
            << box.text.toStdString() << " in " << rest.toStdString();
        if (!rest.startsWith(box.text))
            return lines;
        rest.remove(0, box.text.size());
        lines.append({box, at - 1, first, rest.isEmpty()});
    }
    EXPECT_TRUE(rest.isEmpty()) << rest.toStdString();
    return lines;
}

// Where a line's ink ends: a closing mark at its end stands at half width.
qreal inkRight(const TextBox& line)
{
    const bool trimmed = !line.text.isEmpty() && paper::isClosingPunctuation(line.text.back()) &&
                         line.text.back().unicode() >= 0x2000;
    return line.box.right() - (trimmed ? 0.49 * kEm : 0);
}

// Checks every line of `letter` on paper against the letter's form.
void expectLetterForm(const QStringList& letter, const std::filesystem::path& pdf, bool dated)
{
    const QList<LineOfLetter> lines = matched(letter, pdf);
    ASSERT_FALSE(lines.isEmpty());
    const qsizetype closing = letter.size() - 2;
    const qsizetype signature = letter.size() - 1;
    for (const LineOfLetter& line : lines) {
        SCOPED_TRACE(line.box.text.toStdString());
        const QString& source = letter[line.letterLine];
        if (line.letterLine == 0) {
            EXPECT_NEAR(line.box.box.left(), kLeft, kWithin) << "the salutation is flush left";
        } else if (line.letterLine == closing) {
            EXPECT_NEAR(line.box.box.left(), kLeft + 2 * kEm, kWithin);
        } else if (line.letterLine == signature) {
            EXPECT_NEAR(inkRight(line.box), kRight - 2 * kEm, kWithin);
        } else {
            const bool indented = !paper::indentOf(source).isEmpty();
            EXPECT_NEAR(line.box.box.left(), kLeft + (line.first && indented ? 2 * kEm : 0),
                        kWithin);
            if (!line.last)
                EXPECT_NEAR(inkRight(line.box), kRight, kWithin) << "not justified";
            EXPECT_LE(inkRight(line.box), kRight + kWithin);
        }
    }
    const QList<TextBox> all = writing(pdf);
    if (dated) {
        ASSERT_EQ(all.back().text, QStringLiteral("2026年12月17日"));
        EXPECT_NEAR(all.back().box.right(), kRight - 2 * kEm, kWithin);
        EXPECT_GT(all.back().box.top(), all[all.size() - 2].box.bottom());
    } else {
        EXPECT_FALSE(all.back().text.contains(QStringLiteral("年")));
    }
}

QStringList sampleLetter(letters::LetterType type)
{
    const letters::PreparedLetter letter = letters::prepareLetter(
        sample_letters::names(), sample_letters::answers(type), letters::FigureMode::MainWindow);
    QString text = QString::fromStdString(letters::fromGbk(letter.bytes));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    return lines;
}

TEST_F(LetterForm, EachSampleLetterIsSetInTheLettersForm)
{
    for (const auto& entry : letters::kLetterTypes) {
        SCOPED_TRACE(entry.word);
        const QStringList letter = sampleLetter(entry.type);
        expectLetterForm(letter, exported(letter, QDate(2026, 12, 17)), true);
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
    expectLetterForm(letter, pdf, false);
    EXPECT_GT(pdfLines(pdf).size(), 20) << "the paragraphs did not wrap";
}

TEST_F(LetterForm, ALongSalutationAndSignatureBreakBetweenNamesAndStayInTheirPlaces)
{
    const QString name = QStringLiteral("伊丽莎白·亚历山德拉·维多利亚·夏洛特");
    const QStringList letter = {QStringLiteral("  Dear ") + name + QStringLiteral("·") + name,
                                QStringLiteral("    我爱你。"), QStringLiteral("  爱你的，"),
                                QStringLiteral("            ") + name + name + name};
    const auto pdf = exported(letter);
    expectLetterForm(letter, pdf, false);
    for (const TextBox& line : pdfLines(pdf)) {
        const QChar last = line.text.back();
        EXPECT_TRUE(last == QChar(0x00b7) || line.text.endsWith(QStringLiteral("夏洛特")) ||
                    line.text.endsWith(QStringLiteral("。")) ||
                    line.text.endsWith(QStringLiteral("，")))
            << "broken inside a name: " << line.text.toStdString();
    }
}

// Widths of a line of `text` on paper, in ems, with the ideographs around
// the marks taken away.
qreal emsOf(const TextBox& line)
{
    return line.box.width() / kEm;
}

TEST_F(LetterForm, MarksThatMeetTakeOneAndAHalfEms)
{
    for (const QString& pair :
         {QStringLiteral("），"), QStringLiteral("”；"), QStringLiteral("。”"),
          QStringLiteral("！”"), QStringLiteral("》（")}) {
        SCOPED_TRACE(pair.toStdString());
        const QStringList letter = framed({QStringLiteral("爱") + pair + QStringLiteral("爱")});
        const QList<TextBox> lines = pdfLines(exported(letter));
        ASSERT_EQ(lines[1].text, withoutBlanks(letter[1]));
        EXPECT_NEAR(emsOf(lines[1]) - 2, 1.5, 0.05);
    }
}

TEST_F(LetterForm, AClosingMarkAtTheLineEndIsSetAtHalfWidthToHoldOneMoreCharacter)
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
    const auto layout =
        typesetter.layOut({letter.join(QLatin1Char('\n')), QStringLiteral("qtx.txt")}, kPage);
    const paper::PaperLine& line = layout->lines()[1];
    EXPECT_EQ(line.text, held);
    EXPECT_NEAR(line.indent + line.width, kPage.measureWidth(), 1e-6);
}

TEST_F(LetterForm, HanAndLatinStandAQuarterEmApart)
{
    const QStringList letter =
        framed({QStringLiteral("像2019年在Hawaii看到，通话30次，像 2019 年")});
    const QList<TextBox> words = pdfWords(exported(letter));
    const auto wordAt = [&](const QString& text) {
        for (const TextBox& word : words) {
            if (word.text == text)
                return word.box;
        }
        ADD_FAILURE() << "no word " << text.toStdString();
        return QRectF();
    };
    for (const auto& [before, after] : {std::pair{"像", "2019"},
                                        {"2019", "年在"},
                                        {"年在", "Hawaii"},
                                        {"Hawaii", "看到，通话"},
                                        {"看到，通话", "30"}}) {
        SCOPED_TRACE(before);
        const QRectF left = wordAt(QString::fromUtf8(before));
        const QRectF right = wordAt(QString::fromUtf8(after));
        EXPECT_NEAR(right.left() - left.right(), kEm / 4, 0.02 * kEm);
    }
    // Where the letter has a blank already, that blank is the gap.
    const QString text = pdfText(exported(letter));
    EXPECT_TRUE(text.contains(QStringLiteral("像 2019 年"))) << text.toStdString();
}

TEST_F(LetterForm, EveryMarkComesBackFromTheTextLayer)
{
    const QString marks = QStringLiteral(
        "——，。、；：？！“”‘’（）《》「」『』〈〉【】〔〕…·%‰℃〃~@#&*+=-_/\\|<>$^`'\"");
    QString answer;
    for (int i = 0; i < 6; ++i)
        answer += QStringLiteral("我想你") + marks;
    const QStringList letter = framed({QStringLiteral("    ") + answer});
    const QString text = pdfText(exported(letter));
    QString back = withoutBlanks(text);
    back.remove(QLatin1Char('\n'));
    back.remove(QLatin1Char('\f'));
    QString expected = withoutBlanks(letter.join(QString()));
    EXPECT_EQ(back.toStdString(), expected.toStdString());
    EXPECT_EQ(back.count(QStringLiteral("——")), 6);
}

TEST(Typesetter, ACutIsMadeOncePerSetOfCharacters)
{
    paper::Typesetter typesetter;
    const paper::LetterOnPaper letter{QStringLiteral("亲爱的小红\n  爱你的，\n张三"),
                                      QStringLiteral("qtx.txt")};
    typesetter.layOut(letter, paper::a4Page());
    typesetter.layOut(letter, paper::phonePicture());
    paper::letterPdf(typesetter, letter);
    EXPECT_EQ(typesetter.cutsMade(), 1);
    paper::LetterOnPaper other = letter;
    other.text += QStringLiteral("！");
    typesetter.layOut(other, paper::a4Page());
    EXPECT_EQ(typesetter.cutsMade(), 2);
}

TEST(Typesetter, AHundredThousandCharactersLayOutOnPagesWithinTheMeasure)
{
    paper::Typesetter typesetter;
    QString answer;
    while (answer.size() < 100'000)
        answer += QStringLiteral("我想你想得睡不着觉，月亮代表我的心（真的）。Hawaii 2019！");
    const auto layout = typesetter.layOut(
        {QStringLiteral("亲爱的小红\n    ") + answer + QStringLiteral("\n  爱你的，\n张三"),
         QStringLiteral("qtx.txt")},
        paper::a4Page());
    EXPECT_GT(layout->pages(), 100);
    for (const paper::PaperLine& line : layout->lines()) {
        ASSERT_FALSE(line.text.isEmpty());
        ASSERT_LE(line.indent + line.width, kPage.measureWidth() + 1e-6) << line.text.toStdString();
        ASSERT_FALSE(paper::cannotStartLine(line.text.front())) << line.text.toStdString();
        ASSERT_FALSE(paper::isOpeningPunctuation(line.text.back())) << line.text.toStdString();
        ASSERT_LT(line.row, kPage.rowsPerPage);
    }
}

// Each face in turn: 宋体 and 楷体 are set on the same grid by the same rules.
class InEachFace : public LetterForm, public ::testing::WithParamInterface<paper::LetterFace> {};

TEST_P(InEachFace, QuotesAndMarksStandInFullCellsOfTheGrid)
{
    const QStringList letter =
        framed({QStringLiteral("我“爱”你，‘好’吗？"), QStringLiteral("    真“爱”（真的）。")});
    const auto pdf = exported(letter, {}, GetParam());
    const QList<PdfCharLine> lines = pdfCharLines(pdf);
    ASSERT_GE(lines.size(), 3);
    ASSERT_EQ(lines[1].text(), withoutBlanks(letter[1]));
    // Where each character's cell starts, from the origins of the Han:
    // 我 and 爱 are two cells apart, as are 爱 and 你, with a quote's cell
    // between; the quotes' own glyphs may be narrower than their cells.
    const QList<PdfChar>& chars = lines[1].chars;
    EXPECT_NEAR(chars[2].box.left() - chars[0].box.left(), 2 * kEm, 0.02 * kEm);
    EXPECT_NEAR(chars[4].box.left() - chars[2].box.left(), 2 * kEm, 0.02 * kEm);
    // "，‘" meet: the comma gives up its blank half.
    EXPECT_NEAR(chars[7].box.left() - chars[5].box.left(), 1.51 * kEm, 0.02 * kEm);
    // The quote's ink stands in its cell on the side of what it encloses.
    EXPECT_GE(chars[1].box.left(), chars[0].box.left() + kEm - 0.02 * kEm);
    EXPECT_LE(chars[1].box.right(), chars[2].box.left() + 0.02 * kEm);
    EXPECT_GE(chars[3].box.left(), chars[2].box.left() + kEm - 0.02 * kEm);

    // The text layer gives back exactly the letter's characters.
    QString back = withoutBlanks(pdfText(pdf));
    back.remove(QLatin1Char('\n'));
    back.remove(QLatin1Char('\f'));
    EXPECT_EQ(back.toStdString(), withoutBlanks(letter.join(QString())).toStdString());
    expectLetterForm(letter, pdf, false);
}

TEST_P(InEachFace, TheLetterIsCutFromItsOwnFaceAndEmbeddedOnce)
{
    const auto pdf = exported(sampleLetter(letters::LetterType::Invincible), {}, GetParam());
    QStringList fonts = pdfFonts(pdf).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_EQ(fonts.size(), 1) << pdfFonts(pdf).toStdString();
    const bool kai = GetParam() == paper::LetterFace::Kai;
    EXPECT_TRUE(fonts[0].contains(kai ? QStringLiteral("DedarLetterKai")
                                      : QStringLiteral("DedarLetterSerif")))
        << fonts[0].toStdString();
    // The cut's outlines are the installed face's: a glyph drawn from the
    // cut is the glyph of the face it is cut from, not of the other face.
    QFont cut(paper::Typesetter::cutFamily(GetParam()));
    cut.setStyleStrategy(QFont::NoFontMerging);
    cut.setPixelSize(48);
    QFont installed(typesetter.installedFamily(GetParam()));
    installed.setStyleStrategy(QFont::NoFontMerging);
    installed.setPixelSize(48);
    // "爱" drawn from a family's own outline, 48 pixels high.
    const auto drawn = [](const QString& family) {
        QFont font(family);
        font.setStyleStrategy(QFont::NoFontMerging);
        font.setPixelSize(48);
        const QRawFont raw = QRawFont::fromFont(font);
        QImage picture(64, 64, QImage::Format_Grayscale8);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.translate(8, 52);
        painter.fillPath(raw.pathForGlyph(raw.glyphIndexesForString(QStringLiteral("爱")).value(0)),
                         Qt::black);
        return picture;
    };
    // The share of pixels where two drawings differ.
    const auto apart = [](const QImage& a, const QImage& b) {
        int differ = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x)
                differ += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 128 ? 1 : 0;
        }
        return differ / double(a.width() * a.height());
    };
    // Its own face's glyph, within what the installed collection's other
    // languages change, and clearly not another face's: the other letter
    // face, or the sans of the same family.
    const QImage cutGlyph = drawn(paper::Typesetter::cutFamily(GetParam()));
    EXPECT_LT(apart(cutGlyph, drawn(typesetter.installedFamily(GetParam()))), 0.01);
    const paper::LetterFace other = kai ? paper::LetterFace::Song : paper::LetterFace::Kai;
    EXPECT_GT(apart(cutGlyph, drawn(typesetter.installedFamily(other))), 0.05);
    EXPECT_GT(apart(cutGlyph, drawn(QStringLiteral("Noto Sans CJK SC"))), 0.05);
}

INSTANTIATE_TEST_SUITE_P(Faces, InEachFace,
                         ::testing::Values(paper::LetterFace::Song, paper::LetterFace::Kai),
                         [](const auto& info) {
                             return info.param == paper::LetterFace::Kai ? "Kai" : "Song";
                         });

TEST(Typesetter, AFaceThatIsNotInstalledIsSaidToBeMissingAndStopsTheLayout)
{
    paper::Typesetter typesetter;
    EXPECT_TRUE(typesetter.isInstalled(paper::LetterFace::Kai));
    typesetter.setInstalledFamily(paper::LetterFace::Kai, QStringLiteral("Dedar No Such Kai"));
    EXPECT_FALSE(typesetter.isInstalled(paper::LetterFace::Kai));
    EXPECT_TRUE(typesetter.isInstalled(paper::LetterFace::Song));
    paper::LetterOnPaper letter{QStringLiteral("你好"), QStringLiteral("qtx.txt")};
    letter.face = paper::LetterFace::Kai;
    try {
        typesetter.layOut(letter, paper::a4Page());
        ADD_FAILURE() << "laid out without its face";
    } catch (const std::exception& error) {
        EXPECT_STREQ(error.what(),
                     "Font not installed: Dedar No Such Kai, the face letters are printed in");
    }
}

} // namespace
