#pragma once

#include <QString>

#include <memory>

class QPrinter;

// Printers that fail where a real one can, for the tests to hand out
// through the printer seam: the program must report each failure.
namespace testing_support {

enum class PrinterFailure {
    CannotStart,        // painting on it cannot begin
    CannotFinish,       // the pages are drawn, but the job cannot end
    ErrorAfterPrinting, // the job ends, and the printer is left in error
};

// A printer named `name` (as its queue and as its file) that takes every
// page and draws nothing, then fails as `failure` says.
std::unique_ptr<QPrinter> failingPrinter(PrinterFailure failure, const QString& name);

} // namespace testing_support
