#pragma once

#include <QString>

class QWidget;

// F1, the desktop's key for help, and the file it opens.
namespace platform {

// The help file the shell is asked to open for the help's contents, as the
// main window's 帮助 → 内容 names it: "HELP.hlp".
QString helpContentsFile();

// F1 anywhere in `window` asks the shell to open helpContentsFile(), for a
// window with no menu entry to carry the key.
void openHelpContentsOnF1(QWidget* window);

} // namespace platform
