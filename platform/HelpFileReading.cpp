/*
 * Reads a help file or one of its pictures only after a chain of checks. Each check returns a
 * refusal in place of bytes: the file must exist, must be a regular file once links are resolved,
 * must lie inside the folder, must be within the size limit and must be readable, and then the
 * read itself must succeed. The canonical path is the one opened, so the file checked is the file
 * read.
 */
#include "HelpFileReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace platform {

namespace {

HelpFileContents refused(const QString& reason)
{
    return {QByteArray(), reason};
}

QString tooLarge()
{
    return QStringLiteral("它大于 %1 MiB").arg(kHelpFileSizeLimit / (1024 * 1024));
}

bool isInside(const QString& canonicalPath, const QString& canonicalFolder)
{
    // The trailing slash stops "/help2/a" from counting as inside "/help"; the folder itself does
    // not count as inside.
    return canonicalPath.startsWith(QDir(canonicalFolder).absolutePath() + QLatin1Char('/'));
}

} // namespace

HelpFileContents readHelpFile(const QString& path, const QString& folder)
{
    const QFileInfo given(path);
    if (!given.exists())
        return refused(QStringLiteral("没有这个文件"));
    const QString canonical = given.canonicalFilePath();
    const QFileInfo target(canonical);
    if (target.isDir())
        return refused(QStringLiteral("它是一个目录"));
    if (!target.isFile())
        return refused(QStringLiteral("它不是普通文件"));
    const QString canonicalFolder = QFileInfo(folder).canonicalFilePath();
    if (canonicalFolder.isEmpty() || !isInside(canonical, canonicalFolder))
        return refused(QStringLiteral("它不在帮助文件所在的目录里"));
    if (target.size() > kHelpFileSizeLimit)
        return refused(tooLarge());
    if (!target.isReadable())
        return refused(QStringLiteral("没有读它的权限"));
    QFile file(canonical);
    if (!file.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("读不出来（%1）").arg(file.errorString()));
    // At most one byte past the limit, should it have grown since.
    QByteArray bytes = file.read(kHelpFileSizeLimit + 1);
    if (file.error() != QFileDevice::NoError)
        return refused(QStringLiteral("读不出来（%1）").arg(file.errorString()));
    // Example: a file of exactly 4,194,304 bytes passes; one that has grown reads 4,194,305 bytes
    // and is refused.
    if (bytes.size() > kHelpFileSizeLimit)
        return refused(tooLarge());
    return {std::move(bytes), QString()};
}

} // namespace platform
