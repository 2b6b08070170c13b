#pragma once

#include <QApplication>
#include <QColor>
#include <QPalette>

namespace testing_support {

// A dark desktop palette, as Fusion's dark scheme gives one: light text on
// `window`, the inactive window a shade darker.
inline QPalette darkPalette(const QColor& window)
{
    QPalette dark;
    const QColor text(0xf0, 0xf0, 0xf0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const QColor behind = group == QPalette::Inactive ? window.darker(115) : window;
        dark.setColor(group, QPalette::Window, behind);
        dark.setColor(group, QPalette::Button, behind);
        dark.setColor(group, QPalette::Base, behind.darker(130));
        dark.setColor(group, QPalette::AlternateBase, behind);
        dark.setColor(group, QPalette::WindowText, text);
        dark.setColor(group, QPalette::Text, text);
        dark.setColor(group, QPalette::ButtonText, text);
        dark.setColor(group, QPalette::ToolTipBase, behind.lighter(150));
        dark.setColor(group, QPalette::ToolTipText, text);
        dark.setColor(group, QPalette::Highlight, QColor(0x2a, 0x82, 0xda));
        dark.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    return dark;
}

// Sets the application's palette as the desktop does when it changes its
// scheme, and lets the change reach the windows, which Qt tells through
// the event loop.
inline void setApplicationPalette(const QPalette& palette)
{
    QApplication::setPalette(palette);
    QCoreApplication::processEvents();
}

// The application's palette `palette` while it lives; the palette before
// comes back at the end.
class ApplicationPalette {
public:
    explicit ApplicationPalette(const QPalette& palette) : before_(QApplication::palette())
    {
        setApplicationPalette(palette);
    }
    ~ApplicationPalette() { setApplicationPalette(before_); }
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

private:
    QPalette before_;
};

} // namespace testing_support
