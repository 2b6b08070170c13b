/*
 * Finds printed ink of a known colour in a rendered image. isInkOnWhite decides whether a pixel
 * looks like that ink laid over white. rulesIn scans the rows for horizontal lines of that ink and
 * returns the ink-weighted middle y of each line. inkPixels counts the ink pixels inside a
 * rectangle.
 */
#include "PaperRules.h"

#include <algorithm>
#include <cmath>

namespace testing_support {

bool isInkOnWhite(QRgb pixel, const QColor& ink)
{
    // How much ink over white each channel says; the three must agree.
    const int channels[3][2] = {
        {qRed(pixel), ink.red()}, {qGreen(pixel), ink.green()}, {qBlue(pixel), ink.blue()}};
    qreal lowest = 1e9;
    qreal highest = -1e9;
    for (const auto& [seen, pure] : channels) {
        if (pure > 230)
            continue; // a channel the ink hardly darkens says nothing
        // Example: with ink (100, 100, 100), a pixel (178, 178, 178) gives 77 / 155 ≈ 0.5 on each
        // channel, so it is the ink at about half strength.
        const qreal share = (255.0 - seen) / (255.0 - pure);
        lowest = std::min(lowest, share);
        highest = std::max(highest, share);
    }
    // The ink must show at least a fifth, at most a tenth past full, and the channels must lie
    // within 12% of the highest. If every channel of the ink is above 230, lowest stays at 1e9 and
    // the answer is false.
    return lowest >= 0.2 && highest <= 1.1 && highest - lowest <= 0.12 * highest;
}

QList<qreal> rulesIn(const QImage& picture, const QColor& ink, int left, int right)
{
    QList<qreal> rules;
    qreal weighted = 0;
    qreal weight = 0;
    // y runs one row past the last, with an empty inner loop, so a line touching the bottom edge
    // is still closed and kept.
    for (int y = 0; y <= picture.height(); ++y) {
        int inked = 0;
        for (int x = left; y < picture.height() && x < right; ++x)
            inked += isInkOnWhite(picture.pixel(x, y), ink) ? 1 : 0;
        // A row counts when at least 60% of the columns in [left, right) are ink. Example: rows 10
        // and 11 with 100 and 50 inked pixels give (1000 + 550) / 150 ≈ 10.33.
        if (inked >= (right - left) * 0.6) {
            weighted += y * static_cast<qreal>(inked);
            weight += inked;
        } else if (weight > 0) {
            rules.append(weighted / weight);
            weighted = 0;
            weight = 0;
        }
    }
    return rules;
}

int inkPixels(const QImage& picture, const QColor& ink, const QRect& area)
{
    int count = 0;
    // Clipping the area to the image keeps each pixel() call in range, and an area wholly outside
    // gives 0.
    const QRect within = area.intersected(picture.rect());
    for (int y = within.top(); y <= within.bottom(); ++y) {
        for (int x = within.left(); x <= within.right(); ++x)
            count += isInkOnWhite(picture.pixel(x, y), ink) ? 1 : 0;
    }
    return count;
}

} // namespace testing_support
