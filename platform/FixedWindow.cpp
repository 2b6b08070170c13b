/*
 * Fixes a window's size so that its client area is `width` × `height`, leaves only the title,
 * system menu, minimise and close decorations on its title bar, then centres its frame on the
 * primary screen. For a QMainWindow with a central widget, the central widget takes the requested
 * size, and the window grows by the heights of its menu bar and status bar.
 */
#include "FixedWindow.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QStatusBar>
#include <QWidget>

namespace platform {

void makeFixedSize(QWidget* window, int width, int height)
{
    if (auto* mainWindow = qobject_cast<QMainWindow*>(window);
        mainWindow != nullptr && mainWindow->centralWidget() != nullptr) {
        // The client area is the central widget; the window adds its menu
        // bar (and a status bar, should a layout have one).
        mainWindow->centralWidget()->setFixedSize(width, height);
        // Example: a 400 × 300 client area under a menu bar 20 pixels high, with no status bar,
        // gives a window of 400 × 320.
        int extra = 0;
        if (QWidget* menu = mainWindow->menuWidget())
            extra += menu->sizeHint().height();
        if (auto* status =
                mainWindow->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            extra += status->sizeHint().height();
        window->setFixedSize(width, height + extra);
    } else {
        window->setFixedSize(width, height);
    }
    // With CustomizeWindowHint, only the hints listed are shown, so the maximise button goes; its
    // hint is also cleared in case the window already had it.
    Qt::WindowFlags flags = window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                            Qt::WindowCloseButtonHint;
    flags &= ~Qt::WindowMaximizeButtonHint;
    window->setWindowFlags(flags);
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    // With no primary screen, the window is left where it is.
    if (screen == nullptr)
        return;
    const QRect available = screen->availableGeometry();
    const QSize size = window->frameGeometry().size();
    // Example: an available area of 1920 × 1040 has its centre at (959, 519); a 400 × 320 frame is
    // moved to (759, 359).
    window->move(available.center() - QPoint(size.width() / 2, size.height() / 2));
}

} // namespace platform
