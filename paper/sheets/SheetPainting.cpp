/*
 * Draws a laid-out letter either onto the pages of a paged device (a printer or a PDF) or into
 * pictures, one QImage at a time. paintLetterPages sets the device to the sheet's size and draws
 * each page's paper and text. drawLetterPicture sizes and clears the image, sets its resolution,
 * and then draws one of two ways. Sheets of a fixed height are stacked, several to a picture, by
 * drawStackedSheets. Otherwise one sheet goes on the picture and its rows are drawn in bands of
 * kRowsPerBand. Every drawing loop calls `progress` after each step and stops as soon as it
 * returns false.
 */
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

// Sheets of a fixed size go onto a picture together.
int sheetsPerPicture(const PageGeometry& geometry)
{
    // A height of zero or less means the sheet has no fixed size; its picture then grows with its
    // rows and holds that one sheet.
    if (geometry.sheetHeight <= 0)
        return 1;
    // As many whole sheets as fit in kMaxPictureHeight, but never fewer than one, so a sheet
    // taller than the limit still gets a picture of its own.
    return std::max(1, static_cast<int>(std::floor(kMaxPictureHeight / geometry.sheetHeight)));
}

// The sheets on picture `index`: the first of them and how many.
struct PictureSheets {
    int first = 0;
    int count = 0;
};

// The last picture may hold fewer sheets. With 5 pages at 2 to a picture, picture 2 starts at
// sheet 4 and holds min(2, 5 − 4) = 1.
PictureSheets sheetsOnPicture(const LetterLayout& layout, int index)
{
    const int perPicture = sheetsPerPicture(layout.geometry());
    const int first = index * perPicture;
    return {first, std::min(perPicture, layout.pages() - first)};
}

// Picture `index` of stacked sheets, drawn one sheet at a time.
bool drawStackedSheets(QImage& picture, const LetterLayout& layout, Paper paper, int index,
                       const ProgressReport& progress)
{
    const PageGeometry& geometry = layout.geometry();
    const auto [first, sheets] = sheetsOnPicture(layout, index);
    // The rows on all of this picture's sheets, so progress counts rows across the whole picture
    // rather than per sheet.
    const int rows = rowsOnPicture(layout, index);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    int done = 0;
    for (int sheet = 0; sheet < sheets; ++sheet) {
        // Saving and restoring around each sheet stops the translations from piling up: sheet n is
        // moved down by exactly n sheet heights.
        painter.save();
        painter.translate(0, sheet * geometry.sheetHeight);
        drawPaper(painter, paper, geometry, layout.rowsOn(first + sheet));
        drawRows(painter, layout, first + sheet, 0, layout.rowsOn(first + sheet));
        painter.restore();
        // A running total of rows, so a picture of two 8-column sheets reports 8 of 16 and then 16
        // of 16.
        done += layout.rowsOn(first + sheet);
        if (progress && !progress({done, rows, index + 1, picturesOf(layout)}))
            return false;
    }
    return true;
}

} // namespace

int picturesOf(const LetterLayout& layout)
{
    const int perPicture = sheetsPerPicture(layout.geometry());
    // Rounds up. 5 pages at 2 to a picture gives (5 + 1) / 2 = 3 pictures.
    return (layout.pages() + perPicture - 1) / perPicture;
}

int rowsOnPicture(const LetterLayout& layout, int index)
{
    const PictureSheets sheets = sheetsOnPicture(layout, index);
    int rows = 0;
    for (int sheet = sheets.first; sheet < sheets.first + sheets.count; ++sheet)
        rows += layout.rowsOn(sheet);
    return rows;
}

bool paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName, const ProgressReport& progress, TextForm form)
{
    // The whole sheet is drawn on, so that nothing in the margins (the
    // double rules, the page number, the cloud) is cut off, as the print
    // preview would cut it.
    const PageGeometry& geometry = layout.geometry();
    // FuzzyMatch lets Qt take a standard size (such as A4) when the given points come close to it,
    // so the printer sees a named paper.
    const QPageSize size(QSizeF(geometry.sheetWidth, geometry.sheetHeight), QPageSize::Point,
                         QString(), QPageSize::FuzzyMatch);
    const qreal margin = geometry.top;
    QPageLayout page(size, QPageLayout::Portrait, QMarginsF(margin, margin, margin, margin),
                     QPageLayout::Point);
    // In full-page mode the painter's origin is the sheet's corner, not the corner inside the
    // margins. The margins set just above do not move or clip the drawing.
    page.setMode(QPageLayout::FullPageMode);
    device.setPageLayout(page);
    QPainter painter;
    if (!painter.begin(&device))
        throw PaperError(QStringLiteral("无法开始打印：%1").arg(deviceName));
    // The device's origin is the sheet's corner; its unit a dot.
    painter.scale(device.logicalDpiX() / 72.0, device.logicalDpiY() / 72.0);
    // The layout's geometry is in points. The scale above turns a point into device dots, for
    // example 300 / 72 ≈ 4.17 dots per point on a 300 dpi printer.
    const int pages = layout.pages();
    GlyphRunText asText;
    bool completed = true;
    for (int page = 0; page < pages; ++page) {
        // The device already starts on a page, so a new one is only asked for before the second
        // page and each page after it.
        if (page > 0)
            device.newPage();
        drawPaper(painter, paper, layout.geometry(), layout.rowsOn(page));
        // A null pointer makes the text be drawn as glyph runs; the GlyphRunText object is used
        // only for the text-items form.
        drawPageText(painter, layout, page, form == TextForm::TextItems ? &asText : nullptr);
        if (progress && !progress({page + 1, pages, page + 1, pages})) {
            completed = false;
            break;
        }
    }
    // end() is always called, even after a stop. Its failure is raised only when every page was
    // drawn; a stopped job simply returns false.
    if (!painter.end() && completed)
        throw PaperError(QStringLiteral("打印失败：%1").arg(deviceName));
    return completed;
}

bool drawLetterPicture(QImage& picture, const LetterLayout& layout, Paper paper, int index,
                       const ProgressReport& progress)
{
    const int rows = layout.rowsOn(index);
    const int sheets = layout.pages();
    const bool last = index + 1 == sheets;
    const PageGeometry& geometry = layout.geometry();
    // Pictures of sheets with a fixed height go through drawStackedSheets; the other geometry
    // gives one picture per sheet, as tall as its rows.
    const bool stacked = geometry.sheetHeight > 0;
    const int stackedSheets = stacked ? sheetsOnPicture(layout, index).count : 1;
    const QSize size(static_cast<int>(std::lround(geometry.sheetWidth)),
                     static_cast<int>(std::lround(stacked ? stackedSheets * geometry.sheetHeight
                                                          : geometry.heightFor(rows))));
    if (picture.size() != size || picture.format() != QImage::Format_RGB32) {
        // The old pixels are released before the new image is allocated, so the two are never held
        // at once.
        picture = QImage();
        picture = QImage(size, QImage::Format_RGB32);
        if (picture.isNull())
            throw PaperError(QStringLiteral("内存不够，画不了 %1 × %2 像素的图片")
                                 .arg(size.width())
                                 .arg(size.height()));
    }
    picture.fill(Qt::white);
    // Its resolution is the one at which its characters are the letter's
    // size on paper, 14 pt.
    const qreal dotsPerMetre = geometry.em / (kLetterPoints / 72.0) / 0.0254;
    picture.setDotsPerMeterX(static_cast<int>(std::lround(dotsPerMetre)));
    picture.setDotsPerMeterY(static_cast<int>(std::lround(dotsPerMetre)));
    if (stacked)
        return drawStackedSheets(picture, layout, paper, index, progress);
    QPainter painter(&picture);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    // The ornament is drawn only on the last sheet, so the cloud appears once, at the letter's
    // end.
    drawPaper(painter, paper, geometry, rows, last ? Ornament::Drawn : Ornament::Omitted);
    // The loop runs at least once even when rows is 0: the band is then 0 and done steps to 1, so
    // progress is still told once (0 of 0). With 50 rows the bands are 24, 24 and 2.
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
    // With an empty progress nothing can stop the drawing, so the result is ignored.
    drawLetterPicture(picture, layout, paper, index, {});
    return picture;
}

} // namespace paper
