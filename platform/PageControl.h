#pragma once

class QTabWidget;

// Page controls whose tabs can be hidden.
namespace platform {

// Selects the next (or previous) page whose tab is visible, starting from
// the current page and wrapping round; stays when no other tab is visible.
void selectNextVisiblePage(QTabWidget* pages, bool forward);

// Hides every tab but that of `index`, and selects it.
void showOnlyPage(QTabWidget* pages, int index);

void setPageVisible(QTabWidget* pages, int index, bool visible);

} // namespace platform
