#include "FileDialogs.h"

#include "MessageBoxes.h"
#include "ModalWindows.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

SaveFileAnswerer& saveFileAnswerer()
{
    static SaveFileAnswerer instance;
    return instance;
}

QString showSaveDialog(const SaveFileRequest& request)
{
    const QFileInfo proposed(request.proposedPath);
    QFileDialog dialog(request.parent, request.caption, proposed.absolutePath(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(proposed.fileName());
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

// `path` ending in "." and `suffix`, matched regardless of case as the
// dialog matches it.
QString withSuffix(const QString& path, const QString& suffix)
{
    const QString ending = QLatin1Char('.') + suffix;
    if (path.isEmpty() || suffix.isEmpty() || path.endsWith(ending, Qt::CaseInsensitive))
        return path;
    return path + ending;
}

// The question Qt's save dialog asks before it replaces a file, in its
// words and the session's language.
bool confirmReplacing(const SaveFileRequest& request, const QString& path)
{
    BoxRequest box;
    box.icon = BoxIcon::Warning;
    box.caption = request.caption;
    box.text =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
            .arg(QFileInfo(path).fileName());
    box.buttons = {BoxButton::Ok, BoxButton::Cancel};
    box.defaultButton = BoxButton::Cancel;
    box.parent = request.parent;
    return showBox(box) == BoxButton::Ok;
}

} // namespace

QString askSaveFileName(const SaveFileRequest& request)
{
    const QString chosen =
        saveFileAnswerer() ? saveFileAnswerer()(request) : showSaveDialog(request);
    const QString path = withSuffix(chosen, request.defaultSuffix);
    if (path != chosen && QFileInfo::exists(path) && !confirmReplacing(request, path))
        return QString();
    return path;
}

void setSaveFileAnswerer(SaveFileAnswerer newAnswerer)
{
    saveFileAnswerer() = std::move(newAnswerer);
}

} // namespace platform
