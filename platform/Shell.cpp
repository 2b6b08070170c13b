/*
 * Opens a target with the desktop, unless a recorder is set, which then receives every target
 * instead. Targets ending in ".hlp", in any case, go to the program's help window. Mailto, http
 * and https targets open as URLs, and anything else as a local file.
 */
#include "Shell.h"

#include "Help.h"

#include <QDesktopServices>
#include <QUrl>

#include <utility>

namespace platform {

namespace {

ShellRecorder& recorder()
{
    static ShellRecorder instance;
    return instance;
}

bool isWebOrMailTarget(const QString& target)
{
    // A plain path has no scheme, so it is opened as a local file.
    const QString scheme = QUrl(target).scheme().toLower();
    return scheme == QLatin1String("mailto") || scheme == QLatin1String("http") ||
           scheme == QLatin1String("https");
}

} // namespace

void shellOpen(const QString& target)
{
    if (recorder()) {
        recorder()(target);
        return;
    }
    if (target.endsWith(QLatin1String(".hlp"), Qt::CaseInsensitive)) {
        showHelpContents(target);
        return;
    }
    // Like the shell's "open", the result is of no concern to the caller.
    const QUrl url = isWebOrMailTarget(target) ? QUrl(target) : QUrl::fromLocalFile(target);
    QDesktopServices::openUrl(url);
}

void setShellRecorder(ShellRecorder newRecorder)
{
    recorder() = std::move(newRecorder);
}

} // namespace platform
