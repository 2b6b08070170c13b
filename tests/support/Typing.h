#pragma once

#include <QString>

class QWidget;

namespace testing_support {

// Types `text` into the focused-on widget as a user would: ASCII through
// key clicks, anything else as an input method's commit string.
void typeText(QWidget* widget, const QString& text);

// Clicks a button (or any widget) with the left mouse button.
void click(QWidget* widget);

// Finds a child of `parent` by object name; fails the test when missing.
template <typename T> T* child(QWidget* parent, const char* name);

} // namespace testing_support

#include <QWidget>
#include <gtest/gtest.h>

template <typename T> T* testing_support::child(QWidget* parent, const char* name)
{
    T* found = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << "no widget named " << name;
    return found;
}
