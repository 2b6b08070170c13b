/*
 * Decides how each character stands in a column. It does this by Unicode script and code-point
 * ranges for upright characters, by the character before a Western mark for upright marks, and by
 * the characters around a run of ASCII digits for 纵中横.
 */
#include "ColumnSetting.h"

#include <QChar>

#include <string_view>

namespace paper {

namespace {

bool isAsciiDigit(QChar character)
{
    return character >= QLatin1Char('0') && character <= QLatin1Char('9');
}

// What makes digits part of a word or a longer number beside it: a letter
// or digit of a turned run, or any other ASCII mark ("3.14", "20%",
// "12:30"), blanks aside.
bool joinsDigits(QChar character)
{
    // Any visible ASCII character from '!' to '~' joins, so '.', '%' and ':' keep "3.14", "20%"
    // and "12:30" turned.
    if (character.unicode() > 0x20 && character.unicode() < 0x7f)
        return true;
    // Letters and numbers outside ASCII join only when they would be turned themselves, such as an
    // accented Latin letter. Han beside digits leaves them free to go across.
    return character.isLetterOrNumber() && !uprightInColumn(character.unicode());
}

} // namespace

bool uprightInColumn(char32_t character)
{
    switch (QChar::script(character)) {
    case QChar::Script_Han:
    case QChar::Script_Hiragana:
    case QChar::Script_Katakana:
    case QChar::Script_Hangul:
    case QChar::Script_Bopomofo:
        return true;
    default:
        break;
    }
    // Marks outside the scripts above stand upright only in these ranges, plus the ellipsis and
    // the two middle dots.
    return (character >= 0x3000 && character <= 0x303f) || // ideographic marks
           (character >= 0xfe10 && character <= 0xfe4f) || // vertical forms
           (character >= 0xff00 && character <= 0xff60) || // full-width forms
           (character >= 0x2018 && character <= 0x201f) || // quotes
           character == 0x2026 || character == 0x00b7 || character == 0x2027;
}

bool uprightMarkAt(QStringView text, qsizetype at)
{
    static constexpr std::u16string_view kMarks = u",!?;:";
    if (at <= 0 || at >= text.size() || kMarks.find(text[at].unicode()) == kMarks.npos)
        return false;
    const QChar before = text[at - 1];
    // A character outside the BMP before the mark is rebuilt from its surrogate pair. Only that
    // character decides; it does not recurse.
    if (before.isLowSurrogate() && at >= 2 && text[at - 2].isHighSurrogate())
        return uprightInColumn(QChar::surrogateToUcs4(text[at - 2], before));
    // Marks chain backwards: in "》!!" the second '!' asks about the first, which stands after 》,
    // an ideographic mark.
    return uprightInColumn(before.unicode()) || uprightMarkAt(text, at - 1);
}

qsizetype acrossEnd(QStringView text, qsizetype at)
{
    // Digits that continue a word or number on their left are never set across.
    if (at >= text.size() || !isAsciiDigit(text[at]) || (at > 0 && joinsDigits(text[at - 1])))
        return at;
    qsizetype end = at;
    while (end < text.size() && isAsciiDigit(text[end]))
        ++end;
    // More than two digits, or a joining character after them, keeps the run turned. "20次" ends at
    // 2; "2024年" and "3.14" return `at`.
    if (end - at > 2 || (end < text.size() && joinsDigits(text[end])))
        return at;
    return end;
}

} // namespace paper
