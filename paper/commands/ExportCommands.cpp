/*
 * Runs both exports down one path. exportToChosenFile() lays out the letter with the kind's
 * geometry, asks for a name in the current folder, runs the kind's confirmation, saves under a
 * progress dialog and lists the files written. An ExportKind bundles what differs between PDF and
 * pictures: the dialog's texts, the geometry, what the progress counts, and the save, written and
 * confirm functions. An empty list means the dialog or the confirmation was cancelled, or the save
 * returned false.
 */
#include "ExportCommands.h"

#include "PictureSets.h"
#include "ProgressDialog.h"
#include "SavedFiles.h"

#include "paper/sheets/PaperGeometry.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/FileDialogs.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace paper {

namespace {

// The public functions build this by aggregate initialisation, so the fields must keep this order.
struct ExportKind {
    QString caption;
    QString extension;
    QString filter;
    PageGeometry geometry;
    ProgressDialog::Sheets sheets;
    // When it returns false, exportToChosenFile() returns an empty list and does not ask
    // `written`.
    std::function<bool(const LetterLayout&, const LetterOnPaper&, const QString&,
                       const ProgressReport&)>
        save;
    // The files saving `layout` at the name chosen writes.
    std::function<QStringList(const LetterLayout&, const QString&)> written;
    // Asked once the name is chosen, before anything is drawn; none for a
    // kind whose one file the save dialog asked about.
    std::function<bool(QWidget*, const QString&)> confirm;
};

QStringList pdfWritten(const LetterLayout&, const QString& chosen)
{
    return {chosen};
}

QStringList picturesWritten(const LetterLayout& layout, const QString& chosen)
{
    // Sheets of a fixed size (八行笺) are stacked, several to a picture.
    const int count = picturesOf(layout);
    QStringList files;
    for (int index = 0; index < count; ++index)
        files.append(numberedPictureName(chosen, index, count));
    return files;
}

// Laying out comes first so that a missing face fails before the user picks a name.
QStringList exportToChosenFile(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter,
                               const ExportKind& kind)
{
    // A missing face stops it before the dialog.
    const std::unique_ptr<LetterLayout> layout = typesetter.layOut(letter.typeset(), kind.geometry);
    // Without the current directory there is no folder to propose.
    letters::requireCurrentDirectory();
    platform::SaveFileRequest request;
    request.caption = kind.caption;
    // An absolute path in the current directory, from the letter's file name given the kind's
    // extension by exportFileName().
    request.proposedPath =
        QDir::current().absoluteFilePath(exportFileName(letter.fileName, kind.extension));
    request.filter = kind.filter;
    request.defaultSuffix = kind.extension;
    request.parent = parent;
    const QString chosen = platform::askSaveFileName(request);
    // An empty name means the dialog was cancelled. `confirm` is optional, since the PDF kind
    // leaves it empty, and a refusal ends the export before any progress dialog appears.
    if (chosen.isEmpty() || (kind.confirm && !kind.confirm(parent, chosen)))
        return {};
    // The dialog lives until this function returns, through the save and the listing.
    ProgressDialog progress(parent, kind.caption, kind.sheets);
    if (!kind.save(*layout, letter, chosen, progress.reporter()))
        return {};
    // The list is worked out from the layout and the name chosen, not read back from the disk.
    return kind.written(*layout, chosen);
}

} // namespace

QStringList exportLetterPdfToChosenFile(QWidget* parent, Typesetter& typesetter,
                                        const LetterOnPaper& letter)
{
    // The PDF counts pages and needs no question beyond the save dialog's own.
    return exportToChosenFile(parent, typesetter, letter,
                              {QStringLiteral("导出为PDF"),
                               QStringLiteral("pdf"),
                               QStringLiteral("PDF (*.pdf)"),
                               pageGeometryFor(letter.paper),
                               ProgressDialog::Sheets::Pages,
                               saveLetterPdf,
                               pdfWritten,
                               {}});
}

QStringList exportLetterPictureToChosenFile(QWidget* parent, Typesetter& typesetter,
                                            const LetterOnPaper& letter)
{
    // Pictures count as pictures and ask through confirmReplacingPictures() before an earlier
    // numbered set is replaced.
    return exportToChosenFile(parent, typesetter, letter,
                              {QStringLiteral("导出为图片"), QStringLiteral("png"),
                               QStringLiteral("PNG (*.png)"), pictureGeometryFor(letter.paper),
                               ProgressDialog::Sheets::Pictures, saveLetterPictures,
                               picturesWritten, confirmReplacingPictures});
}

} // namespace paper
