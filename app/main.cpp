#include "platform/Fonts.h"
#include "platform/PaintingHelpers.h"
#include "platform/QtTranslations.h"
#include "platform/TerminationSignals.h"
#include "windows/ProgramWindows.h"

#include <QApplication>
#include <QByteArray>
#include <QLocale>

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
    platform::paintWithOneHelper();
    // Qt's buttons and context menus in the desktop session's language.
    platform::useQtTranslations(QLocale::system());
    // Ended by the session, it leaves as quitting does, no temporary file
    // behind.
    platform::quitOnTerminationSignals();
    ProgramWindows windows;
    return windows.run();
}
