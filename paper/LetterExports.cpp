#include "LetterExports.h"

#include "LetterDocument.h"
#include "LetterLayout.h"
#include "LetterPages.h"
#include "PaperError.h"

#include "letters/LetterFile.h"
#include "platform/FileDialogs.h"
#include "platform/GbkText.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>

#include <filesystem>
#include <functional>
#include <string>

namespace paper {

namespace {

QByteArray pdfOf(const LetterLayout& layout, const LetterOnPaper& letter)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(documentTitle(letter));
        writer.setCreator(documentCreator());
        writer.setDocumentXmpMetadata(documentXmp(letter));
        paintLetterPages(writer, layout, letter.paper, letter.fileName);
    } // the writer finishes the document as it goes
    return withAuthorAndLanguage(pdf, letter);
}

QByteArray pngOf(const LetterLayout& layout, const LetterOnPaper& letter)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!letterPicture(layout, letter.paper, kPictureWidth).save(&buffer, "PNG"))
        throw PaperError(QStringLiteral("Cannot draw the picture of %1").arg(letter.fileName));
    return png;
}

struct ExportKind {
    QString caption;
    QString extension;
    QString filter;
    std::function<QByteArray(const LetterLayout&, const LetterOnPaper&)> bytes;
};

void exportToChosenFile(QWidget* parent, const LetterOnPaper& letter, const ExportKind& kind)
{
    const LetterLayout layout(letter.text); // a missing face stops it before the dialog
    platform::SaveFileRequest request;
    request.caption = kind.caption;
    request.proposedPath =
        QDir::current().absoluteFilePath(exportFileName(letter.fileName, kind.extension));
    request.filter = kind.filter;
    request.defaultSuffix = kind.extension;
    request.parent = parent;
    const QString chosen = platform::askSaveFileName(request);
    if (chosen.isEmpty())
        return;
    const QByteArray bytes = kind.bytes(layout, letter);
    const std::filesystem::path target(QFile::encodeName(chosen).toStdString());
    letters::replaceFileAt(target, std::string_view(bytes.constData(), bytes.size()),
                           platform::toGbk(QFileInfo(chosen).fileName()));
}

} // namespace

QByteArray letterPdf(const LetterOnPaper& letter)
{
    return pdfOf(LetterLayout(letter.text), letter);
}

QByteArray letterPng(const LetterOnPaper& letter)
{
    return pngOf(LetterLayout(letter.text), letter);
}

void exportLetterPdfToChosenFile(QWidget* parent, const LetterOnPaper& letter)
{
    exportToChosenFile(
        parent, letter,
        {QStringLiteral("导出为PDF"), QStringLiteral("pdf"), QStringLiteral("PDF (*.pdf)"), pdfOf});
}

void exportLetterPictureToChosenFile(QWidget* parent, const LetterOnPaper& letter)
{
    exportToChosenFile(parent, letter,
                       {QStringLiteral("导出为图片"), QStringLiteral("png"),
                        QStringLiteral("PNG (*.png)"), pngOf});
}

QString exportFileName(const QString& letterFileName, const QString& extension)
{
    QString name = letterFileName;
    if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        name.chop(4);
    return name + QLatin1Char('.') + extension;
}

} // namespace paper
