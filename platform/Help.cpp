#include "Help.h"

#include "HelpWindow.h"
#include "MessageBoxes.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace platform {

namespace {

QPointer<HelpWindow>& viewer()
{
    static QPointer<HelpWindow> instance;
    return instance;
}

// The entry of `directory` named `fileName` without regard to case; an
// exact match wins over one that differs only in case. Any entry but a
// folder: one that is no file to read (a pipe, a device) is found, to be
// refused with a word rather than passed over in silence.
QString matchInDirectory(const QString& directory, const QString& fileName)
{
    const QDir dir(directory);
    if (directory.isEmpty() || !dir.exists())
        return {};
    const QFileInfo exact(dir.filePath(fileName));
    if (exact.exists() && !exact.isDir())
        return dir.absoluteFilePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::System | QDir::Hidden);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.absoluteFilePath(entry);
    }
    return {};
}

// Where the help file is looked for, in order.
QStringList helpSearchDirectories()
{
    QStringList directories{QDir::currentPath()};
    if (QCoreApplication::instance() != nullptr)
        directories.append(QCoreApplication::applicationDirPath());
    directories.append(QStringLiteral(DEDAR_DATA_DIR));
    directories.removeDuplicates();
    return directories;
}

} // namespace

QString helpWindowTitle()
{
    return QStringLiteral("dedar帮助");
}

QStringList findHelpFiles(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo given(fileName);
    if (given.isAbsolute()) {
        const QString found = matchInDirectory(given.absolutePath(), given.fileName());
        return found.isEmpty() ? QStringList() : QStringList{found};
    }
    QStringList found;
    for (const QString& directory : helpSearchDirectories()) {
        const QFileInfo inside(QDir(directory), fileName);
        const QString match = matchInDirectory(inside.absolutePath(), inside.fileName());
        if (!match.isEmpty() && !found.contains(match))
            found.append(match);
    }
    return found;
}

QString findHelpFile(const QString& fileName)
{
    const QStringList found = findHelpFiles(fileName);
    return found.isEmpty() ? QString() : found.first();
}

QWidget* showHelpContents(const QString& fileName)
{
    if (viewer().isNull()) {
        viewer() = new HelpWindow;
        // Closing only hides it, to be reused; it goes with the application.
        static const bool cleanupAdded = [] {
            qAddPostRoutine([] { delete viewer().data(); });
            return true;
        }();
        Q_UNUSED(cleanupAdded);
    }
    HelpWindow* window = viewer();
    // Over a modal dialog, such as the wizard, the help must take the
    // keyboard and the mouse too: a window of that dialog's is not blocked.
    QWidget* modal = QApplication::activeModalWidget();
    if (window->parentWidget() != modal)
        window->setParent(modal, window->windowFlags());
    QWidget* asking = modal != nullptr ? modal : QApplication::activeWindow();

    bool shown = false;
    for (const QString& path : findHelpFiles(fileName)) {
        const QString refusal = window->showFile(path);
        if (refusal.isEmpty()) {
            shown = true;
            break;
        }
        // Said, then the next in the search order is tried.
        showErrorBox(asking, QStringLiteral("帮助文件“%1”打不开：%2。")
                                 .arg(QDir::toNativeSeparators(path), refusal));
    }
    if (!shown)
        window->showMissing(fileName);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void closeTopLevelWindowsTitled(const QString& title)
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window->isVisible() && window->windowTitle() == title)
            window->close();
    }
}

} // namespace platform
