#pragma once

#include <QString>

#include <functional>

class QWidget;

// Every file dialog of the program goes through here, so that tests can
// answer them. Production shows Qt's save dialog.
namespace platform {

struct SaveFileRequest {
    QString caption;
    QString proposedPath; // the folder and the name proposed
    QString filter;
    QString defaultSuffix; // what the file holds: the suffix its name ends in
    QWidget* parent = nullptr;
};

// Asks where to save, in Qt's save dialog shown through runModal(); the
// path chosen, or an empty string when cancelled. The dialog proposes the
// name in the folder of the last file saved through here, kept between
// runs, while that folder is there; else in the folder proposed. The path
// always ends in "." and the default suffix: a name chosen without it,
// with another suffix or with a dot, gets it added ("qtx.pd" becomes
// "qtx.pd.pdf"). When that file is already there, a warning box asks, in
// the words of Qt's dialog, before it is replaced: about that file only.
QString askSaveFileName(const SaveFileRequest& request);

// Replaces the real dialog with `answerer` (tests); an empty function
// restores it. What it answers is taken as the name chosen in the dialog,
// a file already there as one the user agreed to replace.
using SaveFileAnswerer = std::function<QString(const SaveFileRequest&)>;
void setSaveFileAnswerer(SaveFileAnswerer answerer);

} // namespace platform
