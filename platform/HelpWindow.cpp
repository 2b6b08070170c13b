#include "HelpWindow.h"

#include "Help.h"
#include "HelpFileReading.h"
#include "ProgramPicture.h"

#include <QByteArray>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QTextDocument>

namespace platform {

HelpWindow::HelpWindow(QWidget* parent) : QTextBrowser(parent)
{
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(helpWindowTitle());
    // Like a separate help program, it never keeps the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    setOpenExternalLinks(true);
    resize(640, 520);
    setWindowIcon(programIcon());
}

QString HelpWindow::showFile(const QString& path)
{
    const QFileInfo info(path);
    const QString refusal = readHelpFile(path, info.absolutePath()).refusal;
    if (!refusal.isEmpty())
        return refusal;
    folder_ = info.absolutePath();
    setSearchPaths({folder_});
    // The help file is HTML under a .hlp name, so say what it is.
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    // A title of its own in the page must not rename the window.
    setWindowTitle(helpWindowTitle());
    return QString();
}

void HelpWindow::showMissing(const QString& fileName)
{
    folder_.clear();
    setSource(QUrl());
    setHtml(QStringLiteral("<html><body><h2>无法打开帮助文件</h2>"
                           "<p>找不到帮助文件“%1”。请确认它和程序放在同一个目录中。</p>"
                           "</body></html>")
                .arg(fileName.toHtmlEscaped()));
    setWindowTitle(helpWindowTitle());
}

QString HelpWindow::localFile(const QUrl& name) const
{
    const QUrl url = name.isRelative() ? source().resolved(name) : name;
    if (!url.isLocalFile() && !url.scheme().isEmpty())
        return QString();
    return url.isLocalFile() ? url.toLocalFile() : url.path();
}

QVariant HelpWindow::loadResource(int type, const QUrl& name)
{
    // Nothing but local files inside the help's folder; no resource of Qt's
    // own or of the program's either.
    const QString file = localFile(name);
    const QByteArray bytes =
        file.isEmpty() || folder_.isEmpty() ? QByteArray() : readHelpFile(file, folder_).bytes;
    if (type != QTextDocument::ImageResource)
        // Empty rather than nothing, which the document would take as a
        // file to read by itself.
        return bytes;
    // A picture is decoded here: one it is not given, Qt's text would load
    // from the name by itself, and from wherever that leads.
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull()) {
        picture = QImage(1, 1, QImage::Format_ARGB32);
        picture.fill(Qt::transparent);
    }
    return picture;
}

void HelpWindow::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    if (!name.isEmpty()) {
        const QString file = localFile(name);
        // Web and mail links are the desktop's (setOpenExternalLinks).
        if (file.isEmpty() || folder_.isEmpty() || !readHelpFile(file, folder_).refusal.isEmpty())
            return;
    }
    QTextBrowser::doSetSource(name, type);
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        close();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

} // namespace platform
