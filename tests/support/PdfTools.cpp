/*
 * Runs poppler's command-line tools as child processes, each with a 30-second limit, and turns
 * what they write into text, boxes or pictures for the tests. Every run goes through runForBytes,
 * which records a failed exit without stopping the test and still hands back whatever the tool
 * wrote. Word and line boxes come from pdftotext's XHTML, whose page elements are counted to
 * number the pages; pictures are the PNG that pdftoppm writes. The text helpers strip blanks, drop
 * page numbers and then match a letter's lines against the page lines in order.
 */
#include "PdfTools.h"

#include "harness/ProcessRunner.h"

#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace testing_support {

namespace {

// Runs one of poppler's tools, installed with the system's packages, and
// returns what it writes.
std::string runForBytes(const QString& program, const QStringList& arguments)
{
    // The tool is started by its full path under /usr/bin, not looked up through PATH.
    ProcessRequest request{.program = "/usr/bin/" + program.toStdString(),
                           .environment = environmentWith({}),
                           .timeout = std::chrono::seconds(30)};
    for (const QString& argument : arguments)
        request.arguments.push_back(argument.toStdString());
    const ProcessOutcome outcome = runProcess(request);
    // The failure is recorded but not fatal: the caller still gets the output, possibly empty, so
    // its own checks fail on it as well.
    EXPECT_TRUE(outcome.exitedWith(0))
        << program.toStdString() << " failed: " << outcome.startError << outcome.err;
    return outcome.out;
}

QString run(const QString& program, const QStringList& arguments)
{
    // The bytes are read as UTF-8, the encoding each pdftotext call here asks for with -enc UTF-8.
    return QString::fromStdString(runForBytes(program, arguments));
}

// The boxes of the elements named `element` in pdftotext's XHTML, page by
// page.
QList<TextBox> textBoxes(const std::filesystem::path& pdf, const QString& option,
                         const QString& element)
{
    // The output file "-" sends the XHTML to standard output, so it is parsed straight from the
    // captured text.
    QXmlStreamReader xhtml(run(QStringLiteral("pdftotext"),
                               {option, QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                QString::fromStdString(pdf.string()), QStringLiteral("-")}));
    QList<TextBox> boxes;
    // Pages are numbered from 1 by counting page elements; a box met before any page element would
    // get page 0.
    int page = 0;
    while (!xhtml.atEnd()) {
        if (xhtml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xhtml.name() == QLatin1String("page")) {
            ++page;
        } else if (xhtml.name() == element) {
            const QXmlStreamAttributes at = xhtml.attributes();
            const auto number = [&](const char* name) {
                return at.value(QLatin1String(name)).toDouble();
            };
            // The attributes give two opposite corners; a missing attribute reads as 0.
            TextBox box{page,
                        QRectF(QPointF(number("xMin"), number("yMin")),
                               QPointF(number("xMax"), number("yMax"))),
                        {}};
            // A line's text is that of its words, each word's its own.
            box.text = xhtml.readElementText(QXmlStreamReader::IncludeChildElements)
                           .remove(QRegularExpression(QStringLiteral("\\s+")));
            // readElementText has read up to the element's end tag, so the words nested in a line
            // are not met again as start elements.
            boxes.append(box);
        }
    }
    // On malformed XHTML the test fails, yet the boxes read before the error are still returned.
    EXPECT_FALSE(xhtml.hasError()) << xhtml.errorString().toStdString();
    return boxes;
}

QString pathArgument(const std::filesystem::path& pdf)
{
    return QString::fromStdString(pdf.string());
}

} // namespace

QString pdfText(const std::filesystem::path& pdf, int page)
{
    QStringList arguments = {QStringLiteral("-layout"), QStringLiteral("-enc"),
                             QStringLiteral("UTF-8")};
    // A page of 0 or less means the whole document; otherwise -f and -l, both set to the page,
    // keep pdftotext to that one page.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    arguments << pathArgument(pdf) << QStringLiteral("-");
    return run(QStringLiteral("pdftotext"), arguments);
}

QString pdfRawText(const std::filesystem::path& pdf)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                pathArgument(pdf), QStringLiteral("-")});
}

QList<TextBox> pdfWords(const std::filesystem::path& pdf)
{
    return textBoxes(pdf, QStringLiteral("-bbox"), QStringLiteral("word"));
}

QList<TextBox> pdfLines(const std::filesystem::path& pdf)
{
    return textBoxes(pdf, QStringLiteral("-bbox-layout"), QStringLiteral("line"));
}

namespace {

QImage renderedPage(const std::filesystem::path& pdf, int page, int dpi, QStringList crop)
{
    // Smoothing of text and of vector art is turned off so that a rule's pixels keep the exact ink
    // colour; the PNG is read from what pdftoppm writes.
    QStringList arguments = {
        QStringLiteral("-png"), QStringLiteral("-r"),  QString::number(dpi),
        QStringLiteral("-aa"),  QStringLiteral("no"),  QStringLiteral("-aaVector"),
        QStringLiteral("no"),   QStringLiteral("-f"),  QString::number(page),
        QStringLiteral("-l"),   QString::number(page), QStringLiteral("-singlefile")};
    arguments << crop << pathArgument(pdf);
    const std::string png = runForBytes(QStringLiteral("pdftoppm"), arguments);
    QImage image;
    // A failed run or an empty output gives a null image as well as a failure.
    EXPECT_TRUE(image.loadFromData(reinterpret_cast<const uchar*>(png.data()),
                                   static_cast<int>(png.size()), "PNG"))
        << "pdftoppm gave no picture of page " << page;
    return image;
}

} // namespace

QImage pdfPageImage(const std::filesystem::path& pdf, int page, int dpi)
{
    return renderedPage(pdf, page, dpi, {});
}

QImage pdfPageArea(const std::filesystem::path& pdf, int page, int dpi, const QRectF& area)
{
    // Points are 1/72 inch: at 288 dpi the scale is 4, and an area at (10, 20) of 50 by 30 points
    // crops pixels (40, 80) of 200 by 120; toAlignedRect rounds outwards to whole pixels.
    const qreal scale = dpi / 72.0;
    const QRect pixels = QRectF(area.topLeft() * scale, area.size() * scale).toAlignedRect();
    return renderedPage(pdf, page, dpi,
                        {QStringLiteral("-x"), QString::number(pixels.x()), QStringLiteral("-y"),
                         QString::number(pixels.y()), QStringLiteral("-W"),
                         QString::number(pixels.width()), QStringLiteral("-H"),
                         QString::number(pixels.height())});
}

QString pdfInfo(const std::filesystem::path& pdf)
{
    return run(QStringLiteral("pdfinfo"), {pathArgument(pdf)});
}

QString pdfFonts(const std::filesystem::path& pdf)
{
    return run(QStringLiteral("pdffonts"), {pathArgument(pdf)});
}

QString pdfInfoField(const std::filesystem::path& pdf, const QString& field)
{
    for (const QString& line : pdfInfo(pdf).split(QLatin1Char('\n'))) {
        // The name must be followed straight by its colon, so "Page" does not take "Page size:";
        // "Pages:          3" gives "3" once trimmed.
        if (line.startsWith(field + QLatin1Char(':')))
            return line.mid(field.size() + 1).trimmed();
    }
    ADD_FAILURE() << "pdfinfo has no field " << field.toStdString();
    return {};
}

int pdfPages(const std::filesystem::path& pdf)
{
    // A missing field gives an empty string and so 0 pages.
    return pdfInfoField(pdf, QStringLiteral("Pages")).toInt();
}

QString pdfMetadata(const std::filesystem::path& pdf)
{
    return run(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), pathArgument(pdf)});
}

QString pdfComplaints(const std::filesystem::path& pdf)
{
    // Unlike run, this keeps standard error, where pdfinfo's complaints go.
    const ProcessOutcome outcome = runProcess({.program = "/usr/bin/pdfinfo",
                                               .arguments = {pdf.string()},
                                               .environment = environmentWith({}),
                                               .timeout = std::chrono::seconds(30)});
    EXPECT_TRUE(outcome.exitedWith(0)) << "pdfinfo failed: " << outcome.startError << outcome.err;
    return QString::fromStdString(outcome.err);
}

QStringList inkLines(const QString& text)
{
    // The ideographic space is listed on its own, so it is removed whatever \s covers.
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{3000}]+"));
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line.remove(blanks);
        if (!line.isEmpty())
            lines.append(line);
    }
    return lines;
}

QStringList paperLines(const std::filesystem::path& pdf)
{
    const int pages = pdfPages(pdf);
    QStringList lines;
    for (int page = 1; page <= pages; ++page) {
        QStringList onPage = inkLines(pdfText(pdf, page));
        // Only with more than one page is each page's last ink line checked against the page's
        // number.
        if (pages > 1) {
            EXPECT_TRUE(!onPage.isEmpty() && onPage.last() == QString::number(page))
                << "page " << page << " of " << pages << " ends in "
                << (onPage.isEmpty() ? std::string() : onPage.last().toStdString());
            // The last line goes whether or not it matched, so the following pages are still
            // compared.
            if (!onPage.isEmpty())
                onPage.removeLast();
        }
        lines += onPage;
    }
    return lines;
}

void expectLinesOnPaper(const QStringList& letterLines, const QStringList& paperLines)
{
    // The letter passes through inkLines as well, so its blanks and empty lines go just as the
    // paper's do.
    const QStringList expected = inkLines(letterLines.join(QLatin1Char('\n')));
    qsizetype paper = 0;
    for (const QString& line : expected) {
        QString found;
        // Paper lines are joined until at least as long as the letter line: the letter's "你好世界"
        // wrapped as "你好" and "世界" gives back "你好世界".
        while (found.size() < line.size() && paper < paperLines.size())
            found += paperLines[paper++];
        EXPECT_EQ(found.toStdString(), line.toStdString()) << "letter line on paper";
        if (found != line)
            return; // the rest of the paper no longer lines up
    }
    // Once every letter line has matched, every paper line must have been used.
    EXPECT_EQ(paper, paperLines.size())
        << "the paper has more than the letter: "
        << paperLines.mid(paper).join(QLatin1Char('|')).toStdString();
}

QString radicalsIn(const QString& text)
{
    QString found;
    // toUcs4 gives whole code points; the range covers the CJK Radicals Supplement and the Kangxi
    // Radicals blocks.
    for (char32_t character : text.toUcs4()) {
        if (character >= 0x2E80 && character <= 0x2FDF)
            found += QString::fromUcs4(&character, 1);
    }
    return found;
}

} // namespace testing_support
