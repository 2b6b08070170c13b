/*
 * Drives widgets as a user's input would, through QTest's mouse and key helpers and events sent
 * straight to the widget. It covers typing text, split into ASCII keystrokes and input-method
 * commits, clicks, a wheel turn at the widget's centre, and choosing a tab by clicking its bar.
 */
#include "UiDriving.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>

namespace ui_driving {

void typeText(QWidget* widget, const QString& text)
{
    widget->setFocus();
    // QTest::keyClicks takes ASCII only; the rest comes as an input method
    // commits it, in runs, in the order typed.
    QString ascii;
    auto flushAscii = [&] {
        if (!ascii.isEmpty())
            QTest::keyClicks(widget, ascii);
        ascii.clear();
    };
    QString other;
    auto flushOther = [&] {
        if (!other.isEmpty()) {
            QInputMethodEvent event;
            event.setCommitString(other);
            QApplication::sendEvent(widget, &event);
        }
        other.clear();
    };
    for (QChar c : text) {
        // Switching kind flushes the other buffer first, so for "ab中c" the widget gets the keys
        // "ab", a commit of "中", then the key "c", keeping the typed order.
        if (c.unicode() < 0x80) {
            flushOther();
            ascii.append(c);
        } else {
            flushAscii();
            other.append(c);
        }
    }
    flushAscii();
    flushOther();
}

void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

void click(QWidget* widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, at);
}

void doubleClick(QWidget* widget)
{
    QTest::mouseDClick(widget, Qt::LeftButton);
}

void wheel(QWidget* widget, int delta)
{
    // The event is built at the widget's centre, with its global position from mapToGlobal and a
    // purely vertical angle delta of `delta`.
    const QPointF at = QPointF(widget->rect().center());
    QWheelEvent event(at, widget->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

bool clickTab(QTabWidget* pages, int index)
{
    QTabBar* bar = pages->tabBar();
    click(bar, bar->tabRect(index).center());
    // Reports whether the click took effect, so a tab the click did not select returns false
    // instead of passing silently.
    return pages->currentIndex() == index;
}

} // namespace ui_driving
