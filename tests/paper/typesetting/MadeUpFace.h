#pragma once

// A made-up face for the tests of line breaking and filling: ideographs 1
// wide, ASCII letters and digits ½, ASCII blanks ¼.
#include "paper/typesetting/LineBreaking.h"
#include "paper/typesetting/LineFilling.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace made_up_face {

inline qreal madeUpWidth(QChar character)
{
    return character == QLatin1Char(' ') ? 0.25 : character.unicode() < 0x80 ? 0.5 : 1;
}

inline std::vector<paper::SetCharacter> madeUpSet(const QString& line)
{
    std::vector<paper::SetCharacter> set;
    for (QChar character : line)
        set.push_back({madeUpWidth(character), 0, 0, paper::isBlank(character)});
    return set;
}

// Each character of these lines is one UTF-16 unit, so positions in the
// text are the characters' indexes, and every one is between two of them.
inline paper::Breaks breaksOf(const QString& line,
                              paper::BreakStyle style = paper::BreakStyle::Prose)
{
    paper::BreakIndexes between;
    for (qint32 at = 1; at < line.size(); ++at)
        between.push_back(at);
    return paper::breaksBetween(line, style, between);
}

inline QStringList piecesOf(const QString& line, qreal width,
                            const std::vector<paper::SetCharacter>& set,
                            paper::BreakStyle style = paper::BreakStyle::Prose)
{
    QStringList pieces;
    for (const paper::FilledLine& filled :
         paper::fillLines(set, breaksOf(line, style), width, width))
        pieces.append(line.mid(filled.first, filled.end - filled.first));
    return pieces;
}

inline QStringList piecesOf(const QString& line, qreal width)
{
    return piecesOf(line, width, madeUpSet(line));
}

inline QString withoutHangingBlanks(QString piece)
{
    while (!piece.isEmpty() && paper::isBlank(piece.back()))
        piece.chop(1);
    return piece;
}

} // namespace made_up_face
