/*
 * Reads what Qt itself shows: a real message box, from inside its own modal loop, and the entries
 * of a widget's context menu. Each finds its window as QApplication's active modal or popup
 * widget, reads it, and closes it again so the test goes on.
 */
#include "QtTexts.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace testing_support {

ShownBox readRealBox(const std::function<void()>& open)
{
    ShownBox seen;
    // Armed before the box exists, it fires inside the box's own loop.
    QTimer::singleShot(0, [&seen] {
        // When no message box is modal as the timer fires, nothing is read and shown stays false.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        seen.shown = true;
        seen.caption = box->windowTitle();
        seen.text = box->text();
        if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            seen.ok = ok->text();
        if (QAbstractButton* cancel = box->button(QMessageBox::Cancel))
            seen.cancel = cancel->text();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The timer fires once the box's loop runs, inside this call, so seen is filled when open
    // returns.
    open();
    return seen;
}

QStringList contextMenuTexts(QWidget* widget)
{
    // A text box takes the right-click on its viewport, as from the mouse.
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
        widget = area->viewport();
    const QPoint at = widget->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
    QStringList texts;
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return texts;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    menu->close();
    return texts;
}

} // namespace testing_support
