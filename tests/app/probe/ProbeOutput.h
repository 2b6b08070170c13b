#pragma once

#include <QApplication>
#include <QString>
#include <QWidget>

#include <cstdio>

// What the probes preloaded into the real `dedar` share: the main window
// they wait for, and their "what=text" lines on standard output.
namespace probe_support {

// Each line goes out at once: the program may be ended before it exits.
inline void print(const char* what, const QString& text)
{
    std::printf("%s=%s\n", what, text.toUtf8().constData());
    std::fflush(stdout);
}

// The main window once it shows, else null.
inline QWidget* shownMainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("Form1") && window->isVisible())
            return window;
    }
    return nullptr;
}

} // namespace probe_support
