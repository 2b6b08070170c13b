#include "SavedFiles.h"

#include "PictureEncoders.h"
#include "PictureSets.h"

#include "paper/sheets/PdfMetadata.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PaperError.h"

#include "letters/LetterFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QImage>
#include <QPdfWriter>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

namespace paper {

namespace {

// Stops an export the user cancelled, out through the files being
// replaced, which then remove what they had written.
struct Cancelled {};

std::filesystem::path pathOf(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// The PDF, or nothing when `progress` stopped it.
QByteArray pdfOf(const LetterLayout& layout, const LetterOnPaper& letter,
                 const ProgressReport& progress)
{
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(documentTitle(letter));
        writer.setCreator(documentCreator());
        writer.setDocumentXmpMetadata(documentXmp(letter));
        if (!paintLetterPages(writer, layout, letter.paper, letter.fileName, progress))
            throw Cancelled();
    } // the writer finishes the document as it goes
    return withAuthorAndLanguage(pdf, letter);
}

// A set holds exactly its new pictures once committed: the numbered ones
// of an earlier, longer letter go with it.
void dropLeftoverPictures(letters::FileSetReplacement& files, const QString& chosen, int count)
{
    for (const QString& leftover : leftoverPicturesOf(chosen, count))
        files.removeOnCommit(pathOf(leftover), QFileInfo(leftover).fileName().toStdString());
}

} // namespace

bool saveLetterPdf(const LetterLayout& layout, const LetterOnPaper& letter, const QString& path,
                   const ProgressReport& progress)
{
    try {
        const QByteArray pdf = pdfOf(layout, letter, progress);
        letters::replaceFileAt(pathOf(path), std::string_view(pdf.constData(), pdf.size()),
                               QFileInfo(path).fileName().toStdString());
    } catch (const Cancelled&) {
        return false;
    }
    return true;
}

bool saveLetterPictures(const LetterLayout& layout, const LetterOnPaper& letter,
                        const QString& path, const ProgressReport& progress)
{
    const int count = picturesOf(layout);
    int rows = 0;
    for (int index = 0; index < count; ++index)
        rows += rowsOnPicture(layout, index);
    // Each row counts once as it is drawn and once as it is encoded. The
    // pictures are drawn here one after the other, and encoded on the
    // other cores meanwhile.
    const int total = std::max(1, 2 * rows);
    try {
        letters::FileSetReplacement files;
        PictureEncoders encoders;
        int drawn = 0;   // rows of the pictures drawn before this one
        int written = 0; // pictures on disk
        int drawing = 0; // the picture being drawn, from 0
        const auto told = [&](int rowsDrawn) {
            const int done = drawn + rowsDrawn + encoders.rowsEncoded();
            return !progress || progress({done, total, drawing + 1, count});
        };
        // The oldest picture encoded, into its file: the files are written
        // in their order, one at a time.
        QImage spare; // pixels encoded, to be drawn over for the next picture
        const auto writeOldest = [&] {
            std::string png;
            QImage pixels;
            if (!encoders.takeOldest(png, pixels, [&] { return told(0); }))
                throw Cancelled();
            if (spare.isNull())
                spare = std::move(pixels);
            const QString name = numberedPictureName(path, written, count);
            files.add(pathOf(name), QFileInfo(name).fileName().toStdString()).write(png);
            ++written;
        };
        for (; drawing < count; ++drawing) {
            QImage picture = std::move(spare);
            spare = QImage();
            if (!drawLetterPicture(picture, layout, letter.paper, drawing,
                                   [&](const DrawingProgress& band) { return told(band.done); }))
                throw Cancelled();
            drawn += rowsOnPicture(layout, drawing);
            encoders.add(std::move(picture),
                         QFileInfo(numberedPictureName(path, drawing, count)).fileName());
            while (encoders.full())
                writeOldest();
            if (!told(0))
                throw Cancelled();
        }
        drawing = count - 1;
        while (!encoders.empty())
            writeOldest();
        if (!told(0))
            throw Cancelled();
        dropLeftoverPictures(files, path, count);
        files.commit();
    } catch (const Cancelled&) {
        return false;
    }
    return true;
}

QString exportFileName(const QString& letterFileName, const QString& extension)
{
    QString name = letterFileName;
    if (name.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        name.chop(4);
    return name + QLatin1Char('.') + extension;
}

QString numberedPictureName(const QString& chosen, int index, int count)
{
    if (count <= 1)
        return chosen;
    const QString suffix = QStringLiteral(".png");
    const QString number = QStringLiteral("-%1").arg(index + 1);
    if (!chosen.endsWith(suffix, Qt::CaseInsensitive))
        return chosen + number;
    return chosen.chopped(suffix.size()) + number + chosen.right(suffix.size());
}

} // namespace paper
