#pragma once

#include <string>
#include <vector>

// What the program says of characters GBK cannot hold (those that
// collectCharactersGbkCannotHold() finds). The texts are UTF-8, since GBK
// cannot hold the characters they name.
namespace letters {

// The warning before a letter is written in which these characters become
// "?" (caption "出错啦！", like the inconsistency warning): "有些字写不进
// 情书文件，会变成“?”：" and the characters.
std::string questionMarkWarning(const std::vector<std::string>& characters);

// The refusal of a file name holding them: "文件名不能用本程序存不下的
// 字：" and the characters.
std::string unholdableFileNameMessage(const std::vector<std::string>& characters);

} // namespace letters
