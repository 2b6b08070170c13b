#pragma once

#include <QPoint>
#include <QString>

class QTabWidget;
class QWidget;

// Drives the real widgets as a user does: typing, clicking, bringing a page
// into view by its tab. Shared by the tests and the screenshots tool.
namespace ui_driving {

// Types `text` into `widget`, focusing it first: ASCII through key clicks,
// anything else as an input method's commit string, as Chinese arrives.
void typeText(QWidget* widget, const QString& text);

// A left click at the middle of `widget`, or at `at`.
void click(QWidget* widget);
void click(QWidget* widget, QPoint at);
void doubleClick(QWidget* widget);

// Turns the mouse wheel over the middle of `widget` by `delta` eighths of a
// degree (120, one notch, away from the user).
void wheel(QWidget* widget, int delta);

// Clicks the tab of page `index`; true when that page came into view.
bool clickTab(QTabWidget* pages, int index);

} // namespace ui_driving
