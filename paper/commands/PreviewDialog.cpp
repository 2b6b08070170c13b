#include "PreviewDialog.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QKeySequence>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

namespace paper {

namespace {

// Qt's translations hold these words for its own preview, so the tool bar
// speaks the session's language as Qt's dialogs do.
QString qtText(const char* text)
{
    return QCoreApplication::translate("QPrintPreviewDialog", text);
}

// The desktop theme's picture for `name`, else the one Qt's print support
// ships for its own preview; a button without either shows its words.
QIcon toolIcon(const QString& name)
{
    QIcon own;
    for (const char* size : {"24", "32"}) {
        const QString file =
            QStringLiteral(":/qt-project.org/dialogs/qprintpreviewdialog/images/%1-%2.png")
                .arg(name, QLatin1String(size));
        if (QFile::exists(file))
            own.addFile(file);
    }
    return QIcon::fromTheme(name, own);
}

// How much one zoom step enlarges or shrinks the pages.
constexpr qreal kZoomStep = 1.25;

} // namespace

PreviewDialog::PreviewDialog(QPrinter* printer, const QString& documentName, QWidget* parent)
    : QDialog(parent), pages_(new QPrintPreviewWidget(printer, this))
{
    setWindowTitle(qtText("Print Preview") + QStringLiteral(": ") + documentName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    addToolBar();
    layout->addWidget(pages_, 1);
    connect(pages_, &QPrintPreviewWidget::paintRequested, this, &PreviewDialog::paintRequested);
    connect(pages_, &QPrintPreviewWidget::previewChanged, this, &PreviewDialog::showCurrentPage);
    // The whole page at first, as Qt's own preview shows it.
    pages_->fitInView();
    // Room for a page and the whole tool bar, on any screen.
    const QRect screen = (parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen())
                             ->availableGeometry();
    resize(std::min(900, screen.width() * 9 / 10), std::min(1000, screen.height() * 9 / 10));
}

PreviewDialog::~PreviewDialog() = default;

void PreviewDialog::addToolBar()
{
    auto* bar = new QToolBar(this);
    bar->setMovable(false);
    bar->setFloatable(false);
    layout()->addWidget(bar);
    const auto add = [bar](const char* text, const char* icon) {
        return bar->addAction(toolIcon(QLatin1String(icon)), qtText(text));
    };

    // Fitting the page's width or the whole page, the one chosen checked,
    // or zooming in or out, which leaves either fit.
    QAction* fitWidth = add("Fit width", "zoom-fit-width");
    QAction* fitPage = add("Fit page", "zoom-fit-page");
    const auto showFit = [fitWidth, fitPage](const QAction* chosen) {
        fitWidth->setChecked(chosen == fitWidth);
        fitPage->setChecked(chosen == fitPage);
    };
    for (QAction* fit : {fitWidth, fitPage})
        fit->setCheckable(true);
    showFit(fitPage);
    connect(fitWidth, &QAction::triggered, this, [this, showFit, fitWidth] {
        showFit(fitWidth);
        pages_->fitToWidth();
    });
    connect(fitPage, &QAction::triggered, this, [this, showFit, fitPage] {
        showFit(fitPage);
        pages_->fitInView();
    });
    const auto leaveFit = [showFit] { showFit(nullptr); };
    QAction* zoomOut = add("Zoom out", "zoom-out");
    zoomOut->setShortcut(QKeySequence::ZoomOut);
    connect(zoomOut, &QAction::triggered, this, [this, leaveFit] {
        pages_->zoomOut(kZoomStep);
        leaveFit();
    });
    QAction* zoomIn = add("Zoom in", "zoom-in");
    zoomIn->setShortcut(QKeySequence::ZoomIn);
    connect(zoomIn, &QAction::triggered, this, [this, leaveFit] {
        pages_->zoomIn(kZoomStep);
        leaveFit();
    });
    bar->addSeparator();

    // Paging through: the ends, one page either way, or the number typed.
    first_ = add("First page", "go-first");
    previous_ = add("Previous page", "go-previous");
    pageNumber_ = new QSpinBox(bar);
    pageNumber_->setAccessibleName(QStringLiteral("页码"));
    pageNumber_->setKeyboardTracking(false);
    pageNumber_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageNumber_->setAlignment(Qt::AlignRight);
    bar->addWidget(pageNumber_);
    pageCount_ = new QLabel(bar);
    bar->addWidget(pageCount_);
    next_ = add("Next page", "go-next");
    last_ = add("Last page", "go-last");
    // The preview tells of pages scrolled to, not of pages set.
    const auto pageTo = [this](auto page) {
        return [this, page] {
            pages_->setCurrentPage(page());
            showCurrentPage();
        };
    };
    connect(first_, &QAction::triggered, this, pageTo([] { return 1; }));
    connect(previous_, &QAction::triggered, this,
            pageTo([this] { return pages_->currentPage() - 1; }));
    connect(next_, &QAction::triggered, this, pageTo([this] { return pages_->currentPage() + 1; }));
    connect(last_, &QAction::triggered, this, pageTo([this] { return pages_->pageCount(); }));
    connect(pageNumber_, &QSpinBox::valueChanged, this, [this](int page) {
        pages_->setCurrentPage(page);
        showCurrentPage();
    });
    bar->addSeparator();

    // Printing is its owner's: through the program's own printer choice.
    QAction* print = add("Print", "printer");
    print->setShortcut(QKeySequence::Print);
    connect(print, &QAction::triggered, this, &PreviewDialog::printRequested);
    showCurrentPage();
}

void PreviewDialog::showCurrentPage()
{
    const int count = pages_->pageCount();
    const int current = pages_->currentPage();
    {
        const QSignalBlocker quiet(pageNumber_);
        pageNumber_->setRange(std::min(1, count), count);
        pageNumber_->setValue(current);
    }
    pageCount_->setText(QStringLiteral(" / %1 ").arg(count));
    first_->setEnabled(current > 1);
    previous_->setEnabled(current > 1);
    next_->setEnabled(current < count);
    last_->setEnabled(current < count);
}

} // namespace paper
