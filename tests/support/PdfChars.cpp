#include "PdfChars.h"

#include <poppler-document.h>
#include <poppler-page.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace testing_support {

namespace {

QRectF boxOf(const poppler::rectf& box)
{
    return {box.x(), box.y(), box.width(), box.height()};
}

// How much of the shorter of two boxes' heights they share.
double sharedHeight(const QRectF& a, const QRectF& b)
{
    const double shared = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    const double shorter = std::min(a.height(), b.height());
    return shorter > 0 ? shared / shorter : 0;
}

} // namespace

QList<PdfChar> pdfChars(const std::filesystem::path& pdf)
{
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_file(pdf.string()));
    if (!document) {
        ADD_FAILURE() << "poppler cannot read " << pdf;
        return {};
    }
    QList<PdfChar> chars;
    for (int index = 0; index < document->pages(); ++index) {
        const std::unique_ptr<poppler::page> page(document->create_page(index));
        if (!page) {
            ADD_FAILURE() << "poppler cannot read page " << index + 1 << " of " << pdf;
            continue;
        }
        // poppler lays the page out at 72 dpi, top down: its words'
        // boxes are in points from the top left corner already.
        for (const poppler::text_box& word : page->text_list()) {
            const poppler::ustring text = word.text();
            const QString utf16 =
                QString::fromUtf16(reinterpret_cast<const char16_t*>(text.data()), text.size());
            // A word's boxes are one to a code point.
            size_t codePoint = 0;
            for (qsizetype unit = 0; unit < utf16.size(); ++codePoint) {
                const qsizetype units = utf16[unit].isHighSurrogate() ? 2 : 1;
                chars.append({index + 1, boxOf(word.char_bbox(codePoint)), utf16.mid(unit, units)});
                unit += units;
            }
        }
    }
    return chars;
}

QString PdfCharLine::text() const
{
    QString text;
    for (const PdfChar& c : chars)
        text += c.text;
    return text;
}

QRectF PdfCharLine::box() const
{
    QRectF box;
    for (const PdfChar& c : chars)
        box = box.isNull() ? c.box : box.united(c.box);
    return box;
}

QList<PdfCharLine> pdfCharLines(const QList<PdfChar>& chars)
{
    QList<PdfChar> sorted = chars;
    std::stable_sort(sorted.begin(), sorted.end(), [](const PdfChar& a, const PdfChar& b) {
        return a.page != b.page ? a.page < b.page : a.box.center().y() < b.box.center().y();
    });
    // Top to bottom, a character joins the line above it when they share
    // at least half of the shorter height: a smaller Latin face on the
    // same baseline does, the next line down does not.
    QList<PdfCharLine> lines;
    for (const PdfChar& c : sorted) {
        if (lines.isEmpty() || lines.last().page != c.page ||
            sharedHeight(lines.last().box(), c.box) < 0.5)
            lines.append(PdfCharLine{c.page, {}});
        lines.last().chars.append(c);
    }
    for (PdfCharLine& line : lines) {
        std::stable_sort(
            line.chars.begin(), line.chars.end(),
            [](const PdfChar& a, const PdfChar& b) { return a.box.left() < b.box.left(); });
    }
    std::stable_sort(lines.begin(), lines.end(), [](const PdfCharLine& a, const PdfCharLine& b) {
        return a.page != b.page ? a.page < b.page : a.box().top() < b.box().top();
    });
    return lines;
}

QList<PdfCharLine> pdfCharLines(const std::filesystem::path& pdf)
{
    return pdfCharLines(pdfChars(pdf));
}

} // namespace testing_support
