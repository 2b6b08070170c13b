#include "Help.h"

#include "HelpWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

QPointer<HelpWindow>& viewer()
{
    static QPointer<HelpWindow> instance;
    return instance;
}

// The entry of `directory` named `fileName` without regard to case; an
// exact match wins over one that differs only in case.
QString matchInDirectory(const QString& directory, const QString& fileName)
{
    const QDir dir(directory);
    if (directory.isEmpty() || !dir.exists())
        return {};
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.absoluteFilePath(fileName);
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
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

QString findHelpFile(const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    const QFileInfo given(fileName);
    if (given.isAbsolute())
        return matchInDirectory(given.absolutePath(), given.fileName());
    for (const QString& directory : helpSearchDirectories()) {
        const QFileInfo inside(QDir(directory), fileName);
        const QString found = matchInDirectory(inside.absolutePath(), inside.fileName());
        if (!found.isEmpty())
            return found;
    }
    return {};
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
    const QString path = findHelpFile(fileName);
    if (path.isEmpty())
        window->showMissing(fileName);
    else
        window->showFile(path);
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
