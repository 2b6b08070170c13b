#include "LetterLayout.h"

#include "LetterFont.h"
#include "LineBreaking.h"
#include "PageGeometry.h"

#include <QPainter>
#include <QStringList>
#include <QTextLayout>

namespace paper {

namespace {

// Sizes in points are pixel sizes here: the layout is drawn through a
// painter scaled to points, so it is the same on every device.
QFont letterFont(const QString& family, int points)
{
    QFont font(family);
    font.setPixelSize(points);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// One line of text, shaped with the unrounded advances of the face so
// that its width does not depend on the device it is drawn on.
std::unique_ptr<QTextLayout> shapedLine(const QString& text, const QFont& font)
{
    auto layout = std::make_unique<QTextLayout>(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout->setTextOption(option);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(kAreaWidth);
    line.setPosition(QPointF(0, 0));
    layout->endLayout();
    return layout;
}

qreal widthOf(QStringView text, const QFont& font)
{
    return shapedLine(text.toString(), font)->lineAt(0).naturalTextWidth();
}

// Draws `layout`'s line with its baseline at `baseline`.
void drawOnBaseline(QPainter& painter, const QTextLayout& layout, QPointF baseline)
{
    const QTextLine line = layout.lineAt(0);
    line.draw(&painter, baseline - QPointF(0, line.ascent()));
}

// The letter's lines, without the blank ones at its end that would only
// make an empty page.
QStringList letterLines(const QString& letter)
{
    QStringList lines = letter.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    return lines;
}

// The closing: the last line that begins "爱你的，", through the end.
qsizetype closingLine(const QStringList& lines)
{
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        if (lines[i].trimmed().startsWith(QStringLiteral("爱你的，")))
            return i;
    }
    return -1;
}

// The digits of page numbers, which the letter's face must hold too.
QString pageNumberDigits()
{
    return QStringLiteral("0123456789");
}

} // namespace

LetterLayout::LetterLayout(const QString& letter)
{
    const QStringList lines = letterLines(letter);
    const QString family = letterFontFamily(lines.join(QString()) + pageNumberDigits());
    font_ = letterFont(family, kLetterPoints);
    numberFont_ = letterFont(family, kPageNumberPoints);

    const qsizetype closing = closingLine(lines);
    qsizetype firstOfClosing = -1; // among the lines on paper
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i == closing)
            firstOfClosing = static_cast<qsizetype>(lines_.size());
        wrap(lines[i]);
    }
    paginate(-1);
    if (firstOfClosing > 0) {
        const qsizetype kept = keptWithClosing(firstOfClosing);
        if (lines_[kept].page != lines_.back().page &&
            static_cast<qsizetype>(lines_.size()) - kept <= linesPerPage())
            paginate(kept);
    }
    for (const PaperLine& line : lines_)
        shaped_.push_back(shapedLine(line.text, font_));
}

void LetterLayout::wrap(const QString& line)
{
    const qreal indent = widthOf(indentOf(line), font_);
    const QList<qsizetype> starts =
        lineStarts(line, kAreaWidth, [this](QStringView text) { return widthOf(text, font_); });
    for (qsizetype s = 0; s < starts.size(); ++s) {
        const qsizetype end = s + 1 < starts.size() ? starts[s + 1] : line.size();
        lines_.push_back({line.mid(starts[s], end - starts[s]), s == 0 ? 0 : indent});
    }
}

qsizetype LetterLayout::keptWithClosing(qsizetype firstOfClosing) const
{
    qsizetype kept = firstOfClosing;
    for (qsizetype i = firstOfClosing - 1, body = 0; i >= 0 && body < 2; --i) {
        if (!lines_[i].text.trimmed().isEmpty()) {
            kept = i;
            ++body;
        }
    }
    return kept;
}

void LetterLayout::paginate(qsizetype newPageAt)
{
    int page = 0;
    int row = 0;
    for (qsizetype i = 0; i < static_cast<qsizetype>(lines_.size()); ++i) {
        if (row == linesPerPage() || (i == newPageAt && row > 0)) {
            ++page;
            row = 0;
        }
        lines_[i].page = page;
        lines_[i].row = row++;
    }
    pages_ = page + 1;
}

LetterLayout::~LetterLayout() = default;

void LetterLayout::drawText(QPainter& painter, int page) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const PaperLine& line = lines_[i];
        if (line.page == page)
            drawOnBaseline(painter, *shaped_[i],
                           QPointF(line.indent, (line.row + 1) * kLinePitch - kBaselineAboveRule));
    }
    if (pages_ > 1) {
        const auto number = shapedLine(QString::number(page + 1), numberFont_);
        const qreal width = number->lineAt(0).naturalTextWidth();
        drawOnBaseline(
            painter, *number,
            QPointF((kAreaWidth - width) / 2, kAreaHeight + kMargin - kPageNumberFromBottom));
    }
}

} // namespace paper
