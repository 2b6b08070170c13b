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
    QString defaultSuffix; // added to a name chosen without an extension
    QWidget* parent = nullptr;
};

// Asks where to save, in Qt's save dialog shown through runModal(); the
// path chosen, or an empty string when cancelled.
QString askSaveFileName(const SaveFileRequest& request);

// Replaces the real dialog with `answerer` (tests); an empty function
// restores it.
using SaveFileAnswerer = std::function<QString(const SaveFileRequest&)>;
void setSaveFileAnswerer(SaveFileAnswerer answerer);

} // namespace platform
