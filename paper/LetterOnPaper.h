#pragma once

#include "LetterPaper.h"

#include <QDate>
#include <QString>

namespace paper {

// The face a letter is set in.
enum class LetterFace {
    Song, // 宋体: Noto Serif CJK SC
    Kai,  // 楷体: LXGW WenKai
};

// What goes on paper: the letter in the preview box, the name of its file,
// the paper and face chosen for the run, the date written under the
// signature (none when null) and the two names the document's metadata
// carries.
struct LetterOnPaper {
    QString text;
    QString fileName;
    Paper paper = Paper::Plain;
    LetterFace face = LetterFace::Song;
    QDate date;
    QString sender;
    QString recipient;
};

// `date` as a letter is dated under its signature: "2026年12月17日"; none
// for a null date.
inline QString letterDate(QDate date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

// Who made the document, in what is printed and exported.
inline QString documentCreator()
{
    return QStringLiteral("云笺dedar");
}

} // namespace paper
