#include "ExportCommands.h"

#include "ProgressDialog.h"
#include "SavedFiles.h"

#include "paper/sheets/PaperGeometry.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/FileDialogs.h"

#include <QDir>
#include <QString>

#include <functional>
#include <memory>

namespace paper {

namespace {

struct ExportKind {
    QString caption;
    QString extension;
    QString filter;
    PageGeometry geometry;
    ProgressDialog::Sheets sheets;
    std::function<bool(const LetterLayout&, const LetterOnPaper&, const QString&,
                       const ProgressReport&)>
        save;
};

void exportToChosenFile(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter,
                        const ExportKind& kind)
{
    // A missing face stops it before the dialog.
    const std::unique_ptr<LetterLayout> layout = typesetter.layOut(letter.typeset(), kind.geometry);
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
    if (chosen.isEmpty())
        return;
    ProgressDialog progress(parent, kind.caption, kind.sheets);
    kind.save(*layout, letter, chosen, progress.reporter());
}

} // namespace

void exportLetterPdfToChosenFile(QWidget* parent, Typesetter& typesetter,
                                 const LetterOnPaper& letter)
{
    exportToChosenFile(parent, typesetter, letter,
                       {QStringLiteral("导出为PDF"), QStringLiteral("pdf"),
                        QStringLiteral("PDF (*.pdf)"), pageGeometryFor(letter.paper),
                        ProgressDialog::Sheets::Pages, saveLetterPdf});
}

void exportLetterPictureToChosenFile(QWidget* parent, Typesetter& typesetter,
                                     const LetterOnPaper& letter)
{
    exportToChosenFile(parent, typesetter, letter,
                       {QStringLiteral("导出为图片"), QStringLiteral("png"),
                        QStringLiteral("PNG (*.png)"), pictureGeometryFor(letter.paper),
                        ProgressDialog::Sheets::Pictures, saveLetterPictures});
}

} // namespace paper
