#pragma once

#include <QString>
#include <QTextBrowser>
#include <QUrl>
#include <QVariant>

// The program's own help viewer: a top-level, non-modal window that shows
// the HTML help file, or says that the file could not be found. It reads
// only what platform::readHelpFile() lets it: the help file and the
// pictures and pages beside it, never a device or a file elsewhere.
namespace platform {

class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the file at `path` (HTML, whatever its suffix). When it cannot
    // be read, shows nothing new and returns why not.
    QString showFile(const QString& path);
    // Says that `fileName` was looked for and not found.
    void showMissing(const QString& fileName);

    // What the page shows or links to, read only from the help's folder.
    QVariant loadResource(int type, const QUrl& name) override;

protected:
    // A link to a file that may not be read leaves the page as it is.
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    // Esc closes it, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The local file `name` stands for, resolved against the page shown;
    // empty for anything that is no local file.
    QString localFile(const QUrl& name) const;

    QString folder_; // of the help file shown
};

} // namespace platform
