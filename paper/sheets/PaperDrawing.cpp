#include "PaperDrawing.h"

#include "CloudOrnament.h"
#include "EightLinePaper.h"
#include "RuleWeights.h"

#include "paper/typesetting/PageGeometry.h"

#include <QColor>
#include <QLineF>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include <cmath>

namespace paper {

namespace {

const QColor kVermilion(196, 48, 43);
const QColor kBlueGrey(120, 140, 163);

// Draws rules across the measure, each as heavy as `weight` with its middle
// `across` from the writing area's first rule; on whole pixels a rule is
// a band of whole pixels.
class Rules {
public:
    Rules(QPainter& painter, const QColor& ink, const PageGeometry& geometry)
        : painter_(painter), ink_(ink), geometry_(geometry)
    {
    }

    void draw(qreal across, qreal weight) const
    {
        const QLineF rule(geometry_.at(across, 0), geometry_.at(across, geometry_.measureWidth()));
        if (geometry_.wholePixels) {
            const qreal pixels = std::max<qreal>(1, std::round(weight));
            // Across lines of writing, or down columns.
            const QRectF band =
                rule.dy() == 0 ? QRectF(std::round(rule.x1()), std::round(rule.y1() - pixels / 2),
                                        std::round(rule.x2()) - std::round(rule.x1()), pixels)
                               : QRectF(std::round(rule.x1() - pixels / 2), std::round(rule.y1()),
                                        pixels, std::round(rule.y2()) - std::round(rule.y1()));
            painter_.fillRect(band.normalized(), ink_);
            return;
        }
        painter_.setPen(QPen(ink_, weight, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(rule);
    }

private:
    QPainter& painter_;
    QColor ink_;
    const PageGeometry& geometry_;
};

// Every line of writing on its rule, and a double rule, bold outside,
// closing the writing area before its first line and after its last.
void drawRules(QPainter& painter, const QColor& ink, const PageGeometry& geometry, int rows)
{
    const Rules rules(painter, ink, geometry);
    const qreal em = geometry.em;
    const qreal thin = kThinRule * em;
    const qreal bold = kBoldRule * em;
    const qreal gap = geometry.wholePixels ? std::round(kDoubleRuleGap * em) : kDoubleRuleGap * em;
    const qreal foot = geometry.ruleOf(rows);
    rules.draw(geometry.ruleOf(0), thin);
    rules.draw(geometry.ruleOf(0) - gap - bold / 2, bold);
    for (int row = 1; row <= rows; ++row)
        rules.draw(geometry.ruleOf(row), thin);
    rules.draw(foot + gap + bold / 2, bold);
}

// The cloud after the writing area, at the end of the measure, clear of
// the page number.
void drawCloud(QPainter& painter, const QColor& ink, const PageGeometry& geometry, int rows)
{
    const qreal width = geometry.measureWidth() * 0.24;
    painter.save();
    painter.translate(
        geometry.at(geometry.ruleOf(rows) + geometry.em, geometry.measureWidth() - width));
    drawCloudOrnament(painter, ink, width);
    painter.restore();
}

} // namespace

void drawPaper(QPainter& painter, Paper paper, const PageGeometry& geometry, int rows,
               Ornament ornament)
{
    painter.save();
    switch (paper) {
    case Paper::Plain:
        break;
    case Paper::RedRuled:
        drawRules(painter, kVermilion, geometry, rows);
        break;
    case Paper::Cloud:
        drawRules(painter, kBlueGrey, geometry, rows);
        if (ornament == Ornament::Drawn)
            drawCloud(painter, kBlueGrey, geometry, rows);
        break;
    case Paper::EightLine:
        drawEightLinePaper(painter, kVermilion, geometry, rows);
        break;
    }
    painter.restore();
}

} // namespace paper
