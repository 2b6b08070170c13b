#include "LetterPages.h"

#include "LetterLayout.h"
#include "PageGeometry.h"
#include "PaperError.h"

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>

#include <algorithm>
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

// Rows drawn between two reports: a band of about 2,000 pixels, so that a
// picture tells of its progress several times while it is drawn.
constexpr int kRowsPerBand = 24;

// The most rows one picture holds.
int rowsPerPicture(const PageGeometry& geometry)
{
    const qreal room = kMaxPictureHeight - geometry.heightFor(0);
    return std::max(1, static_cast<int>(std::floor(room / geometry.pitch)));
}

} // namespace

void paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName)
{
    paintLetterPages(device, layout, paper, deviceName, {});
}

bool paintLetterPages(QPagedPaintDevice& device, const LetterLayout& layout, Paper paper,
                      const QString& deviceName, const ProgressReport& progress)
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
    bool completed = true;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        drawSheet(painter, layout, paper, page);
        if (progress && !progress({page + 1, pages, page + 1, pages})) {
            completed = false;
            break;
        }
    }
    if (!painter.end() && completed)
        throw PaperError(QStringLiteral("Printing on %1 failed").arg(deviceName));
    return completed;
}

std::vector<PictureRows> letterPictureRows(const LetterLayout& layout)
{
    const int rows = layout.rowsOn(0);
    const int perPicture = rowsPerPicture(layout.geometry());
    std::vector<PictureRows> pictures;
    for (int first = 0; first < rows || pictures.empty(); first += perPicture)
        pictures.push_back({first, std::min(perPicture, rows - first)});
    // The closing goes over with the lines it is kept with, when the last
    // picture would otherwise start after them and they fit on one.
    const qsizetype kept = layout.keptWithClosing();
    if (pictures.size() > 1 && kept >= 0 && kept < pictures.back().first &&
        rows - kept <= perPicture) {
        PictureRows& before = pictures[pictures.size() - 2];
        before.count = static_cast<int>(kept) - before.first;
        pictures.back() = {static_cast<int>(kept), rows - static_cast<int>(kept)};
    }
    return pictures;
}

QImage letterPicture(const LetterLayout& layout, Paper paper, int index,
                     const ProgressReport& progress)
{
    QImage picture;
    if (!drawLetterPicture(picture, layout, paper, index, progress))
        return {};
    return picture;
}

bool drawLetterPicture(QImage& picture, const LetterLayout& layout, Paper paper, int index,
                       const ProgressReport& progress)
{
    const std::vector<PictureRows> pictures = letterPictureRows(layout);
    const PictureRows rows = pictures.at(static_cast<std::size_t>(index));
    const bool last = index + 1 == static_cast<int>(pictures.size());
    const PageGeometry& geometry = layout.geometry();
    const QSize size(static_cast<int>(std::lround(geometry.sheetWidth)),
                     static_cast<int>(std::lround(geometry.heightFor(rows.count))));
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
    drawPaper(painter, paper, geometry, rows.count, last ? Ornament::Drawn : Ornament::Left);
    const int sheets = static_cast<int>(pictures.size());
    for (int done = 0; done < rows.count || done == 0;) {
        const int band = std::min(kRowsPerBand, rows.count - done);
        painter.save();
        painter.translate(0, done * geometry.pitch);
        layout.drawRows(painter, 0, rows.first + done, band);
        painter.restore();
        done += std::max(band, 1);
        if (progress && !progress({std::min(done, rows.count), rows.count, index + 1, sheets}))
            return false;
    }
    return true;
}

QImage letterPicture(const LetterLayout& layout, Paper paper)
{
    return letterPicture(layout, paper, 0);
}

} // namespace paper
