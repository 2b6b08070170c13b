#pragma once

#include <QString>

#include <source_location>
#include <string>

class QWidget;

namespace testing_support {

// Types `text` into the focused-on widget as a user would: ASCII through
// key clicks, anything else as an input method's commit string.
void typeText(QWidget* widget, const QString& text);

// Pastes `text` into the focused-on widget as a user does: puts it on the
// clipboard, then presses Ctrl+V.
void paste(QWidget* widget, const QString& text);

// Clicks a button (or any widget) with the left mouse button.
void click(QWidget* widget);

// Finds a child of `parent` by object name; a missing one fails the test
// at the caller's line and ends it (stopTest).
template <typename T>
T* child(QWidget* parent, const char* name,
         std::source_location caller = std::source_location::current());

} // namespace testing_support

#include "tests/support/StopTest.h"

#include <QWidget>

template <typename T>
T* testing_support::child(QWidget* parent, const char* name, std::source_location caller)
{
    T* found = parent == nullptr ? nullptr : parent->findChild<T*>(QString::fromLatin1(name));
    if (found == nullptr)
        stopTest(std::string("no widget named ") + name, caller);
    return found;
}
