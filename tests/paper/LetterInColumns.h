#pragma once

// Letters exported as PDFs on 八行笺 and read back column by column with
// poppler: each character's box, gathered into the columns it stands in.
#include "tests/paper/LetterOnA4.h"

#include "paper/sheets/PaperGeometry.h"
#include "paper/typesetting/EightLineGeometry.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace letter_in_columns {

using namespace testing_support;

inline const paper::PageGeometry kSheet = paper::eightLinePage();
inline const qreal kEm = kSheet.em;
// Where poppler's boxes are measured to.
inline const qreal kWithin = 0.05 * kEm;
// Where the measure starts and ends down a column.
inline const qreal kMeasureTop = kSheet.at(0, 0).y();
inline const qreal kMeasureEnd = kSheet.at(0, kSheet.measureWidth()).y();

// The middle of column `column` (from 0, the rightmost) across the sheet.
inline qreal middleOf(int column)
{
    return kSheet.at(kSheet.baselineOf(column), 0).x();
}

// The column whose middle is nearest to `x`.
inline int columnAt(qreal x)
{
    return static_cast<int>(std::lround((middleOf(0) - x) / kSheet.pitch));
}

// The characters of one column of a sheet, top to bottom.
struct ColumnOnPaper {
    int page = 0;
    int column = 0;
    QList<PdfChar> chars;

    QString text() const
    {
        QString text;
        for (const PdfChar& c : chars)
            text += c.text;
        return text;
    }
};

// The characters of `pdf` gathered into columns, in reading order: sheet
// by sheet, from the right edge leftwards, each from the top down.
inline QList<ColumnOnPaper> columnsOf(const QList<PdfChar>& chars)
{
    std::map<std::pair<int, int>, ColumnOnPaper> columns;
    for (const PdfChar& c : chars) {
        ColumnOnPaper& column = columns[{c.page, columnAt(c.box.center().x())}];
        column.page = c.page;
        column.column = columnAt(c.box.center().x());
        column.chars.append(c);
    }
    QList<ColumnOnPaper> inOrder;
    for (auto& [at, column] : columns) {
        std::stable_sort(column.chars.begin(), column.chars.end(),
                         [](const PdfChar& a, const PdfChar& b) {
                             return a.box.center().y() < b.box.center().y();
                         });
        inOrder.append(column);
    }
    return inOrder;
}

inline QList<ColumnOnPaper> columnsOf(const std::filesystem::path& pdf)
{
    return columnsOf(pdfChars(pdf));
}

// A column on paper and the letter's line it is part of.
struct ColumnOfLetter {
    ColumnOnPaper column;
    qsizetype letterLine = 0;
    bool first = false; // of its letter line
    bool last = false;
};

// Each column of `pdf` matched to the letter's line it sets, in order;
// fails the test where the text does not match.
inline QList<ColumnOfLetter> matched(const QStringList& letter, const QList<ColumnOnPaper>& columns)
{
    QList<ColumnOfLetter> matches;
    letter_on_a4::matchToLetter(
        letter, columns, [](const ColumnOnPaper& column) { return column.text(); },
        [&](const ColumnOnPaper& column, qsizetype line, bool first, bool last) {
            matches.append({column, line, first, last});
        });
    return matches;
}

class LetterInColumns : public InScratchDirectory {
protected:
    paper::Typesetter typesetter;

    std::filesystem::path exported(const QStringList& letter, paper::LetterFace face,
                                   QDate date = {}, const char* name = "letter.pdf")
    {
        paper::LetterOnPaper onPaper;
        onPaper.text = letter.join(QLatin1Char('\n'));
        onPaper.fileName = QStringLiteral("qtx.txt");
        onPaper.paper = paper::Paper::EightLine;
        onPaper.face = face;
        onPaper.date = date;
        const std::filesystem::path path = scratch() / name;
        letter_on_paper::savePdf(typesetter, onPaper, path);
        return path;
    }
};

// Each face in turn.
class ColumnsInEachFace : public LetterInColumns,
                          public ::testing::WithParamInterface<paper::LetterFace> {};

} // namespace letter_in_columns
