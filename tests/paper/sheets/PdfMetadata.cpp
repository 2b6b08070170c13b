// The letter's PDF as a document, read back with pdfinfo: to whom it is
// (its title), who wrote it (its author), what made it, and its language,
// in the information dictionary and the XMP metadata alike.
#include "paper/sheets/PdfMetadata.h"
#include "harness/LetterOnPaperFiles.h"
#include "paper/typesetting/Typesetter.h"

#include "tests/support/FileBytes.h"
#include "tests/support/InScratchDirectory.h"
#include "tests/support/PdfTools.h"

#include <QBuffer>
#include <QMap>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

using namespace testing_support;

// The values of the XMP packet's properties by name ("dc:title"), each
// with the text of its one value.
QMap<QString, QString> xmpProperties(const QString& packet)
{
    // Maps each element that starts inside an rdf:Description to its text; a name that comes twice
    // keeps its last value, and nothing outside a description is recorded.
    QMap<QString, QString> properties;
    QXmlStreamReader xml(packet);
    bool inDescription = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        // Checked before the start-element filter below, which would otherwise skip the closing
        // tag and leave later elements counted as properties.
        if (token == QXmlStreamReader::EndElement &&
            xml.qualifiedName() == QLatin1String("rdf:Description"))
            inDescription = false;
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (xml.qualifiedName() == QLatin1String("rdf:Description")) {
            inDescription = true;
        } else if (inDescription) {
            // readElementText with IncludeChildElements reads on to the property's own end tag, so
            // an rdf:Alt or rdf:Seq wrapper and its rdf:li are taken in as text rather than
            // recorded as properties of their own; for example, dc:title over rdf:Alt and rdf:li
            // "致李晓燕" gives "dc:title" → "致李晓燕" once the blanks between the tags are trimmed.
            const QString name = xml.qualifiedName().toString();
            properties[name] =
                xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
        }
    }
    // An expectation rather than an assertion, so a packet that fails to parse is reported and the
    // properties read up to that point still reach the comparisons.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return properties;
}

// The recipient goes in the salutation and the sender at the foot, and both are also set as
// fields; an empty recipient leaves the salutation as "亲爱的：".
paper::LetterOnPaper letterFrom(const QString& sender, const QString& recipient)
{
    paper::LetterOnPaper letter;
    letter.text = QStringLiteral("亲爱的%1：\n    我想你。\n  爱你的，\n%2").arg(recipient, sender);
    letter.fileName = QStringLiteral("qtx.txt");
    letter.sender = sender;
    letter.recipient = recipient;
    return letter;
}

struct NamesCase {
    const char* name;
    QString sender;
    QString recipient;
    QString title;
};

// Found by gtest through argument-dependent lookup, so failure messages name the case rather than
// dumping its bytes.
void PrintTo(const NamesCase& c, std::ostream* out)
{
    *out << c.name;
}

class LetterDocument : public InScratchDirectory, public ::testing::WithParamInterface<NamesCase> {
protected:
    paper::Typesetter typesetter;
};

TEST_P(LetterDocument, ThePdfSaysToWhomItIsWhoWroteItAndInWhatLanguage)
{
    const NamesCase& c = GetParam();
    const paper::LetterOnPaper letter = letterFrom(c.sender, c.recipient);
    // The title is checked from documentTitle itself as well as read back from both places in the
    // file.
    EXPECT_EQ(paper::documentTitle(letter), c.title);
    const std::filesystem::path pdf = scratch() / "letter.pdf";
    letter_on_paper::savePdf(typesetter, letter, pdf);

    // Read as it was written, nothing reconstructed.
    EXPECT_EQ(pdfComplaints(pdf).toStdString(), "");
    EXPECT_EQ(pdfInfoField(pdf, "Title"), c.title);
    EXPECT_EQ(pdfInfoField(pdf, "Author"), c.sender);
    EXPECT_EQ(pdfInfoField(pdf, "Creator"), QStringLiteral("云笺dedar"));
    EXPECT_TRUE(pdfText(pdf).contains(QStringLiteral("我想你。")));

    const QMap<QString, QString> xmp = xmpProperties(pdfMetadata(pdf));
    EXPECT_EQ(xmp.value("dc:title"), c.title);
    EXPECT_EQ(xmp.value("dc:creator"), c.sender);
    EXPECT_EQ(xmp.value("dc:language"), QStringLiteral("zh-CN"));
    EXPECT_EQ(xmp.value("dc:format"), QStringLiteral("application/pdf"));
    EXPECT_EQ(xmp.value("xmp:CreatorTool"), QStringLiteral("云笺dedar"));
    // The catalog names the language too, for screen readers.
    EXPECT_TRUE(readFileBytes(pdf).find("/Lang (zh-CN)") != std::string::npos);
}

// The cases' name fields name the instantiated tests. "Marks" holds ampersands, angle brackets,
// parentheses, a backslash and quotes, and each must come back from the information dictionary and
// the XMP packet exactly as typed.
INSTANTIATE_TEST_SUITE_P(
    Names, LetterDocument,
    ::testing::Values(NamesCase{"Chinese", QStringLiteral("张三"), QStringLiteral("李晓燕"),
                                QStringLiteral("致李晓燕")},
                      // What XML and PDF strings would need escaped, kept as typed.
                      NamesCase{"Marks", QStringLiteral("A&B <C> (张)\\ \"引\""),
                                QStringLiteral("Ann & <Bo>"), QStringLiteral("致Ann & <Bo>")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DocumentTitle, IsTheLetterFilesNameForALetterToNoOne)
{
    // With no recipient, there is no one to address the title to, so the letter file's name stands
    // in its place.
    EXPECT_EQ(paper::documentTitle(letterFrom(QStringLiteral("张三"), QString())),
              QStringLiteral("qtx.txt"));
}

// A PDF as Qt's writer leaves it.
QByteArray qtPdf()
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setTitle(QStringLiteral("致小红"));
    // The painter is a temporary, so it ends at this statement and the PDF is finished in the
    // buffer before it is returned.
    QPainter(&writer).drawLine(0, 0, 100, 100);
    return pdf;
}

TEST(DocumentUpdate, LeavesWhatQtWroteByteForByteAndWhatItCannotReadAsItCame)
{
    const QByteArray written = qtPdf();
    ASSERT_TRUE(written.startsWith("%PDF-"));
    const QByteArray updated = paper::withAuthorAndLanguage(
        written, letterFrom(QStringLiteral("张三"), QStringLiteral("小红")));
    // The update is appended: Qt's bytes stay a prefix, unchanged, and only new bytes follow them.
    EXPECT_TRUE(updated.startsWith(written));
    EXPECT_GT(updated.size(), written.size());
    EXPECT_TRUE(updated.endsWith("%%EOF\n"));
    // Readers forgive a table that points amiss, by searching the file:
    // the update's own table points at its objects, and back at Qt's.
    const QString update = QString::fromLatin1(updated.mid(written.size()));
    const QRegularExpressionMatch end =
        QRegularExpression(
            QStringLiteral("/Prev (\\d+)\\s*>>\\s*startxref\\s+(\\d+)\\s+%%EOF\\s*$"))
            .match(update);
    ASSERT_TRUE(end.hasMatch()) << update.toStdString();
    const QString before = QString::fromLatin1(written.mid(written.lastIndexOf("startxref")));
    // /Prev must be the offset that Qt's own last startxref gives; for example, if Qt's file ends
    // "startxref\n12345", the update's /Prev must be 12345.
    EXPECT_TRUE(before.contains(QStringLiteral("startxref\n%1").arg(end.captured(1))));
    // The new startxref is an offset into the whole file and must land on the update's "xref"
    // keyword.
    EXPECT_TRUE(updated.mid(end.captured(2).toLongLong()).startsWith("xref\n"));
    // Each entry is a one-object subsection, such as "7 1\n0000004521 00000 n \n". It is checked
    // by reading the file at the given offset for "7 0 obj\n"; the generation is parsed to an int
    // so that "00000" prints as "0".
    QRegularExpressionMatchIterator entries =
        QRegularExpression(QStringLiteral("(?m)^(\\d+) 1\n(\\d{10}) (\\d{5}) n \n"))
            .globalMatch(update);
    int objects = 0;
    for (; entries.hasNext(); ++objects) {
        const QRegularExpressionMatch entry = entries.next();
        const QByteArray head = entry.captured(1).toLatin1() + ' ' +
                                QByteArray::number(entry.captured(3).toInt()) + " obj\n";
        EXPECT_TRUE(updated.mid(entry.captured(2).toLongLong()).startsWith(head)) << head.data();
    }
    EXPECT_EQ(objects, 2); // the information dictionary and the catalog

    // Qt's file cut short of its trailer cannot be read for its objects, so it must come back
    // unchanged, as must bytes that are not a PDF at all.
    const QByteArray cut = written.left(written.lastIndexOf("trailer"));
    EXPECT_EQ(paper::withAuthorAndLanguage(
                  cut, letterFrom(QStringLiteral("张三"), QStringLiteral("小红"))),
              cut);
    EXPECT_EQ(paper::withAuthorAndLanguage(
                  "not a PDF", letterFrom(QStringLiteral("张三"), QStringLiteral("小红"))),
              "not a PDF");
}

} // namespace
