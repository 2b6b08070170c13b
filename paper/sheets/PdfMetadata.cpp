#include "PdfMetadata.h"

#include <QMap>
#include <QRegularExpression>
#include <QXmlStreamWriter>

#include <optional>

namespace paper {

namespace {

// Reads a PDF's tokens from a position on, as its cross-reference table
// and trailer are written: numbers and keywords between white space.
class Tokens {
public:
    Tokens(const QByteArray& pdf, qsizetype at) : pdf_(pdf), at_(at) {}

    QByteArray next()
    {
        while (at_ < pdf_.size() && isWhite(pdf_[at_]))
            ++at_;
        const qsizetype start = at_;
        while (at_ < pdf_.size() && !isWhite(pdf_[at_]))
            ++at_;
        return pdf_.mid(start, at_ - start);
    }
    std::optional<qint64> number()
    {
        bool ok = false;
        const qint64 value = next().toLongLong(&ok);
        return ok ? std::optional(value) : std::nullopt;
    }
    qsizetype position() const { return at_; }

private:
    static bool isWhite(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    const QByteArray& pdf_;
    qsizetype at_;
};

// The document's last cross-reference table: where each object starts,
// and where the trailer after it does.
struct CrossReference {
    QMap<qint64, qint64> offsets;
    qsizetype trailer = 0;
    qint64 at = 0;
};

std::optional<CrossReference> lastCrossReference(const QByteArray& pdf)
{
    const qsizetype startxref = pdf.lastIndexOf("startxref");
    if (startxref < 0)
        return std::nullopt;
    Tokens start(pdf, startxref + qsizetype(sizeof "startxref") - 1);
    const std::optional<qint64> at = start.number();
    if (!at || *at < 0 || *at >= pdf.size())
        return std::nullopt;
    Tokens table(pdf, *at);
    if (table.next() != "xref")
        return std::nullopt;
    CrossReference found;
    found.at = *at;
    for (;;) {
        const qsizetype before = table.position();
        const QByteArray word = table.next();
        if (word == "trailer") {
            found.trailer = before;
            return found;
        }
        bool ok = false;
        const qint64 first = word.toLongLong(&ok);
        const std::optional<qint64> count = table.number();
        if (!ok || !count)
            return std::nullopt;
        for (qint64 object = first; object < first + *count; ++object) {
            const std::optional<qint64> offset = table.number();
            const std::optional<qint64> generation = table.number();
            const QByteArray kind = table.next();
            if (!offset || !generation || (kind != "n" && kind != "f"))
                return std::nullopt;
            if (kind == "n")
                found.offsets[object] = *offset;
        }
    }
}

// An indirect reference of the trailer, "/Root 3 0 R": its object and
// generation.
struct Reference {
    qint64 object = 0;
    qint64 generation = 0;
};

std::optional<Reference> referenceIn(const QString& trailer, const QString& key)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("/%1\\s+(\\d+)\\s+(\\d+)\\s+R").arg(key)).match(trailer);
    if (!match.hasMatch())
        return std::nullopt;
    return Reference{match.captured(1).toLongLong(), match.captured(2).toLongLong()};
}

// The dictionary that object `reference` holds, "<< … >>", as written.
std::optional<QByteArray> dictionaryOf(const QByteArray& pdf, const CrossReference& table,
                                       const Reference& reference)
{
    const auto offset = table.offsets.constFind(reference.object);
    if (offset == table.offsets.cend())
        return std::nullopt;
    const QByteArray head = QByteArray::number(reference.object) + ' ' +
                            QByteArray::number(reference.generation) + " obj";
    if (pdf.mid(*offset, head.size()) != head)
        return std::nullopt;
    const qsizetype start = *offset + head.size();
    const qsizetype end = pdf.indexOf("endobj", start);
    if (end < 0)
        return std::nullopt;
    const QByteArray body = pdf.mid(start, end - start).trimmed();
    if (!body.startsWith("<<") || !body.endsWith(">>"))
        return std::nullopt;
    return body;
}

// `text` as a PDF text string: UTF-16BE with its byte order mark, in hex,
// so that no character of a name needs escaping.
QByteArray pdfTextString(const QString& text)
{
    QByteArray hex = "<FEFF";
    for (const QChar unit : text)
        hex += QByteArray::number(uint(unit.unicode()), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

QByteArray withEntry(const QByteArray& dictionary, const QByteArray& entry)
{
    return dictionary.chopped(2).trimmed() + '\n' + entry + "\n>>";
}

} // namespace

QString documentTitle(const LetterOnPaper& letter)
{
    return letter.recipient.isEmpty() ? letter.fileName : QStringLiteral("致") + letter.recipient;
}

QByteArray documentXmp(const LetterOnPaper& letter)
{
    QByteArray packet;
    QXmlStreamWriter xml(&packet);
    xml.setAutoFormatting(true);
    xml.writeProcessingInstruction(
        QStringLiteral("xpacket"),
        QStringLiteral("begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\""));
    xml.writeStartElement(QStringLiteral("x:xmpmeta"));
    xml.writeAttribute(QStringLiteral("xmlns:x"), QStringLiteral("adobe:ns:meta/"));
    xml.writeStartElement(QStringLiteral("rdf:RDF"));
    xml.writeAttribute(QStringLiteral("xmlns:rdf"),
                       QStringLiteral("http://www.w3.org/1999/02/22-rdf-syntax-ns#"));
    xml.writeStartElement(QStringLiteral("rdf:Description"));
    xml.writeAttribute(QStringLiteral("rdf:about"), QString());
    xml.writeAttribute(QStringLiteral("xmlns:dc"),
                       QStringLiteral("http://purl.org/dc/elements/1.1/"));
    xml.writeAttribute(QStringLiteral("xmlns:xmp"), QStringLiteral("http://ns.adobe.com/xap/1.0/"));
    xml.writeTextElement(QStringLiteral("dc:format"), QStringLiteral("application/pdf"));
    // A property of one or more values: an alternative, a sequence or a bag.
    const auto property = [&](const QString& name, const QString& container, const QString& value,
                              bool defaultLanguage = false) {
        xml.writeStartElement(name);
        xml.writeStartElement(container);
        xml.writeStartElement(QStringLiteral("rdf:li"));
        if (defaultLanguage)
            xml.writeAttribute(QStringLiteral("xml:lang"), QStringLiteral("x-default"));
        xml.writeCharacters(value);
        xml.writeEndElement();
        xml.writeEndElement();
        xml.writeEndElement();
    };
    property(QStringLiteral("dc:title"), QStringLiteral("rdf:Alt"), documentTitle(letter), true);
    if (!letter.sender.isEmpty())
        property(QStringLiteral("dc:creator"), QStringLiteral("rdf:Seq"), letter.sender);
    property(QStringLiteral("dc:language"), QStringLiteral("rdf:Bag"), documentLanguage());
    xml.writeTextElement(QStringLiteral("xmp:CreatorTool"), documentCreator());
    xml.writeEndElement(); // rdf:Description
    xml.writeEndElement(); // rdf:RDF
    xml.writeEndElement(); // x:xmpmeta
    xml.writeProcessingInstruction(QStringLiteral("xpacket"), QStringLiteral("end=\"w\""));
    return packet;
}

QByteArray withAuthorAndLanguage(const QByteArray& pdf, const LetterOnPaper& letter)
{
    const std::optional<CrossReference> table = lastCrossReference(pdf);
    if (!table)
        return pdf;
    const qsizetype trailerEnd = pdf.indexOf("startxref", table->trailer);
    const QString trailer =
        QString::fromLatin1(pdf.mid(table->trailer, trailerEnd - table->trailer));
    const QRegularExpressionMatch size =
        QRegularExpression(QStringLiteral("/Size\\s+(\\d+)")).match(trailer);
    const std::optional<Reference> root = referenceIn(trailer, QStringLiteral("Root"));
    const std::optional<Reference> info = referenceIn(trailer, QStringLiteral("Info"));
    if (!size.hasMatch() || !root || !info || root->object == info->object)
        return pdf;
    const std::optional<QByteArray> catalog = dictionaryOf(pdf, *table, *root);
    const std::optional<QByteArray> information = dictionaryOf(pdf, *table, *info);
    if (!catalog || !information)
        return pdf;

    // The two objects again, under their own numbers, then a table of
    // just them that points back at the one before.
    QByteArray updated = pdf;
    if (!updated.endsWith('\n'))
        updated += '\n';
    QMap<qint64, std::pair<qint64, qsizetype>> written; // object: generation, offset
    const auto write = [&](const Reference& reference, const QByteArray& dictionary) {
        written[reference.object] = {reference.generation, updated.size()};
        updated += QByteArray::number(reference.object) + ' ' +
                   QByteArray::number(reference.generation) + " obj\n" + dictionary + "\nendobj\n";
    };
    const QByteArray author =
        letter.sender.isEmpty()
            ? *information
            : withEntry(*information, "/Author " + pdfTextString(letter.sender));
    write(*info, author);
    write(*root, withEntry(*catalog, "/Lang (" + documentLanguage().toLatin1() + ')'));
    const qsizetype xref = updated.size();
    updated += "xref\n";
    for (auto object = written.cbegin(); object != written.cend(); ++object) {
        updated += QByteArray::number(object.key()) + " 1\n" +
                   QByteArray::number(object->second).rightJustified(10, '0') + ' ' +
                   QByteArray::number(object->first).rightJustified(5, '0') + " n \n";
    }
    const QRegularExpressionMatch id =
        QRegularExpression(QStringLiteral("/ID\\s*\\[[^\\]]*\\]")).match(trailer);
    updated += "trailer\n<<\n/Size " + size.captured(1).toLatin1() + "\n/Root " +
               QByteArray::number(root->object) + ' ' + QByteArray::number(root->generation) +
               " R\n/Info " + QByteArray::number(info->object) + ' ' +
               QByteArray::number(info->generation) + " R\n/Prev " + QByteArray::number(table->at) +
               '\n' + (id.hasMatch() ? id.captured(0).toLatin1() + '\n' : QByteArray()) +
               ">>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return updated;
}

} // namespace paper
