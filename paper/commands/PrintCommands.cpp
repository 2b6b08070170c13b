#include "PrintCommands.h"

#include "PreviewDialog.h"
#include "ProgressDialog.h"
#include "SavedFiles.h"

#include "paper/sheets/PaperGeometry.h"
#include "paper/sheets/PdfMetadata.h"
#include "paper/sheets/SheetPainting.h"
#include "paper/typesetting/LetterLayout.h"
#include "paper/typesetting/PageGeometry.h"
#include "paper/typesetting/PaperError.h"
#include "paper/typesetting/Typesetter.h"

#include "letters/LetterFile.h"
#include "platform/ErrorHandler.h"
#include "platform/ModalWindows.h"
#include "platform/Printers.h"

#include <QDir>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrinter>
#include <QWidget>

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
    return printer.printerName().isEmpty() ? QStringLiteral("打印机") : printer.printerName();
}

// Whether the printer is Qt's PDF writer printing into a file, which the
// program writes itself (printLetterToFile()).
bool printsToPdfFile(QPrinter& printer)
{
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
           printer.paintEngine() != nullptr && printer.paintEngine()->type() == QPaintEngine::Pdf;
}

// Printing to a file, as letters are written, needs the current
// directory: the print dialog proposes its file there. Qt's PDF printer
// writes its file itself and says nothing of a disk that filled meanwhile,
// so the file is written as the PDF export writes its own (at the
// resolution of the printer the dialog sets up): through a replacement
// that reports every failure with its reason and leaves an earlier file as
// it was.
bool printLetterToFile(QPrinter& printer, const LetterLayout& layout, const LetterOnPaper& letter,
                       const ProgressReport& progress)
{
    letters::requireCurrentDirectory();
    return saveLetterPdf(layout, letter, printer.outputFileName(), progress);
}

// Where the printer chosen printed to: its file, or nothing for a queue.
QString filePrintedTo(QPrinter& printer)
{
    return printsToPdfFile(printer) ? printer.outputFileName() : QString();
}

// What the print dialog proposes for printing to a file: the letter's PDF
// name in the current folder, as the PDF export proposes; nothing once
// that folder is gone, which printing to a file then says.
QString proposedPrintFile(const LetterOnPaper& letter)
{
    try {
        letters::requireCurrentDirectory();
    } catch (const letters::LetterFileError&) {
        return {};
    }
    return QDir::current().absoluteFilePath(exportFileName(letter.fileName, QStringLiteral("pdf")));
}

// The papers the letter has a grid for, and Qt's names of them.
struct PaperSize {
    PrintedPaper paper;
    QPageSize::PageSizeId size;
};
constexpr PaperSize kPaperSizes[] = {{PrintedPaper::A4, QPageSize::A4},
                                     {PrintedPaper::A5, QPageSize::A5},
                                     {PrintedPaper::B5, QPageSize::B5},
                                     {PrintedPaper::Letter, QPageSize::Letter}};

// The paper chosen in the print dialog, the geometry the letter is set
// on there: A4, A5, B5 or Letter, and A4 for any other.
PrintedPaper paperOf(const QPrinter& printer)
{
    const QPageSize::PageSizeId chosen = printer.pageLayout().pageSize().id();
    for (const PaperSize& known : kPaperSizes) {
        if (known.size == chosen)
            return known.paper;
    }
    return PrintedPaper::A4;
}

QPageSize::PageSizeId pageSizeOf(PrintedPaper paper)
{
    for (const PaperSize& known : kPaperSizes) {
        if (known.paper == paper)
            return known.size;
    }
    return QPageSize::A4;
}

// The paper last chosen in the print dialog, which the preview shows.
PrintedPaper& lastChosenPaper()
{
    static PrintedPaper paper = PrintedPaper::A4;
    return paper;
}

// Prints `letter` on `printer`, laid out for its paper unless `layout`
// already is.
bool printOnItsPaper(QPrinter& printer, Typesetter& typesetter, const LetterLayout& layout,
                     const LetterOnPaper& letter, const ProgressReport& progress)
{
    const PrintedPaper paper = paperOf(printer);
    lastChosenPaper() = paper;
    const PageGeometry page = pageGeometryFor(letter.paper, paper);
    if (page.sheetWidth == layout.geometry().sheetWidth &&
        page.sheetHeight == layout.geometry().sheetHeight)
        return printLetter(printer, layout, letter, progress);
    const std::unique_ptr<LetterLayout> onItsPaper = typesetter.layOut(letter.typeset(), page);
    return printLetter(printer, *onItsPaper, letter, progress);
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
    if (!printsToPdfFile(printer)) {
        const bool printed = paintLetterPages(printer, layout, letter.paper, name, abortable);
        if (printed && printer.printerState() == QPrinter::Error)
            throw PaperError(QStringLiteral("打印机出错：%1").arg(name));
        return printed;
    }

    return printLetterToFile(printer, layout, letter, progress);
}

QString printLetterOnChosenPrinter(QWidget* parent, Typesetter& typesetter,
                                   const LetterOnPaper& letter)
{
    // A missing face stops it before the dialog.
    const std::unique_ptr<LetterLayout> layout =
        typesetter.layOut(letter.typeset(), pageGeometryFor(letter.paper));
    const std::unique_ptr<QPrinter> printer =
        platform::choosePrinter(parent, proposedPrintFile(letter));
    if (!printer)
        return {};
    ProgressDialog progress(parent, QStringLiteral("打印"), ProgressDialog::Sheets::Pages);
    if (!printOnItsPaper(*printer, typesetter, *layout, letter, progress.reporter()))
        return {};
    return filePrintedTo(*printer);
}

QString previewLetter(QWidget* parent, Typesetter& typesetter, const LetterOnPaper& letter)
{
    const PrintedPaper paper =
        letter.paper == Paper::EightLine ? PrintedPaper::A4 : lastChosenPaper();
    const std::unique_ptr<LetterLayout> owned =
        typesetter.layOut(letter.typeset(), pageGeometryFor(letter.paper, paper));
    const LetterLayout& layout = *owned;
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(pageSizeOf(paper)));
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
    QString printedTo;
    QObject::connect(&dialog, &PreviewDialog::printRequested, &dialog, [&] {
        platform::guarded(&dialog, [&] {
            const std::unique_ptr<QPrinter> chosen =
                platform::choosePrinter(&dialog, proposedPrintFile(letter));
            if (!chosen)
                return;
            ProgressDialog progress(&dialog, QStringLiteral("打印"), ProgressDialog::Sheets::Pages);
            if (printOnItsPaper(*chosen, typesetter, layout, letter, progress.reporter())) {
                printedTo = filePrintedTo(*chosen);
                dialog.accept();
            }
        });
    });
    platform::runModal(dialog);
    return printedTo;
}

} // namespace paper
