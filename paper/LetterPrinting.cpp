#include "LetterPrinting.h"

#include "LetterPages.h"

#include "letters/LetterFile.h"
#include "platform/FileDialogs.h"
#include "platform/GbkText.h"
#include "platform/Printers.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QPrinter>

#include <filesystem>
#include <string>

namespace paper {

namespace {

QString creator()
{
    return QStringLiteral("云笺dedar");
}

} // namespace

QByteArray letterPdf(const QString& letter, const QString& title)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(title);
        writer.setCreator(creator());
        paintLetterPages(writer, letter);
    } // the writer finishes the document as it goes
    return pdf;
}

void printLetter(QPrinter& printer, const QString& letter, const QString& title)
{
    printer.setDocName(title);
    printer.setCreator(creator());
    paintLetterPages(printer, letter);
}

void printLetterOnChosenPrinter(QWidget* parent, const QString& letter,
                                const QString& letterFileName)
{
    const std::unique_ptr<QPrinter> printer = platform::choosePrinter(parent);
    if (printer)
        printLetter(*printer, letter, letterFileName);
}

void exportLetterPdfToChosenFile(QWidget* parent, const QString& letter,
                                 const QString& letterFileName)
{
    platform::SaveFileRequest request;
    request.caption = QStringLiteral("导出为PDF");
    request.proposedPath = QDir::current().absoluteFilePath(pdfFileName(letterFileName));
    request.filter = QStringLiteral("PDF (*.pdf)");
    request.parent = parent;
    const QString chosen = platform::askSaveFileName(request);
    if (chosen.isEmpty())
        return;
    const QByteArray pdf = letterPdf(letter, letterFileName);
    const std::filesystem::path target(QFile::encodeName(chosen).toStdString());
    letters::replaceFileAt(target, std::string_view(pdf.constData(), pdf.size()),
                           platform::toGbk(QFileInfo(chosen).fileName()));
}

QString pdfFileName(const QString& letterFileName)
{
    QString name = letterFileName;
    if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        name.chop(4);
    return name + QStringLiteral(".pdf");
}

} // namespace paper
