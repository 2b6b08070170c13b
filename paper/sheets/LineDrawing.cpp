#include "LineDrawing.h"

#include "GlyphRunText.h"

#include "paper/typesetting/LetterLayout.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QString>

#include <algorithm>
#include <limits>
#include <utility>

namespace paper {

namespace {

void drawRun(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
             const QString& characters, GlyphRunText* asText)
{
    if (asText != nullptr)
        asText->draw(painter, origin, run, characters);
    else
        painter.drawGlyphRun(origin, run);
}

void drawPageNumber(QPainter& painter, const LetterLayout& layout, int page, GlyphRunText* asText)
{
    const PageGeometry& geometry = layout.geometry();
    const QRawFont& font = layout.numberFont();
    const QString number = QString::number(page + 1);
    const QList<quint32> glyphs = font.glyphIndexesForString(number);
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    qreal width = 0;
    QList<QPointF> positions;
    for (const QPointF& advance : advances) {
        positions.append(QPointF(width, 0));
        width += advance.x();
    }
    QGlyphRun run;
    run.setRawFont(font);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    drawRun(painter,
            QPointF((geometry.sheetWidth - width) / 2,
                    geometry.sheetHeight - geometry.pageNumberFromBottom),
            run, number, asText);
}

} // namespace

void drawPageText(QPainter& painter, const LetterLayout& layout, int page, GlyphRunText* asText)
{
    drawRows(painter, layout, page, 0, std::numeric_limits<int>::max(), asText);
    if (layout.pages() > 1 && layout.geometry().sheetHeight > 0)
        drawPageNumber(painter, layout, page, asText);
}

void drawRows(QPainter& painter, const LetterLayout& layout, int page, int firstRow, int rows,
              GlyphRunText* asText)
{
    const PageGeometry& geometry = layout.geometry();
    const std::vector<SetLine>& lines = layout.lines();
    // The lines stand in the order of their pages and rows.
    const auto first = std::lower_bound(
        lines.begin(), lines.end(), std::pair(page, firstRow),
        [](const SetLine& line, auto at) { return std::pair(line.page, line.row) < at; });
    for (auto line = first; line != lines.end() && line->page == page; ++line) {
        if (line->row - firstRow >= rows)
            break;
        const QPointF origin = geometry.at(geometry.baselineOf(line->row), line->indent);
        for (const QGlyphRun& run : line->runs)
            drawRun(painter, origin, run, line->text, asText);
        for (const StretchedGlyph& dash : line->stretched) {
            painter.save();
            painter.translate(origin + dash.at);
            painter.setTransform(geometry.stretchedAlong(dash.stretch), true);
            drawRun(painter, QPointF(0, 0), dash.run, line->text, asText);
            painter.restore();
        }
    }
}

} // namespace paper
