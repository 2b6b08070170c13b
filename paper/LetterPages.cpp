#include "LetterPages.h"

#include "LetterFont.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace paper {

namespace {

constexpr qreal kMarginMm = 25;
constexpr qreal kLetterPoints = 14;
constexpr qreal kLinePitchEm = 1.9; // baseline to baseline, in the letter's size
constexpr qreal kPageNumberPoints = 9;
constexpr qreal kPageNumberFromBottomMm = 13; // its baseline, within the bottom margin

qreal pixels(const QPagedPaintDevice& device, qreal points)
{
    return points * device.logicalDpiY() / 72.0;
}

qreal millimetres(const QPagedPaintDevice& device, qreal mm)
{
    return pixels(device, mm * 72.0 / 25.4);
}

// One line on paper: a piece of a letter line, wrapped where it is too long.
struct PaperLine {
    QTextLine line;
    int page = 0;
    qreal top = 0;
};

// The letter's lines, without the blank ones at its end that would only
// make an empty page.
QStringList letterLines(const QString& letter)
{
    QStringList lines = letter.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

int paintLetterPages(QPagedPaintDevice& device, const QString& letter)
{
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                     QMarginsF(kMarginMm, kMarginMm, kMarginMm, kMarginMm),
                                     QPageLayout::Millimeter));
    const QStringList lines = letterLines(letter);
    QString pageNumberDigits;
    for (int digit = 0; digit <= 9; ++digit)
        pageNumberDigits += QString::number(digit);
    QFont font(letterFontFamily(lines.join(QString()) + pageNumberDigits));
    font.setPointSizeF(kLetterPoints);
    QFont numberFont = font;
    numberFont.setPointSizeF(kPageNumberPoints);

    const QRectF area = device.pageLayout().paintRectPixels(device.logicalDpiY());
    const qreal width = area.width();
    const qreal height = area.height();
    const qreal pitch = pixels(device, kLetterPoints * kLinePitchEm);

    // Lay out every line first, to know the number of pages.
    QTextOption wrapping;
    wrapping.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    std::vector<std::unique_ptr<QTextLayout>> layouts;
    std::vector<PaperLine> paper;
    int page = 0;
    qreal top = 0;
    for (const QString& text : lines) {
        auto layout = std::make_unique<QTextLayout>(text, font, &device);
        layout->setTextOption(wrapping);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, 0));
            if (top + pitch > height && top > 0) {
                ++page;
                top = 0;
            }
            paper.push_back({line, page, top});
            top += pitch;
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }
    const int pages = page + 1;

    QPainter painter(&device);
    const QFontMetricsF numberMetrics(numberFont, &device);
    const qreal numberBaseline =
        height + millimetres(device, kMarginMm) - millimetres(device, kPageNumberFromBottomMm);
    for (int current = 0; current < pages; ++current) {
        if (current > 0)
            device.newPage();
        for (const PaperLine& line : paper) {
            // Each line centred in its pitch, so the space is shared above and below.
            if (line.page == current)
                line.line.draw(&painter, QPointF(0, line.top + (pitch - line.line.height()) / 2));
        }
        if (pages > 1) {
            const QString number = QString::number(current + 1);
            painter.setFont(numberFont);
            painter.drawText(
                QPointF((width - numberMetrics.horizontalAdvance(number)) / 2, numberBaseline),
                number);
        }
    }
    return pages;
}

} // namespace paper
