/*
 * Helpers that drive widgets as a user would. Paste puts the text on the clipboard, focuses the
 * widget and presses Ctrl+V, so the widget's own paste handling runs.
 */
#include "Typing.h"

#include "harness/UiDriving.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTest>

namespace testing_support {

void typeText(QWidget* widget, const QString& text)
{
    ui_driving::typeText(widget, text);
}

void paste(QWidget* widget, const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_V, Qt::ControlModifier);
}

void click(QWidget* widget)
{
    ui_driving::click(widget);
}

} // namespace testing_support
