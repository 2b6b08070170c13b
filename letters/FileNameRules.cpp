#include "FileNameRules.h"

#include "ControlCharacters.h"
#include "Gbk.h"
#include "LetterNames.h"

namespace letters {
namespace {

constexpr std::string_view kRefusedBytes = "\\/*?<>:\"|";
constexpr std::string_view kExtension = ".txt";

} // namespace

bool isAcceptableFileName(std::string_view typedGbk)
{
    // Byte by byte on purpose: a trail byte equal to one of these is refused too.
    return !typedGbk.empty() && typedGbk.find_first_of(kRefusedBytes) == std::string_view::npos &&
           !holdsControlCharacter(typedGbk) && !typedGbk.starts_with('.');
}

std::string_view refusedFileNameMessage()
{
    static const std::string text = toGbk("文件名不能空格,\\,/,*,?,<,>,:,\",|");
    return text;
}

std::string letterFileName(std::string_view typedGbk)
{
    std::string name(cutGbk(typedGbk, kMaxNameBytes - kExtension.size()));
    name += kExtension;
    return name;
}

} // namespace letters
