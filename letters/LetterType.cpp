/*
 * Looks up letter types by GBK caption or by list index, building the GBK captions once from the
 * UTF-8 table.
 */
#include "LetterType.h"

#include "Gbk.h"

#include <string>

namespace letters {

std::string_view caption(LetterType type)
{
    // An immediately invoked lambda fills the static array once, on the first call.
    static const std::array<std::string, kLetterTypeCount> captions = [] {
        std::array<std::string, kLetterTypeCount> gbk;
        for (int i = 0; i < kLetterTypeCount; ++i)
            gbk[static_cast<std::size_t>(i)] = toGbk(kLetterTypes[i].captionUtf8);
        return gbk;
    }();
    return captions[static_cast<std::size_t>(indexOf(type))];
}

std::optional<LetterType> letterTypeCaptioned(std::string_view captionGbk)
{
    for (LetterType type : kAllLetterTypes) {
        // Compared byte for byte, so the text must be GBK and match exactly.
        if (caption(type) == captionGbk)
            return type;
    }
    return std::nullopt;
}

std::optional<LetterType> letterTypeAt(int index)
{
    if (index < 0 || index >= kLetterTypeCount)
        return std::nullopt;
    return kAllLetterTypes[static_cast<std::size_t>(index)];
}

} // namespace letters
