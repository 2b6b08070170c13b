#include "LetterPaper.h"

#include "CloudOrnament.h"
#include "PageGeometry.h"

#include <QPainter>
#include <QPen>

#include <cmath>

namespace paper {

namespace {

const QColor kVermilion(196, 48, 43);
const QColor kBlueGrey(120, 140, 163);

// The rules' weights and the gap of a double rule, in ems of the letter.
constexpr qreal kThinRule = 0.45 / 14;
constexpr qreal kBoldRule = 1.3 / 14;
constexpr qreal kDoubleRuleGap = 2.2 / 14;

// Draws rules across the measure, each as heavy as `weight` with its middle
// at `middle`; on whole pixels a rule is a band of whole pixel rows.
class Rules {
public:
    Rules(QPainter& painter, const QColor& ink, const PageGeometry& geometry)
        : painter_(painter), ink_(ink), geometry_(geometry)
    {
    }

    void draw(qreal middle, qreal weight) const
    {
        const qreal left = geometry_.left();
        const qreal right = left + geometry_.measureWidth();
        if (geometry_.wholePixels) {
            const qreal rows = std::max<qreal>(1, std::round(weight));
            const qreal top = std::round(middle - rows / 2);
            painter_.fillRect(
                QRectF(std::round(left), top, std::round(right) - std::round(left), rows), ink_);
            return;
        }
        painter_.setPen(QPen(ink_, weight, Qt::SolidLine, Qt::FlatCap));
        painter_.drawLine(QPointF(left, middle), QPointF(right, middle));
    }

private:
    QPainter& painter_;
    QColor ink_;
    const PageGeometry& geometry_;
};

// Every line of writing on its rule, and a double rule, bold outside,
// closing the writing area at its top and at its foot.
void drawRules(QPainter& painter, const QColor& ink, const PageGeometry& geometry, int rows)
{
    const Rules rules(painter, ink, geometry);
    const qreal em = geometry.em;
    const qreal thin = kThinRule * em;
    const qreal bold = kBoldRule * em;
    const qreal gap = geometry.wholePixels ? std::round(kDoubleRuleGap * em) : kDoubleRuleGap * em;
    const qreal top = geometry.top;
    const qreal foot = top + rows * geometry.pitch;
    rules.draw(top, thin);
    rules.draw(top - gap - bold / 2, bold);
    for (int row = 1; row <= rows; ++row)
        rules.draw(top + row * geometry.pitch, thin);
    rules.draw(foot + gap + bold / 2, bold);
}

// The cloud under the writing area, at the right, clear of the page number.
void drawCloud(QPainter& painter, const QColor& ink, const PageGeometry& geometry, int rows)
{
    const qreal width = geometry.measureWidth() * 0.24;
    painter.save();
    painter.translate(geometry.left() + geometry.measureWidth() - width,
                      geometry.top + rows * geometry.pitch + geometry.em);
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
    }
    painter.restore();
}

} // namespace paper
