#include "LetterPrinting.h"

#include "LetterLayout.h"
#include "LetterPages.h"
#include "PaperError.h"
#include "Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/ErrorHandler.h"
#include "platform/ModalWindows.h"
#include "platform/Printers.h"

#include <QAction>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <functional>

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

// Qt's print button prints on the preview's own printer, after a print
// dialog of its own. Ours goes where the print command goes instead:
// through the printer seam, the whole letter, its failures reported.
// Should a Qt name its button's slot otherwise, Qt's own stays, and
// prints the same pages through paintRequested.
void takeOverPrintButton(QPrintPreviewDialog& dialog, const std::function<void()>& print)
{
    for (QAction* action : dialog.findChildren<QAction*>()) {
        if (QObject::disconnect(action, SIGNAL(triggered(bool)), &dialog, SLOT(_q_print()))) {
            QObject::connect(action, &QAction::triggered, &dialog, print);
            return;
        }
    }
}

} // namespace

void printLetter(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter)
{
    // Printing to a file, as letters are written, needs the current
    // directory: the print dialog proposes its file there.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        letters::requireCurrentDirectory();
    printer.setDocName(letter.fileName);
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
    printer.setDocName(letter.fileName);
    QPrintPreviewDialog dialog(&printer, parent);
    // Room for a page and the whole tool bar, on any screen.
    const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
                             ->availableGeometry();
    dialog.resize(std::min(900, screen.width() * 9 / 10), std::min(1000, screen.height() * 9 / 10));
    QObject::connect(
        &dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* preview) {
            platform::guarded(&dialog, [&] {
                paintLetterPages(*preview, layout, letter.paper, printerName(*preview));
            });
        });
    takeOverPrintButton(dialog, [&] {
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
