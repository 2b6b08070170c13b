#include "FileDialogs.h"

#include "MessageBoxes.h"
#include "ModalWindows.h"
#include "ProgramSettings.h"

#include <QCoreApplication>
#include <QDir>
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
    // Qt would ask about the name typed, which may not be the one written:
    // the question is asked below, about the file that will be written.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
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

QString lastFolderKey()
{
    return QStringLiteral("exports/folder");
}

// The proposed name in the folder of the last file saved, while that
// folder is there; else as proposed.
SaveFileRequest inLastFolder(SaveFileRequest request)
{
    const QString folder = rememberedValue(lastFolderKey()).toString();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        request.proposedPath = QDir(folder).filePath(QFileInfo(request.proposedPath).fileName());
    return request;
}

} // namespace

QString askSaveFileName(const SaveFileRequest& asked)
{
    const SaveFileRequest request = inLastFolder(asked);
    const bool answered = static_cast<bool>(saveFileAnswerer());
    const QString chosen = answered ? saveFileAnswerer()(request) : showSaveDialog(request);
    if (chosen.isEmpty())
        return QString();
    const QString path = withSuffix(chosen, request.defaultSuffix);
    // A test's answer stands for the dialog and the user's reply to a
    // question about the very name it gives.
    const bool askedAlready = answered && path == chosen;
    if (!askedAlready && QFileInfo::exists(path) && !confirmReplacing(request, path))
        return QString();
    remember(lastFolderKey(), QFileInfo(path).absolutePath());
    return path;
}

void setSaveFileAnswerer(SaveFileAnswerer newAnswerer)
{
    saveFileAnswerer() = std::move(newAnswerer);
}

} // namespace platform
