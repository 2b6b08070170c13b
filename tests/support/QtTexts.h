#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// What Qt itself shows, read from the real widgets: the program's message
// boxes without the scripted answerer, and the context menus of its fields.
namespace testing_support {

struct ShownBox {
    bool shown = false;
    QString caption;
    QString text;
    QString ok;     // the OK button's text, empty without one
    QString cancel; // the Cancel button's text, empty without one
};

// Runs `open`, which must bring up a real message box; reads the box from
// inside its modal loop and closes it with Escape.
ShownBox readRealBox(const std::function<void()>& open);

// The entries of the context menu that a right-click on `widget` opens,
// without their shortcuts, separators left out; the menu is closed again.
QStringList contextMenuTexts(QWidget* widget);

} // namespace testing_support
