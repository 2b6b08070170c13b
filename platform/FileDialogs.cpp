#include "FileDialogs.h"

#include <QFileDialog>

namespace platform {

namespace {

SaveFileAnswerer& answerer()
{
    static SaveFileAnswerer instance;
    return instance;
}

} // namespace

QString askSaveFileName(const SaveFileRequest& request)
{
    if (answerer())
        return answerer()(request);
    return QFileDialog::getSaveFileName(request.parent, request.caption, request.proposedPath,
                                        request.filter);
}

void setSaveFileAnswerer(SaveFileAnswerer newAnswerer)
{
    answerer() = std::move(newAnswerer);
}

} // namespace platform
