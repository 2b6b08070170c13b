#include "PrintCommands.h"

#include "PreviewDialog.h"
#include "ProgressDialog.h"

#include "paper/sheets/PdfMetadata.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PaperError.h"
#include "paper/typesetting/Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/ErrorHandler.h"
#include "platform/ModalWindows.h"
#include "platform/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QWidget>

#include <filesystem>
#include <memory>

namespace paper {

namespace {

// How a failure names the printer: its queue, or the file it prints to.
QString printerName(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat) {
        const QString file = QFileInfo(printer.outputFileName()).fileName();
        return file.isEmpty() ? printer.outputFileName() : file;
    }
    return printer.printerName().isEmpty() ? QStringLiteral("the printer") : printer.printerName();
}

} // namespace

bool printLetter(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter,
                 const ProgressReport& progress)
{
    printer.setDocName(documentTitle(letter));
    printer.setCreator(documentCreator());
    const QString name = printerName(printer);
    const ProgressReport abortable = [&](const DrawingProgress& step) {
        if (!progress || progress(step))
            return true;
        printer.abort();
        return false;
    };
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) {
        const bool printed = paintLetterPages(printer, layout, letter.paper, name, abortable);
        if (printed && printer.printerState() == QPrinter::Error)
            throw PaperError(QStringLiteral("Printer error: %1").arg(name));
        return printed;
    }

    // Printing to a file, as letters are written, needs the current
    // directory: the print dialog proposes its file there. The printer
    // writes a temporary file beside it, put in its place when complete.
    letters::requireCurrentDirectory();
    const QString target = printer.outputFileName();
    std::unique_ptr<letters::FileReplacement> file;
    try {
        file = std::make_unique<letters::FileReplacement>(
            std::filesystem::path(QFile::encodeName(target).toStdString()), name.toStdString());
    } catch (const letters::LetterFileError&) {
        throw PaperError(QStringLiteral("Cannot start printing on %1").arg(name));
    }
    printer.setOutputFileName(QFile::decodeName(file->temporaryPath().c_str()));
    bool printed = false;
    try {
        printed = paintLetterPages(printer, layout, letter.paper, name, abortable);
    } catch (...) {
        printer.setOutputFileName(target);
        throw;
    }
    printer.setOutputFileName(target);
    if (!printed)
        return false;
    if (printer.printerState() == QPrinter::Error)
        throw PaperError(QStringLiteral("Printer error: %1").arg(name));
    file->commit();
    return true;
}

void printLetterOnChosenPrinter(QWidget* parent, Typesetter& typesetter,
                                const LetterOnPaper& letter)
{
    // A missing face stops it before the dialog.
    const std::unique_ptr<LetterLayout> layout = typesetter.layOut(letter.typeset(), a4Page());
    const std::unique_ptr<QPrinter> printer = platform::choosePrinter(parent);
    if (!printer)
        return;
    ProgressDialog progress(parent, QStringLiteral("打印"), ProgressDialog::Sheets::Pages);
    printLetter(*printer, *layout, letter, progress.reporter());
}

void previewLetter(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter)
{
    const std::unique_ptr<LetterLayout> owned = typesetter.layOut(letter.typeset(), a4Page());
    const LetterLayout& layout = *owned;
    QPrinter printer(QPrinter::HighResolution);
    PreviewDialog dialog(&printer, letter.fileName, parent);
    QObject::connect(&dialog, &PreviewDialog::paintRequested, &dialog, [&](QPrinter* preview) {
        platform::guarded(&dialog, [&] {
            ProgressDialog progress(&dialog, QStringLiteral("打印预览"),
                                    ProgressDialog::Sheets::Pages);
            // Drawn as text, which the preview shows again cheaply; the
            // same glyphs at the same places as on the print.
            if (!paintLetterPages(*preview, layout, letter.paper, printerName(*preview),
                                  progress.reporter(), TextForm::TextItems)) {
                // Cancelled while the preview is being shown: it closes
                // once it is up.
                QMetaObject::invokeMethod(&dialog, &QDialog::reject, Qt::QueuedConnection);
            }
        });
    });
    // Printed as the print command prints: on the printer chosen, the
    // whole letter, its failures reported while the preview stays open.
    QObject::connect(&dialog, &PreviewDialog::printRequested, &dialog, [&] {
        platform::guarded(&dialog, [&] {
            const std::unique_ptr<QPrinter> chosen = platform::choosePrinter(&dialog);
            if (!chosen)
                return;
            ProgressDialog progress(&dialog, QStringLiteral("打印"), ProgressDialog::Sheets::Pages);
            if (printLetter(*chosen, layout, letter, progress.reporter()))
                dialog.accept();
        });
    });
    platform::runModal(dialog);
}

} // namespace paper
