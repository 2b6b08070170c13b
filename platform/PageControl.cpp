#include "PageControl.h"

#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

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

void layOutPagesWhenShown(QWidget* window)
{
    // A page control places its stack of pages itself when it is shown,
    // but only after Qt has first sized the stack to fit every page,
    // hidden ones too, which lays all of them out for nothing. A stack
    // already given a size is spared that.
    for (QTabWidget* pages : window->findChildren<QTabWidget*>()) {
        for (QStackedWidget* stack :
             pages->findChildren<QStackedWidget*>(Qt::FindDirectChildrenOnly))
            stack->resize(pages->size());
    }
}

void showOnlyPage(QTabWidget* pages, int index)
{
    // Show the wanted tab first, so Qt never has to pick another current page.
    setPageVisible(pages, index, true);
    pages->setCurrentIndex(index);
    for (int i = 0; i < pages->count(); ++i) {
        if (i != index)
            setPageVisible(pages, i, false);
    }
}

void setPageVisible(QTabWidget* pages, int index, bool visible)
{
    // Qt's keys, wheel and clicks skip disabled tabs but not hidden ones.
    // Only the tab is disabled, never the page: its fields keep working for
    // the program while the page is out of view.
    if (visible) {
        pages->tabBar()->setTabEnabled(index, true);
        pages->setTabVisible(index, true);
    } else {
        pages->setTabVisible(index, false);
        pages->tabBar()->setTabEnabled(index, false);
    }
}

void focusOnItsPage(QWidget* widget)
{
    for (QWidget* around = widget->parentWidget(); around != nullptr && !around->isWindow();
         around = around->parentWidget()) {
        auto* pages = qobject_cast<QTabWidget*>(around);
        if (pages == nullptr)
            continue;
        for (int index = 0; index < pages->count(); ++index) {
            if (pages->widget(index)->isAncestorOf(widget))
                pages->setCurrentIndex(index);
        }
    }
    widget->setFocus(Qt::OtherFocusReason);
}

} // namespace platform
