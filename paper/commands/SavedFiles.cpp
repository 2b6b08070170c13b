#include "SavedFiles.h"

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
#include <QImageWriter>
#include <QPdfWriter>

#include <algorithm>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace paper {

namespace {

// Stops an export the user cancelled, out through the files being
// replaced, which then remove what they had written.
struct Cancelled {};

// What Qt's writers write, straight into the file being replaced, so that
// no encoded file is ever held whole. A failure is kept rather than thrown
// through Qt's code, and raised once the writer is done.
class ReplacementDevice : public QIODevice {
public:
    explicit ReplacementDevice(letters::FileReplacement& file) : file_(file)
    {
        open(QIODevice::WriteOnly);
    }

    bool isSequential() const override { return true; }
    void raiseFailure() const
    {
        if (failure_)
            std::rethrow_exception(failure_);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (failure_)
            return -1;
        try {
            file_.write(std::string_view(data, static_cast<std::size_t>(size)));
            return size;
        } catch (...) {
            failure_ = std::current_exception();
            return -1;
        }
    }

private:
    letters::FileReplacement& file_;
    std::exception_ptr failure_;
};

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

// `picture` encoded as PNG into `out`; what the device cannot take is
// raised as the file's error.
void writePng(const QImage& picture, QIODevice& out, const QString& name)
{
    QImageWriter writer(&out, "PNG");
    // Deflate's level 2 of 9: a long letter's pictures are encoded about a
    // third faster than at Qt's default, and come out no larger.
    writer.setQuality(70);
    if (!writer.write(picture)) {
        if (auto* file = dynamic_cast<ReplacementDevice*>(&out))
            file->raiseFailure();
        throw PaperError(QStringLiteral("图片画不出来：%1").arg(name));
    }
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
    // Each row counts once as it is drawn and once as it is encoded.
    const int total = std::max(1, 2 * rows);
    try {
        letters::FileSetReplacement files;
        int before = 0;
        QImage picture; // one picture's pixels, drawn over for the next
        for (int index = 0; index < count; ++index) {
            const QString name = numberedPictureName(path, index, count);
            letters::FileReplacement& file =
                files.add(pathOf(name), QFileInfo(name).fileName().toStdString());
            const auto told = [&](int done) {
                return !progress || progress({2 * before + done, total, index + 1, count});
            };
            if (!drawLetterPicture(picture, layout, letter.paper, index,
                                   [&](const DrawingProgress& band) { return told(band.done); }))
                throw Cancelled();
            {
                // Encoded as it goes out.
                ReplacementDevice out(file);
                writePng(picture, out, QFileInfo(name).fileName());
            }
            const int held = rowsOnPicture(layout, index);
            if (!told(2 * held))
                throw Cancelled();
            before += held;
        }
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
