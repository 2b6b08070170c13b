#include "LetterPaper.h"

#include "CloudOrnament.h"
#include "PageGeometry.h"

#include <QPainter>
#include <QPen>

namespace paper {

namespace {

const QColor kVermilion(196, 48, 43);
const QColor kBlueGrey(120, 140, 163);

constexpr qreal kThinRule = 0.45;
constexpr qreal kBoldRule = 1.3;
constexpr qreal kDoubleRuleGap = 2.2; // between the two rules of a double one

// Every line of writing on its rule, and a double rule, bold outside,
// closing the writing area at its top and at its foot.
void drawRules(QPainter& painter, const QColor& ink)
{
    const auto rule = [&](qreal y, qreal width) {
        painter.setPen(QPen(ink, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(0, y), QPointF(kAreaWidth, y));
    };
    rule(0, kThinRule);
    rule(-kDoubleRuleGap - kBoldRule / 2, kBoldRule);
    const int lines = linesPerPage();
    for (int line = 1; line <= lines; ++line)
        rule(line * kLinePitch, kThinRule);
    rule(lines * kLinePitch + kDoubleRuleGap + kBoldRule / 2, kBoldRule);
}

// The cloud in the bottom margin, at the right, clear of the page number.
void drawCloud(QPainter& painter, const QColor& ink)
{
    constexpr qreal width = 38 * kPointsPerMm;
    painter.save();
    painter.translate(kAreaWidth - width, kAreaHeight + 4 * kPointsPerMm);
    drawCloudOrnament(painter, ink, width);
    painter.restore();
}

} // namespace

void drawPaper(QPainter& painter, Paper paper)
{
    painter.save();
    switch (paper) {
    case Paper::Plain:
        break;
    case Paper::RedRuled:
        drawRules(painter, kVermilion);
        break;
    case Paper::Cloud:
        drawRules(painter, kBlueGrey);
        drawCloud(painter, kBlueGrey);
        break;
    }
    painter.restore();
}

} // namespace paper
