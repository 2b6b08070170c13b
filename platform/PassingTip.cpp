/*
 * Keeps one tooltip-styled label per window, found again by its object name, and shows it under a
 * widget for a while. tipOf makes the label on first use, with a single-shot timer as its child
 * that hides it. showPassingTip reuses that label and restarts the timer, so a new text replaces
 * the old one and gets the full time again.
 */
#include "PassingTip.h"

#include <QLabel>
#include <QTimer>
#include <QToolTip>

namespace platform {

namespace {

const QString kTipName = QStringLiteral("PassingTip");

// The window's tip, made the first time; it lives as long as the window.
QLabel* tipOf(QWidget* window)
{
    if (auto* tip = window->findChild<QLabel*>(kTipName, Qt::FindDirectChildrenOnly))
        return tip;
    // The window owns the label, so it is deleted with it; Qt::ToolTip still shows it as a window
    // of its own.
    auto* tip = new QLabel(window, Qt::ToolTip | Qt::BypassGraphicsProxyWidget);
    tip->setObjectName(kTipName);
    tip->setAttribute(Qt::WA_ShowWithoutActivating);
    tip->setFocusPolicy(Qt::NoFocus);
    tip->setPalette(QToolTip::palette());
    tip->setFont(QToolTip::font());
    tip->setForegroundRole(QPalette::ToolTipText);
    tip->setBackgroundRole(QPalette::ToolTipBase);
    tip->setAutoFillBackground(true);
    tip->setFrameStyle(QFrame::Box | QFrame::Plain);
    tip->setMargin(4);
    auto* timer = new QTimer(tip);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, tip, &QWidget::hide);
    return tip;
}

} // namespace

void showPassingTip(QWidget* widget, const QString& text, int milliseconds)
{
    QLabel* tip = tipOf(widget->window());
    tip->setText(text);
    tip->setAccessibleName(text);
    tip->adjustSize();
    const QPoint under = widget->mapToGlobal(QPoint(widget->width() / 2, widget->height()));
    // A 100-pixel-wide tip under a widget whose bottom middle is at (500, 300) lands at (450,
    // 304).
    tip->move(under - QPoint(tip->width() / 2, 0) + QPoint(0, 4));
    tip->show();
    tip->findChild<QTimer*>()->start(milliseconds);
}

QLabel* passingTipOf(const QWidget* window)
{
    auto* tip = window->findChild<QLabel*>(kTipName, Qt::FindDirectChildrenOnly);
    return tip != nullptr && tip->isVisible() ? tip : nullptr;
}

} // namespace platform
