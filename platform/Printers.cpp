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

std::unique_ptr<QPrinter> choosePrinter(QWidget* parent)
{
    if (chooser())
        return chooser()(parent);
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrintDialog dialog(printer.get(), parent);
    // The whole letter is printed; there are no pages to pick.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    if (runModal(dialog) != QDialog::Accepted)
        return nullptr;
    return printer;
}

void setPrinterChooser(PrinterChooser newChooser)
{
    chooser() = std::move(newChooser);
}

} // namespace platform
