#pragma once

#include <QtGlobal>

class QColor;
class QPainter;

// The cloud of the cloud paper: an auspicious cloud (祥云) of round lobes
// with curls inside them and a trailing wisp, in vector paths.
namespace paper {

// Draws the cloud in `ink`, `width` wide and about a third as high, with
// its top left corner at the painter's origin.
void drawCloudOrnament(QPainter& painter, const QColor& ink, qreal width);

} // namespace paper
