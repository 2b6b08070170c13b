#pragma once

#include <QTextBrowser>

// The program's own help viewer: a top-level, non-modal window that shows
// the HTML help file, or says that the file could not be found.
namespace platform {

class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the file at `path` (HTML, whatever its suffix).
    void showFile(const QString& path);
    // Says that `fileName` was looked for and not found.
    void showMissing(const QString& fileName);

protected:
    // Esc closes it, as it closes the program's dialogs.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace platform
