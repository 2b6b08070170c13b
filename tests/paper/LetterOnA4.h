#pragma once

// Letters exported as PDFs on A4 and measured with poppler's tools, for
// the tests of the typesetter's stages: its form (书信格式), a justified
// grid of whole characters, compressed punctuation, Han and Latin apart,
// and a text layer that gives back exactly the letter's characters.
#include "harness/LetterOnPaperFiles.h"
#include "harness/SampleLetters.h"
#include "letters/Gbk.h"
#include "letters/Generation.h"
#include "paper/sheets/LetterOnPaper.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/SetLine.h"
#include "paper/typesetting/Typesetter.h"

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

#include <algorithm>

namespace letter_on_a4 {

using namespace testing_support;

inline const paper::PageGeometry kPage = paper::a4Page();
inline const qreal kEm = kPage.em;
inline const qreal kLeft = (kPage.sheetWidth - kPage.measureWidth()) / 2;
inline const qreal kRight = kLeft + kPage.measureWidth();
// Where poppler's boxes are measured to.
constexpr qreal kWithin = 0.05 * paper::kLetterPoints;

inline QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    text.remove(QChar(0x3000));
    return text;
}

class LetterOnA4 : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;

    std::filesystem::path exported(const QStringList& letter, QDate date = {},
                                   paper::LetterFace face = paper::LetterFace::Song)
    {
        paper::LetterOnPaper onPaper{letter.join(QLatin1Char('\n')), QStringLiteral("qtx.txt")};
        onPaper.date = date;
        onPaper.face = face;
        const std::filesystem::path path = scratch() / "letter.pdf";
        letter_on_paper::savePdf(typesetter, onPaper, path);
        return path;
    }

    // The lines of `letter` on A4 that no break keeps within the looseness
    // allowed, set ragged, without their blanks.
    QStringList raggedIn(const QStringList& letter, QDate date = {},
                         paper::LetterFace face = paper::LetterFace::Song)
    {
        QStringList ragged;
        const auto layout = typesetter.layOut({letter.join(QLatin1Char('\n')), face, date}, kPage);
        for (const paper::SetLine& line : layout->lines()) {
            if (line.kind == paper::LineKind::Ragged)
                ragged.append(withoutBlanks(line.text));
        }
        return ragged;
    }
};

// A letter around `body`: salutation, closing and signature.
inline QStringList framed(const QStringList& body)
{
    return QStringList{QStringLiteral("亲爱的小红：")} + body +
           QStringList{QStringLiteral("  爱你的，"), QStringLiteral("            张三")};
}

// The lines of `pdf` but the page numbers in the foot margin.
inline QList<TextBox> writing(const std::filesystem::path& pdf)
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

// Each of `pieces` (the lines or columns on paper, in reading order)
// matched to the letter's line it sets, in order: given to `add` with that
// line and whether it is the line's first piece and its last. Fails the
// test where the text does not match.
template <typename Piece, typename TextOf, typename Add>
void matchToLetter(const QStringList& letter, const QList<Piece>& pieces, TextOf textOf, Add add)
{
    qsizetype at = 0;
    QString rest;
    for (const Piece& piece : pieces) {
        const bool first = rest.isEmpty();
        if (first) {
            while (at < letter.size() && withoutBlanks(letter[at]).isEmpty())
                ++at;
            if (at >= letter.size())
                break;
            rest = withoutBlanks(letter[at++]);
        }
        const QString text = textOf(piece);
        EXPECT_TRUE(rest.startsWith(text)) << text.toStdString() << " in " << rest.toStdString();
        if (!rest.startsWith(text))
            return;
        rest.remove(0, text.size());
        add(piece, at - 1, first, rest.isEmpty());
    }
    EXPECT_TRUE(rest.isEmpty()) << rest.toStdString();
}

// Each line of `pdf` matched to the letter's line it sets, in order; fails
// the test where the text does not match.
inline QList<LineOfLetter> matched(const QStringList& letter, const std::filesystem::path& pdf)
{
    QList<LineOfLetter> lines;
    matchToLetter(
        letter, writing(pdf), [](const TextBox& box) { return box.text; },
        [&](const TextBox& box, qsizetype line, bool first, bool last) {
            lines.append({box, line, first, last});
        });
    return lines;
}

// Where a line's ink ends: a closing mark at its end stands at half width.
inline qreal inkRight(const TextBox& line)
{
    const bool trimmed = !line.text.isEmpty() && paper::isClosingPunctuation(line.text.back()) &&
                         line.text.back().unicode() >= 0x2000;
    return line.box.right() - (trimmed ? 0.49 * kEm : 0);
}

// Where a line's ink starts: an opening mark at its start stands flush,
// its blank half before the measure.
inline qreal inkLeft(const TextBox& line)
{
    const bool trimmed = !line.text.isEmpty() && paper::isOpeningPunctuation(line.text.front()) &&
                         line.text.front().unicode() >= 0x2000;
    return line.box.left() + (trimmed ? 0.49 * kEm : 0);
}

// Checks every line of `letter` on paper against the letter's form.
//
// Every line of a paragraph but its last reaches the measure's end, but
// those of `ragged` (raggedIn()), which fall short of it.
inline void expectLetterForm(const QStringList& letter, const std::filesystem::path& pdf,
                             bool dated, const QStringList& ragged = {})
{
    const QList<LineOfLetter> lines = matched(letter, pdf);
    ASSERT_FALSE(lines.isEmpty());
    const qsizetype closing = letter.size() - 2;
    const qsizetype signature = letter.size() - 1;
    for (const LineOfLetter& line : lines) {
        SCOPED_TRACE(line.box.text.toStdString());
        const QString& source = letter[line.letterLine];
        if (line.letterLine == 0) {
            EXPECT_NEAR(inkLeft(line.box), kLeft, kWithin) << "the salutation is flush left";
        } else if (line.letterLine == closing) {
            EXPECT_NEAR(inkLeft(line.box), kLeft + 2 * kEm, kWithin);
        } else if (line.letterLine == signature) {
            EXPECT_NEAR(inkRight(line.box), kRight - 2 * kEm, kWithin);
        } else {
            const bool indented = !paper::indentOf(source).isEmpty();
            EXPECT_NEAR(inkLeft(line.box), kLeft + (line.first && indented ? 2 * kEm : 0), kWithin);
            if (ragged.contains(line.box.text)) {
                EXPECT_LT(inkRight(line.box), kRight - kEm) << "ragged";
            } else if (!line.last) {
                EXPECT_NEAR(inkRight(line.box), kRight, kWithin) << "not justified";
            }
            EXPECT_LE(inkRight(line.box), kRight + kWithin);
        }
    }
    const QList<TextBox> all = writing(pdf);
    if (dated) {
        ASSERT_EQ(all.back().text, QStringLiteral("2026年12月17日"));
        // Set solid: one word to poppler, no gap between the digits and 年.
        const QList<TextBox> words = pdfWords(pdf);
        EXPECT_TRUE(std::any_of(words.begin(), words.end(), [](const TextBox& word) {
            return word.text == QStringLiteral("2026年12月17日");
        })) << "the date is not one word";
        EXPECT_NEAR(all.back().box.right(), kRight - 2 * kEm, kWithin);
        EXPECT_GT(all.back().box.top(), all[all.size() - 2].box.bottom());
    } else {
        EXPECT_FALSE(all.back().text.contains(QStringLiteral("年")));
    }
}

inline QStringList sampleLetter(letters::LetterType type)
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

// Each face in turn: 宋体 and 楷体 are set on the same grid by the same rules.
class InEachFace : public LetterOnA4, public ::testing::WithParamInterface<paper::LetterFace> {};

inline std::string faceName(const ::testing::TestParamInfo<paper::LetterFace>& info)
{
    return info.param == paper::LetterFace::Kai ? "Kai" : "Song";
}

} // namespace letter_on_a4
