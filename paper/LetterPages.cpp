#include "LetterPages.h"

#include "LetterLayout.h"
#include "PageGeometry.h"
#include "PaperError.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <cmath>

namespace paper {

namespace {

// One sheet, the painter's origin at its corner: the paper, then the text
// on it.
void drawSheet(QPainter& painter, const LetterLayout& layout, Paper paper, int page)
{
    drawPaper(painter, paper, layout.geometry(), layout.rowsOn(page));
    layout.drawText(painter, page);
}

} // namespace

void paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName)
{
    // The whole sheet is drawn on, so that nothing in the margins (the
    // double rules, the page number, the cloud) is cut off, as the print
    // preview would cut it.
    QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                     QPageLayout::Millimeter);
    page.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(page);
    QPainter painter;
    if (!painter.begin(&device))
        throw PaperError(QStringLiteral("Cannot start printing on %1").arg(deviceName));
    // The device's origin is the sheet's corner; its unit a dot.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    for (int page = 0; page < layout.pages(); ++page) {
        if (page > 0)
            device.newPage();
        drawSheet(painter, layout, paper, page);
    }
    if (!painter.end())
        throw PaperError(QStringLiteral("Printing on %1 failed").arg(deviceName));
}

QImage letterPicture(const LetterLayout& layout, Paper paper)
{
    const PageGeometry& geometry = layout.geometry();
    const int width = static_cast<int>(std::lround(geometry.sheetWidth));
    const int height = static_cast<int>(std::lround(geometry.heightFor(layout.rowsOn(0))));
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // Its resolution is the one at which its characters are the letter's
    // size on paper, 14 pt.
    const qreal dotsPerMetre = geometry.em / (kLetterPoints / 72.0) / 0.0254;
    picture.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMetre)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMetre)));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawSheet(painter, layout, paper, 0);
    return picture;
}

} // namespace paper
