/*
 * Lets a test script the program's save and print dialogs. Each constructor installs a callback in
 * the platform layer that answers the next dialog from a queue filled by the chained answer
 * methods, and records what the dialog asked. The callbacks capture `this`, so an object must
 * outlive every dialog it answers; each destructor clears its callback again.
 */
#include "ScriptedFileDialogs.h"

#include <QPageSize>
#include <QPrinter>
#include <gtest/gtest.h>

namespace testing_support {

ScriptedSaveDialogs::ScriptedSaveDialogs()
{
    // Runs once per save dialog: the request is recorded before the queue is checked, so `shown()`
    // also lists dialogs that had no answer queued.
    platform::setSaveFileAnswerer([this](const platform::SaveFileRequest& request) {
        shown_.append(request);
        if (queue_.empty()) {
            ADD_FAILURE() << "unexpected save dialog \"" << request.caption.toStdString()
                          << "\": " << request.proposedPath.toStdString();
            // An empty path is the same answer `answerCancel()` queues, so the program sees a
            // cancelled dialog and the test goes on after the failure.
            return QString();
        }
        const QString path = queue_.front();
        queue_.pop_front();
        return path;
    });
}

ScriptedSaveDialogs::~ScriptedSaveDialogs()
{
    // Passing an empty function removes the callback that points at this object.
    platform::setSaveFileAnswerer({});
}

ScriptedSaveDialogs& ScriptedSaveDialogs::answer(const QString& path)
{
    queue_.push_back(path);
    return *this;
}

ScriptedPrinters::ScriptedPrinters()
{
    platform::setPrinterChooser(
        [this](QWidget*, const QString& proposedFile) -> std::unique_ptr<QPrinter> {
            ++asked_;
            proposed_.append(proposedFile);
            if (queue_.empty()) {
                ADD_FAILURE() << "unexpected print dialog";
                return nullptr;
            }
            // Answers are factories, so a printer is built only when a dialog asks for it, not
            // when the answer is queued.
            const auto answer = std::move(queue_.front());
            queue_.pop_front();
            return answer();
        });
}

ScriptedPrinters::~ScriptedPrinters()
{
    platform::setPrinterChooser({});
}

ScriptedPrinters& ScriptedPrinters::printToPdf(const QString& path, QPageSize::PageSizeId paper)
{
    // Path and paper are captured by value, so the caller's strings need not outlive the queue.
    queue_.push_back([path, paper] {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(path);
        printer->setPageSize(QPageSize(paper));
        return printer;
    });
    return *this;
}

ScriptedPrinters& ScriptedPrinters::printAndFail(PrinterFailure failure, const QString& name)
{
    queue_.push_back([failure, name] { return failingPrinter(failure, name); });
    return *this;
}

ScriptedPrinters& ScriptedPrinters::answerCancel()
{
    // A null printer is what the chooser returns for a cancelled print dialog.
    queue_.push_back([] { return std::unique_ptr<QPrinter>(); });
    return *this;
}

} // namespace testing_support
