#include "LineDrawing.h"

#include "GlyphRunText.h"

#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/SetLine.h"

#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QRawFont>
#include <QRectF>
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
        asText->add(painter, origin, run, characters);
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
    const QGlyphRun run = glyphRunOf(font, glyphs, positions);
    drawRun(painter,
            QPointF((geometry.sheetWidth - width) / 2,
                    geometry.sheetHeight - geometry.pageNumberFromBottom),
            run, number, asText);
}

// A hyphen drawn as a shape, not a glyph: it is in no text layer.
void drawHyphen(QPainter& painter, const PageGeometry& geometry, const SetLine& line)
{
    const qreal em = geometry.em;
    const qreal baseline = geometry.baselineOf(line.row);
    const qreal end = line.indent + line.width;
    const QRectF hyphen = QRectF(geometry.at(baseline - 0.3 * em, end - (kHyphenWidth - 0.04) * em),
                                 geometry.at(baseline - 0.24 * em, end - 0.04 * em))
                              .normalized();
    painter.fillRect(hyphen, painter.pen().color());
}

// Takes the lines of `page` on its rows `firstRow` to `firstRow + rows -
// 1`: drawn, or given to `asText`.
void addRows(QPainter& painter, const LetterLayout& layout, int page, int firstRow, int rows,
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
        // In reading order, so that a PDF's text layer keeps it.
        auto dash = line->stretched.begin();
        for (std::size_t run = 0; run <= line->runs.size(); ++run) {
            for (; dash != line->stretched.end() && dash->beforeRun <= static_cast<int>(run);
                 ++dash) {
                painter.save();
                painter.translate(origin + dash->at);
                if (dash->turned) {
                    painter.rotate(90);
                    painter.scale(dash->stretch, 1);
                } else {
                    painter.setTransform(geometry.stretchedAlong(dash->stretch), true);
                }
                drawRun(painter, QPointF(0, 0), dash->run, line->text, asText);
                painter.restore();
            }
            if (run < line->runs.size())
                drawRun(painter, origin, line->runs[run], line->text, asText);
        }
        if (line->hyphenated)
            drawHyphen(painter, geometry, *line);
    }
}

} // namespace

void drawPageText(QPainter& painter, const LetterLayout& layout, int page, GlyphRunText* asText)
{
    addRows(painter, layout, page, 0, std::numeric_limits<int>::max(), asText);
    // A sheet without a size for page numbers (八行笺) goes unnumbered.
    if (layout.pages() > 1 && layout.geometry().sheetHeight > 0 &&
        layout.geometry().pageNumberSize > 0)
        drawPageNumber(painter, layout, page, asText);
    if (asText != nullptr)
        asText->drawAdded(painter);
}

void drawRows(QPainter& painter, const LetterLayout& layout, int page, int firstRow, int rows)
{
    addRows(painter, layout, page, firstRow, rows, nullptr);
}

} // namespace paper
