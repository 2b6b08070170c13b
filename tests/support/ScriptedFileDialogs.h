#pragma once

#include "FailingPrinter.h"

#include "platform/FileDialogs.h"
#include "platform/Printers.h"

#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>

namespace testing_support {

// Answers the program's save dialogs in a test and records each one. A
// dialog with no answer queued fails the test at once (and is cancelled).
class ScriptedSaveDialogs {
public:
    ScriptedSaveDialogs();
    ~ScriptedSaveDialogs(); // restores the real dialog

    // Queues the path chosen in the next dialog.
    ScriptedSaveDialogs& answer(const QString& path);
    ScriptedSaveDialogs& answerCancel() { return answer(QString()); }

    const QList<platform::SaveFileRequest>& shown() const { return shown_; }
    int unanswered() const { return static_cast<int>(queue_.size()); }

private:
    std::deque<QString> queue_;
    QList<platform::SaveFileRequest> shown_;
};

// Answers the print dialog in a test: the printer chosen writes a PDF
// file or fails, or the dialog is cancelled. A dialog with no answer
// queued fails the test at once (and is cancelled).
class ScriptedPrinters {
public:
    ScriptedPrinters();
    ~ScriptedPrinters(); // restores the real dialog

    // Queues a printer that writes the PDF file `path` on `paper`, as
    // chosen in the dialog.
    ScriptedPrinters& printToPdf(const QString& path, QPageSize::PageSizeId paper = QPageSize::A4);
    // Queues a printer named `name` that fails as `failure` says.
    ScriptedPrinters& printAndFail(PrinterFailure failure, const QString& name);
    ScriptedPrinters& answerCancel();

    int asked() const { return asked_; }
    int unanswered() const { return static_cast<int>(queue_.size()); }
    // The file each dialog asked proposed for printing to a file.
    const QStringList& proposed() const { return proposed_; }

private:
    // Each answer makes the printer chosen, or none.
    std::deque<std::function<std::unique_ptr<QPrinter>()>> queue_;
    int asked_ = 0;
    QStringList proposed_;
};

} // namespace testing_support
