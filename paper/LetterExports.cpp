/*
 * Turns a laid-out letter into PDF or PNG bytes and saves them where the user chooses. Each export
 * kind bundles a dialog caption, extension, filter, page geometry and byte producer.
 * exportToChosenFile lays out the letter first, asks for a name, then produces the bytes and
 * replaces the chosen file through letters::replaceFileAt.
 */
#include "LetterExports.h"

#include "LetterDocument.h"
#include "LetterLayout.h"
#include "LetterPages.h"
#include "PaperError.h"
#include "Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/FileDialogs.h"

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
        // The inner scope destroys the writer and the buffer before the bytes are handed on to
        // withAuthorAndLanguage().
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
    const QImage picture = letterPicture(layout, letter.paper);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // A failed PNG encoding is reported as a drawing failure naming the letter file.
    if (!picture.save(&buffer, "PNG"))
        throw PaperError(QStringLiteral("Cannot draw the picture of %1").arg(letter.fileName));
    return png;
}

struct ExportKind {
    QString caption;
    QString extension;
    QString filter;
    PageGeometry geometry;
    // Turns the layout and the letter into the file's bytes, using pdfOf or pngOf.
    std::function<QByteArray(const LetterLayout&, const LetterOnPaper&)> bytes;
};

void exportToChosenFile(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter,
                        const ExportKind& kind)
{
    // A missing face stops it before the dialog.
    const std::unique_ptr<LetterLayout> layout = typesetter.layOut(letter, kind.geometry);
    // Without the current directory there is no folder to propose.
    letters::requireCurrentDirectory();
    platform::SaveFileRequest request;
    request.caption = kind.caption;
    request.proposedPath =
        QDir::current().absoluteFilePath(exportFileName(letter.fileName, kind.extension));
    request.filter = kind.filter;
    request.defaultSuffix = kind.extension;
    request.parent = parent;
    const QString chosen = platform::askSaveFileName(request);
    // With no name chosen, the bytes are never produced and no file is touched.
    if (chosen.isEmpty())
        return;
    // The bytes are produced only after a name is chosen, from the layout made before the dialog.
    const QByteArray bytes = kind.bytes(*layout, letter);
    // QFile::encodeName gives the path in the file system's encoding; the file name is passed
    // separately for the error message.
    const std::filesystem::path target(QFile::encodeName(chosen).toStdString());
    letters::replaceFileAt(target, std::string_view(bytes.constData(), bytes.size()),
                           QFileInfo(chosen).fileName().toStdString());
}

} // namespace

QByteArray letterPdf(Typesetter& typesetter, const LetterOnPaper& letter)
{
    // PDFs are laid out on A4 pages, while pictures use the phone geometry.
    return pdfOf(*typesetter.layOut(letter, a4Page()), letter);
}

QByteArray letterPng(Typesetter& typesetter, const LetterOnPaper& letter)
{
    return pngOf(*typesetter.layOut(letter, phonePicture()), letter);
}

void exportLetterPdfToChosenFile(QWidget* parent, Typesetter& typesetter,
                                 const LetterOnPaper& letter)
{
    exportToChosenFile(parent, typesetter, letter,
                       {QStringLiteral("导出为PDF"), QStringLiteral("pdf"),
                        QStringLiteral("PDF (*.pdf)"), a4Page(), pdfOf});
}

void exportLetterPictureToChosenFile(QWidget* parent, Typesetter& typesetter,
                                     const LetterOnPaper& letter)
{
    exportToChosenFile(parent, typesetter, letter,
                       {QStringLiteral("导出为图片"), QStringLiteral("png"),
                        QStringLiteral("PNG (*.png)"), phonePicture(), pngOf});
}

QString exportFileName(const QString& letterFileName, const QString& extension)
{
    QString name = letterFileName;
    // The suffix check ignores case: "Qtx.TXT" gives "Qtx.pdf" and "notes" gives "notes.pdf". Only
    // one ".txt" is removed, so "a.txt.txt" gives "a.txt.pdf".
    if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        name.chop(4);
    return name + QLatin1Char('.') + extension;
}

} // namespace paper
