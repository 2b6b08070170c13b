#include "CloudOrnament.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace paper {

namespace {

qreal radians(qreal degrees)
{
    return degrees * std::numbers::pi / 180;
}

// A curl about `centre` from `fromDegrees` to `toDegrees` (increasing is
// counter-clockwise on the page). Its radius keeps near `fromRadius` for
// the outer turn and winds in quickly to `toRadius`, as a brush curls.
QPainterPath curl(QPointF centre, qreal fromRadius, qreal toRadius, qreal fromDegrees,
                  qreal toDegrees)
{
    const auto at = [&](qreal share) {
        const qreal angle = radians(fromDegrees + (toDegrees - fromDegrees) * share);
        const qreal radius = toRadius + (fromRadius - toRadius) * std::pow(1 - share, 1.6);
        return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
    };
    // Cubic pieces that follow the curve's direction at both ends.
    const int pieces = std::max(2, static_cast<int>(std::abs(toDegrees - fromDegrees) / 20));
    QPainterPath path(at(0));
    const qreal step = 1.0 / pieces;
    const auto direction = [&](qreal share) {
        const qreal h = 1e-4;
        return (at(std::min(1.0, share + h)) - at(std::max(0.0, share - h))) /
               (std::min(1.0, share + h) - std::max(0.0, share - h));
    };
    for (int i = 0; i < pieces; ++i) {
        const qreal a = i * step;
        const qreal b = a + step;
        path.cubicTo(at(a) + direction(a) * step / 3, at(b) - direction(b) * step / 3, at(b));
    }
    return path;
}

// A smooth curve through `points`: cubic pieces whose directions at each
// point follow its neighbours (Catmull-Rom), so a few points do.
void addSmoothCurve(QPainterPath& path, const QList<QPointF>& points)
{
    for (qsizetype i = 0; i + 1 < points.size(); ++i) {
        const QPointF before = points[std::max<qsizetype>(0, i - 1)];
        const QPointF after = points[std::min(points.size() - 1, i + 2)];
        path.cubicTo(points[i] + (points[i + 1] - before) / 6,
                     points[i + 1] - (after - points[i]) / 6, points[i + 1]);
    }
}

// The outline of a brush stroke along `centre`, `width` wide at each point
// along it (0 at its start to 1 at its end).
QPainterPath brushStroke(const QPainterPath& centre, const std::function<qreal(qreal)>& width)
{
    constexpr int kSamples = 24;
    QList<QPointF> left;
    QList<QPointF> right;
    for (int i = 0; i <= kSamples; ++i) {
        const qreal share = static_cast<qreal>(i) / kSamples;
        const QPointF point = centre.pointAtPercent(share);
        const qreal angle = radians(centre.angleAtPercent(share));
        const QPointF normal(-std::sin(angle), -std::cos(angle));
        left.append(point + normal * width(share) / 2);
        right.prepend(point - normal * width(share) / 2);
    }
    QPainterPath stroke(left.first());
    addSmoothCurve(stroke, left);
    stroke.lineTo(right.first());
    addSmoothCurve(stroke, right);
    stroke.closeSubpath();
    return stroke;
}

// Full for most of its length, fading to a fine point at its end.
std::function<qreal(qreal)> taperingFrom(qreal full, qreal fine)
{
    return [full, fine](qreal share) {
        const qreal fade = std::clamp((share - 0.45) / 0.55, 0.0, 1.0);
        return full + (fine - full) * fade * fade;
    };
}

// A round lobe of the cloud.
struct Lobe {
    QPointF centre;
    qreal radius;
};

// The angle on `lobe` of the upper point where `other` crosses it.
qreal meetingAngle(const Lobe& lobe, const Lobe& other)
{
    const QPointF between = other.centre - lobe.centre;
    const qreal distance = std::hypot(between.x(), between.y());
    const qreal along =
        (distance * distance + lobe.radius * lobe.radius - other.radius * other.radius) /
        (2 * distance);
    const qreal across = std::sqrt(std::max(0.0, lobe.radius * lobe.radius - along * along));
    const QPointF unit = between / distance;
    const QPointF normal(unit.y(), -unit.x()); // turned towards the top of the page
    QPointF crossing = lobe.centre + unit * along + normal * across;
    if (crossing.y() > (lobe.centre + unit * along - normal * across).y())
        crossing = lobe.centre + unit * along - normal * across;
    const QPointF offset = crossing - lobe.centre;
    return std::atan2(-offset.y(), offset.x()) * 180 / std::numbers::pi;
}

// The lobe's outline from `fromDegrees` to `toDegrees`, clockwise.
QPainterPath arc(const Lobe& lobe, qreal fromDegrees, qreal toDegrees)
{
    while (toDegrees > fromDegrees)
        toDegrees -= 360;
    return curl(lobe.centre, lobe.radius, lobe.radius, fromDegrees, toDegrees);
}

// Fine at both ends and `full` in the middle, as a brush swells.
std::function<qreal(qreal)> swelling(qreal full)
{
    return [full](qreal share) { return 0.3 + (full - 0.3) * std::sin(share * std::numbers::pi); };
}

// Set down finely, full at once, then fading as it winds in.
std::function<qreal(qreal)> curling(qreal full)
{
    const auto tapering = taperingFrom(full, 0.25);
    return [tapering](qreal share) {
        const qreal start = std::min(1.0, share / 0.12);
        return 0.25 + (tapering(share) - 0.25) * std::sin(start * std::numbers::pi / 2);
    };
}

} // namespace

void drawCloudOrnament(QPainter& painter, const QColor& ink, qreal width)
{
    // Drawn 100 units wide: three round lobes, the great one in the middle,
    // in one outline whose stroke swells over each lobe and thins where two
    // meet; a curl inside each; a foot that flows away to the right.
    const Lobe left{{20, 23.5}, 8};
    const Lobe great{{40, 16.5}, 13};
    const Lobe right{{61, 22.5}, 8.5};
    QPainterPath cloud;
    cloud.addPath(brushStroke(arc(left, 232, meetingAngle(left, great)), swelling(1.6)));
    cloud.addPath(brushStroke(arc(great, meetingAngle(great, left), meetingAngle(great, right)),
                              swelling(2.3)));
    cloud.addPath(brushStroke(arc(right, meetingAngle(right, great), -82), swelling(1.8)));
    cloud.addPath(brushStroke(curl({40.5, 18.5}, 7.5, 1.6, 205, -230), curling(1.5)));
    cloud.addPath(brushStroke(curl({21, 24.5}, 4.2, 1.1, 205, -150), curling(1.1)));
    cloud.addPath(brushStroke(curl({60.5, 23}, 4.6, 1.2, -25, 330), curling(1.2)));

    // The foot: from under the small lobe, along under the others, and away
    // to the right as a wisp that thins to nothing.
    QPainterPath foot(QPointF(8, 30));
    foot.cubicTo(20, 31.8, 32, 30.8, 46, 30.6);
    foot.cubicTo(60, 30.4, 70, 31.4, 80, 30.2);
    foot.cubicTo(88, 29.2, 94, 27.2, 98, 24.8);
    cloud.addPath(brushStroke(foot, [](qreal share) {
        const qreal swell = std::sin(std::min(1.0, share * 4) * std::numbers::pi / 2);
        return 0.3 + 1.6 * swell * (1 - share) * (1 - share * 0.3);
    }));

    painter.save();
    painter.scale(width / 100, width / 100);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    // The strokes overlap where they meet; filled by winding, they are one.
    cloud.setFillRule(Qt::WindingFill);
    painter.drawPath(cloud);
    painter.restore();
}

} // namespace paper
