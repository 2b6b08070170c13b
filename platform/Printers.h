#pragma once

#include <functional>
#include <memory>

class QPrinter;
class QWidget;

// Where printing gets its printer, so that tests can print to a PDF file.
// Production shows the system's print dialog (printers through CUPS).
namespace platform {

// The printer the user chose in the print dialog (shown through
// runModal()), set up as chosen; none when cancelled.
std::unique_ptr<QPrinter> choosePrinter(QWidget* parent);

// Replaces the print dialog with `chooser` (tests); an empty function
// restores it.
using PrinterChooser = std::function<std::unique_ptr<QPrinter>(QWidget* parent)>;
void setPrinterChooser(PrinterChooser chooser);

} // namespace platform
