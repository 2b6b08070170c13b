#include "UnholdableCharacters.h"

namespace letters {
namespace {

// The characters one after the other, "、" between them, as Chinese lists
// them.
std::string characterList(const std::vector<std::string>& characters)
{
    std::string list;
    for (const std::string& character : characters) {
        if (!list.empty())
            list += "、";
        list += character;
    }
    return list;
}

} // namespace

std::string questionMarkWarning(const std::vector<std::string>& characters)
{
    return "有些字写不进情书文件，会变成“?”：" + characterList(characters);
}

std::string unholdableFileNameMessage(const std::vector<std::string>& characters)
{
    return "文件名不能用本程序存不下的字：" + characterList(characters);
}

} // namespace letters
