/*
 * Produces a letter's PDF, first PNG picture or printout by laying it out with the given
 * typesetter and passing that layout to the program's own save and print commands. The PDF and the
 * picture are written into a temporary folder and read back as bytes, so callers can compare what
 * a user would get without handling files. The PDF and print paths lay out on page geometry for
 * the letter's paper, and the picture path on picture geometry instead.
 */
#include "LetterOnPaperFiles.h"

#include "paper/commands/PrintCommands.h"
#include "paper/commands/SavedFiles.h"
#include "paper/sheets/PaperGeometry.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <stdexcept>

namespace letter_on_paper {

namespace {

// Throws rather than returning an empty array, so a file the command failed to write fails the
// caller instead of comparing as empty.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read back " + path.toStdString());
    return file.readAll();
}

} // namespace

QByteArray pdfOf(paper::Typesetter& typesetter, const paper::LetterOnPaper& letter)
{
    // The folder and whatever the command wrote into it are removed when this returns, after the
    // bytes have been read.
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("letter.pdf"));
    // The path goes through encodeName here so that savePdf's decodeName gives back the same
    // QString, even for a non-ASCII temporary path.
    savePdf(typesetter, letter, QFile::encodeName(path).toStdString());
    return bytesOf(path);
}

void savePdf(paper::Typesetter& typesetter, const paper::LetterOnPaper& letter,
             const std::filesystem::path& path)
{
    const auto layout = typesetter.layOut(letter.typeset(), paper::pageGeometryFor(letter.paper));
    paper::saveLetterPdf(*layout, letter, QFile::decodeName(path.c_str()), {});
}

QByteArray pngOf(paper::Typesetter& typesetter, const paper::LetterOnPaper& letter)
{
    const QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("letter.png"));
    const auto layout =
        typesetter.layOut(letter.typeset(), paper::pictureGeometryFor(letter.paper));
    paper::saveLetterPictures(*layout, letter, path, {});
    // numberedPictureName, given index 0 and the number of pictures, gives the name of the first
    // file actually written, whether or not the letter spans several pictures.
    return bytesOf(paper::numberedPictureName(path, 0, paper::picturesOf(*layout)));
}

void printOn(QPrinter& printer, paper::Typesetter& typesetter, const paper::LetterOnPaper& letter)
{
    paper::printLetter(printer,
                       *typesetter.layOut(letter.typeset(), paper::pageGeometryFor(letter.paper)),
                       letter, {});
}

} // namespace letter_on_paper
