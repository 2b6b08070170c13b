#include "Printers.h"

#include "ModalWindows.h"

#include <QPrintDialog>
#include <QPrinter>

namespace platform {

namespace {

PrinterChooser& chooser()
{
    static PrinterChooser instance;
    return instance;
}

} // namespace

std::unique_ptr<QPrinter> choosePrinter(QWidget* parent, const QString& proposedFile)
{
    if (chooser())
        return chooser()(parent, proposedFile);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!proposedFile.isEmpty()) {
        // Naming a file makes the printer print to it; only proposed, so
        // the printer goes back to the queue it had, the one the dialog
        // selects.
        const QPrinter::OutputFormat format = printer->outputFormat();
        printer->setOutputFileName(proposedFile);
        printer->setOutputFormat(format);
    }
    QPrintDialog dialog(printer.get(), parent);
    // The whole letter is printed; there are no pages to pick.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (runModal(dialog) != QDialog::Accepted)
        return nullptr;
    // A queue chosen prints there, not into the file proposed.
    if (printer->outputFormat() == QPrinter::NativeFormat)
        printer->setOutputFileName(QString());
    return printer;
}

void setPrinterChooser(PrinterChooser newChooser)
{
    chooser() = std::move(newChooser);
}

} // namespace platform
