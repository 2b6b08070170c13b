#pragma once

#include <QString>

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Where printing gets its printer, so that tests can print to a PDF file.
// Production shows the system's print dialog (printers through CUPS).
namespace platform {

// The printer the user chose in the print dialog (shown through
// runModal()), set up as chosen; none when cancelled. `proposedFile` is
// the file the dialog proposes for printing to a file; the printer it
// selects is still the system's default one.
std::unique_ptr<QPrinter> choosePrinter(QWidget* parent, const QString& proposedFile = {});

// Replaces the print dialog with `chooser` (tests); an empty function
// restores it.
using PrinterChooser =
    std::function<std::unique_ptr<QPrinter>(QWidget* parent, const QString& proposedFile)>;
void setPrinterChooser(PrinterChooser chooser);

} // namespace platform
