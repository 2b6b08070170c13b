#pragma once

#include <QByteArray>
#include <QString>

// What the help window may read: the help file and what it shows from its
// own folder, and nothing else. The file it reads is chosen by whoever put
// it in the folder the program starts in, so nothing in it is trusted.
namespace platform {

// The largest file the help window reads, the help itself or a picture in
// it: 4 MiB, some thirty times the program's own help with room for
// pictures.
inline constexpr qint64 kHelpFileSizeLimit = 4 * 1024 * 1024;

struct HelpFileContents {
    QByteArray bytes;
    QString refusal; // why it was not read, in the program's words; empty when read
};

// The file at `path` when it is a regular file inside `folder` (links
// resolved, so one cannot lead out) of at most kHelpFileSizeLimit bytes;
// else what keeps it from being read. Never opens a device, a pipe or a
// folder.
HelpFileContents readHelpFile(const QString& path, const QString& folder);

} // namespace platform
