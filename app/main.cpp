#include "platform/Fonts.h"
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QByteArray>

#include <cstdio>

namespace {

// Qt aborts when it finds no window system; say so plainly instead.
bool displayAvailable()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM").split(':').first();
    if (platform == "offscreen" || platform == "minimal")
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char** argv)
{
    if (!displayAvailable()) {
        std::fputs("dedar: no display found; start it on a desktop, or headless with: "
                   "xvfb-run dedar\n",
                   stderr);
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("dedar"));
    platform::installFontSubstitutions();
    ProgramWindows windows;
    return windows.run();
}
