#pragma once

#include "paper/sheets/DrawingProgress.h"

#include <QString>

#include <memory>

class QLabel;
class QProgressDialog;
class QWidget;

// The progress dialog that shows how far putting a letter on paper has
// come when it takes long, so that the window never freezes without a
// word and the work can be cancelled.
namespace paper {

// A paper command's progress: Qt's progress dialog, in the session's
// language (its cancel button reads "取消" in a Chinese session), titled
// with the command's caption. It comes on screen only once the work has
// taken half a second; from then on each report lets the program handle
// its events through it, all on the one thread of the windows.
class ProgressDialog {
public:
    enum class Sheets {
        Pages,
        Pictures,
    };

    ProgressDialog(QWidget* parent, const QString& caption, Sheets sheets);
    ~ProgressDialog();
    ProgressDialog(const ProgressDialog&) = delete;
    ProgressDialog& operator=(const ProgressDialog&) = delete;

    // Shows `step`; false once the user has cancelled, or the program is
    // asked to end (platform::terminationRequested()).
    bool report(const DrawingProgress& step);
    // report() as a ProgressReport, for as long as this dialog lives.
    ProgressReport reporter();

private:
    bool stopped() const;

    std::unique_ptr<QProgressDialog> dialog_;
    QLabel* label_; // the dialog's
    Sheets sheets_;
    int labelled_ = 0; // the sheet the label names
};

// How long work runs before its dialog comes on screen: half a second,
// unless a test that cancels through the dialog asks for it at once.
void setProgressShownAfter(int milliseconds);

// The label for sheet `sheet` of `sheets`: "第 2 页，共 145 页" or
// "第 2 张，共 36 张".
QString progressLabel(ProgressDialog::Sheets kind, int sheet, int sheets);

} // namespace paper
