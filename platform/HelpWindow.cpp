#include "HelpWindow.h"

#include "Help.h"
#include "ProgramPicture.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QUrl>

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

void HelpWindow::showFile(const QString& path)
{
    const QFileInfo info(path);
    setSearchPaths({info.absolutePath()});
    // The help file is HTML under a .hlp name, so say what it is.
    setSource(QUrl::fromLocalFile(info.absoluteFilePath()), QTextDocument::HtmlResource);
    // A title of its own in the page must not rename the window.
    setWindowTitle(helpWindowTitle());
}

void HelpWindow::showMissing(const QString& fileName)
{
    setSource(QUrl());
    setHtml(QStringLiteral("<html><body><h2>无法打开帮助文件</h2>"
                           "<p>找不到帮助文件“%1”。请确认它和程序放在同一个目录中。</p>"
                           "</body></html>")
                .arg(fileName.toHtmlEscaped()));
    setWindowTitle(helpWindowTitle());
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
