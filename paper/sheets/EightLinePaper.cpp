#include "EightLinePaper.h"

#include "RuleWeights.h"

#include "paper/typesetting/EightLineGeometry.h"
#include "paper/typesetting/PageGeometry.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QPointF>

namespace paper {

void drawEightLinePaper(QPainter& painter, const QColor& ink, const PageGeometry& geometry,
                        int columns)
{
    const qreal em = geometry.em;
    const qreal thin = kThinRule * em;
    const qreal bold = kBoldRule * em;
    const qreal gap = kDoubleRuleGap * em;
    // The writing area, along the columns: half a cell beyond the measure
    // at either end.
    const qreal head = -em / 2;
    const qreal foot = eightLineFrame(geometry) - em / 2;
    const auto rule = [&](qreal weight, QPointF from, QPointF to) {
        painter.setPen(QPen(ink, weight, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(from, to));
    };
    const auto column = [&](qreal across, qreal weight) {
        rule(weight, geometry.at(across, head), geometry.at(across, foot));
    };
    for (int row = 0; row <= columns; ++row)
        column(geometry.ruleOf(row), thin);
    const qreal right = geometry.ruleOf(0) - gap - bold / 2;
    const qreal left = geometry.ruleOf(columns) + gap + bold / 2;
    column(right, bold);
    column(left, bold);
    // The head and foot rules reach over the bold rules' outer edges.
    for (qreal along : {head - bold / 2, foot + bold / 2}) {
        rule(bold, geometry.at(right - bold / 2, along), geometry.at(left + bold / 2, along));
    }
}

} // namespace paper
