#pragma once

#include <QDialog>

class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QSpinBox;

namespace paper {

// The print preview: the pages as they are printed, under a tool bar to
// page through them (first, previous, the page number, next, last), zoom
// in and out, fit the page's width or the whole page, and print. Its
// tool bar speaks the session's language with Qt's own words for them.
// Printing is left to whoever shows it, through printRequested; closing
// it prints nothing.
class PreviewDialog : public QDialog {
    Q_OBJECT

public:
    // Previews what paintRequested draws on `printer`, under a title that
    // names `documentName`.
    PreviewDialog(QPrinter* printer, const QString& documentName, QWidget* parent = nullptr);
    ~PreviewDialog() override;

    QPrintPreviewWidget* pages() const { return pages_; }

signals:
    // The preview wants the pages drawn on `printer`.
    void paintRequested(QPrinter* printer);
    // The print action was triggered.
    void printRequested();

private:
    void addToolBar();
    // The page number, its field and what can be paged to, as shown.
    void showCurrentPage();

    QPrintPreviewWidget* pages_;
    QSpinBox* pageNumber_ = nullptr;
    QLabel* pageCount_ = nullptr;
    QAction* first_ = nullptr;
    QAction* previous_ = nullptr;
    QAction* next_ = nullptr;
    QAction* last_ = nullptr;
};

} // namespace paper
