#include "PageControl.h"

#include <QTabWidget>

namespace platform {

void selectNextVisiblePage(QTabWidget* pages, bool forward)
{
    const int count = pages->count();
    if (count == 0)
        return;
    const int current = pages->currentIndex() < 0 ? 0 : pages->currentIndex();
    const int step = forward ? 1 : count - 1;
    for (int offset = 1; offset <= count; ++offset) {
        const int index = (current + offset * step) % count;
        if (pages->isTabVisible(index)) {
            pages->setCurrentIndex(index);
            return;
        }
    }
}

void showOnlyPage(QTabWidget* pages, int index)
{
    // Show the wanted tab first, so Qt never has to pick another current page.
    pages->setTabVisible(index, true);
    pages->setCurrentIndex(index);
    for (int i = 0; i < pages->count(); ++i) {
        if (i != index)
            pages->setTabVisible(i, false);
    }
}

void setPageVisible(QTabWidget* pages, int index, bool visible)
{
    pages->setTabVisible(index, visible);
}

} // namespace platform
