#include "SheetPainting.h"

#include "GlyphRunText.h"
#include "LineDrawing.h"

#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/PaperError.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace paper {

namespace {

// Rows drawn between two reports: a band of about 2,000 pixels, so that a
// picture tells of its progress several times while it is drawn.
constexpr int kRowsPerBand = 24;

} // namespace

bool paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName, const ProgressReport& progress, TextForm form)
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
    const int pages = layout.pages();
    GlyphRunText asText;
    bool completed = true;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        drawPaper(painter, paper, layout.geometry(), layout.rowsOn(page));
        drawPageText(painter, layout, page, form == TextForm::TextItems ? &asText : nullptr);
        if (progress && !progress({page + 1, pages, page + 1, pages})) {
            completed = false;
            break;
        }
    }
    if (!painter.end() && completed)
        throw PaperError(QStringLiteral("Printing on %1 failed").arg(deviceName));
    return completed;
}

bool drawLetterPicture(QImage& picture, const LetterLayout& layout, Paper paper, int index,
                       const ProgressReport& progress)
{
    const int rows = layout.rowsOn(index);
    const int sheets = layout.pages();
    const bool last = index + 1 == sheets;
    const PageGeometry& geometry = layout.geometry();
    const QSize size(static_cast<int>(std::lround(geometry.sheetWidth)),
                     static_cast<int>(std::lround(geometry.heightFor(rows))));
    if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
        picture = QImage();
        picture = QImage(size, QImage::Format_RGB32);
        if (picture.isNull())
            throw PaperError(QStringLiteral("Cannot draw a picture of %1 × %2 pixels")
                                 .arg(size.width())
                                 .arg(size.height()));
    }
    picture.fill(Qt::white);
    // Its resolution is the one at which its characters are the letter's
    // size on paper, 14 pt.
    const qreal dotsPerMetre = geometry.em / (kLetterPoints / 72.0) / 0.0254;
    picture.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMetre)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMetre)));
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawPaper(painter, paper, geometry, rows, last ? Ornament::Drawn : Ornament::Omitted);
    for (int done = 0; done < rows || done == 0;) {
        const int band = std::min(kRowsPerBand, rows - done);
        drawRows(painter, layout, index, done, band);
        done += std::max(band, 1);
        if (progress && !progress({std::min(done, rows), rows, index + 1, sheets}))
            return false;
    }
    return true;
}

QImage letterPicture(const LetterLayout& layout, Paper paper, int index)
{
    QImage picture;
    drawLetterPicture(picture, layout, paper, index, {});
    return picture;
}

} // namespace paper
