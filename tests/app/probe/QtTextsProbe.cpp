// Preloaded into the real `dedar` by the start-up tests, to see what a user
// sees there: once the main window shows, it clicks "退出", reads the real
// confirmation box, answers Cancel, opens the context menu of the sender's
// name field, and closes the window. What it read goes to standard output,
// one "ok=", "cancel=" and "menu=" line each.

#include "ProbeOutput.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

namespace {

using probe_support::print;
using probe_support::shownMainWindow;

void readBox()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr)
        return;
    print("ok", box->button(QMessageBox::Ok)->text());
    print("cancel", box->button(QMessageBox::Cancel)->text());
    box->button(QMessageBox::Cancel)->click();
}

void readContextMenu(QWidget* window)
{
    auto* field = window->findChild<QLineEdit*>(QStringLiteral("Edit1"));
    const QPoint at = field->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
    QApplication::sendEvent(field, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr)
        return;
    QStringList entries;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            entries.append(action->text());
    }
    print("menu", entries.join(QLatin1Char('|')));
    menu->close();
}

void probe()
{
    QWidget* window = shownMainWindow();
    if (window == nullptr) {
        QTimer::singleShot(10, probe);
        return;
    }
    QTimer::singleShot(0, readBox); // runs inside the box's own loop
    window->findChild<QAbstractButton*>(QStringLiteral("BitBtn3"))->click();
    readContextMenu(window);
    window->close();
}

void startProbing()
{
    QTimer::singleShot(0, probe);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startProbing)
