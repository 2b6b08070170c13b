#pragma once

#include <QString>

class QWidget;

// The program's help: an HTML file named help.hlp, shown in a non-modal
// window titled "dedar帮助".
namespace platform {

QString helpWindowTitle(); // "dedar帮助"

// The path of `fileName` in the first folder that holds it, in order the
// current directory, beside the program, then the installed data folder;
// matched without regard to case. Empty when none does.
QString findHelpFile(const QString& fileName);

// Opens (or raises) the help window on the file's contents page. A file
// that cannot be found is reported in the help window itself.
QWidget* showHelpContents(const QString& fileName);

// Asks every top-level window titled `title` to close.
void closeTopLevelWindowsTitled(const QString& title);

} // namespace platform
