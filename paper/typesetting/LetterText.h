#pragma once

#include <QDate>
#include <QString>

// What the typesetter sets: the letter's text, the face it is set in and
// the day it is dated.
namespace paper {

// The face a letter is set in.
enum class LetterFace {
    Song, // 宋体: Noto Serif CJK SC
    Kai,  // 楷体: LXGW WenKai
};

struct LetterText {
    QString text;
    LetterFace face = LetterFace::Song;
    QDate date{}; // written under the signature; none when null
};

// `date` as a letter is dated under its signature: "2026年12月17日"; none
// for a null date.
inline QString letterDate(QDate date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

} // namespace paper
