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

// One page, the painter's origin at its corner: the paper, then the text
// on it.
void drawPage(QPainter& painter, const LetterLayout& layout, Paper paper, int page)
{
    painter.save();
    painter.translate(kMargin, kMargin);
    drawPaper(painter, paper);
    layout.drawText(painter, page);
    painter.restore();
}

} // namespace

void paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName)
{
    // The whole sheet is drawn on, so that nothing in the margins (the
    // double rules, the page number, the cloud) is cut off, as the print
    // preview would cut it.
    QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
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
        drawPage(painter, layout, paper, page);
    }
    if (!painter.end())
        throw PaperError(QStringLiteral("Printing on %1 failed").arg(deviceName));
}

QImage letterPicture(const LetterLayout& layout, Paper paper, int width)
{
    const qreal scale = width / kPageWidth;
    const int pageHeight = static_cast<int>(std::lround(kPageHeight * scale));
    QImage picture(width, pageHeight * layout.pages(), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    for (int page = 0; page < layout.pages(); ++page) {
        painter.save();
        painter.translate(0, page * pageHeight);
        painter.scale(scale, scale);
        drawPage(painter, layout, paper, page);
        painter.restore();
    }
    return picture;
}

} // namespace paper
