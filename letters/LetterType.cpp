#include "LetterType.h"

#include "Gbk.h"

#include <string>

namespace letters {

std::string_view caption(LetterType type)
{
    static const std::array<std::string, kLetterTypeCount> captions = {
        toGbk("传统型"), toGbk("数码革命型"), toGbk("电波篇"), toGbk("无敌型")};
    return captions[static_cast<std::size_t>(indexOf(type))];
}

std::optional<LetterType> letterTypeCaptioned(std::string_view captionGbk)
{
    for (LetterType type : kAllLetterTypes) {
        if (caption(type) == captionGbk)
            return type;
    }
    return std::nullopt;
}

std::string_view defaultFileName(LetterType type)
{
    static constexpr std::array<std::string_view, kLetterTypeCount> names = {"qtx.txt", "smx.txt",
                                                                             "dbx.txt", "wdx.txt"};
    return names[static_cast<std::size_t>(indexOf(type))];
}

std::optional<LetterType> letterTypeAt(int index)
{
    if (index < 0 || index >= kLetterTypeCount)
        return std::nullopt;
    return kAllLetterTypes[static_cast<std::size_t>(index)];
}

} // namespace letters
