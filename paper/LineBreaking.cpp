#include "LineBreaking.h"

#include <QTextBoundaryFinder>

namespace paper {

namespace {

bool isAtBoundary(QTextBoundaryFinder& finder, qsizetype position)
{
    finder.setPosition(position);
    return finder.isAtBoundary();
}

// The width of `piece` without the blanks it ends in.
qreal inkWidth(QStringView piece, const TextWidth& widthOf)
{
    while (!piece.isEmpty() && isBlank(piece.back()))
        piece.chop(1);
    return widthOf(piece);
}

// Whether a piece of `line` may end at `end` (and the next begin there):
// the next piece begins with ink that is not closing punctuation, and this
// one, its hanging blanks aside, ends in something other than opening
// punctuation.
bool mayBreakAt(const QString& line, qsizetype start, qsizetype end)
{
    if (isBlank(line[end]) || isClosingPunctuation(line[end]))
        return false;
    qsizetype last = end - 1;
    while (last > start && isBlank(line[last]))
        --last;
    return !isOpeningPunctuation(line[last]);
}

// The furthest end of a piece from `start` that fits in `width`: at least
// one character, so that every piece makes progress.
qsizetype furthestFit(const QString& line, qsizetype start, qreal width, const TextWidth& widthOf)
{
    qsizetype fits = start + 1;
    qsizetype tooLong = line.size() + 1;
    while (tooLong - fits > 1) {
        const qsizetype middle = fits + (tooLong - fits) / 2;
        if (inkWidth(QStringView(line).sliced(start, middle - start), widthOf) <= width)
            fits = middle;
        else
            tooLong = middle;
    }
    return fits;
}

} // namespace

bool isClosingPunctuation(QChar character)
{
    static const QString closing =
        QStringLiteral("，。、；：？！）》」』”’…‥〉】〕〗｝］．｡､,.;:?!)]}");
    return closing.contains(character);
}

bool isOpeningPunctuation(QChar character)
{
    static const QString opening = QStringLiteral("（《「『“‘〈【〔〖｛［([{");
    return opening.contains(character);
}

bool isBlank(QChar character)
{
    return character == QLatin1Char(' ') || character == QChar(0x3000);
}

QStringView indentOf(QStringView line)
{
    qsizetype blanks = 0;
    while (blanks < line.size() && isBlank(line[blanks]))
        ++blanks;
    return line.first(blanks);
}

QList<qsizetype> lineStarts(const QString& line, qreal width, const TextWidth& widthOf)
{
    QList<qsizetype> starts = {0};
    const qreal continuedWidth = width - widthOf(indentOf(line));
    QTextBoundaryFinder opportunities(QTextBoundaryFinder::Line, line);
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, line);
    qsizetype start = 0;
    while (true) {
        const qreal available = starts.size() == 1 ? width : continuedWidth;
        const qsizetype fit = furthestFit(line, start, available, widthOf);
        if (fit >= line.size())
            break;
        // The last good break that fits; failing that (a run with no
        // break at all), the last character that may begin a line.
        qsizetype end = 0;
        for (QTextBoundaryFinder* breaks : {&opportunities, &characters}) {
            for (qsizetype at = fit; at > start && end == 0; --at) {
                if (isAtBoundary(*breaks, at) && mayBreakAt(line, start, at))
                    end = at;
            }
        }
        if (end == 0)
            end = fit;
        starts.append(end);
        start = end;
    }
    return starts;
}

} // namespace paper
