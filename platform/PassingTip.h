#pragma once

#include <QString>

class QLabel;
class QWidget;

// A tip that says for a moment what a command did, where a message box
// would need a click. It looks like the desktop's tooltips and goes by
// itself; unlike Qt's own tooltip it stays while keys are let go, so it is
// still there after the shortcut that gave it.
namespace platform {

inline constexpr int kPassingTipMilliseconds = 3000;

// Shows `text` centred under `widget` for `milliseconds`, in place of the
// tip its window already shows.
void showPassingTip(QWidget* widget, const QString& text,
                    int milliseconds = kPassingTipMilliseconds);

// The tip of `window` while it shows, else null.
QLabel* passingTipOf(const QWidget* window);

} // namespace platform
