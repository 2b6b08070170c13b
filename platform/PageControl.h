#pragma once

class QTabWidget;
class QWidget;

// Page controls whose tabs can be hidden. A page control whose tabs the
// program hides through here changes page only when the program changes it:
// a hidden tab is disabled in the tab bar as well, so none of Qt's own ways
// of moving between pages (Ctrl+Tab, Ctrl+PageUp/PageDown, the arrow keys,
// Home and End on the tab bar, the wheel, a click) reaches it.
namespace platform {

// Selects the next (or previous) page whose tab is visible, starting from
// the current page and wrapping round; stays when no other tab is visible.
void selectNextVisiblePage(QTabWidget* pages, bool forward);

// Hides every tab but that of `index`, and selects it.
void showOnlyPage(QTabWidget* pages, int index);

void setPageVisible(QTabWidget* pages, int index, bool visible);

// Lays out the pages of every page control in `window` only as each is
// first shown. Call it before the window is first shown.
void layOutPagesWhenShown(QWidget* window);

// Gives `widget` the keyboard focus, first bringing into view the page it
// sits on in each page control around it.
void focusOnItsPage(QWidget* widget);

} // namespace platform
