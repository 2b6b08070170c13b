#include "ProgressDialog.h"

#include "platform/TerminationSignals.h"

#include <QCoreApplication>
#include <QLabel>
#include <QProgressDialog>

#include <algorithm>

namespace paper {

namespace {

// Work that ends sooner is never interrupted by a dialog.
constexpr int kShownAfterMs = 500;
int shownAfterMs = kShownAfterMs;

} // namespace

ProgressDialog::ProgressDialog(QWidget* parent, const QString& caption, Sheets sheets)
    : dialog_(std::make_unique<QProgressDialog>(parent)), sheets_(sheets)
{
    dialog_->setWindowTitle(caption);
    // Its one label, set straight while it is hidden (report()).
    label_ = dialog_->findChild<QLabel*>();
    // Modal to its window, so that its reports handle the events (its
    // cancel button among them) and nothing else in that window is
    // clicked meanwhile.
    dialog_->setWindowModality(Qt::WindowModal);
    dialog_->setMinimumDuration(shownAfterMs);
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    // The work starts now: from here the half second is timed.
    dialog_->setValue(0);
}

ProgressDialog::~ProgressDialog() = default;

bool ProgressDialog::report(const DrawingProgress& step)
{
    if (stopped())
        return false;
    const int total = std::max(1, step.total);
    if (dialog_->maximum() != total)
        dialog_->setRange(0, total);
    if (step.sheet != labelled_) {
        labelled_ = step.sheet;
        // The dialog's own setter fits the dialog to its label, which
        // measures the text: worth it only once the dialog is up, as
        // showing fits it anyway. A short letter is done before then.
        const QString text = progressLabel(sheets_, step.sheet, step.sheets);
        if (dialog_->isVisible() || label_ == nullptr)
            dialog_->setLabelText(text);
        else
            label_->setText(text);
    }
    // Before it is shown, this only times the work; once shown, it also
    // lets the events through. Qt's dialog lets them through only for a
    // new value, and waiting for the encoders reports the same one again
    // and again: the window and 取消 must answer meanwhile too.
    const int value = std::clamp(step.done, 0, total);
    if (value == dialog_->value() && dialog_->isVisible())
        QCoreApplication::processEvents();
    else
        dialog_->setValue(value);
    return !stopped();
}

// Cancelled by the user, or by the session ending the program.
bool ProgressDialog::stopped() const
{
    return dialog_->wasCanceled() || platform::terminationRequested();
}

ProgressReport ProgressDialog::reporter()
{
    return [this](const DrawingProgress& step) { return report(step); };
}

void setProgressShownAfter(int milliseconds)
{
    shownAfterMs = milliseconds < 0 ? kShownAfterMs : milliseconds;
}

QString progressLabel(ProgressDialog::Sheets kind, int sheet, int sheets)
{
    const QString text = kind == ProgressDialog::Sheets::Pages
                             ? QStringLiteral("第 %1 页，共 %2 页")
                             : QStringLiteral("第 %1 张，共 %2 张");
    return text.arg(sheet).arg(sheets);
}

} // namespace paper
