/*
 * Learns the numbering by asking numberedPictureName() for index 0 of 2 and splitting that name
 * around its "-1". The folder's files are then matched against that pattern, with a number of one
 * to nine digits and no leading zero. numberedPicturesOf() sorts the matches by number,
 * leftoverPicturesOf() drops the names a new export will reuse, and confirmReplacingPictures()
 * asks once about the whole set.
 */
#include "PictureSets.h"

#include "SavedFiles.h"

#include "platform/MessageBoxes.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <utility>
#include <vector>

namespace paper {

QStringList numberedPicturesOf(const QString& chosen)
{
    const QFileInfo info(chosen);
    // Whatever numberedPictureName() makes of the name: the number between
    // its two parts.
    const QString sample = QFileInfo(numberedPictureName(chosen, 0, 2)).fileName();
    // The last "-1" is used, so a chosen name that itself contains "-1" still splits at the
    // number.
    const qsizetype at = sample.lastIndexOf(QStringLiteral("-1"));
    const QString before = sample.left(at);
    const QString after = sample.mid(at + 2);
    const QRegularExpression numbered(
        QStringLiteral("^%1-([1-9][0-9]{0,8})%2$")
            .arg(QRegularExpression::escape(before), QRegularExpression::escape(after)));
    std::vector<std::pair<int, QString>> found;
    const QDir folder = info.dir();
    for (const QString& name : folder.entryList(QDir::Files)) {
        const QRegularExpressionMatch match = numbered.match(name);
        if (match.hasMatch())
            found.emplace_back(match.captured(1).toInt(), folder.filePath(name));
    }
    // Sorted by number rather than by name, so "qtx-10.png" follows "qtx-2.png".
    std::sort(found.begin(), found.end());
    QStringList paths;
    for (const auto& [number, path] : found)
        paths.append(path);
    return paths;
}

QStringList leftoverPicturesOf(const QString& chosen, int count)
{
    QStringList leftovers;
    for (const QString& path : numberedPicturesOf(chosen)) {
        const QString name = QFileInfo(path).fileName();
        bool used = false;
        // With count 1 the loop never runs, so every numbered picture is a leftover. With count 3,
        // the names for indexes 0 to 2 are used and any others are left over.
        for (int index = 0; count > 1 && index < count && !used; ++index)
            used = QFileInfo(numberedPictureName(chosen, index, count)).fileName() == name;
        if (!used)
            leftovers.append(path);
    }
    return leftovers;
}

bool confirmReplacingPictures(QWidget* parent, const QString& chosen)
{
    const QStringList set = numberedPicturesOf(chosen);
    if (set.isEmpty())
        return true;
    const QString first = QFileInfo(set.first()).fileName();
    const QString last = QFileInfo(set.last()).fileName();
    // One file is named alone; several are shown as the first and last of the sorted set.
    const QString files = set.size() == 1 ? first : first + QStringLiteral(" … ") + last;
    const QString text =
        QStringLiteral("这里已有 %1 张这个名字的图片：%2。\n要换成这封信的图片吗？")
            .arg(set.size())
            .arg(files);
    return platform::confirm(parent, text, QStringLiteral("导出为图片"),
                             platform::BoxButton::Cancel);
}

} // namespace paper
