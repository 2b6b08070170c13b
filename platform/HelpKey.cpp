/*
 * Binds F1 in a window to opening the help contents file.
 */
#include "HelpKey.h"

#include "ErrorHandler.h"
#include "Shell.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWidget>

namespace platform {

QString helpContentsFile()
{
    return QStringLiteral("HELP.hlp");
}

void openHelpContentsOnF1(QWidget* window)
{
    auto* key = new QShortcut(QKeySequence(Qt::Key_F1), window);
    // F1 works from any child of the window, but not from other windows.
    key->setContext(Qt::WindowShortcut);
    onEvent(key, &QShortcut::activated, window, [] { shellOpen(helpContentsFile()); });
}

} // namespace platform
