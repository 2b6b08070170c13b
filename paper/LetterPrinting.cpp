#include "LetterPrinting.h"

#include "LetterDocument.h"
#include "LetterLayout.h"
#include "LetterPages.h"
#include "LetterPreviewDialog.h"
#include "PaperError.h"
#include "Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/ErrorHandler.h"
#include "platform/ModalWindows.h"
#include "platform/Printers.h"

#include <QFileInfo>
#include <QPrinter>
#include <QWidget>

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

void printLetter(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter)
{
    // Printing to a file, as letters are written, needs the current
    // directory: the print dialog proposes its file there.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        letters::requireCurrentDirectory();
    printer.setDocName(documentTitle(letter));
    printer.setCreator(documentCreator());
    paintLetterPages(printer, layout, letter.paper, printerName(printer));
    if (printer.printerState() == QPrinter::Error)
        throw PaperError(QStringLiteral("Printer error: %1").arg(printerName(printer)));
}

void printLetter(QPrinter& printer, Typesetter& typesetter, const LetterOnPaper& letter)
{
    printLetter(printer, *typesetter.layOut(letter, a4Page()), letter);
}

void printLetterOnChosenPrinter(QWidget* parent, Typesetter& typesetter,
                                const LetterOnPaper& letter)
{
    // A missing face stops it before the dialog.
    const std::unique_ptr<LetterLayout> layout = typesetter.layOut(letter, a4Page());
    const std::unique_ptr<QPrinter> printer = platform::choosePrinter(parent);
    if (printer)
        printLetter(*printer, *layout, letter);
}

void previewLetter(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter)
{
    const std::unique_ptr<LetterLayout> owned = typesetter.layOut(letter, a4Page());
    const LetterLayout& layout = *owned;
    QPrinter printer(QPrinter::HighResolution);
    LetterPreviewDialog dialog(&printer, letter.fileName, parent);
    QObject::connect(
        &dialog, &LetterPreviewDialog::paintRequested, &dialog, [&](QPrinter* preview) {
            platform::guarded(&dialog, [&] {
                paintLetterPages(*preview, layout, letter.paper, printerName(*preview));
            });
        });
    // Printed as the print command prints: on the printer chosen, the
    // whole letter, its failures reported while the preview stays open.
    QObject::connect(&dialog, &LetterPreviewDialog::printRequested, &dialog, [&] {
        platform::guarded(&dialog, [&] {
            const std::unique_ptr<QPrinter> chosen = platform::choosePrinter(&dialog);
            if (!chosen)
                return;
            printLetter(*chosen, layout, letter);
            dialog.accept();
        });
    });
    platform::runModal(dialog);
}

} // namespace paper
