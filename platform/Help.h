#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// The program's help: an HTML file named help.hlp, shown in a non-modal
// window titled "dedar帮助".
namespace platform {

QString helpWindowTitle(); // "dedar帮助"

// The paths of `fileName` in each folder that holds it, in order the
// current directory, beside the program, then the installed data folder;
// matched without regard to case. Folders of that name do not count.
QStringList findHelpFiles(const QString& fileName);

// The first of findHelpFiles(), empty when there is none.
QString findHelpFile(const QString& fileName);

// Opens (or raises) the help window on the contents page of the first of
// findHelpFiles() it can read. Each one it cannot read is said in an error
// box naming it and why; a file that cannot be found anywhere is reported
// in the help window itself. Opened while a modal dialog is up, it shows
// over that dialog and takes the keyboard and the mouse.
QWidget* showHelpContents(const QString& fileName);

// Asks every top-level window titled `title` to close.
void closeTopLevelWindowsTitled(const QString& title);

} // namespace platform
