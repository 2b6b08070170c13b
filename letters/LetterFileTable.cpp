/*
 * Holds one bare GBK output file name per letter type in an array indexed by the type's value,
 * starting from the defaults and resettable to them.
 */
#include "LetterFileTable.h"

#include "Gbk.h"
#include "LetterNames.h"

namespace letters {

LetterFileTable::LetterFileTable()
{
    resetToDefaults();
}

void LetterFileTable::resetToDefaults()
{
    for (LetterType type : kAllLetterTypes)
        names_[static_cast<std::size_t>(indexOf(type))] = defaultFileName(type);
}

void LetterFileTable::set(LetterType type, std::string_view fileNameGbk)
{
    // An over-long name is cut, not refused.
    names_[static_cast<std::size_t>(indexOf(type))] = cutGbk(fileNameGbk, kMaxNameBytes);
}

const std::string& LetterFileTable::fileName(LetterType type) const
{
    return names_[static_cast<std::size_t>(indexOf(type))];
}

} // namespace letters
