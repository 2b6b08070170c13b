#include "FileDialogs.h"

#include "ModalWindows.h"

#include <QFileDialog>
#include <QFileInfo>

namespace platform {

namespace {

SaveFileAnswerer& saveFileAnswerer()
{
    static SaveFileAnswerer instance;
    return instance;
}

} // namespace

QString askSaveFileName(const SaveFileRequest& request)
{
    if (saveFileAnswerer())
        return saveFileAnswerer()(request);
    const QFileInfo proposed(request.proposedPath);
    QFileDialog dialog(request.parent, request.caption, proposed.absolutePath(), request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(proposed.fileName());
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (runModal(dialog) != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void setSaveFileAnswerer(SaveFileAnswerer newAnswerer)
{
    saveFileAnswerer() = std::move(newAnswerer);
}

} // namespace platform
